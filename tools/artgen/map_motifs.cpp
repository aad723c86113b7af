/*
 * Draws the map-style motifs the backgrounds share: a compass rose, a round emblem with four
 * coloured quadrants and a needle, a graticule, and contour lines. Contours come from a Terrain, a
 * height field built once from a seeded generator as a gentle sine wave plus Gaussian hills and
 * pits. drawContours samples that field on a square grid, traces each level with marching squares
 * into one path, and strokes it with the caller's pen. The rose and the emblem both build their
 * points with polar and drawStarPoint in coordinates translated to their centre, and restore the
 * painter afterwards.
 */
#include "map_motifs.h"

#include "painting.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Angles run clockwise from north on a screen whose y axis points down. 0° gives (0, -r) straight
// up, 90° gives (r, 0) to the right, and 180° gives (0, r).
QPointF polar(qreal degreesFromNorth, qreal radius)
{
    const qreal a = degreesFromNorth * kPi / 180.0;
    return {std::sin(a) * radius, -std::cos(a) * radius};
}

// One point of a compass star: two triangles meeting on the point's axis,
// one lit and one in shade.
void drawStarPoint(QPainter& painter, qreal angle, qreal length, qreal shoulder,
                   const QColor& light, const QColor& dark, const QPen& outline)
{
    // The tip lies on the point's angle and the two shoulders 45° to either side. The light
    // triangle is on the counterclockwise side and the dark one on the clockwise side.
    const QPointF tip = polar(angle, length);
    const QPointF left = polar(angle - 45, shoulder);
    const QPointF right = polar(angle + 45, shoulder);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(QPolygonF{{QPointF(0, 0), tip, left}});
    painter.setBrush(dark);
    painter.drawPolygon(QPolygonF{{QPointF(0, 0), tip, right}});
    // The outline runs shoulder, tip, shoulder and never back through the centre, so the inner
    // seams stay unlined. A NoPen outline skips it entirely.
    if (outline.style() != Qt::NoPen) {
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF{{left, tip, right}});
    }
}

// Small deterministic generator, so the artwork never changes between runs.
class Random {
public:
    // The state is derived from the seed once. Unsigned arithmetic wraps, so the multiplication
    // has defined results for any seed.
    explicit Random(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    double next()
    {
        // A linear congruential step that wraps like all unsigned arithmetic. For a 32-bit state,
        // dropping the low 8 bits and dividing by 2^24 gives a value in [0, 1) that never reaches
        // 1.
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    // Maps next() linearly onto [low, high).
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned m_state;
};

}  // namespace

// Draws in this order: rings, ticks, star points, hub, letters. Each layer paints over the
// previous one, inside a save/restore around a translation to the centre.
void drawCompassRose(QPainter& painter, QPointF centre, qreal radius, const RoseStyle& style)
{
    painter.save();
    painter.translate(centre);
    const QPen line(style.line, style.lineWidth);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(line);
    painter.drawEllipse(QPointF(), radius, radius);
    // Solid rings sit at 100%, 93% and 60% of the radius, and a dashed ring at 40%.
    painter.drawEllipse(QPointF(), radius * 0.93, radius * 0.93);
    painter.drawEllipse(QPointF(), radius * 0.60, radius * 0.60);
    QPen dashed = line;
    dashed.setDashPattern({2, 4});
    painter.setPen(dashed);
    painter.drawEllipse(QPointF(), radius * 0.40, radius * 0.40);

    if (style.ticks) {
        painter.setPen(line);
        for (int degree = 0; degree < 360; degree += 5) {
            // A tick every 5°, each ending on the 93% ring. Multiples of 45° start at 0.86, other
            // multiples of 15° at 0.90, and the rest at 0.915. For example, 30° starts at 0.90 and
            // 35° at 0.915.
            const qreal inner = degree % 45 == 0 ? 0.86 : (degree % 15 == 0 ? 0.90 : 0.915);
            painter.drawLine(polar(degree, radius * inner), polar(degree, radius * 0.93));
        }
    }

    const QPen outline(style.line, style.lineWidth * 0.8);
    // Three sizes are drawn shortest first so that longer points overlap them: eight points at
    // 22.5° offsets reaching 0.42, four diagonals reaching 0.62, and four cardinal points reaching
    // 0.88 of the radius.
    for (qreal angle = 22.5; angle < 360; angle += 45)
        drawStarPoint(painter, angle, radius * 0.42, radius * 0.05, style.lightHalf,
                      style.darkHalf, outline);
    for (int angle = 45; angle < 360; angle += 90)
        drawStarPoint(painter, angle, radius * 0.62, radius * 0.09, style.lightHalf,
                      style.darkHalf, outline);
    for (int angle = 0; angle < 360; angle += 90)
        drawStarPoint(painter, angle, radius * 0.88, radius * 0.13, style.lightHalf,
                      style.darkHalf, outline);

    painter.setPen(line);
    painter.setBrush(style.darkHalf);
    // The hub covers the spot where every point meets.
    painter.drawEllipse(QPointF(), radius * 0.045, radius * 0.045);

    if (style.letters) {
        painter.setFont(sansFont(radius * 0.11, QFont::Bold));
        painter.setPen(style.letterColor);
        const char* names[] = {"N", "E", "S", "W"};
        for (int i = 0; i < 4; ++i) {
            // Letters are centred at 1.09 times the radius, outside the outer ring. With radius
            // 230 that is about 251 px from the centre, so letters need that much room around the
            // rose.
            const QPointF at = polar(90 * i, radius * 1.09);
            const qreal box = radius * 0.2;
            painter.drawText(QRectF(at.x() - box / 2, at.y() - box / 2, box, box),
                             Qt::AlignCenter, QString::fromLatin1(names[i]));
        }
    }
    painter.restore();
}

void drawEmblem(QPainter& painter, QPointF centre, qreal radius)
{
    // A radius of 40 or more adds the ticks, point outlines and gloss, and gives the rim a thinner
    // share of the radius.
    const bool detailed = radius >= 40;
    painter.save();
    painter.translate(centre);
    painter.setPen(Qt::NoPen);

    // Rim: a bright metallic ring around a deep navy dial.
    QLinearGradient rim(0, -radius, 0, radius);
    rim.setColorAt(0, QColor(236, 246, 255));
    rim.setColorAt(0.5, QColor(150, 196, 228));
    rim.setColorAt(1, QColor(88, 140, 184));
    painter.setBrush(rim);
    painter.drawEllipse(QPointF(), radius, radius);
    // The dial takes 90% of the radius when detailed and 87% otherwise, which leaves small emblems
    // a thicker rim.
    const qreal dial = radius * (detailed ? 0.90 : 0.87);
    QRadialGradient dialFill(0, -radius * 0.3, radius * 1.2);
    dialFill.setColorAt(0, QColor(16, 84, 138));
    dialFill.setColorAt(1, QColor(4, 34, 66));
    painter.setBrush(dialFill);
    painter.drawEllipse(QPointF(), dial, dial);

    // The four quadrants, in the order of the analysis grid.
    const qreal wedge = dial * (detailed ? 0.84 : 0.86);
    const QRectF wedgeBox(-wedge, -wedge, 2 * wedge, 2 * wedge);
    struct Quadrant {
        int startAngle;
        QColor color;
    };
    // Qt arc angles run counterclockwise from 3 o'clock, so 90 spans the top-left quarter, 0 the
    // top-right, 180 the bottom-left and 270 the bottom-right.
    const Quadrant quadrants[] = {{90, colors::strength},
                                  {0, colors::weakness},
                                  {180, colors::opportunity},
                                  {270, colors::threat}};
    for (const Quadrant& q : quadrants) {
        QPainterPath path;
        // Starting at the centre, arcing and closing gives a pie wedge rather than a bare arc.
        path.moveTo(0, 0);
        path.arcTo(wedgeBox, q.startAngle, 90);
        path.closeSubpath();
        QRadialGradient fill(0, 0, wedge);
        fill.setColorAt(0, q.color.lighter(135));
        fill.setColorAt(1, q.color.darker(112));
        painter.setBrush(fill);
        painter.drawPath(path);
    }
    // Gaps between the quadrants, along the compass axes.
    painter.setPen(QPen(QColor(4, 34, 66), dial * 0.07, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(-dial, 0), QPointF(dial, 0));
    painter.drawLine(QPointF(0, -dial), QPointF(0, dial));

    if (detailed) {
        painter.setPen(QPen(QColor(210, 232, 250, 200), radius * 0.018));
        // Twelve steps of 30° with the multiples of 90° skipped leave eight ticks between the
        // axes.
        for (int degree = 0; degree < 360; degree += 30) {
            if (degree % 90 == 0)
                continue;
            painter.drawLine(polar(degree, dial * 0.88), polar(degree, dial * 0.98));
        }
    }

    // Compass needle: four points, north in gold.
    const qreal length = dial * 0.97;
    const qreal shoulder = dial * (detailed ? 0.17 : 0.22);
    const QPen outline(QColor(4, 30, 58, 150), radius * 0.012);
    // East, south and west are white. South reaches 0.9 of the length and east and west 0.82.
    // North is drawn last, full length and gold, so it lies over the others.
    for (int angle = 90; angle < 360; angle += 90)
        drawStarPoint(painter, angle, length * (angle == 180 ? 0.9 : 0.82), shoulder,
                      QColor(255, 255, 255), QColor(196, 214, 232), detailed ? outline : QPen(Qt::NoPen));
    drawStarPoint(painter, 0, length, shoulder, QColor(255, 214, 110), colors::goldDark,
                  detailed ? outline : QPen(Qt::NoPen));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(4, 34, 66));
    // A navy hub with a white dot covers the spot where the needle points meet.
    painter.drawEllipse(QPointF(), dial * 0.09, dial * 0.09);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(QPointF(), dial * 0.04, dial * 0.04);

    if (detailed) {
        // A soft reflection over the upper half of the dial.
        QPainterPath gloss;
        // The ellipse starts just inside the top of the dial and is 1.1 dial radii tall, so the
        // reflection covers only the upper part.
        gloss.addEllipse(QRectF(-dial * 0.86, -dial * 0.96, dial * 1.72, dial * 1.1));
        QLinearGradient glossFill(0, -dial, 0, dial * 0.1);
        glossFill.setColorAt(0, QColor(255, 255, 255, 70));
        glossFill.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glossFill);
        painter.drawPath(gloss);
    }
    painter.restore();
}

// Hill centres fall anywhere in the area widened by 10% on each side. Each hill gets a spread of 6
// to 20% of the diagonal and an amount of 0.5 to 1, and about 30% are negated into pits. A braced
// initializer evaluates its items left to right, so the draws happen in a fixed order.
Terrain::Terrain(const QRectF& area, unsigned seed, int hills)
{
    Random random(seed);
    const double size = std::hypot(area.width(), area.height());
    for (int i = 0; i < hills; ++i) {
        m_hills.push_back({random.between(area.left() - area.width() * 0.1,
                                          area.right() + area.width() * 0.1),
                           random.between(area.top() - area.height() * 0.1,
                                          area.bottom() + area.height() * 0.1),
                           random.between(0.06, 0.2) * size,
                           random.between(0.5, 1.0) * (random.next() < 0.3 ? -1 : 1)});
    }
    // Dividing by the diagonal makes each wave complete 2 to 4 cycles over the diagonal's length,
    // whatever the image size.
    m_waveX = random.between(2.0, 4.0) / size;
    m_waveY = random.between(2.0, 4.0) / size;
    m_phase = random.between(0, 2 * kPi);
}

double Terrain::height(double x, double y) const
{
    // A 0.12-amplitude wave keeps flat regions from being empty without competing with the hills.
    double value = 0.12 * std::sin(x * m_waveX * 2 * kPi + m_phase)
                   * std::cos(y * m_waveY * 2 * kPi - m_phase);
    for (const Hill& hill : m_hills) {
        const double dx = x - hill.x;
        const double dy = y - hill.y;
        // A Gaussian term equal to amount at the hill centre, falling to about 0.61 of it one
        // spread away.
        value += hill.amount * std::exp(-(dx * dx + dy * dy) / (2 * hill.spread * hill.spread));
    }
    return value;
}

void drawContours(QPainter& painter, const QRectF& area, const Terrain& terrain, double first,
                  double step, int count, qreal cell)
{
    // The extra sample makes the last column reach the right edge. For example, width 980 with a
    // cell of 10 gives 99 columns, x 0 to 980.
    const int columns = int(std::ceil(area.width() / cell)) + 1;
    const int rows = int(std::ceil(area.height() / cell)) + 1;
    std::vector<double> values(size_t(columns) * rows);
    auto at = [&](int i, int j) -> double& { return values[size_t(j) * columns + i]; };
    auto point = [&](int i, int j) { return QPointF(area.left() + i * cell, area.top() + j * cell); };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            at(i, j) = terrain.height(point(i, j).x(), point(i, j).y());

    // A single path collects the segments of every level, so the contours are stroked in one call.
    QPainterPath path;
    for (int k = 0; k < count; ++k) {
        const double level = first + k * step;
        auto cross = [level](QPointF p1, QPointF p2, double v1, double v2) {
            // Linear interpolation along an edge. For example, v1 = 0.2, v2 = 0.6 and level 0.3
            // give t = 0.25, a quarter of the way from p1. Points for edges without a crossing are
            // computed too, but only crossing edges are used.
            const double t = (level - v1) / (v2 - v1);
            return p1 + (p2 - p1) * t;
        };
        for (int j = 0; j + 1 < rows; ++j) {
            for (int i = 0; i + 1 < columns; ++i) {
                const double a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                const bool ha = a >= level, hb = b >= level, hc = c >= level, hd = d >= level;
                // Going round a cell, the side of the level can only flip an even number of times,
                // so this is 0, 2 or 4.
                const int crossings = (ha != hb) + (hb != hc) + (hc != hd) + (hd != ha);
                if (crossings == 0)
                    continue;
                const QPointF top = cross(point(i, j), point(i + 1, j), a, b);
                const QPointF right = cross(point(i + 1, j), point(i + 1, j + 1), b, c);
                const QPointF bottom = cross(point(i, j + 1), point(i + 1, j + 1), d, c);
                const QPointF left = cross(point(i, j), point(i, j + 1), a, d);
                if (crossings == 4) {
                    // Saddle: the centre decides which corners are joined.
                    const bool centreHigh = (a + b + c + d) / 4 >= level;
                    // With the centre on a's side, a and c are joined through the middle, so the
                    // two segments cut off corner b (top-right) and corner d (bottom-left).
                    if (centreHigh == ha) {
                        path.moveTo(top), path.lineTo(right);
                        path.moveTo(bottom), path.lineTo(left);
                    } else {
                        path.moveTo(left), path.lineTo(top);
                        path.moveTo(right), path.lineTo(bottom);
                    }
                    continue;
                }
                // With exactly two crossings, ends always receives exactly two points.
                QPointF ends[2];
                int n = 0;
                if (ha != hb) ends[n++] = top;
                if (hb != hc) ends[n++] = right;
                if (hc != hd) ends[n++] = bottom;
                if (hd != ha) ends[n++] = left;
                path.moveTo(ends[0]);
                path.lineTo(ends[1]);
            }
        }
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Keeps the caller's pen colour and width and changes only caps and joins, so adjacent segment
    // ends meet smoothly.
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path);
    painter.restore();
}

void drawGraticule(QPainter& painter, const QRectF& area, qreal spacing, const QColor& line,
                   const QColor& crosses)
{
    painter.save();
    painter.setPen(QPen(line, 1));
    // The 0.5 offset puts 1 px lines on pixel centres so they render crisp. One line is drawn
    // every spacing pixels while inside the area.
    for (qreal x = area.left() + 0.5; x < area.right(); x += spacing)
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (qreal y = area.top() + 0.5; y < area.bottom(); y += spacing)
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setPen(QPen(crosses, 1));
    // A 6 px cross at every intersection, in the second colour.
    for (qreal x = area.left() + 0.5; x < area.right(); x += spacing)
        for (qreal y = area.top() + 0.5; y < area.bottom(); y += spacing) {
            painter.drawLine(QPointF(x - 3, y), QPointF(x + 3, y));
            painter.drawLine(QPointF(x, y - 3), QPointF(x, y + 3));
        }
    painter.restore();
}

}  // namespace art
