#pragma once

#include "platform/narration_player.h"

#include <QWidget>

#include <memory>

namespace quennel {

// The hidden window that hosts the narration player. Created on the first stop or play and kept,
// never shown, until the program ends.
class frmOverview : public QWidget {
    Q_OBJECT
public:
    // The one host window, created hidden on first use.
    static frmOverview &instance();
    // The host window if it was created, else nullptr.
    static frmOverview *existing();

    NarrationPlayer &flaOverview() { return *m_player; }

private:
    frmOverview();
    std::unique_ptr<NarrationPlayer> m_player;
};

// Silences whatever narration plays.
void stopNarration();
// Plays the movie at moviePath from its beginning, replacing any other.
void playNarration(const QString &moviePath);

} // namespace quennel
