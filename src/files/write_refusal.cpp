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
    // An existing file is written in place when its folder takes no new file: only the file itself can
    // refuse. A new file needs a folder that takes it.
    const bool refused = target.exists() ? !target.isWritable() : folder.isDir() && !folder.isWritable();
    if (!refused)
        return reported;
    if (onReadOnlyFileSystem(folder.filePath()))
        return QStringLiteral("Read-only file system");
    if (!target.exists())
        return QStringLiteral("The folder \"%1\" is not writable").arg(QDir::toNativeSeparators(folder.filePath()));
    return reported;
}

} // namespace quennel
