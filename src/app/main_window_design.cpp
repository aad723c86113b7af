/*
 * Holds the main window's design as constant tables, with positions and sizes in twips at 15 twips
 * per pixel; frmMain reads them through the five span accessors at the end. designControls gives
 * the plain controls, each inside the control named as its container, or on the window when that
 * name is empty. designButtons gives the skinned buttons and designLists the statement list views.
 * The last two arrays name what frmMain raises: the pages first, then what stands in front of
 * them. Names tie the tables to each other and to code elsewhere, so renaming a control means
 * finding every use of its string.
 */
#include "app/main_window_design.h"

#include <array>

namespace quennel::mainDesign {
namespace {

using S = SkinnedButton::Size;

// One picture serves both stage containers and all ten pages, so each page shows the same
// background over the one below it.
constexpr const char *page = ":/page_background.jpg";

// Every page is the stage's full size.
constexpr QRect pageRect(int left) { return {left, 0, 10800, 8115}; }

// Each entry gives name, kind, container, rectangle as {left, top, width, height} in twips within
// its container, look, caption, tool tip and picture; an empty string means none. Each container
// is listed before the controls placed in it. Labels given a width and height of 0 have only a
// position here. The five module options stand 360 twips apart, from optGBS at 3840 down to optHRP
// at 5280, the spacing showModuleOptions keeps. A caption's "&&" shows as one "&", which is how
// moduleName reads it.
const std::array designControls = {
    // Window: the shared face pictures sit below the client area and are never shown.
    ControlSpec{"imgBtnSNormal", Kind::Image, "", {0, 10200, 1815, 405}, Look::Plain, "", "", ":/button_small_normal.jpg"},
    ControlSpec{"imgBtnSDown", Kind::Image, "", {1920, 10200, 1815, 405}, Look::Plain, "", "", ":/button_small_down.jpg"},
    ControlSpec{"imgBtnLDown", Kind::Image, "", {3840, 10200, 2595, 495}, Look::Plain, "", "", ":/button_large_down.jpg"},
    ControlSpec{"imgBtnLNormal", Kind::Image, "", {6480, 10200, 2610, 495}, Look::Plain, "", "", ":/button_large_normal.jpg"},
    ControlSpec{"chkMute", Kind::CheckBox, "", {960, 9600, 230, 255}},
    ControlSpec{"Label8", Kind::Label, "", {1200, 9630, 0, 0}, Look::SoundOff, "Sound Off"},
    ControlSpec{"fraBrainstorm", Kind::Picture, "", {3600, 1080, 10800, 8115}, Look::Plain, "", "", page},
    ControlSpec{"fraAnalyze", Kind::Picture, "", {3600, 1080, 10800, 8115}, Look::Plain, "", "", page},

    // Brainstorm first page.
    ControlSpec{"imgBHeading", Kind::Image, "fraBrainstorm", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_name.jpg"},
    ControlSpec{"Label3", Kind::Label, "fraBrainstorm", {2400, 1320, 0, 0}, Look::PageText, "Please enter your name"},
    ControlSpec{"Label4", Kind::Label, "fraBrainstorm", {3240, 2160, 0, 0}, Look::PageText, "Name:"},
    ControlSpec{"txtName", Kind::TextBox, "fraBrainstorm", {4080, 2085, 2415, 375}, Look::NameBox},
    ControlSpec{"lblBrainstorming", Kind::Label, "fraBrainstorm", {2280, 2760, 0, 0}, Look::PageText,
                "The following Vorx Brainstorming modules are available for use."},
    ControlSpec{"Label7", Kind::Label, "fraBrainstorm", {2280, 3000, 8160, 495}, Look::PageText,
                "Please select the appropriate module or the one your team leader has asked you to complete."},
    ControlSpec{"optHRP", Kind::Option, "fraBrainstorm", {3720, 5280, 4200, 255}, Look::ModuleOption,
                "Human Resources Planning"},
    ControlSpec{"optPSD", Kind::Option, "fraBrainstorm", {3720, 4920, 4200, 255}, Look::ModuleOption,
                "Product / Service Development"},
    ControlSpec{"optSBD", Kind::Option, "fraBrainstorm", {3720, 4560, 4200, 255}, Look::ModuleOption,
                "Sales && Business Development"},
    ControlSpec{"optMP", Kind::Option, "fraBrainstorm", {3720, 4200, 4200, 255}, Look::ModuleOption,
                "Marketing Planning"},
    ControlSpec{"optGBS", Kind::Option, "fraBrainstorm", {3720, 3840, 4200, 255}, Look::ModuleOption,
                "General Business Strategy"},
    ControlSpec{"lblDistribute", Kind::Label, "fraBrainstorm", {3570, 5880, 0, 0}, Look::LinkWhite,
                "Distribute To Team Members", "Use this link to email the Brainstorm module to your team."},
    ControlSpec{"lblAddBModule", Kind::Label, "fraBrainstorm", {3360, 6600, 0, 0}, Look::LinkOrange,
                "Add New Brainstorming Modules"},

    // Brainstorm quadrant pages, over the first page.
    ControlSpec{"fraThreats", Kind::Picture, "fraBrainstorm", pageRect(30), Look::Plain, "", "", page},
    ControlSpec{"fraOpportunity", Kind::Picture, "fraBrainstorm", pageRect(30), Look::Plain, "", "", page},
    ControlSpec{"fraStrength", Kind::Picture, "fraBrainstorm", pageRect(30), Look::Plain, "", "", page},
    ControlSpec{"fraWeakness", Kind::Picture, "fraBrainstorm", pageRect(30), Look::Plain, "", "", page},
    ControlSpec{"imgBSHeading", Kind::Image, "fraStrength", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_strengths.jpg"},
    ControlSpec{"lblSQuestion", Kind::Label, "fraStrength", {600, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtStrength", Kind::TextBox, "fraStrength", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgBWHeading", Kind::Image, "fraWeakness", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_weaknesses.jpg"},
    ControlSpec{"lblWQuestion", Kind::Label, "fraWeakness", {600, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtWeakness", Kind::TextBox, "fraWeakness", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgBOHeading", Kind::Image, "fraOpportunity", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_opportunities.jpg"},
    ControlSpec{"lblOQuestion", Kind::Label, "fraOpportunity", {600, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtOpportunity", Kind::TextBox, "fraOpportunity", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgBTHeading", Kind::Image, "fraThreats", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_threats.jpg"},
    ControlSpec{"lblTQuestion", Kind::Label, "fraThreats", {600, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtThreat", Kind::TextBox, "fraThreats", {480, 2400, 8655, 375}, Look::EntryBox},

    // Brainstorm banner, in front of the pages.
    ControlSpec{"Picture1", Kind::Picture, "fraBrainstorm", {120, 120, 3900, 525}, Look::Plain, "", "", ":/brainstorm_banner.jpg"},

    // Analyze file-list page.
    ControlSpec{"imgAHeading", Kind::Image, "fraAnalyze", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_files.jpg"},
    ControlSpec{"Label16", Kind::Label, "fraAnalyze", {3480, 960, 0, 0}, Look::FileHeading, "Open Brainstorm Files"},
    ControlSpec{"Label10", Kind::Label, "fraAnalyze", {960, 1800, 0, 0}, Look::PageText,
                "Add Brainstorm files to the list below."},
    ControlSpec{"lstFiles", Kind::ListBox, "fraAnalyze", {960, 2160, 8055, 2175}, Look::EntryBox},

    // Analyze pages, over the file-list page.
    ControlSpec{"fraAnalyzeThreat", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"fraAnalyzeOpportunity", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"fraAOpportunity", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"fraASSummary", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"fraAThreats", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"fraAWeakness", Kind::Picture, "fraAnalyze", pageRect(0), Look::Plain, "", "", page},
    ControlSpec{"imgASHeading", Kind::Image, "fraASSummary", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_strengths.jpg"},
    ControlSpec{"lblAStrength", Kind::Label, "fraASSummary", {480, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtAStrength", Kind::TextBox, "fraASSummary", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgAWHeading", Kind::Image, "fraAWeakness", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_weaknesses.jpg"},
    ControlSpec{"lblAWeakness", Kind::Label, "fraAWeakness", {480, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtAWeakness", Kind::TextBox, "fraAWeakness", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgAOHeading", Kind::Image, "fraAOpportunity", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_opportunities.jpg"},
    ControlSpec{"lblAOpportunity", Kind::Label, "fraAOpportunity", {480, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtAOpportunity", Kind::TextBox, "fraAOpportunity", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgATHeading", Kind::Image, "fraAThreats", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_threats.jpg"},
    ControlSpec{"lblAThreats", Kind::Label, "fraAThreats", {480, 840, 9915, 1245}, Look::QuestionText},
    ControlSpec{"txtAThreat", Kind::TextBox, "fraAThreats", {480, 2400, 8655, 375}, Look::EntryBox},
    ControlSpec{"imgAOMHeading", Kind::Image, "fraAnalyzeOpportunity", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_mapping_opportunities.jpg"},
    ControlSpec{"lblAOMapping", Kind::Label, "fraAnalyzeOpportunity", {480, 840, 9915, 885}, Look::QuestionText},
    ControlSpec{"lblOMOpportunities", Kind::Label, "fraAnalyzeOpportunity", {480, 1800, 0, 0}, Look::SmallHeading, "Opportunities"},
    ControlSpec{"lblOMStrengths", Kind::Label, "fraAnalyzeOpportunity", {5760, 1800, 0, 0}, Look::SmallHeading, "Strengths"},
    ControlSpec{"lblOMWeaknesses", Kind::Label, "fraAnalyzeOpportunity", {5760, 4560, 0, 0}, Look::SmallHeading, "Weaknesses"},
    ControlSpec{"imgATMHeading", Kind::Image, "fraAnalyzeThreat", {7200, 240, 3000, 450}, Look::Plain, "", "", ":/heading_mapping_threats.jpg"},
    ControlSpec{"lblATMapping", Kind::Label, "fraAnalyzeThreat", {480, 840, 9915, 885}, Look::QuestionText},
    ControlSpec{"lblTMThreats", Kind::Label, "fraAnalyzeThreat", {480, 1800, 0, 0}, Look::SmallHeading, "Threats"},
    ControlSpec{"lblTMStrengths", Kind::Label, "fraAnalyzeThreat", {5760, 1800, 0, 0}, Look::SmallHeading, "Strengths"},
    ControlSpec{"lblTMWeaknesses", Kind::Label, "fraAnalyzeThreat", {5760, 4560, 0, 0}, Look::SmallHeading, "Weaknesses"},

    // Analyze banner, in front of the pages.
    ControlSpec{"Picture4", Kind::Picture, "fraAnalyze", {240, 120, 3900, 525}, Look::Plain, "", "", ":/analyze_banner.jpg"},
};

// Shared by the Add button of all eight quadrant pages through QUADRANT_BUTTONS.
constexpr const char *addTip = "Add this statement to the list below.";
// Shared by every quadrant page's Edit button.
constexpr const char *editTip = "Edit the currently highlighted statement.";
// Shared by every quadrant page's Remove button.
constexpr const char *removeTip = "Remove the currently highlighted statement.";
// Shared by the side menu's Quit button and the Quit buttons of both stage bars.
constexpr const char *endTip = "End this session.";

// Expands to the Add, Edit and Remove buttons of one quadrant page, coded as the prefix plus the
// action, as in "BSAdd". Add, at left 9240, stands 105 twips right of the entry box, which ends at
// 480 + 8655 = 9135. Edit and Remove, at top 6660, stand 165 twips below the list, which ends at
// 3000 + 3495 = 6495. This holds because every quadrant page uses those same box and list
// rectangles.
#define QUADRANT_BUTTONS(prefix, pageName)                                                                 \
    ButtonSpec{prefix "Add", S::Small, pageName, {9240, 2400, 1095, 405}, "Add", addTip},                 \
        ButtonSpec{prefix "Edit", S::Small, pageName, {7680, 6660, 1215, 405}, "Edit", editTip},          \
        ButtonSpec{prefix "Remove", S::Small, pageName, {9120, 6660, 1215, 405}, "Remove", removeTip}

// Each entry gives code, face size, container, rectangle, caption and tool tip, then optionally
// the name and rectangle of a container of the button's own. Where there is one, the button's
// rectangle starts at 0, 0 inside it with the same size, and the own container is what gets placed
// on the page. The side menu's six large buttons stand 720 twips apart from 4920. The stage bars'
// own containers are the names FitRules::mainWindow pairs with imgBtn plus the code, and the names
// designInFront raises, so renaming one means changing those too.
const std::array designButtons = {
    // Side menu.
    ButtonSpec{"Overview", S::Large, "", {360, 4920, 2610, 495}, "Overview",
               "Click here to see an overview presentation that will instruct you on the Vorx analysis process."},
    ButtonSpec{"Brainstorm", S::Large, "", {360, 5640, 2610, 495}, "Brainstorm",
               "Begin brainstorming and capturing your ideas."},
    ButtonSpec{"Analyze", S::Large, "", {360, 6360, 2610, 495}, "Analyze",
               "Once you’ve completed your brainstorming, use this section to begin analyzing your ideas."},
    ButtonSpec{"Report", S::Large, "", {360, 7080, 2610, 495}, "Reports", "Generate a Vorx analysis report."},
    ButtonSpec{"About", S::Large, "", {360, 7800, 2610, 495}, "About", "About Quennel, its version and support."},
    ButtonSpec{"Quit", S::Large, "", {360, 8520, 2610, 495}, "Quit", endTip},

    // Brainstorm first page and quadrant pages.
    ButtonSpec{"Print", S::Large, "fraBrainstorm", {0, 0, 3120, 525}, "Print Questions...",
               "Print the questions of the chosen Brainstorming module.", "picBtnPrint", {7320, 840, 3120, 525}},
    QUADRANT_BUTTONS("BS", "fraStrength"),
    QUADRANT_BUTTONS("BW", "fraWeakness"),
    QUADRANT_BUTTONS("BO", "fraOpportunity"),
    QUADRANT_BUTTONS("BT", "fraThreats"),

    // Brainstorm stage bar, in front of the pages.
    ButtonSpec{"BOpen", S::Large, "fraBrainstorm", {0, 0, 3120, 525}, "Open Brainstorm File...",
               "Open a file saved from a previous Brainstorm session", "picBOpen", {480, 7320, 3120, 525}},
    ButtonSpec{"BBack", S::Small, "fraBrainstorm", {0, 0, 1545, 525}, "<<Back", "", "picBBack", {5400, 7320, 1545, 525}},
    ButtonSpec{"BNext", S::Small, "fraBrainstorm", {0, 0, 1545, 540}, "Next>>", "", "picBNext", {7080, 7320, 1545, 540}},
    ButtonSpec{"BQuit", S::Small, "fraBrainstorm", {0, 0, 1545, 540}, "Quit", endTip, "picBQuit", {8760, 7320, 1545, 540}},

    // Analyze file-list page and consolidation pages.
    ButtonSpec{"AFAdd", S::Small, "fraAnalyze", {7560, 1560, 1455, 525}, "Add",
               "Browse to open a previously saved Brainstorm file."},
    ButtonSpec{"AFRemove", S::Small, "fraAnalyze", {7560, 4590, 1455, 525}, "Remove",
               "Remove highlighted file from the list."},
    QUADRANT_BUTTONS("AS", "fraASSummary"),
    QUADRANT_BUTTONS("AW", "fraAWeakness"),
    QUADRANT_BUTTONS("AO", "fraAOpportunity"),
    QUADRANT_BUTTONS("AT", "fraAThreats"),

    // Analyze stage bar, in front of the pages.
    ButtonSpec{"OAFile", S::Large, "fraAnalyze", {0, 0, 3120, 525}, "Open Analyze File...",
               "Open a file saved from a previous Analyze session.", "picAOAFile", {480, 7320, 3120, 525}},
    ButtonSpec{"ABack", S::Small, "fraAnalyze", {0, 0, 1455, 525}, "<<Back", "", "picABack", {5760, 7320, 1455, 525}},
    ButtonSpec{"ANext", S::Small, "fraAnalyze", {0, 0, 1455, 540}, "Next>>", "", "picANext", {7380, 7320, 1455, 540}},
    ButtonSpec{"AQuit", S::Small, "fraAnalyze", {0, 0, 1455, 540}, "Quit", endTip, "picAQuit", {8980, 7320, 1455, 540}},
};

#undef QUADRANT_BUTTONS

// Each entry gives the view's name, the page it sits on, its rectangle, its text column's width
// and whether a zero-width sub-item column follows. Every text column is set wider than its view,
// for example 10041 twips against 9855. Brainstorm lists have no sub-item column; analyze lists
// do. On each mapping page the main list runs down the left at 4815 by 5175. The two lists it maps
// to are stacked on the right at tops 2040 and 4800, each 240 twips under its heading label at
// 1800 or 4560.
const std::array designLists = {
    ListViewSpec{"lvBStrength", "fraStrength", {480, 3000, 9855, 3495}, 10041, false},
    ListViewSpec{"lvBWeakness", "fraWeakness", {480, 3000, 9855, 3495}, 10040, false},
    ListViewSpec{"lvBOpportunity", "fraOpportunity", {480, 3000, 9855, 3495}, 10040, false},
    ListViewSpec{"lvBThreat", "fraThreats", {480, 3000, 9855, 3495}, 10040, false},
    ListViewSpec{"lvAStrength", "fraASSummary", {480, 3000, 9855, 3495}, 10641, true},
    ListViewSpec{"lvAWeakness", "fraAWeakness", {480, 3000, 9855, 3495}, 10041, true},
    ListViewSpec{"lvAOpportunity", "fraAOpportunity", {480, 3000, 9855, 3495}, 10041, true},
    ListViewSpec{"lvAThreat", "fraAThreats", {480, 3000, 9855, 3495}, 10641, true},
    ListViewSpec{"lvOpportunity", "fraAnalyzeOpportunity", {480, 2040, 4815, 5175}, 6110, true},
    ListViewSpec{"lvStrengthOp", "fraAnalyzeOpportunity", {5760, 2040, 4695, 2415}, 6110, true},
    ListViewSpec{"lvWeaknessOp", "fraAnalyzeOpportunity", {5760, 4800, 4695, 2415}, 6110, true},
    ListViewSpec{"lvThreat", "fraAnalyzeThreat", {480, 2040, 4815, 5175}, 6110, true},
    ListViewSpec{"lvStrengthTh", "fraAnalyzeThreat", {5760, 2040, 4695, 2415}, 6110, true},
    ListViewSpec{"lvWeaknessTh", "fraAnalyzeThreat", {5760, 4800, 4695, 2415}, 6110, true},
};

// The ten pages that lie over a stage's first page, in the order frmMain raises them; the last
// page raised in each stage ends on top of its siblings. The same ten are hidden at start by
// frmMain::buildControls.
const std::array<const char *, 10> designPages = {
    "fraThreats", "fraOpportunity", "fraStrength", "fraWeakness", "fraAnalyzeThreat",
    "fraAnalyzeOpportunity", "fraAOpportunity", "fraASSummary", "fraAThreats", "fraAWeakness"};

// Each stage's banner and stage-bar containers, raised after the pages so that they stay visible
// over whichever page shows. These names must match the banners in designControls and the own
// containers in designButtons.
const std::array<const char *, 10> designInFront = {"Picture1", "picBOpen", "picBBack", "picBNext", "picBQuit",
                                                    "Picture4", "picAOAFile", "picABack", "picANext", "picAQuit"};

} // namespace

// Spans over this file's static arrays, valid for the whole run; frmMain reads them while it
// builds itself.
std::span<const ControlSpec> controls() { return designControls; }
std::span<const ButtonSpec> buttons() { return designButtons; }
// Read by buildListViews, one view per entry.
std::span<const ListViewSpec> listViews() { return designLists; }
// Read by the main window's constructor, which raises each page in this order.
std::span<const char *const> pages() { return designPages; }
// Raised after pages(), in the same constructor.
std::span<const char *const> inFrontOfPages() { return designInFront; }

} // namespace quennel::mainDesign
