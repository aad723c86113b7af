#pragma once

#include <QString>

#include <optional>

namespace quennel {

class CommonDialog;

// What a save dialog asks for: the files it lists, the extension given to a name typed without one, the
// setting that remembers the chosen path, and the title of the overwrite question (empty: the program's
// own name).
struct SaveChoice {
    QString filter;
    QString extension;
    QString setting;
    QString overwriteTitle;
};

// Shows the open dialog from lastPath. The path chosen, remembered in lastPath and the setting; nothing when
// the user cancelled.
std::optional<QString> chooseFileToOpen(CommonDialog &cd, const QString &filter, QString &lastPath,
                                        const QString &setting);

// Shows the save dialog from lastPath and, when the chosen file exists, asks before it is overwritten.
// The path to write, remembered in lastPath and the setting; nothing when the user cancelled or declined.
std::optional<QString> chooseFileToSave(CommonDialog &cd, const SaveChoice &choice, QString &lastPath);

} // namespace quennel
