/*
 * Paints the program's raster symbols: undo and redo arrows, 16-pixel quadrant list icons, a
 * pointing-hand cursor and the program icon at any size. Each function makes its own image,
 * prepares a painter on it and returns the image. Shapes are built as paths in pixel coordinates,
 * and the arrow and hand are drawn as a dark offset copy under the filled, outlined body.
 */
#include "artwork.h"
#include "map_motifs.h"
#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace art {

QImage historyArrow(Turn turn)
{
    constexpr int width = 54, height = 42;
    QImage image = transparentImage(width, height);
    QPainter painter(&image);
    prepare(painter);
    // Redo is undo mirrored: translating by the width and then scaling x by -1 maps x to 54 - x,
    // so the head tip at x = 8 lands at x = 46 and points right.
    if (turn == Turn::Redo) {
        painter.translate(width, 0);
        painter.scale(-1, 1);
    }

    // Undo: a U-turn that comes back along the top and ends in a head
    // pointing left.
    QPainterPath shaft;
    shaft.moveTo(20, 15);
    shaft.lineTo(31, 15);
    // The 18-pixel circle's top point is (31, 15), where the top line ends; the -180 sweep runs
    // clockwise through the right side to its bottom point (31, 33), and the shaft then returns
    // left to x = 21.
    shaft.arcTo(QRectF(22, 15, 18, 18), 90, -180);
    shaft.lineTo(21, 33);
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroker turns the centre line into a 7-pixel-wide outline that can be merged with the
    // head polygon; simplified removes the overlap so the outline pen draws no seam inside the
    // shape.
    QPainterPath arrow = stroker.createStroke(shaft);
    QPainterPath head;
    head.addPolygon(QPolygonF{{QPointF(8, 15), QPointF(21, 5.5), QPointF(21, 24.5), QPointF(8, 15)}});
    arrow = arrow.united(head).simplified();

    // Soft shadow, then the body with a light-to-deep gradient.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 20, 40, 60));
    painter.drawPath(arrow.translated(1, 1.5));
    QLinearGradient fill(0, 5, 0, 37);
    fill.setColorAt(0, QColor(96, 182, 238));
    fill.setColorAt(0.5, QColor(28, 120, 190));
    fill.setColorAt(1, QColor(10, 74, 130));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(4, 40, 76), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);

    // Highlight along the upper edge of the shaft.
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21.5, 13), QPointF(30.5, 13));
    return image;
}

QImage quadrantIcon(Quadrant quadrant)
{
    // The list control masks out this grey, so it stands for transparency.
    QImage image = opaqueImage(16, 16, QColor(192, 192, 192));
    QPainter painter(&image);
    prepare(painter);

    // Strength and opportunity share the green colouring, weakness and threat the red one; only
    // the white mark drawn below tells them apart.
    const bool favourable = quadrant == Quadrant::Strength || quadrant == Quadrant::Opportunity;
    const QColor rim = favourable ? QColor(14, 108, 40) : QColor(150, 20, 20);
    const QColor light = favourable ? QColor(96, 206, 110) : QColor(246, 104, 96);
    const QColor dark = favourable ? QColor(26, 148, 58) : QColor(204, 36, 36);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawEllipse(QPointF(8, 8), 7.6, 7.6);
    QRadialGradient fill(6, 5, 9);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(8, 8), 6.6, 6.6);

    const QColor white(255, 255, 255);
    switch (quadrant) {
    case Quadrant::Strength:
        // The bars are filled on whole pixels, 2 wide, so the plus and minus stay sharp at 16
        // pixels.
        painter.fillRect(QRect(4, 7, 8, 2), white);
        painter.fillRect(QRect(7, 4, 2, 8), white);
        break;
    case Quadrant::Weakness:
        painter.fillRect(QRect(4, 7, 8, 2), white);
        break;
    case Quadrant::Opportunity:
        painter.setPen(QPen(white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolyline(QPolygonF{{QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5.5)}});
        break;
    case Quadrant::Threat:
        painter.setPen(QPen(white, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    }
    return image;
}

QImage handCursor()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    prepare(painter);

    // Outline on half pixels so straight edges land on whole pixels; the
    // top of the index finger is the hot spot (12, 1).
    QPainterPath hand;
    hand.moveTo(9.5, 4);
    hand.arcTo(QRectF(9.5, 1.5, 5, 5), 180, -180);
    hand.lineTo(14.5, 10.5);
    hand.arcTo(QRectF(14.5, 8.5, 4, 4), 180, -180);
    hand.lineTo(18.5, 12);
    hand.arcTo(QRectF(18.5, 10, 4, 4), 180, -180);
    hand.lineTo(22.5, 13.75);
    hand.arcTo(QRectF(22.5, 12, 3.5, 3.5), 180, -180);
    hand.lineTo(26, 21);
    hand.quadTo(26, 25, 23.5, 28.5);
    hand.lineTo(12.5, 28.5);
    hand.quadTo(11, 25.5, 7, 22);
    hand.lineTo(3.8, 18.8);
    hand.quadTo(2.6, 17.2, 4.2, 16.2);
    hand.quadTo(5.6, 15.5, 7, 16.8);
    hand.lineTo(9.5, 19);
    hand.closeSubpath();

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same outline moved one pixel right and down at low alpha, drawn first so
    // the white body covers most of it.
    painter.drawPath(hand.translated(1, 1));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(hand);
    // Creases between the folded fingers.
    painter.drawLine(QPointF(14.5, 10.5), QPointF(14.5, 16));
    painter.drawLine(QPointF(18.5, 12), QPointF(18.5, 16.5));
    painter.drawLine(QPointF(22.5, 13.75), QPointF(22.5, 17));
    return image;
}

QImage programIcon(int size)
{
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    prepare(painter);
    const qreal centre = size / 2.0;
    // From 128 pixels up the emblem shrinks from 0.47 to 0.45 of the size to leave room for the
    // drop shadow: at 256 the radius is 115.2, and the shadow reaches 126.72 from a centre moved
    // 7.68 down.
    const qreal radius = size * (size >= 128 ? 0.45 : 0.47);
    if (size >= 128) {
        QRadialGradient shadow(centre, centre + size * 0.03, radius * 1.1);
        shadow.setColorAt(0.85, QColor(0, 16, 36, 110));
        shadow.setColorAt(1, QColor(0, 16, 36, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(centre, centre + size * 0.03), radius * 1.1, radius * 1.1);
    }
    drawEmblem(painter, QPointF(centre, centre), radius);
    return image;
}

}  // namespace art
