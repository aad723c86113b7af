/*
 * Implements the shared painting helpers: colour alpha, DejaVu fonts, blank images, painter render
 * hints, and the fade, shadowed-text and fading-rule effects. Both font functions go through
 * makeFont, and callers run prepare on each new painter before drawing.
 */
#include "painting.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <cstdio>

namespace art {

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

static QFont makeFont(const QString& family, qreal pixelSize, QFont::Weight weight,
                      qreal letterSpacing)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // The static flag prints the missing-font warning at most once per run; QFontInfo reports the
    // family actually matched, not the one requested.
    static bool warned = false;
    if (!warned && !QFontInfo(font).family().contains(QLatin1String("DejaVu"))) {
        std::fprintf(stderr, "warning: DejaVu fonts not found, using %s\n",
                     qPrintable(QFontInfo(font).family()));
        warned = true;
    }
    return font;
}

QFont sansFont(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    return makeFont(QStringLiteral("DejaVu Sans"), pixelSize, weight, letterSpacing);
}

QFont condensedFont(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont font = makeFont(QStringLiteral("DejaVu Sans Condensed"), pixelSize, weight, letterSpacing);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QImage opaqueImage(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void fadeLayer(QImage& layer, const QGradient& mask)
{
    QPainter painter(&layer);
    // DestinationIn keeps the layer's colour and multiplies its alpha by the mask's alpha: a pixel
    // at alpha 200 under mask alpha 128 ends near 100.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(layer.rect(), mask);
}

void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& color, qreal shadowAlpha)
{
    painter.save();
    // Two navy copies go first, one pixel down at full shadow strength and one pixel right and two
    // down at 110/255 of it; with the default 0.45 their alphas are 115 and 50, and the real text
    // is then drawn over them.
    painter.setPen(QColor(0, 18, 40, qRound(255 * shadowAlpha)));
    painter.drawText(box.translated(0, 1), flags, text);
    painter.setPen(QColor(0, 18, 40, qRound(110 * shadowAlpha)));
    painter.drawText(box.translated(1, 2), flags, text);
    painter.setPen(color);
    painter.drawText(box, flags, text);
    painter.restore();
}

void drawFadingRule(QPainter& painter, qreal x1, qreal x2, qreal y, const QColor& color,
                    qreal width)
{
    QLinearGradient gradient(x1, 0, x2, 0);
    // Alpha ramps up over the first fifth of the span and down over the last; for x1 = 100 and x2
    // = 200 the rule is solid from 120 to 180.
    gradient.setColorAt(0, withAlpha(color, 0));
    gradient.setColorAt(0.2, color);
    gradient.setColorAt(0.8, color);
    gradient.setColorAt(1, withAlpha(color, 0));
    painter.fillRect(QRectF(x1, y, x2 - x1, width), gradient);
}

}  // namespace art
