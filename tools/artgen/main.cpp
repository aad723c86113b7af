// artgen: draws every picture of Quennel into a folder and writes the
// resource list that bundles them. Usage: artgen <resources folder>

#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One output file: its name, the size the drawing must have, and the function that draws it.
struct Picture {
    QString fileName;
    QSize size;
    std::function<QImage()> draw;
};

// The table of every output. main checks each drawn image against the size given here before
// saving.
std::vector<Picture> pictures()
{
    using namespace art;
    return {
        {"main_background.jpg", {980, 675}, mainBackground},
        {"page_background.jpg", {720, 541}, pageBackground},
        {"splash.jpg", {450, 350}, splashScreen},
        {"dialog_background.jpg", {506, 202}, dialogBackground},
        {"about_background.jpg", {721, 542}, aboutBackground},
        {"brainstorm_banner.jpg", {260, 35}, [] { return stageBanner("BRAINSTORMING"); }},
        {"analyze_banner.jpg", {260, 35}, [] { return stageBanner("ANALYZING"); }},
        {"heading_strengths.jpg", {200, 30}, [] { return pageHeading("STRENGTHS"); }},
        {"heading_weaknesses.jpg", {200, 30}, [] { return pageHeading("WEAKNESSES"); }},
        {"heading_opportunities.jpg", {200, 30}, [] { return pageHeading("OPPORTUNITIES"); }},
        {"heading_threats.jpg", {200, 30}, [] { return pageHeading("THREATS"); }},
        {"heading_mapping_opportunities.jpg", {200, 30},
         [] { return pageHeading("OPPORTUNITY MAPPING"); }},
        {"heading_mapping_threats.jpg", {200, 30}, [] { return pageHeading("THREAT MAPPING"); }},
        {"heading_files.jpg", {200, 30}, [] { return pageHeading("TEAM FILES"); }},
        {"heading_name.jpg", {200, 30}, [] { return pageHeading("YOUR SESSION"); }},
        {"button_small_normal.jpg", {121, 27}, [] { return buttonFace(121, 27, false); }},
        {"button_small_down.jpg", {121, 27}, [] { return buttonFace(121, 27, true); }},
        {"button_large_normal.jpg", {174, 33}, [] { return buttonFace(174, 33, false); }},
        {"button_large_down.jpg", {173, 33}, [] { return buttonFace(173, 33, true); }},
        {"undo.png", {54, 42}, [] { return historyArrow(Turn::Undo); }},
        {"redo.png", {54, 42}, [] { return historyArrow(Turn::Redo); }},
        {"icon_strength.png", {16, 16}, [] { return quadrantIcon(Quadrant::Strength); }},
        {"icon_weakness.png", {16, 16}, [] { return quadrantIcon(Quadrant::Weakness); }},
        {"icon_opportunity.png", {16, 16}, [] { return quadrantIcon(Quadrant::Opportunity); }},
        {"icon_threat.png", {16, 16}, [] { return quadrantIcon(Quadrant::Threat); }},
        {"hand_cursor.png", {32, 32}, handCursor},
        {"program_icon.png", {64, 64}, [] { return programIcon(64); }},
        {"program_icon_256.png", {256, 256}, [] { return programIcon(256); }},
    };
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before the argument check because fonts and text drawing need a GUI application. The
    // platform is set just above so that no screen is required.
    QGuiApplication app(argc, argv);

    // Exit code 2 means wrong usage and 1 means a drawing or file failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <resources folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the folder and any missing parents, and succeeds when the folder already
    // exists.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const std::vector<Picture> all = pictures();
    for (const Picture& picture : all) {
        const QImage image = picture.draw();
        // The first mismatch ends the run. Files already written stay in the folder.
        if (image.size() != picture.size) {
            std::fprintf(stderr, "%s: drawn at the wrong size\n", qPrintable(picture.fileName));
            return 1;
        }
        // The suffix picks the format: .jpg gives JPEG at quality 95, and any other name gives PNG
        // at the default setting, which keeps the alpha channel.
        const bool jpeg = picture.fileName.endsWith(".jpg");
        const QString path = folder.filePath(picture.fileName);
        if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 95 : -1)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // Reports the count and the absolute folder only after every picture has been saved.
    std::printf("%zu pictures written to %s\n", all.size(), qPrintable(folder.absolutePath()));
    return 0;
}
