#pragma once

#include "lists/frm_edit.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

namespace quennel::test {

// Acts on the edit dialog once it is up (it is modal, so the action runs from the event loop).
// The returned flag tells whether the dialog showed.
inline std::shared_ptr<bool> whenEditDialogShows(std::function<void(frmEdit &)> action)
{
    auto shown = std::make_shared<bool>(false);
    QTimer::singleShot(0, qApp, [action, shown] {
        if (auto *dialog = qobject_cast<frmEdit *>(QApplication::activeModalWidget())) {
            *shown = true;
            action(*dialog);
        }
    });
    return shown;
}

} // namespace quennel::test
