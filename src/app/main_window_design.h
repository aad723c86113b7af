#pragma once

#include "app/controls.h"
#include "app/skinned_button.h"

#include <span>

namespace quennel::mainDesign {

// The main window's controls, back to front within each container.
std::span<const ControlSpec> controls();

struct ButtonSpec {
    const char *code;
    SkinnedButton::Size size;
    const char *container; // the control the button sits in ("" for the window)
    QRect faceTwips;
    const char *caption;
    const char *toolTip;
    const char *ownContainer = ""; // the button's own picture box, if any
    QRect ownContainerTwips = {};  // at least the face's size: the box would cut off what lies beyond it
};

// The 41 skinned buttons.
std::span<const ButtonSpec> buttons();

struct ListViewSpec {
    const char *name;
    const char *page;
    QRect twips;
    int textColumnTwips;
    bool hasSubItemColumn;
};

std::span<const ListViewSpec> listViews();

// The stage pages, back to front: they lie over everything of their stage's first page.
std::span<const char *const> pages();

// Controls that lie in front of the stage pages (stage bars and banners), raised after the pages.
std::span<const char *const> inFrontOfPages();

// The client area in twips.
inline constexpr int clientWidthTwips = 14640;
inline constexpr int clientHeightTwips = 10080;

// The window's own picture, which it fills.
inline constexpr char backgroundPictureFile[] = ":/main_background.jpg";

} // namespace quennel::mainDesign
