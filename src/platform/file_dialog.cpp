#include "platform/file_dialog.h"

#include "app/mod_main.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace quennel {
namespace {

QString withDefaultExtension(const QString &path, const QString &extension)
{
    // A dot elsewhere in the name ("team.v2", "Plan v1.2") is part of the name: without the extension the
    // dialog's own filter would hide the file.
    if (extension.isEmpty())
        return path;
    // A final dot only ends the name: "team." is "team", "plan8.aze." is "plan8.aze".
    const QStringView name = path.endsWith(u'.') ? QStringView(path).chopped(1) : QStringView(path);
    if (name.endsWith(u'.' + extension, Qt::CaseInsensitive))
        return name.toString();
    return name.toString() + u'.' + extension;
}

} // namespace

bool CommonDialog::ShowOpen() { return show(false); }

bool CommonDialog::ShowSave() { return show(true); }

bool CommonDialog::show(bool save)
{
    const FileDialogRequest request{Filter, startLocation(), FileName, DialogTitle};
    FileDialogBackend &backend = *platform().fileDialog;
    const std::optional<QString> chosen = save ? backend.showSave(request) : backend.showOpen(request);
    if (!chosen)
        return false;
    FileName = save ? withDefaultExtension(*chosen, DefaultExt) : *chosen;
    return true;
}

QString CommonDialog::startLocation() const
{
    // A dialog told to start in a folder that is gone opens in the process's working folder.
    const QFileInfo start(InitDir);
    const QString folder = start.isDir() ? InitDir : start.absolutePath();
    if (!InitDir.isEmpty() && QFileInfo(folder).isDir())
        return InitDir;
    return modMain::dataFolder;
}

} // namespace quennel
