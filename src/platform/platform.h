#pragma once

#include "platform/desktop.h"
#include "platform/file_dialog.h"
#include "platform/file_writes.h"
#include "platform/message_boxes.h"
#include "platform/narration_player.h"
#include "platform/primary_selection.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace quennel {

class PrintDialog;

// The services the program reaches outside itself. The executable installs the real ones;
// tests install scripted ones. The pointers are not owned. File writes are the system's unless a test
// puts in its own.
struct Platform {
    MessageBoxes *messages = nullptr;
    FileDialogBackend *fileDialog = nullptr;
    Shell *shell = nullptr;
    SettingsStore *settings = nullptr;
    Desktop *desktop = nullptr;
    NarrationPlayerFactory *players = nullptr;
    PrintDialog *printDialog = nullptr; // with the windows only: printing needs Qt Print Support
    FileWrites *fileWrites = &systemFileWrites();
    PrimarySelection *selection = &desktopSelection(); // the desktop's unless a test puts in its own
};

Platform &platform();

// Shows a message with the program's conventions and returns the answer.
MsgResult msgBox(const QString &text, int style = MsgStyle::OkOnly, const QString &title = {});

} // namespace quennel
