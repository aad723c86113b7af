/*
 * Paints the five full-window backgrounds as opaque images at fixed pixel sizes. Each function
 * fills a base colour and lays gradients. It then composites a map decoration built by
 * drawMapLayer: a graticule, contour lines from a seeded Terrain, and an optional compass rose.
 * Where text must stay readable, most backgrounds mask that layer with fadeLayer first. Bands,
 * rules, a logo or a frame go on top. drawLogo combines the emblem, its shadow, the word mark and
 * the tagline, and both the main window sidebar and the splash use it. The terrain seeds are fixed
 * constants, so the contour layout is the same on every run.
 */
#include "artwork.h"
#include "map_motifs.h"
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

// drawLogo draws this under the word mark, so the main sidebar and the splash show the same line.
const QString kTagline = QStringLiteral("Think it through. Together.");

// A layer of map decoration: grid, contour lines and a compass rose.
struct MapLayer {
    // The defaults suit the main window, and each background overrides only what differs. This is
    // the distance in pixels between graticule lines.
    qreal gridSpacing = 48;
    // Alpha of the graticule lines. The crosses at the intersections use twice this, so 14 gives
    // 28, and 0 hides both lines and crosses.
    int gridAlpha = 14;
    int contourAlpha = 36;
    // Feeds Terrain together with hills. The same pair always gives the same contours.
    unsigned seed = 1;
    int hills = 10;
    // Height difference between contour levels. drawMapLayer derives the number of levels from it.
    double contourStep = 0.09;
    QPointF roseCentre;
    // Zero or less leaves the rose out. The page background relies on this default.
    qreal roseRadius = 0;
    // Base alpha of the rose. Its dark half and lines get 1.5 times this and its letters twice, so
    // 40 gives 60 and 80.
    int roseAlpha = 40;
};

// Paints onto a transparent image of the full size, so a caller can mask it with fadeLayer before
// compositing it over its own gradients.
QImage drawMapLayer(QSize size, const MapLayer& map)
{
    QImage layer = transparentImage(size.width(), size.height());
    QPainter painter(&layer);
    prepare(painter);
    const QRectF area(QPointF(0, 0), size);
    drawGraticule(painter, area, map.gridSpacing, QColor(255, 255, 255, map.gridAlpha),
                  QColor(255, 255, 255, map.gridAlpha * 2));
    painter.setPen(QPen(QColor(200, 232, 255, map.contourAlpha), 1));
    // Levels start at -1.5 and there are int(3.0 / step) of them. With the default 0.09 that is 33
    // levels, the last at -1.5 + 32 × 0.09 = 1.38, so both hills and pits are traced.
    drawContours(painter, area, Terrain(area, map.seed, map.hills), -1.5, map.contourStep,
                 int(3.0 / map.contourStep));
    if (map.roseRadius > 0) {
        RoseStyle rose;
        rose.lightHalf = QColor(255, 255, 255, map.roseAlpha);
        rose.darkHalf = QColor(2, 30, 60, map.roseAlpha * 3 / 2);
        rose.line = QColor(220, 240, 255, map.roseAlpha * 3 / 2);
        rose.letterColor = QColor(230, 244, 255, map.roseAlpha * 2);
        drawCompassRose(painter, map.roseCentre, map.roseRadius, rose);
    }
    return layer;
}

// Paints the shadow first and the emblem over it, then the word mark and the tagline. wordBox is
// bottom-aligned and taglineBox top-aligned, so the gap between the two boxes is the space between
// the lines. align only chooses the horizontal placement.
void drawLogo(QPainter& painter, QPointF emblemCentre, qreal emblemRadius, const QRectF& wordBox,
              qreal wordSize, const QRectF& taglineBox, qreal taglineSize, int align)
{
    // Shadow under the emblem, so it sits on the page rather than in it.
    QRadialGradient shadow(emblemCentre + QPointF(0, emblemRadius * 0.12), emblemRadius * 1.25);
    // With no stop below 0.75 the gradient pads the inner part with this colour. The shadow is
    // therefore solid out to 75% of its 1.25-radius reach and then fades, shifted down by 12% of
    // the radius.
    shadow.setColorAt(0.75, QColor(0, 16, 36, 110));
    shadow.setColorAt(1, QColor(0, 16, 36, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(emblemCentre + QPointF(0, emblemRadius * 0.12), emblemRadius * 1.25,
                        emblemRadius * 1.25);
    drawEmblem(painter, emblemCentre, emblemRadius);

    painter.setFont(sansFont(wordSize, QFont::Bold, -wordSize * 0.02));
    drawShadowedText(painter, wordBox, align | Qt::AlignBottom, QStringLiteral("Quennel"),
                     Qt::white, 0.6);
    painter.setFont(sansFont(taglineSize, QFont::Normal));
    drawShadowedText(painter, taglineBox, align | Qt::AlignTop, kTagline, colors::mist, 0.4);
}

}  // namespace

QImage mainBackground()
{
    // These sizes must match the table in main.cpp, which rejects any picture drawn at another
    // size.
    constexpr int width = 980, height = 675;
    // Width of the left sidebar. The sidebar fill, its edge lines, the header and footer bands and
    // the logo are all placed from it.
    constexpr int sidebar = 228;
    QImage image = opaqueImage(width, height, colors::base);
    QPainter painter(&image);
    prepare(painter);

    // Right side: the map, lit from the middle.
    QRadialGradient glow(600, 330, 560);
    glow.setColorAt(0, QColor(26, 118, 172));
    glow.setColorAt(1, colors::base.darker(112));
    // The glow peaks at (600, 330) and reaches the darkened base colour 560 px out, so the corners
    // are darkest.
    painter.fillRect(image.rect(), glow);
    MapLayer map;
    map.seed = 7;
    map.hills = 12;
    map.roseCentre = QPointF(600, 343);
    map.roseRadius = 230;
    // The map covers the whole image before the sidebar is painted, so the sidebar fill hides its
    // left 228 columns. No fadeLayer is used here.
    painter.drawImage(0, 0, drawMapLayer(image.size(), map));

    // Header and footer bands frame the stage pages.
    QLinearGradient header(0, 0, 0, 70);
    header.setColorAt(0, withAlpha(colors::navy, 170));
    header.setColorAt(1, withAlpha(colors::navy, 0));
    // A 70-row band over the map area only, fading from navy at alpha 170 to clear.
    painter.fillRect(QRect(sidebar, 0, width - sidebar, 70), header);
    QLinearGradient footer(0, 615, 0, height);
    footer.setColorAt(0, withAlpha(colors::navy, 0));
    footer.setColorAt(1, withAlpha(colors::navy, 150));
    // The footer band covers the last 60 rows, 615 to 674, and darkens toward the bottom edge.
    painter.fillRect(QRect(sidebar, 615, width - sidebar, height - 615), footer);

    // Sidebar: dark at the top for the logo, the window colour lower down,
    // where the menu buttons and the "Sound Off" box sit.
    QLinearGradient side(0, 0, 0, height);
    side.setColorAt(0, QColor(5, 38, 72));
    side.setColorAt(0.42, QColor(10, 74, 118));
    side.setColorAt(0.62, colors::base);
    side.setColorAt(1, colors::base);
    // The stops keep the dark logo area in the top 42%, about 283 rows, and use the plain base
    // colour from 62%, about 419 rows, downward.
    painter.fillRect(QRect(0, 0, sidebar, height), side);
    QLinearGradient edge(0, 0, 0, height);
    edge.setColorAt(0, QColor(120, 190, 235, 40));
    edge.setColorAt(0.35, QColor(120, 190, 235, 150));
    edge.setColorAt(1, QColor(120, 190, 235, 40));
    // Two 1 px columns at x 228 and 229, a light one brightest at 35% of the height and a dark
    // one, give the sidebar boundary a bevel.
    painter.fillRect(QRect(sidebar, 0, 1, height), edge);
    painter.fillRect(QRect(sidebar + 1, 0, 1, height), QColor(3, 30, 58, 120));

    // The emblem is centred on x 114 with radius 62, above drawEmblem's detail threshold of 40.
    // Its circle spans y 42 to 166 and overlaps the word box starting at 150, but the word is
    // bottom-aligned to 208.
    drawLogo(painter, QPointF(sidebar / 2.0, 104), 62, QRectF(0, 150, sidebar, 58), 39,
             QRectF(0, 216, sidebar, 20), 12.5, Qt::AlignHCenter);
    drawFadingRule(painter, 44, sidebar - 44, 252, colors::gold, 2);
    return image;
}

QImage pageBackground()
{
    constexpr int width = 720, height = 541;
    // The header occupies rows 0 to 49, the footer rows 480 to 540, and the body lies in between.
    constexpr int headerBottom = 50, footerTop = 480;
    QImage image = opaqueImage(width, height, colors::pageBody);
    QPainter painter(&image);
    prepare(painter);

    // This gradient spans only the body rows. The header and footer are filled separately after
    // it.
    QLinearGradient body(0, headerBottom, 0, footerTop);
    body.setColorAt(0, QColor(18, 80, 124));
    body.setColorAt(0.45, colors::pageBody);
    body.setColorAt(1, QColor(20, 88, 134));
    painter.fillRect(QRect(0, headerBottom, width, footerTop - headerBottom), body);

    QLinearGradient header(0, 0, 0, headerBottom);
    header.setColorAt(0, QColor(8, 56, 94));
    header.setColorAt(1, QColor(13, 70, 112));
    painter.fillRect(QRect(0, 0, width, headerBottom), header);
    QLinearGradient footer(0, footerTop, 0, height);
    footer.setColorAt(0, QColor(13, 70, 112));
    footer.setColorAt(1, QColor(8, 56, 94));
    painter.fillRect(QRect(0, footerTop, width, height - footerTop), footer);

    // Faint contour lines only in the header and footer bands.
    MapLayer map;
    map.seed = 21;
    map.hills = 9;
    // Alpha 0 makes the graticule invisible. The default roseRadius of 0 keeps the rose out, so
    // only contours remain.
    map.gridAlpha = 0;
    map.contourAlpha = 30;
    QImage decoration = drawMapLayer(image.size(), map);
    QLinearGradient bands(0, 0, 0, height);
    bands.setColorAt(0, Qt::black);
    // Stops are fractions of the height: black down to row 46, transparent from 50 to 480, black
    // again from 484. Over the bands the mask is opaque and over the body transparent, with a
    // 4-row ramp at each band's inner edge.
    bands.setColorAt(double(headerBottom - 4) / height, Qt::black);
    bands.setColorAt(double(headerBottom) / height, Qt::transparent);
    bands.setColorAt(double(footerTop) / height, Qt::transparent);
    bands.setColorAt(double(footerTop + 4) / height, Qt::black);
    bands.setColorAt(1, Qt::black);
    fadeLayer(decoration, bands);
    painter.drawImage(0, 0, decoration);

    // A watermark compass on the right of the body, faint enough to leave
    // the white labels clear.
    RoseStyle watermark;
    watermark.lightHalf = QColor(255, 255, 255, 9);
    watermark.darkHalf = QColor(2, 30, 60, 22);
    watermark.line = QColor(220, 240, 255, 16);
    watermark.letters = false;
    // Drawn directly rather than through MapLayer, so no mask applies. The letters are off and the
    // alphas are very low.
    drawCompassRose(painter, QPointF(612, 326), 138, watermark);

    // Hairlines between the bands and the body.
    drawFadingRule(painter, 0, width, headerBottom, QColor(120, 190, 235, 110));
    // Dark lines just inside the body pair with the light hairlines on the band edges.
    painter.fillRect(QRect(0, headerBottom + 1, width, 1), QColor(4, 36, 64, 90));
    painter.fillRect(QRect(0, footerTop - 1, width, 1), QColor(4, 36, 64, 90));
    drawFadingRule(painter, 0, width, footerTop, QColor(120, 190, 235, 90));

    // Bevelled frame.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off so 1 px lines land on whole pixels. drawRect(0, 0, w-1, h-1) outlines
    // the outermost pixel ring. Light lines at the top and left with shade at the bottom and right
    // give a raised bevel.
    painter.setPen(QColor(3, 30, 56));
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(QColor(110, 180, 228, 120));
    painter.drawLine(1, 1, width - 2, 1);
    painter.drawLine(1, 1, 1, height - 2);
    painter.setPen(QColor(3, 30, 56, 110));
    painter.drawLine(2, height - 2, width - 2, height - 2);
    painter.drawLine(width - 2, 2, width - 2, height - 2);
    return image;
}

QImage splashScreen()
{
    constexpr int width = 450, height = 350;
    QImage image = opaqueImage(width, height, colors::base);
    QPainter painter(&image);
    prepare(painter);

    // A diagonal gradient from the top-left corner (dark) to the bottom-right corner (light).
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(4, 36, 70));
    sky.setColorAt(0.55, QColor(12, 86, 136));
    sky.setColorAt(1, QColor(22, 116, 170));
    painter.fillRect(image.rect(), sky);

    MapLayer map;
    map.gridSpacing = 40;
    map.gridAlpha = 16;
    map.contourAlpha = 46;
    map.seed = 3;
    map.hills = 8;
    map.roseCentre = QPointF(352, 178);
    map.roseRadius = 148;
    map.roseAlpha = 52;
    QImage decoration = drawMapLayer(image.size(), map);
    // Horizontal mask values: alpha 70 at the left where the text sits, 130 at 45%, and opaque
    // from 70% (x 315) on. The decoration is strongest around the rose at x 352.
    QLinearGradient keepTextClear(0, 0, width, 0);
    keepTextClear.setColorAt(0, QColor(0, 0, 0, 70));
    keepTextClear.setColorAt(0.45, QColor(0, 0, 0, 130));
    keepTextClear.setColorAt(0.7, Qt::black);
    fadeLayer(decoration, keepTextClear);
    painter.drawImage(0, 0, decoration);

    // Radius 40 is exactly drawEmblem's detail threshold, so this emblem still gets its ticks,
    // outlines and gloss. A smaller radius would drop them.
    drawLogo(painter, QPointF(72, 78), 40, QRectF(30, 122, 300, 72), 58,
             QRectF(34, 220, 320, 24), 16, Qt::AlignLeft);
    drawFadingRule(painter, 20, 230, 206, colors::gold, 2);
    painter.setFont(sansFont(13, QFont::Bold, 0.6));
    drawShadowedText(painter, QRectF(34, 246, 320, 20), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("SWOT analysis for teams"), colors::sky, 0.4);

    // Footer strip with the version.
    QLinearGradient footer(0, 300, 0, height);
    footer.setColorAt(0, withAlpha(colors::navy, 0));
    footer.setColorAt(1, withAlpha(colors::navy, 190));
    // The footer strip covers the last 50 rows and fades up from navy at alpha 190.
    painter.fillRect(QRect(0, 300, width, 50), footer);
    painter.setFont(sansFont(11, QFont::Normal, 0.3));
    drawShadowedText(painter, QRectF(34, 318, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Version 3.13.100"), colors::mist, 0.4);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Clears the brush so drawRect draws only an outline, whatever brush remains from the logo's
    // shadow.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(2, 24, 48));
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.setPen(QColor(120, 190, 235, 110));
    // A light frame 1 px inside the dark outer one.
    painter.drawRect(1, 1, width - 3, height - 3);
    return image;
}

QImage dialogBackground()
{
    constexpr int width = 506, height = 202;
    QImage image = opaqueImage(width, height, colors::base);
    QPainter painter(&image);
    prepare(painter);

    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0, QColor(9, 66, 108));
    body.setColorAt(0.6, colors::base);
    body.setColorAt(1, QColor(16, 104, 156));
    painter.fillRect(image.rect(), body);

    // A faint compass in the lower right corner; the edit dialog shows only
    // the top 163 rows, so it must not be the only decoration at the bottom.
    MapLayer map;
    map.gridSpacing = 36;
    map.gridAlpha = 10;
    map.contourAlpha = 24;
    map.seed = 11;
    map.hills = 6;
    map.roseCentre = QPointF(462, 150);
    map.roseRadius = 112;
    map.roseAlpha = 26;
    QImage decoration = drawMapLayer(image.size(), map);
    // The mask is centred on the bottom-right corner. It is opaque there, 140 at 165 px and 30
    // from 330 px on, so even the top-left keeps a faint trace.
    QRadialGradient corner(506, 202, 330);
    corner.setColorAt(0, Qt::black);
    corner.setColorAt(0.5, QColor(0, 0, 0, 140));
    corner.setColorAt(1, QColor(0, 0, 0, 30));
    fadeLayer(decoration, corner);
    painter.drawImage(0, 0, decoration);

    QLinearGradient accent(0, 0, width, 0);
    accent.setColorAt(0, colors::gold);
    accent.setColorAt(0.5, withAlpha(colors::gold, 90));
    accent.setColorAt(1, withAlpha(colors::gold, 0));
    // A gold accent across the top 2 rows, fading to clear at the right edge.
    painter.fillRect(QRect(0, 0, width, 2), accent);
    return image;
}

QImage aboutBackground()
{
    constexpr int width = 721, height = 542;
    // The header band covers rows 0 to 111.
    constexpr int headerBottom = 112;
    QImage image = opaqueImage(width, height, colors::base);
    QPainter painter(&image);
    prepare(painter);

    QLinearGradient body(0, headerBottom, 0, height);
    body.setColorAt(0, QColor(12, 82, 128));
    body.setColorAt(1, QColor(18, 108, 160));
    painter.fillRect(QRect(0, headerBottom, width, height - headerBottom), body);

    MapLayer map;
    map.gridSpacing = 48;
    map.gridAlpha = 12;
    map.contourAlpha = 34;
    map.seed = 5;
    map.hills = 10;
    map.roseCentre = QPointF(600, 420);
    map.roseRadius = 190;
    map.roseAlpha = 34;
    QImage decoration = drawMapLayer(image.size(), map);
    // The mask is centred near the bottom-right and fades to alpha 20 at 620 px, so the top-left
    // keeps only a trace.
    QRadialGradient corner(700, 520, 620);
    corner.setColorAt(0, Qt::black);
    corner.setColorAt(0.45, QColor(0, 0, 0, 200));
    corner.setColorAt(1, QColor(0, 0, 0, 20));
    fadeLayer(decoration, corner);
    painter.drawImage(0, 0, decoration);

    // Header band for the icon, the title and the version. The about box draws its own rule
    // (Line1) along the band's lower edge, so the picture has none.
    QLinearGradient header(0, 0, 0, headerBottom);
    header.setColorAt(0, QColor(4, 34, 66));
    header.setColorAt(1, QColor(8, 58, 98));
    // The header is painted after the decoration, so it hides the grid and contours in the top 112
    // rows. The rose at y 420 with radius 190 stays below it.
    painter.fillRect(QRect(0, 0, width, headerBottom), header);
    return image;
}

}  // namespace art
