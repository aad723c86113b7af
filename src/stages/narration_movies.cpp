/*
 * Builds the base names of narration movies and resolves a base name to a file in the Sounds
 * folder under the program folder. The name helpers index fixed suffix and name tables by page.
 * narrationMovie tries the playable extensions in order and falls back to the .swf name.
 */
#include "stages/narration_movies.h"

#include "app/mod_main.h"

#include <array>

namespace quennel {
namespace {

constexpr std::array<const char *, 4> quadrantSuffixes = {"_S", "_W", "_O", "_T"};
constexpr std::array<const char *, 6> analyzeMovieNames = {"analyze_S", "analyze_W",  "analyze_O",
                                                           "analyze_T", "analyze_OM", "analyze_TM"};
// Flash movies cannot be played here; a recording under the same name takes their place.
constexpr std::array<const char *, 2> playableExtensions = {".ogg", ".wav"};

} // namespace

QString brainstormMovieName(const QString &module, int page, int number)
{
    // at() throws std::out_of_range for a page outside 0 to 3 rather than reading past the table;
    // module "gbs", page 2 and number 4 give "gbs_O4".
    return module + QLatin1String(quadrantSuffixes.at(static_cast<size_t>(page))) + QString::number(number);
}

// Pages 0 to 5 map to the six table entries in order; any other page throws std::out_of_range.
QString analyzeMovieName(int page) { return QString::fromLatin1(analyzeMovieNames.at(static_cast<size_t>(page))); }

QString narrationMovie(const QString &movieName)
{
    const QString base = modMain::joinPath(modMain::joinPath(modMain::programFolder(), QStringLiteral("Sounds")),
                                           movieName);
    // .ogg is checked before .wav, so when both exist the .ogg is returned.
    for (const char *extension : playableExtensions) {
        const QString playable = base + QLatin1String(extension);
        if (modMain::fileExists(playable))
            return playable;
    }
    // The .swf path is returned without checking that the file exists.
    return base + QStringLiteral(".swf");
}

} // namespace quennel
