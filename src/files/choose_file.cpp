/*
 * Shows the open and save dialogs and remembers the chosen path in a setting and in the caller's
 * lastPath. Both dialogs start from lastPath with the file name cleared.
 */
#include "files/choose_file.h"

#include "app/mod_main.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"

namespace quennel {

std::optional<QString> chooseFileToOpen(CommonDialog &cd, const QString &filter, QString &lastPath,
                                        const QString &setting)
{
    // The dialog fields are set on every call, because the shared dialog keeps what the last call
    // left.
    cd.Filter = filter;
    cd.InitDir = lastPath;
    cd.FileName.clear();
    if (!cd.ShowOpen())
        return std::nullopt;
    rememberFile(cd.FileName, setting, lastPath);
    return cd.FileName;
}

std::optional<QString> chooseFileToSave(CommonDialog &cd, const SaveChoice &choice, const QString &lastPath)
{
    cd.Filter = choice.filter;
    cd.DefaultExt = choice.extension;
    cd.InitDir = lastPath;
    cd.FileName.clear();
    if (!cd.ShowSave())
        return std::nullopt;
    const QString path = cd.FileName;
    // The default button is No, so pressing Enter keeps the existing file.
    if (modMain::fileExists(path)
        && msgBox(QStringLiteral("Do you want to overwrite the file?"),
                  MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2, choice.overwriteTitle)
               != MsgResult::Yes)
        return std::nullopt;
    return path;
}

void rememberFile(const QString &path, const QString &setting, QString &lastPath)
{
    platform().settings->saveSetting(setting, path);
    lastPath = path;
}

} // namespace quennel
