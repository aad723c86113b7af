/*
 * Shrinks a window laid out for 15 twips per pixel so that it keeps its designed size in pixels on
 * a display with fewer twips per pixel. The FitRules presets below choose what each window does
 * beyond that shrinking. fitLayout first sizes the window, then moves, resizes and refits the font
 * of each control in turn. It measures through the contentSize callback only after that control's
 * font and width are set. Last it applies takeSizeOf and follow, which read controls that must
 * already be fitted.
 */
#include "app/large_font_fit.h"

#include <algorithm>
#include <cmath>

namespace quennel {

// Searches linearly in control order: the first control with the name wins, and nullptr means
// none. The pointer stays valid only while controls is not resized.
FitControl *FitLayout::find(QStringView name)
{
    for (FitControl &control : controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

// For k = d the result keeps v's designed pixel count. On 12 twips per pixel d = 3, and 300 twips
// (20 pixels at 15) become 300 - 300 * 3 / 15 = 240, again 20 pixels at 12.
float shrinkTwips(float v, float k)
{
    return v - v * k / designTwipsPerPixel;
}

FitRules FitRules::mainWindow()
{
    FitRules rules;
    // A factor below d shrinks the height less than the controls. With d = 3 and a height of 9000
    // it gives 9000 - 9000 * 1.3 / 15 = 8220 instead of the designed 7200, before fitLayout clamps
    // it to the background picture.
    rules.heightFactor = [](float d) { return d == 3.0f ? 1.3f : 1.2f; };
    // Pages, stage containers, banners and button holders keep their size around their pictures.
    rules.moveOnly = FitKind::PictureContainer;
    rules.fontReduced = FitKind::Label | FitKind::OptionButton;
    rules.fontReducedToFit = FitKind::TextBox;
    rules.widenOptions = true;
    // The holders of the stage bars' buttons end the size of their button faces.
    rules.takeSizeOf = {{QStringLiteral("picAOAFile"), QStringLiteral("imgBtnOAFile")},
                        {QStringLiteral("picABack"), QStringLiteral("imgBtnABack")},
                        {QStringLiteral("picANext"), QStringLiteral("imgBtnANext")},
                        {QStringLiteral("picAQuit"), QStringLiteral("imgBtnAQuit")},
                        {QStringLiteral("picBOpen"), QStringLiteral("imgBtnBOpen")},
                        {QStringLiteral("picBBack"), QStringLiteral("imgBtnBBack")},
                        {QStringLiteral("picBNext"), QStringLiteral("imgBtnBNext")},
                        {QStringLiteral("picBQuit"), QStringLiteral("imgBtnBQuit")}};
    return rules;
}

FitRules FitRules::splashWindow()
{
    FitRules rules;
    rules.heightFactor = [](float d) { return d == 3.0f ? 2.95f : 4.95f; };
    return rules;
}

FitRules FitRules::editDialog()
{
    FitRules rules;
    rules.fontReduced = FitKind::Label;
    rules.fontReducedToFit = FitKind::TextBox;
    return rules;
}

FitRules FitRules::aboutBox()
{
    FitRules rules;
    rules.heightFactor = [](float d) { return d == 3.0f ? 2.0f : 2.5f; };
    rules.fontReduced = FitKind::Label | FitKind::CommandButton;
    // The registered mark follows the title, whose width changed with its font.
    rules.follow = Follow{QStringLiteral("lblR"), QStringLiteral("lblTitle"), 20.0f};
    return rules;
}

FitRules FitRules::reportDialog()
{
    FitRules rules;
    // The factor equals d, so the window's height ends exactly at its designed height in pixels.
    rules.heightFactor = [](float d) { return d; };
    rules.heightFromFont = FitKind::ComboBox;
    // With every kind in fontReduced, fitLayout never reaches its fontReducedToFit branch for this
    // window.
    rules.fontReduced = everyFitKind;
    return rules;
}

namespace {

// Gives the control the largest font, from its own down to smallest a pixel of text at a time, whose
// content it holds at its fitted height, compared in whole pixels as the control is shown; smallest
// when it holds no larger one.
void takeLargestFontHeld(FitControl &control, float smallest, float twipsPerPixel, const ContentSize &contentSize)
{
    // Each step lowers the font by one pixel's worth of points: at 12 twips per pixel that is 12 /
    // 20 = 0.6 points. contentSize must measure at control.fontPoints as it stands, because the
    // loop changes it between calls. A font already at or below smallest is set to smallest
    // without measuring.
    const auto pixels = [twipsPerPixel](double twips) { return std::lround(twips / twipsPerPixel); };
    constexpr float twipsPerPoint = 20.0f;
    const float pointsPerPixel = twipsPerPixel / twipsPerPoint;
    for (; control.fontPoints > smallest; control.fontPoints -= pointsPerPixel)
        if (pixels(contentSize(control).height()) <= pixels(control.height))
            return;
    control.fontPoints = smallest;
}

} // namespace

bool fitLayout(FitLayout &layout, const FitRules &rules, float twipsPerPixel, const ContentSize &contentSize)
{
    const float d = designTwipsPerPixel - twipsPerPixel;
    // Written as !(d > 0) so that a NaN twipsPerPixel also returns before anything changes.
    if (!(d > 0.0f))
        return false;

    const float designedHeight = shrinkTwips(layout.height, d);
    const float height = rules.heightFactor ? shrinkTwips(layout.height, rules.heightFactor(d)) : layout.height;
    layout.width = shrinkTwips(layout.width, d);
    // The max keeps clamp's lower bound at or below its upper one when the picture is shorter or
    // absent. For example, designed 7200, factor height 8220 and picture 7800 give 7800; with no
    // picture the height is 7200.
    layout.height = std::clamp(height, designedHeight, std::max(designedHeight, layout.pictureHeight));

    for (FitControl &control : layout.controls) {
        control.left = shrinkTwips(control.left, d);
        control.top = shrinkTwips(control.top, d);
        if (!rules.moveOnly.testFlag(control.kind)) {
            control.width = shrinkTwips(control.width, d);
            if (!rules.heightFromFont.testFlag(control.kind))
                control.height = shrinkTwips(control.height, d);
        }
        // A font of 0 points marks a control without a font of its own, which is left alone.
        // fontReduced is tested first, so a kind in both sets only shrinks.
        if (control.fontPoints > 0) {
            const float reduced = shrinkTwips(control.fontPoints, d);
            if (rules.fontReduced.testFlag(control.kind))
                control.fontPoints = reduced;
            else if (rules.fontReducedToFit.testFlag(control.kind))
                takeLargestFontHeld(control, reduced, twipsPerPixel, contentSize);
        }
        if (rules.heightFromFont.testFlag(control.kind))
            control.height = static_cast<float>(contentSize(control).height());
        // Overrides any width and height set above, so moveOnly and heightFromFont do not hold for
        // a control sized to its content.
        if (control.sizedToContent) {
            const QSizeF size = contentSize(control);
            control.width = static_cast<float>(size.width());
            control.height = static_cast<float>(size.height());
        }
        // The reduced font need not shrink as much as the rectangle: wrapped text keeps all its lines.
        if (control.wrapsText)
            control.height = std::max(control.height, static_cast<float>(contentSize(control).height()));
        // Applied after every other size, so the 1% is of the final width: 3000 becomes 3030.
        if (rules.widenOptions && d > 3.0f && control.kind == FitKind::OptionButton)
            control.width = control.width + control.width * 0.01f;
    }

    // Runs after the loop so that both controls are fully fitted. A pair with either name absent
    // is skipped, and the container keeps its own fitted position.
    for (const auto &[containerName, controlName] : rules.takeSizeOf) {
        FitControl *container = layout.find(containerName);
        const FitControl *inside = layout.find(controlName);
        if (container && inside) {
            container->width = inside->width;
            container->height = inside->height;
        }
    }

    // In the about box this sets lblR's left to lblTitle's fitted left plus its fitted width plus
    // 20 twips.
    if (rules.follow) {
        FitControl *follower = layout.find(rules.follow->control);
        const FitControl *leader = layout.find(rules.follow->after);
        if (follower && leader)
            follower->left = leader->left + leader->width + rules.follow->gap;
    }
    return true;
}

} // namespace quennel
