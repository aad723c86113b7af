#include "app/fit_to_large_fonts.h"

#include "app/controls.h"
#include "platform/platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace quennel {
namespace {

FitKind fitKindOf(const QWidget *control)
{
    if (qobject_cast<const PictureBox *>(control))
        return FitKind::PictureContainer;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->hasScaledContents() ? FitKind::Other : FitKind::Label; // a stretched picture is an image
    if (qobject_cast<const QRadioButton *>(control))
        return FitKind::OptionButton;
    if (qobject_cast<const QPushButton *>(control))
        return FitKind::CommandButton;
    if (qobject_cast<const QComboBox *>(control))
        return FitKind::ComboBox;
    if (qobject_cast<const QLineEdit *>(control))
        return FitKind::TextBox;
    return FitKind::Other;
}

bool wrapsText(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    return label && label->wordWrap() && !twipsOf(label).size().isNull();
}

// The twips a control sized to its content, a wrapping label, a combo box or a text box needs at its
// fitted font size (and width), measured without touching the control.
QSizeF contentTwips(const QWidget *control, const FitControl &fitted, double twipsPerPixel)
{
    QFont font = control->font();
    if (fitted.fontPoints > 0)
        font.setPointSizeF(fitted.fontPoints);
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QLabel probe;
        probe.setTextFormat(label->textFormat());
        probe.setText(label->text());
        probe.setFont(font);
        if (fitted.wrapsText) {
            probe.setWordWrap(true);
            return QSizeF(fitted.width, probe.heightForWidth(twipsToPixels(fitted.width, twipsPerPixel)) * twipsPerPixel);
        }
        return QSizeF(probe.sizeHint()) * twipsPerPixel;
    }
    if (qobject_cast<const QComboBox *>(control)) {
        QComboBox probe;
        probe.setFont(font);
        return QSizeF(probe.sizeHint()) * twipsPerPixel;
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return QSizeF(fitted.width, heightForLine(box, font) * twipsPerPixel);
    return QSizeF(control->sizeHint()) * twipsPerPixel;
}

// Draws a window laid out for a display of more than 15 twips per pixel at the scale its layout
// comes out at: its pictures, and its text, which the screen would otherwise draw at its own DPI.
void drawAtScale(QWidget &window, double twipsPerPixel)
{
    const double scale = scaleBelowDesign(twipsPerPixel);
    const double textScale = std::min(1.0, 1440.0 / twipsPerPixel / window.logicalDpiY());
    // Every font first, the inherited ones as they are now, so that none shrinks twice.
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    QList<QFont> fonts;
    for (const QWidget *widget : std::as_const(widgets))
        fonts.append(widget->font());
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QFont font = fonts.at(i);
        if (textScale < 1.0 && font.pointSizeF() > 0) {
            font.setPointSizeF(font.pointSizeF() * textScale);
            widgets.at(i)->setFont(font);
        }
        if (auto *box = qobject_cast<PictureBox *>(widgets.at(i)))
            box->setPicture(pictureAtScale(box->picture(), scale));
    }
    // A control sized to its content takes the size of its smaller text.
    for (QWidget *control : std::as_const(widgets))
        if (control != &window && control->property(twipsProperty).isValid() && twipsOf(control).size().isNull())
            placeInTwips(control, twipsOf(control), twipsPerPixel);
}

} // namespace

void fitToLargeFonts(QWidget &window, const FitRules &rules, const QSize &picture)
{
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    if (scaleBelowDesign(twipsPerPixel) < 1.0) {
        drawAtScale(window, twipsPerPixel);
        return;
    }

    // The window's size is its client area: the frame the window system adds around it is not known
    // before the window is first shown, so the shrink factors apply to the client area.
    const QSizeF windowTwips = windowTwipsOf(&window);
    FitLayout layout;
    layout.width = static_cast<float>(windowTwips.width());
    layout.height = static_cast<float>(windowTwips.height());
    layout.pictureHeight = static_cast<float>(picture.height() * twipsPerPixel);
    QList<QWidget *> widgets;
    const QList<QWidget *> descendants = window.findChildren<QWidget *>();
    for (QWidget *control : descendants) {
        if (!control->property(twipsProperty).isValid())
            continue;
        const QRectF twips = twipsOf(control);
        widgets.append(control);
        layout.controls.push_back({control->objectName(), fitKindOf(control), static_cast<float>(twips.x()),
                                   static_cast<float>(twips.y()), static_cast<float>(twips.width()),
                                   static_cast<float>(twips.height()), twips.size().isNull(),
                                   static_cast<float>(control->font().pointSizeF()), wrapsText(control)});
    }

    const auto contentSize = [&](const FitControl &control) {
        const QWidget *widget = widgets.at(&control - layout.controls.data());
        return contentTwips(widget, control, twipsPerPixel);
    };
    if (!fitLayout(layout, rules, static_cast<float>(twipsPerPixel), contentSize))
        return;

    sizeWindowInTwips(&window, QSizeF(layout.width, layout.height), twipsPerPixel);
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget *control = widgets.at(i);
        const FitControl &fitted = layout.controls.at(static_cast<size_t>(i));
        // The font first: a control sized to its content takes the size of its fitted font.
        if (fitted.fontPoints != static_cast<float>(control->font().pointSizeF())) {
            QFont font = control->font();
            font.setPointSizeF(fitted.fontPoints);
            control->setFont(font);
        }
        const QRectF twips = fitted.sizedToContent ? QRectF(fitted.left, fitted.top, 0, 0)
                                                   : QRectF(fitted.left, fitted.top, fitted.width, fitted.height);
        placeInTwips(control, twips, twipsPerPixel);
    }
}

} // namespace quennel
