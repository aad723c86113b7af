/*
 * Routes every stop and play through one hidden host window, created lazily, that owns the
 * narration player. Stopping loads the movie "STOP" and plays it.
 */
#include "app/narration.h"

#include "platform/platform.h"

#include <QPointer>

namespace quennel {
namespace {
// A guarded pointer: once the window is destroyed it reads null, so instance() would build a new
// one.
QPointer<frmOverview> host;
}

frmOverview::frmOverview()
    : m_player(platform().players->create())
{
    setObjectName(QStringLiteral("frmOverview"));
    setWindowTitle(QStringLiteral("Vorx Overview"));
}

frmOverview &frmOverview::instance()
{
    if (!host)
        host = new frmOverview;
    return *host;
}

frmOverview *frmOverview::existing() { return host; }

void stopNarration()
{
    NarrationPlayer &player = frmOverview::instance().flaOverview();
    player.setMovie(QStringLiteral("STOP"));
    player.play();
}

void playNarration(const QString &moviePath)
{
    NarrationPlayer &player = frmOverview::instance().flaOverview();
    player.setMovie(moviePath);
    player.play();
}

} // namespace quennel
