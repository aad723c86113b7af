/*
 * Builds and runs the modal dialog for editing one statement. showEditDialog creates it, puts the
 * offered text in the box, sets the list code and blocks in exec until it closes. The constructor
 * lays out the background, heading, text box and two skinned buttons in twips, then fits them to
 * large fonts. OK, or Enter in the box, runs commitEdit: it refuses a blank text, resolves the
 * list code to a list and its stage's changed flag, writes the text into the selected row and
 * accepts. Cancel rejects the dialog, and Escape is swallowed.
 */
#include "lists/frm_edit.h"

#include "app/controls.h"
#include "app/fit_to_large_fonts.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "lists/key_press.h"
#include "lists/statement_text.h"
#include "lists/whole_text.h"
#include "platform/platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <optional>

namespace quennel {
namespace {

// The client area in twips; it is turned into pixels with the desktop's twips-per-pixel ratio.
constexpr int clientWidthTwips = 7590;
constexpr int clientHeightTwips = 2445;

// The heading sizes itself to its text (designed 1455 x 210), so that a wider stand-in for
// Verdana does not cut it.
constexpr std::array design = {
    ControlSpec{"Label1", Kind::Label, "", {240, 360, 0, 0}, Look::SmallHeading, "Edit Statement"},
    ControlSpec{"txtEdit", Kind::TextBox, "", {240, 720, 7095, 375}, Look::EntryBox},
};

// The list and the changed flag that a list code names.
struct EditTarget {
    StatementList &list;
    bool &changed;
};

// The first letter picks the stage and the second letter's index in "SWOT" picks the quadrant. For
// example, "AO" gives index 2, so lvAOpportunity with analyzeChanged. A code of any other length,
// or with an unknown letter, gives nullopt.
std::optional<EditTarget> editTarget(frmMain &f, const QString &code)
{
    if (code.size() != 2)
        return std::nullopt;
    const qsizetype quadrant = QStringLiteral("SWOT").indexOf(code.at(1));
    if (quadrant < 0)
        return std::nullopt;
    StatementLists &l = f.lists;
    if (code.at(0) == u'B') {
        StatementList *lists[] = {&l.lvBStrength, &l.lvBWeakness, &l.lvBOpportunity, &l.lvBThreat};
        return EditTarget{*lists[quadrant], f.brainstormChanged};
    }
    if (code.at(0) == u'A') {
        StatementList *lists[] = {&l.lvAStrength, &l.lvAWeakness, &l.lvAOpportunity, &l.lvAThreat};
        return EditTarget{*lists[quadrant], f.analyzeChanged};
    }
    return std::nullopt;
}

} // namespace

// Form_Load must run after buildControls because it uses the background, the buttons and txtEdit
// that buildControls creates.
frmEdit::frmEdit(frmMain &owner)
    : QDialog(&owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Edit Statement"));
    setModal(true);
    buildControls();
    Form_Load();
}

frmEdit::~frmEdit() = default;

void frmEdit::buildControls()
{
    const double twipsPerPixel = platform().desktop->twipsPerPixel();
    sizeWindowInTwips(this, QSizeF(clientWidthTwips, clientHeightTwips), twipsPerPixel);

    // The background is created before the designed controls, so as a sibling it sits beneath
    // them.
    m_background = new PictureBox(this);
    m_background->setObjectName(QStringLiteral("picBackground"));
    m_background->setBackgroundColour(QColor(14, 98, 148));
    m_background->setPicture(QPixmap(QStringLiteral(":/dialog_background.jpg")));
    m_background->setGeometry(rect());

    ControlBuilder builder(*this, twipsPerPixel);
    builder.build(design);
    txtEdit = qobject_cast<QLineEdit *>(builder.find(QStringLiteral("txtEdit")));
    // The key filter lets Enter in the text box commit the edit.
    onKeyPress(txtEdit, [this](int keyAscii) { txtEdit_KeyPress(keyAscii); });

    const auto skinned = [&](const char *code, QRect faceTwips, const char *caption) {
        SkinnedButton::Design button;
        button.code = QString::fromLatin1(code);
        button.faceTwips = faceTwips;
        button.caption = QString::fromLatin1(caption);
        return new SkinnedButton(button, this, m_owner.faces(), twipsPerPixel);
    };
    m_cancel = skinned("Cancel", {2040, 1560, 1548, 540}, "Cancel");
    m_ok = skinned("Ok", {4080, 1560, 1545, 540}, "OK");
    m_cancel->setOperation([this] { reject(); });
    m_ok->setOperation([this] { commitEdit(); });
}

void frmEdit::Form_Load()
{
    // Fitting can resize the dialog, so the background is stretched to the new rect afterwards.
    fitToLargeFonts(*this, FitRules::editDialog(), m_background->picture().size());
    // The picture fills the dialog; the captions stay centred on their fitted faces.
    m_background->setGeometry(rect());
    for (SkinnedButton *button : {m_cancel, m_ok})
        button->centreCaption();
    txtEdit->setFocus();
}

void frmEdit::commitEdit()
{
    // Trimming is only for the blank check; the untrimmed text is what gets stored.
    if (trimSpaces(txtEdit->text()).isEmpty()) {
        msgBox(QStringLiteral("Blank answer not allowed."), MsgStyle::Critical, modMain::appTitle);
        txtEdit->setFocus();
        return;
    }
    // An unknown list code writes nothing, yet the dialog still accepts.
    if (const std::optional<EditTarget> target = editTarget(m_owner, listCode)) {
        // selected() returns 0 when no row is selected; the text is then dropped, but the changed
        // flag is still set.
        if (const int position = target->list.selected())
            target->list.setText(position, txtEdit->text());
        target->changed = true;
    }
    accept();
}

void frmEdit::txtEdit_KeyPress(int keyAscii)
{
    // The key filter reports Enter as 13.
    if (keyAscii == 13)
        commitEdit();
}

void frmEdit::keyPressEvent(QKeyEvent *event)
{
    // Escape is not passed to QDialog's handler, which would otherwise reject the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void showEditDialog(frmMain &f, const QString &text, const QString &listCode)
{
    // The dialog lives on the stack, and exec's result is ignored because commitEdit has already
    // written the text.
    frmEdit dialog(f);
    // A longer statement read from a file is offered whole rather than cut to the typing limit.
    putWholeText(dialog.txtEdit, text);
    dialog.listCode = listCode;
    dialog.exec();
}

} // namespace quennel
