/*
 * Answers path and standard-folder questions for the rest of the program. It turns a stat result
 * into a Windows-style attribute word, and fileExists and folderExists compare that word with
 * exact values. Folder names come from the platform's desktop service and are returned with native
 * separators.
 */
#include "app/mod_main.h"

#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace modMain {

std::uint32_t fileAttributes(const QString &path)
{
    if (path.isEmpty())
        return InvalidAttributes;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return InvalidAttributes;
    // Without any write permission bit the object counts as read-only, whoever asks.
    const bool readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // Anything that is not a folder, such as a device or a socket, is reported as a file.
    const std::uint32_t kind = S_ISDIR(info.st_mode) ? AttributeDirectory : AttributeArchive;
    return kind | (readOnly ? AttributeReadOnly : 0);
}

bool fileExists(const QString &path)
{
    const std::uint32_t attributes = fileAttributes(path);
    return attributes != InvalidAttributes && attributes != AttributeDirectory;
}

bool folderExists(const QString &path)
{
    return fileAttributes(path) == AttributeDirectory;
}

QString getDocumentsFolder()
{
    QString folder = quennel::platform().desktop->documentsFolder();
    // Strips trailing separators but keeps a lone root such as "/": the size check stops at one
    // character.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(QDir::separator())))
        folder.chop(1);
    return QDir::toNativeSeparators(folder);
}

QString programFolder()
{
    return QDir::toNativeSeparators(quennel::platform().desktop->programFolder());
}

QString systemFolder()
{
    return joinPath(programFolder(), QStringLiteral("System"));
}

QString joinPath(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

} // namespace modMain
