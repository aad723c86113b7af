#pragma once

#include <QString>
#include <optional>

namespace quennel {

struct FileDialogRequest {
    QString filter;     // "description|pattern" pairs joined with '|'
    QString initialDir;
    QString fileName;   // proposed name, may be a full path
    QString title;
};

// The native open / save dialog. Cancel gives no value.
class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    virtual std::optional<QString> showOpen(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> showSave(const FileDialogRequest &request) = 0;
};

// The main window's one file dialog: its settings persist between shows, as callers expect.
class CommonDialog {
public:
    QString Filter;
    // Where the dialog starts: a folder or a file's full path. When that folder is gone, or nothing is
    // given, it starts in the data folder.
    QString InitDir;
    QString FileName;
    QString DialogTitle;
    // Given, after a dot, to a name chosen in the save dialog that does not end with it (in any letter case).
    QString DefaultExt;

    // False when the user cancelled; FileName then keeps its previous value.
    bool ShowOpen();
    bool ShowSave();

private:
    bool show(bool save);
    QString startLocation() const;
};

} // namespace quennel
