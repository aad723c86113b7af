/*
 * Qt Test cases for the about box and for the distribute and add-modules links on the Brainstorm
 * frame. init gives each case a fresh TestPlatform, so message boxes, the shell, narration players
 * and the desktop's twips per pixel are scripted and recorded. cleanup deletes any overview
 * window, then restores the platform. The about box is modal, so withAboutBox queues its checks on
 * a zero-delay timer that runs inside the dialog's event loop once the click opens it.
 */
#include "app/about_box.h"
#include "app/controls.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "app/skinned_button.h"
#include "app/web_links.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace quennel;

namespace {

QLabel *label(const QWidget &window, const char *name)
{
    // Null when no child label has that object name; the caller must check before using it.
    return window.findChild<QLabel *>(QString::fromLatin1(name));
}

// Presses About on the main window and hands the open about box to inspect, which must close it.
void withAboutBox(frmMain &f, const std::function<void(frmAbout &)> &inspect)
{
    bool shown = false;
    // The zero-delay timer fires from the modal dialog's own event loop after the click below has
    // opened it, so activeModalWidget is the about box by then.
    QTimer::singleShot(0, &f, [&] {
        auto *box = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        // On failure QVERIFY returns from the lambda, which leaves shown false, so the outer check
        // also fails.
        QVERIFY(box);
        shown = true;
        inspect(*box);
        if (box->isVisible()) // a failed check above leaves it open
            box->reject();
    });
    // mouseClick returns only after the modal box closes, which is why every check on it runs from
    // the timer.
    QTest::mouseClick(f.button(QStringLiteral("About"))->face(), Qt::LeftButton);
    QVERIFY(shown);
    // Once closed, no about box remains as a child of the main window.
    QVERIFY(f.findChildren<frmAbout *>().isEmpty());
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutBoxShowsItsDesign();
    void aboutStopsNarrationAndShowsTheBoxOverTheMainWindow();
    void enterAndEscapePressOk_data();
    void enterAndEscapePressOk();
    void everyOpeningHasTheSameFittedSize();
    void markFollowsTheFittedTitle_data();
    void markFollowsTheFittedTitle();
    void markFollowsTheTitleDrawnSmaller();
    void supportAndOfferLinksOpenTheirPages();
    void oneRuleUnderTheHeader_data();
    void oneRuleUnderTheHeader();

    void linksShowTheirDesign();
    void addModulesLinkOpensTheModulesPage();
    void invitationCarriesTheSelectedModule_data();
    void invitationCarriesTheSelectedModule();
    void invitationWithoutModuleOnlyAsksForOne();
    void linksAnswerOnlyTheLeftButton();

private:
    // Rebuilt in init and reset in cleanup, so no scripted answers or records carry over between
    // cases.
    std::unique_ptr<test::TestPlatform> env;
};

void TestAbout::init()
{
    env = std::make_unique<test::TestPlatform>();
    // Globals the cases compare against are set here, before any window is built.
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
}

void TestAbout::cleanup()
{
    // Deleting a null pointer does nothing, so this also holds when no case opened an overview.
    delete frmOverview::existing();
    env.reset();
}

void TestAbout::aboutBoxShowsItsDesign()
{
    frmAbout box(nullptr);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Quennel"));
    QCOMPARE(box.size(), QSize(721, 542));

    // A null pixels entry means the position is not compared here; the mark's position is checked
    // separately below.
    const struct {
        const char *name;
        const char *text;
        double points;
        bool bold;
        bool underline;
        QColor colour;
        QPoint pixels;
    } expected[] = {
        {"lblTitle", "QUENNEL", 24, true, false, QColor(255, 255, 128), {158, 16}},
        {"lblR", "®", 18, true, false, QColor(255, 255, 128), {}},
        {"lblVersion", "Version : 3.13.100", 9, true, false, QColor(255, 255, 192), {225, 80}},
        {"Label1", "For Support:", 10.5, false, false, QColor(255, 255, 192), {32, 184}},
        {"lblSupport", "https://www.quennel.example/support.html", 10.5, false, true, QColor(255, 192, 255), {136, 184}},
        {"Label6", "For Special Offers:", 10.5, false, false, QColor(255, 255, 192), {32, 232}},
        {"lblOffer", "https://www.quennel.example/offers.html", 10.5, false, true, QColor(255, 192, 255), {176, 232}},
    };
    for (const auto &e : expected) {
        const QLabel *text = label(box, e.name);
        QVERIFY2(text, e.name);
        QCOMPARE(text->text(), QString::fromUtf8(e.text));
        QCOMPARE(text->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(text->font().pointSizeF(), e.points);
        QCOMPARE(text->font().bold(), e.bold);
        QCOMPARE(text->font().underline(), e.underline);
        QCOMPARE(text->palette().color(QPalette::WindowText), e.colour);
        if (!e.pixels.isNull())
            QCOMPARE(text->pos(), e.pixels);
        // Each label is sized to its own size hint, that is, fitted to its text.
        QCOMPARE(text->size(), text->sizeHint());
    }
    // The mark stands 20 twips after the title as its font lays it out, raised above the title.
    const QLabel *title = label(box, "lblTitle");
    const QLabel *mark = label(box, "lblR");
    // At the default 15 twips per pixel the mark's left is the title's left, plus its pixel width
    // times 15, plus 20 twips, and its top is 120 twips.
    QCOMPARE(twipsOf(mark), QRectF(twipsOf(title).left() + title->width() * 15.0 + 20, 120, 0, 0));
    // 120 twips over 15 is 8 pixels; the 20-twip gap is about 1.33 pixels, which rounds to 1. That
    // puts the mark at left + width + 1, and since right() is left + width − 1, that is right() +
    // 2.
    QCOMPARE(mark->pos(), QPoint(title->geometry().right() + 2, 8));
    QCOMPARE(label(box, "lblSupport")->text(), webLinks::supportPage);
    QCOMPARE(label(box, "lblOffer")->text(), webLinks::offersPage);

    const QLabel *icon = label(box, "Image1");
    // The 64 by 64 picture is scaled down into a 43 by 43 label.
    QCOMPARE(icon->pixmap().size(), QSize(64, 64));
    QVERIFY(icon->hasScaledContents());
    QCOMPARE(icon->geometry(), QRect(24, 16, 43, 43));

    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(box.cmdOK->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box.cmdOK->font().pointSizeF(), 8.25);
    QCOMPARE(box.cmdOK->geometry(), QRect(464, 368, 84, 23));
    QVERIFY(box.cmdOK->isDefault());
    QVERIFY(box.findChild<QWidget *>(QStringLiteral("Line1")));
    QVERIFY(box.findChild<QWidget *>(QStringLiteral("Shape1")));
}

void TestAbout::aboutStopsNarrationAndShowsTheBoxOverTheMainWindow()
{
    frmMain f;
    f.show();
    playNarration(QStringLiteral("/s/gbs_S1.swf"));
    withAboutBox(f, [&](frmAbout &box) {
        // Before the box is up, narration has already stopped: the player played the movie, then
        // "STOP".
        QCOMPARE(env->players.played(), (QStringList{"/s/gbs_S1.swf", "STOP"}));
        QVERIFY(box.isModal());
        QCOMPARE(box.parentWidget(), &f);
        QTest::mouseClick(box.cmdOK, Qt::LeftButton);
        QVERIFY(!box.isVisible());
    });
    // Closing with OK opens nothing in the shell.
    QVERIFY(env->shell.opened.isEmpty());
}

void TestAbout::enterAndEscapePressOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // Enter, keypad Enter and Escape are each expected to press OK.
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestAbout::enterAndEscapePressOk()
{
    QFETCH(int, key);
    frmMain f;
    withAboutBox(f, [&](frmAbout &box) {
        bool pressed = false;
        connect(box.cmdOK, &QPushButton::clicked, &box, [&] { pressed = true; });
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(pressed);
        QVERIFY(!box.isVisible());
        // Escape also ends Accepted rather than Rejected, because it works through OK.
        QCOMPARE(box.result(), int(QDialog::Accepted));
    });
}

void TestAbout::everyOpeningHasTheSameFittedSize()
{
    // 12 twips per pixel shrinks the fonts by 12/15.
    env->desktop.twips = 12;
    frmMain f;
    QList<QSize> sizes;
    QList<QRectF> markTwips;
    for (int opening = 0; opening < 3; ++opening)
        withAboutBox(f, [&](frmAbout &box) {
            sizes.append(box.size());
            markTwips.append(twipsOf(label(box, "lblR")));
            // 24 points times 12/15 is 19.2; the tolerance allows for floating-point rounding.
            QVERIFY(qAbs(label(box, "lblTitle")->font().pointSizeF() - 19.2) < 1e-4);
            box.cmdOK->click();
        });
    // 10815 x 8130 twips shrunk by 3: the size of its picture.
    QCOMPARE(sizes, QList<QSize>(3, QSize(721, 542)));
    // The mark's twips position is recomputed identically on every opening, so repeated openings
    // do not drift.
    QCOMPARE(markTwips.at(1), markTwips.at(0));
    QCOMPARE(markTwips.at(2), markTwips.at(0));
}

void TestAbout::markFollowsTheFittedTitle_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    // The row name's d is 15 minus the twips per pixel: 14 gives 1, 12 gives 3, 10 gives 5.
    QTest::newRow("d = 1") << 14.0;
    QTest::newRow("d = 3") << 12.0;
    QTest::newRow("d = 5") << 10.0;
}

void TestAbout::markFollowsTheFittedTitle()
{
    // At 10 twips per pixel the fonts scale by 10/15: the title becomes 16 points, the mark 12 and
    // OK 5.5.
    QFETCH(double, twipsPerPixel);
    env->desktop.twips = twipsPerPixel;
    frmAbout box(nullptr);

    const QLabel *title = label(box, "lblTitle");
    const QLabel *mark = label(box, "lblR");
    // Fonts shrink by d, keeping their designed pixel size.
    QVERIFY(qAbs(title->font().pointSizeF() - 24 * twipsPerPixel / 15) < 1e-4);
    QVERIFY(qAbs(mark->font().pointSizeF() - 18 * twipsPerPixel / 15) < 1e-4);
    QVERIFY(qAbs(box.cmdOK->font().pointSizeF() - 8.25 * twipsPerPixel / 15) < 1e-4);
    // The title sized to its smaller text; the mark 20 twips after its right end.
    const double titleRight = twipsOf(title).left() + title->width() * twipsPerPixel;
    // (to the single precision the fit works in)
    QVERIFY2(qAbs(twipsOf(mark).left() - titleRight - 20.0) < 0.01, qPrintable(QString::number(twipsOf(mark).left() - titleRight)));
    // The mark's pixel x is its twips left converted at the same ratio, so its twips and pixel
    // positions agree.
    QCOMPARE(mark->x(), twipsToPixels(twipsOf(mark).left(), twipsPerPixel));

    // Everything but the lines keeps its designed pixels; the lines keep their twips.
    QCOMPARE(box.width(), 721);
    QCOMPARE(box.cmdOK->geometry(), QRect(464, 368, 84, 23));
    QCOMPARE(label(box, "Image1")->geometry(), QRect(24, 16, 43, 43));
    const QWidget *line = box.findChild<QWidget *>(QStringLiteral("Line1"));
    // Lines shrink too, so they keep their designed pixels within the box.
    QCOMPARE(line->geometry(), QRect(32, 112, 656, 1));
}

void TestAbout::markFollowsTheTitleDrawnSmaller()
{
    // A window drawn at three quarters of its design on a screen too small for it.
    env->desktop.twips = 20;
    // 20 twips per pixel against the designed 15 draws everything at 15/20, that is, three
    // quarters.
    frmAbout box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QLabel *title = label(box, "lblTitle");
    const QLabel *mark = label(box, "lblR");
    // Point size times dpi over 72 gives the drawn pixel height; 24 × 0.75 × 96 / 72 is 24 pixels.
    QVERIFY(qAbs(title->font().pointSizeF() * title->logicalDpiY() / 72 - 24 * 0.75 * 96 / 72) < 1e-4);
    const double titleRight = twipsOf(title).left() + title->width() * 20.0;
    QVERIFY2(qAbs(twipsOf(mark).left() - titleRight - 20.0) < 0.01, qPrintable(QString::number(twipsOf(mark).left() - titleRight)));
    QCOMPARE(mark->x(), twipsToPixels(twipsOf(mark).left(), 20.0));
}

void TestAbout::supportAndOfferLinksOpenTheirPages()
{
    frmAbout box(nullptr);
    box.show();
    // Each link opens its own page in click order, and the box stays open afterwards.
    QTest::mouseClick(label(box, "lblSupport"), Qt::LeftButton);
    QTest::mouseClick(label(box, "lblOffer"), Qt::LeftButton);
    QCOMPARE(env->shell.opened, (QStringList{webLinks::supportPage, webLinks::offersPage}));
    QVERIFY(box.isVisible());
}

void TestAbout::oneRuleUnderTheHeader_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("d = 0") << 15.0;
    QTest::newRow("d = 3") << 12.0;
    QTest::newRow("d = 5") << 10.0;
}

void TestAbout::oneRuleUnderTheHeader()
{
    QFETCH(double, twipsPerPixel);
    env->desktop.twips = twipsPerPixel;
    frmAbout box(nullptr);
    // grab renders the box into a pixmap without showing it on screen.
    const QImage shot = box.grab().toImage();

    // Between the version and the support line, down several columns, the bright rows form one rule.
    const int from = label(box, "lblVersion")->geometry().bottom() + 1;
    const int to = label(box, "Label1")->geometry().top();
    for (const int x : {60, 360, 660}) {
        int rules = 0;
        bool inRule = false;
        // Counts each entry into a run of bright rows: a rule several pixels thick counts once,
        // and two lines with dark rows between them count twice.
        for (int y = from; y < to; ++y) {
            // A gray level above 150 counts as part of the rule.
            const bool bright = qGray(shot.pixel(x, y)) > 150;
            if (bright && !inRule)
                ++rules;
            inRule = bright;
        }
        QVERIFY2(rules == 1, qPrintable(QStringLiteral("%1 rules at x = %2").arg(rules).arg(x)));
    }
}

void TestAbout::linksShowTheirDesign()
{
    frmMain f;
    const struct {
        const char *name;
        const char *caption;
        QColor colour;
        const char *toolTip;
        QPoint pixels;
    } links[] = {
        {"lblDistribute", "Distribute To Team Members", Qt::white,
         "Use this link to email the Brainstorm module to your team.", {238, 392}},
        {"lblAddBModule", "Add New Brainstorming Modules", QColor(255, 192, 128), "", {224, 440}},
    };
    for (const auto &link : links) {
        const QLabel *text = label(f, link.name);
        QVERIFY2(text, link.name);
        // Both links sit inside the fraBrainstorm frame, not directly on the main window.
        QCOMPARE(text->parentWidget(), f.control(QStringLiteral("fraBrainstorm")));
        QCOMPARE(text->text(), QString::fromUtf8(link.caption));
        QCOMPARE(text->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(text->font().pointSizeF(), 9.75);
        QVERIFY(text->font().bold());
        QVERIFY(text->font().underline());
        QCOMPARE(text->palette().color(QPalette::WindowText), link.colour);
        QCOMPARE(text->toolTip(), QString::fromUtf8(link.toolTip));
        QCOMPARE(text->pos(), link.pixels);
        // The program's own pointing hand, its hot spot at the fingertip.
        QCOMPARE(text->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(text->cursor().pixmap().size(), QSize(32, 32));
        // The hot spot at (12, 1) of the 32 by 32 cursor puts the click point at the fingertip.
        QCOMPARE(text->cursor().hotSpot(), QPoint(12, 1));
    }
}

void TestAbout::addModulesLinkOpensTheModulesPage()
{
    frmMain f;
    f.show();
    QTest::mouseClick(f.control(QStringLiteral("lblAddBModule")), Qt::LeftButton);
    QCOMPARE(env->shell.opened, QStringList{webLinks::modulesPage});
    // The modules page must lie under the site address, followed by a slash.
    QVERIFY(env->shell.opened.first().startsWith(webLinks::site + u'/'));
}

void TestAbout::invitationCarriesTheSelectedModule_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("GBS") << "optGBS" << "%2Fdownload.php?type%3Dgbs ";
    QTest::newRow("HRP") << "optHRP" << "%2Fdownload.php?type%3Dhrp ";
    QTest::newRow("MP") << "optMP" << "%2Fdownload.php?type%3Dmp ";
    QTest::newRow("PSD") << "optPSD" << "%2Fdownload.php?type%3Dpsd ";
    QTest::newRow("SBD") << "optSBD" << "%2Fdownload.php?type%3Dsbd ";
}

void TestAbout::invitationCarriesTheSelectedModule()
{
    QFETCH(QString, option);
    QFETCH(QString, suffix);
    frmMain f;
    f.show();
    f.control<QRadioButton>(option)->setChecked(true);
    // The first click comes before anything is entered in the stage.
    QTest::mouseClick(f.control(QStringLiteral("lblDistribute")), Qt::LeftButton);

    // Statements and a name make no difference: only the module is read.
    f.control<QLineEdit>(QStringLiteral("txtName"))->setText(QStringLiteral("Anna"));
    f.lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("Loyal customers"), StrengthIcon);
    f.brainstormChanged = true;
    // The second click comes with a name, a statement and the changed flag set.
    QTest::mouseClick(f.control(QStringLiteral("lblDistribute")), Qt::LeftButton);

    // The body is percent-encoded: %3A is a colon, %2F a slash and %3D an equals sign.
    const QString address = QStringLiteral("mailto:?subject=Invitation for Brainstorming Session&body=Download link%3A "
                                           "https%3A%2F%2Fwww.quennel.example")
                            + suffix;
    // Both clicks must produce the same address, and neither may raise a save prompt or any other
    // message.
    QCOMPARE(env->shell.opened, (QStringList{address, address}));
    QVERIFY(address.endsWith(suffix));
    QVERIFY(env->messages.shown.empty());
}

void TestAbout::invitationWithoutModuleOnlyAsksForOne()
{
    frmMain f;
    f.show();
    // No module option is checked in a fresh window, so the click only asks for one.
    QTest::mouseClick(f.control(QStringLiteral("lblDistribute")), Qt::LeftButton);
    QCOMPARE(env->messages.texts(), QStringList{"Please select any Vorx analysis type."});
    // The prompt is an OK-only critical box titled with appTitle.
    QCOMPARE(env->messages.shown.front().style, MsgStyle::OkOnly | MsgStyle::Critical);
    QCOMPARE(env->messages.shown.front().title, QStringLiteral("Quennel"));
    QVERIFY(env->shell.opened.isEmpty());
}

void TestAbout::linksAnswerOnlyTheLeftButton()
{
    frmMain f;
    f.show();
    f.control<QRadioButton>(QStringLiteral("optMP"))->setChecked(true);
    QWidget *distribute = f.control(QStringLiteral("lblDistribute"));
    // Right and middle clicks open nothing.
    QTest::mouseClick(distribute, Qt::RightButton);
    QTest::mouseClick(f.control(QStringLiteral("lblAddBModule")), Qt::MiddleButton);
    // Pressed on the link but released off it.
    QTest::mousePress(distribute, Qt::LeftButton);
    // Releasing at (-20, -20), outside the label, does not count as a click.
    QTest::mouseRelease(distribute, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(env->shell.opened.isEmpty());
    // The tooltip is unchanged after these presses.
    QCOMPARE(distribute->toolTip(), QStringLiteral("Use this link to email the Brainstorm module to your team."));
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
