#pragma once

#include <QString>
#include <cstdint>

// Program-wide values and helpers shared by every part of the program.
namespace modMain {

inline QString appTitle;
inline QString historyFieldSeparator;
inline QString dataFolder;

inline constexpr std::uint32_t InvalidAttributes = 0xFFFFFFFFu;
inline constexpr std::uint32_t AttributeReadOnly = 1;
inline constexpr std::uint32_t AttributeDirectory = 16;
inline constexpr std::uint32_t AttributeArchive = 32;

// The attribute word of a path: a folder is 16, a file 32, plus 1 when it cannot be written;
// InvalidAttributes when the path names nothing that can be examined.
std::uint32_t fileAttributes(const QString &path);

bool fileExists(const QString &path);
bool folderExists(const QString &path);

// The user's documents folder without a trailing separator, or "" when unknown.
QString getDocumentsFolder();

QString programFolder();
QString systemFolder();

// A folder and a fixed name joined with the platform's separator.
QString joinPath(const QString &folder, const QString &name);

} // namespace modMain
