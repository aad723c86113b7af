#pragma once

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Shared palette, fonts and small painting helpers of the artwork.
namespace art {

namespace colors {
inline const QColor base{14, 98, 148};      // the main window's own background colour
inline const QColor pageBody{22, 92, 139};  // behind the module option buttons
inline const QColor navy{5, 40, 74};
inline const QColor deep{8, 58, 100};
inline const QColor sky{120, 196, 240};
inline const QColor mist{176, 214, 238};
inline const QColor gold{246, 190, 72};
inline const QColor goldDark{206, 140, 34};
inline const QColor strength{52, 168, 83};
inline const QColor weakness{222, 74, 64};
inline const QColor opportunity{40, 156, 226};
inline const QColor threat{242, 166, 40};
}  // namespace colors

QColor withAlpha(QColor color, int alpha);

// DejaVu is the family the artwork is designed around.
QFont sansFont(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0);
QFont condensedFont(qreal pixelSize, QFont::Weight weight = QFont::Bold, qreal letterSpacing = 0);

QImage opaqueImage(int width, int height, const QColor& fill);
QImage transparentImage(int width, int height);

// A painter with antialiasing for shapes and text.
void prepare(QPainter& painter);

// Multiplies the alpha of a layer by the alpha of a gradient, so decoration
// can fade out towards the parts where the program draws text.
void fadeLayer(QImage& layer, const QGradient& mask);

// Text with a soft dark copy below it, which keeps white text readable on
// the lighter parts of a gradient.
void drawShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                      const QColor& color, qreal shadowAlpha = 0.45);

// A short horizontal rule that fades out at both ends.
void drawFadingRule(QPainter& painter, qreal x1, qreal x2, qreal y, const QColor& color,
                    qreal width = 1);

}  // namespace art
