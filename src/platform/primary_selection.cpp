/*
 * Reads the desktop's primary selection through the application clipboard; desktopSelection
 * returns one shared instance, created on its first call and kept for the process.
 */
#include "platform/primary_selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quennel {
namespace {

class DesktopSelection final : public PrimarySelection {
public:
    bool isSupported() const override { return QGuiApplication::clipboard()->supportsSelection(); }
    QString text() const override { return QGuiApplication::clipboard()->text(QClipboard::Selection); }
};

} // namespace

PrimarySelection &desktopSelection()
{
    static DesktopSelection selection;
    return selection;
}

} // namespace quennel
