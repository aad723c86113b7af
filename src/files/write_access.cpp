/*
 * Decides which file a write reaches and how a refused write is explained to the user. writeTarget
 * resolves symbolic links, writableOnlyInPlace finds a writable file whose folder takes no new
 * file, and writeRefusalReason names a read-only file system or an unwritable folder when that is
 * the cause.
 */
#include "files/write_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace quennel {
namespace {

bool onReadOnlyFileSystem(const QString &folder)
{
    struct statvfs info {};
    // A statvfs call that fails counts as not read-only, so the caller falls back to the other
    // reasons.
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// As many links as the system follows in one path before it gives up.
constexpr int maximumLinks = 40;

} // namespace

std::optional<QString> writeTarget(const QString &path)
{
    QFileInfo file(path);
    // A chain of up to 40 links resolves; when the 40th target is still a link, the path counts as
    // a loop.
    for (int links = 0; file.isSymLink(); ++links) {
        if (links == maximumLinks)
            return std::nullopt;
        file.setFile(file.symLinkTarget());
    }
    return file.filePath();
}

bool writableOnlyInPlace(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    return target.isFile() && target.isWritable() && !folder.isWritable();
}

QString writeRefusalReason(const QString &path, const QString &reported)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    const bool fileRefuses = target.exists() && !target.isWritable();
    const bool folderRefuses = folder.isDir() && !folder.isWritable();
    if (!fileRefuses && !folderRefuses)
        return reported;
    // Checked first, since a read-only file system makes both the file and the folder refuse.
    if (onReadOnlyFileSystem(folder.filePath()))
        return QStringLiteral("Read-only file system");
    if (!fileRefuses)
        return QStringLiteral("The folder \"%1\" is not writable").arg(QDir::toNativeSeparators(folder.filePath()));
    return reported;
}

} // namespace quennel
