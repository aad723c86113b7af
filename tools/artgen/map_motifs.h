#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <vector>

// The map-and-compass motifs of the brand: compass rose, quadrant emblem,
// contour lines and a map grid.
namespace art {

struct RoseStyle {
    QColor lightHalf;
    QColor darkHalf;
    QColor line;
    qreal lineWidth = 1;
    bool ticks = true;
    bool letters = true;
    QColor letterColor;
};

// A classic eight-point compass rose with a graduated ring, north up.
void drawCompassRose(QPainter& painter, QPointF centre, qreal radius, const RoseStyle& style);

// The product's emblem: a compass over the four analysis quadrants
// (strengths, weaknesses, opportunities, threats). Small sizes drop the fine
// detail that would only blur.
void drawEmblem(QPainter& painter, QPointF centre, qreal radius);

// Rolling terrain made of a few smooth hills; the same seed always gives
// the same land, so regenerated pictures do not change.
class Terrain {
public:
    Terrain(const QRectF& area, unsigned seed, int hills);
    double height(double x, double y) const;

private:
    struct Hill {
        double x, y, spread, amount;
    };
    std::vector<Hill> m_hills;
    double m_waveX, m_waveY, m_phase;
};

// Contour lines of the terrain at `count` levels from `first` in steps of
// `step`, traced on a grid of `cell` pixels.
void drawContours(QPainter& painter, const QRectF& area, const Terrain& terrain, double first,
                  double step, int count, qreal cell = 4);

// A map grid with a small cross at each intersection.
void drawGraticule(QPainter& painter, const QRectF& area, qreal spacing, const QColor& line,
                   const QColor& crosses);

}  // namespace art
