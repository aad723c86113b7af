#pragma once

#include <QString>

#include <optional>

namespace quennel {

class CommonDialog;

// What a save dialog asks for: the files it lists, the extension given to a name typed without it, and
// the title of the overwrite question (empty: the program's own name).
struct SaveChoice {
    QString filter;
    QString extension;
    QString overwriteTitle;
};

// Shows the open dialog from lastPath. The path chosen, remembered in lastPath and the setting; nothing when
// the user cancelled.
std::optional<QString> chooseFileToOpen(CommonDialog &cd, const QString &filter, QString &lastPath,
                                        const QString &setting);

// Shows the save dialog from lastPath and, when the chosen file exists, asks before it is overwritten.
// The path to write; nothing when the user cancelled or declined. The caller remembers it (rememberFile).
std::optional<QString> chooseFileToSave(CommonDialog &cd, const SaveChoice &choice, const QString &lastPath);

// Remembers a chosen file in lastPath and the setting, so that the next dialog of its kind starts there.
void rememberFile(const QString &path, const QString &setting, QString &lastPath);

} // namespace quennel
