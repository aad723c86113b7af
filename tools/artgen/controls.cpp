#include "artwork.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace art {

namespace {

// A small four-point compass star, the brand mark of banners and headings.
void drawCompassStar(QPainter& painter, QPointF centre, qreal radius)
{
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    const qreal shoulder = radius * 0.28;
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.save();
        painter.rotate(90 * quarter);
        painter.setBrush(quarter == 0 ? QColor(255, 214, 110) : QColor(255, 255, 255));
        painter.drawPolygon(QPolygonF{{QPointF(0, 0), QPointF(0, -radius), QPointF(-shoulder, -shoulder)}});
        painter.setBrush(quarter == 0 ? colors::goldDark : QColor(176, 204, 230));
        painter.drawPolygon(QPolygonF{{QPointF(0, 0), QPointF(0, -radius), QPointF(shoulder, -shoulder)}});
        painter.restore();
    }
    painter.restore();
}

// Plate layout: gold edge, gap, star, gap, title.
constexpr int kEdgeWidth = 4;
constexpr int kGap = 4;
qreal starRadius(int height) { return height * 0.27; }

QRectF titleBox(int width, int height)
{
    const qreal left = kEdgeWidth + kGap + 2 * starRadius(height) + kGap;
    return QRectF(left, 0, width - left - kGap, height - 1);
}

// Banners and headings share one look: a dark navy plate with a gold edge,
// the compass star and the title in white bold capitals.
QImage titlePlate(int width, int height, const QString& title, const QFont& font)
{
    QImage image = opaqueImage(width, height, colors::navy);
    QPainter painter(&image);
    prepare(painter);

    QLinearGradient plate(0, 0, 0, height);
    plate.setColorAt(0, QColor(10, 62, 106));
    plate.setColorAt(0.5, QColor(5, 42, 78));
    plate.setColorAt(1, QColor(3, 30, 58));
    painter.fillRect(image.rect(), plate);
    painter.fillRect(QRect(0, 0, width, 1), QColor(120, 190, 235, 90));
    painter.fillRect(QRect(0, height - 1, width, 1), QColor(1, 18, 38));
    painter.fillRect(QRect(width - 1, 0, 1, height), QColor(1, 18, 38));

    QLinearGradient bar(0, 0, 0, height);
    bar.setColorAt(0, QColor(255, 214, 110));
    bar.setColorAt(1, colors::goldDark);
    painter.fillRect(QRect(0, 0, kEdgeWidth, height), bar);

    const qreal radius = starRadius(height);
    drawCompassStar(painter, QPointF(kEdgeWidth + kGap + radius, height / 2.0), radius);

    painter.setFont(font);
    drawShadowedText(painter, titleBox(width, height), Qt::AlignCenter, title, Qt::white, 0.7);
    return image;
}

QFont fittedFont(const QString& title, qreal pixelSize, qreal spacing, qreal available)
{
    QFont font = condensedFont(pixelSize, QFont::Bold, spacing);
    while (QFontMetricsF(font).horizontalAdvance(title) > available && pixelSize > 8)
        font = condensedFont(--pixelSize, QFont::Bold, spacing);
    return font;
}

}  // namespace

QImage stageBanner(const QString& title)
{
    return titlePlate(260, 35, title, fittedFont(title, 17, 1.6, titleBox(260, 35).width()));
}

QImage pageHeading(const QString& title)
{
    // One size for every heading, chosen so the longest one still fits.
    static const QFont font = fittedFont(QStringLiteral("OPPORTUNITY MAPPING"), 13, 0.4,
                                         titleBox(200, 30).width());
    return titlePlate(200, 30, title, font);
}

QImage buttonFace(int width, int height, bool pressed)
{
    // The corners show a blue that sits well both on the side menu and on
    // the stage pages; faces are stretched, so the corners stay tiny.
    QImage image = opaqueImage(width, height, QColor(14, 80, 124));
    QPainter painter(&image);
    prepare(painter);

    const QRectF outer = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 3;
    QLinearGradient fill(0, 0, 0, height);
    if (pressed) {
        fill.setColorAt(0, QColor(4, 38, 70));
        fill.setColorAt(0.5, QColor(8, 56, 98));
        fill.setColorAt(1, QColor(16, 84, 136));
    } else {
        fill.setColorAt(0, QColor(82, 164, 222));
        fill.setColorAt(0.49, QColor(32, 122, 190));
        fill.setColorAt(0.51, QColor(18, 100, 168));
        fill.setColorAt(1, QColor(12, 82, 144));
    }
    painter.setPen(QPen(pressed ? QColor(2, 22, 44) : QColor(4, 36, 68), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(outer, radius, radius);

    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    if (pressed) {
        // Inset: shade along the top edge, a faint light along the bottom.
        QLinearGradient shade(0, inner.top(), 0, inner.top() + 4);
        shade.setColorAt(0, QColor(0, 12, 28, 150));
        shade.setColorAt(1, QColor(0, 12, 28, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(inner, radius - 1, radius - 1);
        painter.fillRect(QRectF(inner.left() + 2, inner.bottom() - 0.5, inner.width() - 4, 1),
                         QColor(110, 180, 228, 70));
    } else {
        // Raised: bright rim at the top and a gloss over the upper half.
        painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, radius - 1, radius - 1);
        QLinearGradient gloss(0, inner.top(), 0, height / 2.0);
        gloss.setColorAt(0, QColor(255, 255, 255, 80));
        gloss.setColorAt(1, QColor(255, 255, 255, 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawRoundedRect(QRectF(inner.left() + 1, inner.top() + 1, inner.width() - 2,
                                       height / 2.0 - inner.top() - 1),
                                radius - 1, radius - 1);
        painter.fillRect(QRectF(inner.left() + 2, inner.top(), inner.width() - 4, 1),
                         QColor(255, 255, 255, 120));
    }
    return image;
}

}  // namespace art
