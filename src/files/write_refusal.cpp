#include "files/write_refusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace quennel {
namespace {

bool onReadOnlyFileSystem(const QString &folder)
{
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

} // namespace

QString writeRefusalReason(const QString &path, const QString &reported)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    // A writable file in a folder that takes no new file is written in place; it comes here only when the
    // folder refuses by more than its permissions (an immutable folder), and then the folder is named too.
    const bool fileRefuses = target.exists() && !target.isWritable();
    const bool folderRefuses = folder.isDir() && !folder.isWritable();
    if (!fileRefuses && !folderRefuses)
        return reported;
    if (onReadOnlyFileSystem(folder.filePath()))
        return QStringLiteral("Read-only file system");
    if (!fileRefuses)
        return QStringLiteral("The folder \"%1\" is not writable").arg(QDir::toNativeSeparators(folder.filePath()));
    return reported;
}

} // namespace quennel
