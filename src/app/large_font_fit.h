#pragma once

#include <QFlags>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace quennel {

// The windows are laid out in twips for a display of this many twips per pixel.
inline constexpr float designTwipsPerPixel = 15.0f;

// The kinds of control the large-font fit tells apart.
enum class FitKind : unsigned {
    PictureContainer = 0x01,
    Label = 0x02,
    OptionButton = 0x04,
    CommandButton = 0x08,
    ComboBox = 0x10,
    TextBox = 0x20,
    Other = 0x40, // images, lines, check boxes, lists
};
Q_DECLARE_FLAGS(FitKinds, FitKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(FitKinds)

inline constexpr FitKinds everyFitKind = FitKinds::fromInt(0x7F);

// One control as the fit sees it: its rectangle in twips, relative to its container, and its font.
struct FitControl {
    QString name;
    FitKind kind = FitKind::Other;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    // Sizes itself to its content (a label sized to its text): once its font is set, its width and
    // height are what its content needs.
    bool sizedToContent = false;
    float fontPoints = 0; // 0: the control has no font of its own
    // Wraps its text within its width (a label with a designed rectangle): once fitted, it is at least
    // as high as its text needs at its fitted font and width.
    bool wrapsText = false;
};

// A window as the fit sees it: its size in twips and its controls in the window's control order.
struct FitLayout {
    float width = 0;
    float height = 0;
    // The height in twips its background picture covers on this display; 0 when it has none.
    float pictureHeight = 0;
    std::vector<FitControl> controls;

    FitControl *find(QStringView name);
};

// What one window's fit does beyond shrinking every control by d.
struct FitRules {
    // The factor the window's height shrinks by, from d; none keeps the height. Either way the
    // height ends between the designed height in pixels, which its controls need, and the height
    // its background picture covers, so the window neither cuts its content nor shows an empty band.
    float (*heightFactor)(float d) = nullptr;
    FitKinds moveOnly;   // only left and top shrink
    FitKinds heightFromFont; // left, top and width shrink; the height is what the control's font needs
    // Kinds whose font size shrinks by d as well, so that their text keeps its designed size in
    // pixels: never smaller than on a display of 15 twips per pixel, never larger than its room.
    FitKinds fontReduced;
    // Kinds that keep their font while they hold its line at their fitted height, and otherwise take
    // the largest font, a pixel of text smaller at a time, whose line they hold, never smaller than
    // fontReduced would make it.
    FitKinds fontReducedToFit;
    // Option buttons end 1% wider when d > 3.
    bool widenOptions = false;
    // Containers that take the fitted size of a control they hold: {container, control}.
    std::vector<std::pair<QString, QString>> takeSizeOf;
    // A control placed a gap after the right edge of another, once both are fitted.
    struct Follow {
        QString control;
        QString after;
        float gap = 0;
    };
    std::optional<Follow> follow;

    static FitRules mainWindow();
    static FitRules splashWindow();
    static FitRules editDialog();
    static FitRules aboutBox();
    static FitRules reportDialog();
};

// v shrunk by factor k, in single precision: k = d leaves v at its designed size in pixels.
float shrinkTwips(float v, float k);

// The size in twips a control sized to its content, or one whose height follows its font, takes at
// its (already reduced) font; for a control that wraps its text, at its fitted width; for a text box,
// the height at which it shows its line whole, clear of its frame.
using ContentSize = std::function<QSizeF(const FitControl &control)>;

// Shrinks a window laid out for 15 twips per pixel to a display of twipsPerPixel, once, from its
// current values. Returns false and changes nothing when the display has 15 or more twips per pixel.
bool fitLayout(FitLayout &layout, const FitRules &rules, float twipsPerPixel, const ContentSize &contentSize);

} // namespace quennel
