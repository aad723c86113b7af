/*
 * A frameless modal splash window that paints one picture. The constructor sizes it in twips, fits
 * it to large fonts, scales the picture to match, then starts a one-second single-shot timer whose
 * timeout accepts the dialog; a character key accepts it sooner.
 */
#include "app/splash.h"

#include "app/controls.h"
#include "app/fit_to_large_fonts.h"
#include "app/on_screen.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QPainter>

namespace quennel {

frmSplash::frmSplash(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_picture(QStringLiteral(":/splash.jpg"))
{
    setObjectName(QStringLiteral("frmSplash"));
    sizeWindowInTwips(this, QSizeF(6750, 5235), platform().desktop->twipsPerPixel());
    setModal(true);
    keepOnScreen(*this);
    Form_Load();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1.start();
}

void frmSplash::Form_Load()
{
    fitToLargeFonts(*this, FitRules::splashWindow(), m_picture.size());
    // The picture is scaled after the fit, using the same twips-per-pixel scale as the window.
    m_picture = pictureAtScale(m_picture, scaleBelowDesign(platform().desktop->twipsPerPixel()));
}

void frmSplash::Timer1_Timer() { done(QDialog::Accepted); }

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Any key that types a character closes the window; modifiers and arrows do not.
    if (!event->text().isEmpty()) {
        // The timer is stopped so it cannot call done again on a window already closed.
        Timer1.stop();
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour fills any part of the window the scaled picture leaves uncovered.
    painter.fillRect(rect(), QColor(14, 98, 148));
    painter.drawPixmap(0, 0, m_picture);
    painter.setPen(QColor(8, 50, 80));
    // Shrunk by one pixel so the right and bottom border lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quennel
