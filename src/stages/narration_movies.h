#pragma once

#include <QString>

namespace quennel {

// The base name (no folder, no extension) of the narration movie of Brainstorm question `number` of quadrant
// page `page` (0 strengths, 1 weaknesses, 2 opportunities, 3 threats), for a lower-case module: "gbs_S1".
QString brainstormMovieName(const QString &module, int page, int number);

// The base name of the narration movie of Analyze page `page` (0 to 5, in page order): "analyze_OM".
QString analyzeMovieName(int page);

// The file that narrates the movie with this base name, in the program folder's Sounds folder: a file of that
// base name in a format the player decodes (.ogg, then .wav) when there is one, else the Flash movie (.swf).
QString narrationMovie(const QString &movieName);

} // namespace quennel
