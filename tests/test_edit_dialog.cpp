/*
 * Checks frmEdit, the dialog that replaces the text of the selected row in one of the main
 * window's statement lists. Fixture builds a frmMain whose lvBStrength holds two rows with the
 * second selected, then a dialog bound to it that offers that row's text under the list code "BS".
 * The tests submit through OK clicks, Enter, Escape, Cancel and close(), or call commitEdit()
 * directly. They then check the list, the window's brainstormChanged and analyzeChanged flags, and
 * the messages the test platform records. The last two tests open it through showEditDialog and
 * act from a zero-delay timer inside its modal loop.
 */
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/skinned_button.h"
#include "lists/frm_edit.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace quennel;

namespace {

// A main window whose strengths list has one selected row, and an edit dialog offering its text.
struct Fixture {
    // Rows are numbered from 1, so setSelected(2) picks "old text". Row 1 stays behind as a
    // witness that only the selected row is replaced.
    Fixture()
    {
        f.lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("first"), StrengthIcon);
        f.lists.lvBStrength.add(QStringLiteral("S2"), QStringLiteral("old text"), StrengthIcon);
        f.lists.lvBStrength.setSelected(2);
        dialog.txtEdit->setText(QStringLiteral("old text"));
        dialog.listCode = QStringLiteral("BS");
        dialog.show();
    }

    // Clicks the button's picture; other tests press or click its caption label, so both parts of
    // the button get exercised.
    void clickOk() { QTest::mouseClick(dialog.okButton()->face(), Qt::LeftButton); }

    frmMain f;
    // Declared after f, so the main window is built before the dialog that takes it and is
    // destroyed after it.
    frmEdit dialog{f};
};

} // namespace

class TestEditDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogShowsItsControls();
    void largeFontsKeepTheDesignedPixels();
    void blankTextIsRefused_data();
    void blankTextIsRefused();
    void textReachesTheListAsTyped_data();
    void textReachesTheListAsTyped();
    void unchangedTextStillMarksTheStageChanged();
    void listCodeNamesTheListAndFlag_data();
    void listCodeNamesTheListAndFlag();
    void cancelCloseBoxAndEscape();
    void showsModallyOverTheMainWindow();
    void longStatementIsOfferedWhole();

private:
    // Made anew in init() and dropped in cleanup(), so no recorded message or desktop setting
    // carries over between tests.
    std::unique_ptr<test::TestPlatform> env;
};

void TestEditDialog::init()
{
    env = std::make_unique<test::TestPlatform>();
    // Set before each test because the refusal message is expected to carry appTitle as its title.
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestEditDialog::cleanup() { env.reset(); }

void TestEditDialog::dialogShowsItsControls()
{
    Fixture x;
    QCOMPARE(x.dialog.windowTitle(), QStringLiteral("Edit Statement"));
    QCOMPARE(x.dialog.size(), QSize(506, 163));
    QVERIFY(!(x.dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(x.dialog.windowFlags() & Qt::WindowCloseButtonHint);
    auto *label = x.dialog.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Edit Statement"));
    QVERIFY(label->font().bold());
    QCOMPARE(x.dialog.txtEdit->objectName(), QStringLiteral("txtEdit"));
    QCOMPARE(x.dialog.txtEdit->geometry(), QRect(16, 48, 473, 25));
    QCOMPARE(x.dialog.txtEdit->maxLength(), 255);

    // Cancel stands left of OK; both show the main window's small normal face.
    SkinnedButton *ok = x.dialog.okButton();
    SkinnedButton *cancel = x.dialog.cancelButton();
    QCOMPARE(ok->face()->objectName(), QStringLiteral("imgBtnOk"));
    QCOMPARE(cancel->label()->objectName(), QStringLiteral("lblBtnCancel"));
    QCOMPARE(ok->caption(), QStringLiteral("OK"));
    QCOMPARE(cancel->caption(), QStringLiteral("Cancel"));
    QVERIFY(cancel->face()->x() < ok->face()->x());
    // Equal cache keys mean the very pixmap held in the main window's faces, not merely an equal
    // image.
    QCOMPARE(ok->face()->pixmap().cacheKey(), x.f.faces().smallNormal.cacheKey());
    // Even a right-button press on the caption switches the face to smallDown.
    QTest::mousePress(ok->label(), Qt::RightButton);
    QCOMPARE(ok->face()->pixmap().cacheKey(), x.f.faces().smallDown.cacheKey());
}

void TestEditDialog::largeFontsKeepTheDesignedPixels()
{
    // Only this setting differs from dialogShowsItsControls; the width and the box geometry must
    // still match the designed pixels.
    env->desktop.twips = 12;
    frmMain f;
    frmEdit dialog(f);
    QCOMPARE(dialog.width(), 506);
    // Its 2445 twips would be 204 pixels: it ends at its 202-pixel picture.
    QCOMPARE(dialog.height(), 202);
    QCOMPARE(dialog.txtEdit->geometry(), QRect(16, 48, 473, 25));
    // Fonts shrink to 0.8, keeping their designed pixel size.
    QVERIFY(qAbs(dialog.findChild<QLabel *>(QStringLiteral("Label1"))->font().pointSizeF() - 7.2) < 1e-4);
    QVERIFY(qAbs(dialog.okButton()->label()->font().pointSizeF() - 7.8) < 1e-4);
    QCOMPARE(dialog.txtEdit->font().pointSizeF(), 9.0);
}

void TestEditDialog::blankTextIsRefused_data()
{
    // Each row puts a blank text in the box and submits it, either by clicking OK or by pressing
    // Return.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("spaces, OK") << "   " << false;
    QTest::newRow("empty, OK") << "" << false;
    QTest::newRow("spaces, Enter") << "  " << true;
}

void TestEditDialog::blankTextIsRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, byEnter);
    Fixture x;
    x.dialog.txtEdit->setText(text);
    if (byEnter)
        QTest::keyClick(x.dialog.txtEdit, Qt::Key_Return);
    else
        x.clickOk();

    // Exactly one message is shown, so neither path reports the refusal twice.
    QCOMPARE(env->messages.texts(), QStringList{"Blank answer not allowed."});
    QCOMPARE(env->messages.shown.front().style, 16);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    // A refusal leaves everything in place: the dialog stays open, and the typed text, the row's
    // text and the brainstorm flag are unchanged.
    QVERIFY(x.dialog.isVisible());
    QCOMPARE(x.dialog.txtEdit->text(), text);
    QCOMPARE(x.f.lists.lvBStrength.text(2), QStringLiteral("old text"));
    QVERIFY(!x.f.brainstormChanged);
}

void TestEditDialog::textReachesTheListAsTyped_data()
{
    QTest::addColumn<bool>("byEnter");
    // This row presses the keypad Enter key where blankTextIsRefused pressed Return, so between
    // them both keys are shown to submit.
    QTest::newRow("OK") << false;
    QTest::newRow("Enter") << true;
}

void TestEditDialog::textReachesTheListAsTyped()
{
    QFETCH(bool, byEnter);
    Fixture x;
    x.dialog.txtEdit->setText(QStringLiteral("  new text "));
    if (byEnter)
        QTest::keyClick(x.dialog.txtEdit, Qt::Key_Enter);
    else
        x.clickOk();

    // Blank text is judged after trimming, yet accepted text is stored with its spaces untouched.
    QCOMPARE(x.f.lists.lvBStrength.text(2), QStringLiteral("  new text "));
    QCOMPARE(x.f.lists.lvBStrength.text(1), QStringLiteral("first"));
    QVERIFY(x.f.brainstormChanged);
    QVERIFY(!x.f.analyzeChanged);
    QVERIFY(!x.dialog.isVisible());
    // The Accepted result tells a commit apart from the Rejected result that Cancel and close()
    // give.
    QCOMPARE(x.dialog.result(), int(QDialog::Accepted));
    QVERIFY(env->messages.shown.empty());
}

void TestEditDialog::unchangedTextStillMarksTheStageChanged()
{
    Fixture x;
    // OK with the offered text unchanged still counts as an edit.
    x.clickOk();
    QCOMPARE(x.f.lists.lvBStrength.text(2), QStringLiteral("old text"));
    QVERIFY(x.f.brainstormChanged);
    QVERIFY(!x.dialog.isVisible());
}

void TestEditDialog::listCodeNamesTheListAndFlag_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("brainstorm");
    // The whole code picks one of eight lists; the first letter picks the stage flag, as the row
    // builder below derives from row[0][0].
    const char *codes[][2] = {{"BS", "lvBStrength"},    {"BW", "lvBWeakness"},   {"BO", "lvBOpportunity"},
                              {"BT", "lvBThreat"},      {"AS", "lvAStrength"},   {"AW", "lvAWeakness"},
                              {"AO", "lvAOpportunity"}, {"AT", "lvAThreat"}};
    for (const auto &row : codes)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]) << (row[0][0] == 'B');
    // Codes match exactly. Wrong case, an unknown letter, a missing or extra letter and the empty
    // code change no list and set no flag, yet the dialog still closes.
    for (const char *code : {"bs", "BX", "CS", "B", "BSS", ""})
        QTest::newRow(code) << QString::fromLatin1(code) << QString() << false;
}

void TestEditDialog::listCodeNamesTheListAndFlag()
{
    QFETCH(QString, code);
    QFETCH(QString, list);
    QFETCH(bool, brainstorm);

    frmMain f;
    // Every list gets one selected "before" row, so a commit that lands in the wrong list shows up
    // in the loop below.
    for (StatementList *each : f.lists.all()) {
        each->add(QStringLiteral("K1"), QStringLiteral("before"), StrengthIcon);
        each->setSelected(1);
    }
    frmEdit dialog(f);
    dialog.txtEdit->setText(QStringLiteral("after"));
    dialog.listCode = code;
    dialog.show();
    // Called directly, so the test covers the commit itself and not the button wiring.
    dialog.commitEdit();

    QVERIFY(!dialog.isVisible());
    for (StatementList *each : f.lists.all())
        QCOMPARE(each->text(1), each->name() == list ? QStringLiteral("after") : QStringLiteral("before"));
    QCOMPARE(f.brainstormChanged, !list.isEmpty() && brainstorm);
    QCOMPARE(f.analyzeChanged, !list.isEmpty() && !brainstorm);
}

void TestEditDialog::cancelCloseBoxAndEscape()
{
    {
        Fixture x;
        x.dialog.txtEdit->setText(QStringLiteral("typed"));
        // Escape does not close this dialog; only the Cancel caption click below does.
        QTest::keyClick(x.dialog.txtEdit, Qt::Key_Escape);
        QVERIFY(x.dialog.isVisible());
        QTest::mouseClick(x.dialog.cancelButton()->label(), Qt::LeftButton);
        QVERIFY(!x.dialog.isVisible());
        QCOMPARE(x.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(x.f.lists.lvBStrength.text(2), QStringLiteral("old text"));
        QVERIFY(!x.f.brainstormChanged && !x.f.analyzeChanged);
    }
    {
        Fixture x;
        x.dialog.txtEdit->setText(QStringLiteral("typed"));
        // close() rejects the same way Cancel does and keeps the list as it was.
        x.dialog.close();
        QVERIFY(!x.dialog.isVisible());
        QCOMPARE(x.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(x.f.lists.lvBStrength.text(2), QStringLiteral("old text"));
        QVERIFY(!x.f.brainstormChanged && !x.f.analyzeChanged);
    }
}

void TestEditDialog::showsModallyOverTheMainWindow()
{
    frmMain f;
    f.show();
    f.lists.lvAOpportunity.add(QStringLiteral("O1"), QStringLiteral("old"), OpportunityIcon);
    f.lists.lvAOpportunity.setSelected(1);
    bool shown = false;
    QWidget *parent = nullptr;
    bool focusInBox = false;
    QString offered, code;
    // showEditDialog blocks in a modal loop, so this zero-delay callback runs inside it. It copies
    // what it sees into locals that are checked after the call returns, because a check that
    // failed inside the lambda would only return from the lambda.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmEdit *>(QApplication::activeModalWidget());
        // With no modal frmEdit on screen, shown stays false and the check after the call fails.
        if (!dialog)
            return;
        shown = true;
        parent = dialog->parentWidget();
        focusInBox = dialog->focusWidget() == dialog->txtEdit;
        offered = dialog->txtEdit->text();
        code = dialog->listCode;
        dialog->txtEdit->setText(QStringLiteral("new"));
        // Clicking OK ends the modal loop, which lets showEditDialog return.
        QTest::mouseClick(dialog->okButton()->face(), Qt::LeftButton);
    });
    showEditDialog(f, QStringLiteral("old"), QStringLiteral("AO"));
    QVERIFY(shown);
    QCOMPARE(parent, &f);
    QVERIFY(focusInBox);
    QCOMPARE(offered, QStringLiteral("old"));
    QCOMPARE(code, QStringLiteral("AO"));
    QCOMPARE(f.lists.lvAOpportunity.text(1), QStringLiteral("new"));
    // The code "AO" marks the Analyze stage, not Brainstorm.
    QVERIFY(f.analyzeChanged);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestEditDialog::longStatementIsOfferedWhole()
{
    frmMain f;
    // 300 characters, more than the 255-character maximum checked in dialogShowsItsControls.
    const QString longText(300, u'x');
    f.lists.lvBThreat.add(QStringLiteral("T1"), longText, ThreatIcon);
    f.lists.lvBThreat.setSelected(1);
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<frmEdit *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->txtEdit->text(), longText);
        // commitEdit closes the dialog, which ends showEditDialog's modal loop.
        dialog->commitEdit();
    });
    showEditDialog(f, longText, QStringLiteral("BT"));
    // All 300 characters reach the list unshortened.
    QCOMPARE(f.lists.lvBThreat.text(1), longText);
}

QTEST_MAIN(TestEditDialog)
#include "test_edit_dialog.moc"
