#include "platform/file_dialog.h"

#include "platform/platform.h"

namespace quennel {

bool CommonDialog::ShowOpen() { return show(false); }

bool CommonDialog::ShowSave() { return show(true); }

bool CommonDialog::show(bool save)
{
    const FileDialogRequest request{Filter, InitDir, FileName, DialogTitle};
    FileDialogBackend &backend = *platform().fileDialog;
    const std::optional<QString> chosen = save ? backend.showSave(request) : backend.showOpen(request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace quennel
