/*
 * Exercises the Qt side of the platform layer, both with real widgets and with the
 * test::TestPlatform double: message box styles and text, wrap points for long unbroken text,
 * dialog filter strings, file dialog names and start folders, the settings file and the narration
 * player. Tests that open a real modal dialog first queue a zero-delay single-shot timer and only
 * then make the blocking call. The timer runs inside the dialog's own event loop, finds the dialog
 * as the active modal widget, records what it shows and closes it, so the call returns and the
 * recorded values are compared afterwards. Tests on the double script the dialog's answer instead
 * and check the requests it recorded.
 */
#include "app/mod_main.h"
#include "platform/qt_platform.h"
#include "platform/wrap_points.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace quennel;

namespace {

// How much darker than the background a painted widget is, summed over its pixels: the same text painted
// whole gives the same amount however it is laid out.
qint64 inkOf(const QImage &image)
{
    // The top-left pixel is taken as the background, so the widget must leave that corner
    // unpainted; lighter pixels count as zero because of the max. With a background gray of 240, a
    // pixel of gray 40 adds 200 and a white one adds nothing.
    const int background = qGray(image.pixel(0, 0));
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += std::max(0, background - qGray(image.pixel(x, y)));
    return ink;
}

// The ink of the text painted in full, on lines of its own, by a label like the box's.
qint64 inkOfWholeText(const QLabel &like, const QString &text)
{
    // A fresh label with the box label's font, sized to its own hint, paints the text on exactly
    // the lines its newlines give, with nothing wrapped or cut; its ink is the reference amount.
    QLabel whole;
    whole.setFont(like.font());
    // Plain text, so tags or entities in the text are painted as characters, just as the message
    // box is expected to show them.
    whole.setTextFormat(Qt::PlainText);
    whole.setText(text);
    // The extra eight pixels each way keep a blank margin, so no glyph is clipped and the corner
    // read by inkOf stays background.
    whole.resize(whole.sizeHint() + QSize(8, 8));
    // grab() renders the widget into a pixmap without it being shown on screen.
    return inkOf(whole.grab().toImage());
}

} // namespace

class TestPlatformLayer : public QObject {
    Q_OBJECT

private slots:
    void messageBoxFollowsItsStyleWord_data();
    void messageBoxFollowsItsStyleWord();
    void messageShowsItsTextAsTyped();
    void longFileNameWrapsInsideItsBox_data();
    void longFileNameWrapsInsideItsBox();
    void wrapPointsGoOnlyIntoLongStretches_data();
    void wrapPointsGoOnlyIntoLongStretches();
    void filterPairsBecomeDialogFilters();
    void commonDialogKeepsItsNameOnCancel();
    void dialogStartsInTheRememberedFolder_data();
    void dialogStartsInTheRememberedFolder();
    void settingsLiveInTheSystemSection();
    void realPlayerStaysSilentOnMoviesItCannotPlay_data();
    void realPlayerStaysSilentOnMoviesItCannotPlay();
};

void TestPlatformLayer::messageBoxFollowsItsStyleWord_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");

    using B = QMessageBox;
    // Each row gives the style word passed to msgBox, the title passed, the title the box must
    // show, its icon, its set of standard buttons, its default button, and the answer the timer
    // clicks, which is also what msgBox must return.
    QTest::newRow("critical OK, program title")
        << 16 << "Quennel" << "Quennel" << int(B::Critical) << QList<int>{B::Ok} << int(B::Ok) << int(MsgResult::Ok);
    // An empty title is not shown as empty: the box must carry the title in the shownTitle column.
    QTest::newRow("question yes/no without title shows Vorx")
        << 36 << "" << "Vorx" << int(B::Question) << QList<int>{B::Yes, B::No} << int(B::Yes) << int(MsgResult::Yes);
    QTest::newRow("yes/no/cancel")
        << 35 << "Quennel" << "Quennel" << int(B::Question) << QList<int>{B::Yes, B::No, B::Cancel} << int(B::Yes)
        << int(MsgResult::Cancel);
    // Unlike the other yes/no row, this style word must make No the default button.
    QTest::newRow("exclamation yes/no, No by default")
        << 308 << "Save As" << "Save As" << int(B::Warning) << QList<int>{B::Yes, B::No} << int(B::No)
        << int(MsgResult::No);
    QTest::newRow("information OK") << 64 << "" << "Vorx" << int(B::Information) << QList<int>{B::Ok} << int(B::Ok)
                                    << int(MsgResult::Ok);
}

void TestPlatformLayer::messageBoxFollowsItsStyleWord()
{
    QFETCH(int, style);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    QFETCH(int, icon);
    QFETCH(QList<int>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, answer);

    // Held for the whole test, across the msgBox call whose box the timer inspects.
    QtPlatform real;
    QString seenTitle;
    int seenIcon = -1;
    QList<int> seenButtons;
    int seenDefault = -1;
    // Queued before the blocking msgBox call; with a zero delay it fires from the event loop the
    // modal box runs. A failing QVERIFY inside the lambda returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        // standardButton maps each button widget back to its QMessageBox enum, so it can be
        // compared with the row.
        for (QAbstractButton *b : box->buttons())
            seenButtons.append(box->standardButton(b));
        seenDefault = box->standardButton(box->defaultButton());
        // Turns the expected answer into the button to press; any answer other than Yes, No or
        // Cancel presses Ok. The click closes the box and lets msgBox return.
        const QMessageBox::StandardButton press = answer == int(MsgResult::Yes)      ? QMessageBox::Yes
                                                  : answer == int(MsgResult::No)     ? QMessageBox::No
                                                  : answer == int(MsgResult::Cancel) ? QMessageBox::Cancel
                                                                                     : QMessageBox::Ok;
        box->button(press)->click();
    });
    const MsgResult result = msgBox(QStringLiteral("Text"), style, title);

    QCOMPARE(int(result), answer);
    QCOMPARE(seenTitle, shownTitle);
    QCOMPARE(seenIcon, icon);
    // Both lists are sorted, so only the set of buttons is compared, not the order the box lays
    // them out in.
    std::sort(seenButtons.begin(), seenButtons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenDefault, defaultButton);
}

void TestPlatformLayer::messageShowsItsTextAsTyped()
{
    // Quotes, tags and an escaped entity in one message: to be shown as typed, none of them may be
    // taken as markup.
    const QString text = QStringLiteral("Could not save \"/home/ann/<b>Q3 &amp; <i>plan.rtf\".");
    QtPlatform real;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // qt_msgbox_label is the object name QMessageBox gives the label that holds its text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // What the label draws, as a reader would copy it.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Selecting everything and reading selectedText gives the characters as drawn; if the
        // label took the text as rich text, the tags would vanish and the entity would read as an
        // ampersand, and the comparison would fail.
        label->setSelection(0, int(label->text().size()));
        shown = label->selectedText();
        box->button(QMessageBox::Ok)->click();
    });
    msgBox(text, MsgStyle::Critical, QString());

    QCOMPARE(shown, text);
}

void TestPlatformLayer::longFileNameWrapsInsideItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a name of 130 characters")
        << QStringLiteral("/home/ann/") + QStringLiteral("QuarterlyPlanningSession").repeated(6).left(126) + ".bsm";
    // Five characters of folder, 191 letters and the extension make 200 characters with no place
    // to break.
    QTest::newRow("200 characters without a break") << QStringLiteral("/tmp/") + QString(191, u'x') + ".bsm";
    // One folder name of 144 characters between backslashes.
    QTest::newRow("Windows path, one long folder")
        << QStringLiteral("C:\\Users\\ann\\") + QStringLiteral("TeamSessions2024Q3").repeated(8) + "\\plan.aze";
}

// The whole name is painted inside the box, and the box inside the screen; the text stays as given.
void TestPlatformLayer::longFileNameWrapsInsideItsBox()
{
    QFETCH(QString, name);
    // The long name sits in quotes on the first of two lines.
    const QString text = "Could not save \"" + name + "\".\nFile too large.";
    QtPlatform real;
    bool onScreen = false;
    bool labelInside = false;
    qint64 shownInk = 0;
    qint64 wholeInk = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // If the label is not found, the flags stay false and the checks after msgBox fail.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            // frameGeometry includes the window frame, and availableGeometry leaves out the parts
            // of the screen taken by panels, so the whole window must fit the usable area.
            onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
            // label->geometry() is in the box's coordinates, the same ones box->rect() uses.
            labelInside = box->rect().contains(label->geometry());
            // Text clipped at the label's edge or dropped while wrapping paints less ink than the
            // same text painted whole, so the two amounts are compared.
            shownInk = inkOf(label->grab().toImage());
            wholeInk = inkOfWholeText(*label, text);
        }
        box->button(QMessageBox::Ok)->click();
    });
    msgBox(text, MsgStyle::Critical, QStringLiteral("Quennel"));

    QVERIFY(onScreen);
    QVERIFY(labelInside);
    // With no reference ink the comparison below would pass on anything, so some text must have
    // been painted.
    QVERIFY(wholeInk > 0);
    // Allows a difference under one fiftieth of the reference: with 100000 units of whole ink, the
    // shown ink must lie within 1999 of it. Wrapping moves glyphs but paints about the same ink,
    // so only lost characters push it outside.
    QVERIFY2(std::abs(shownInk - wholeInk) * 50 < wholeInk,
             qPrintable(QStringLiteral("painted %1 of %2").arg(shownInk).arg(wholeInk)));
}

void TestPlatformLayer::wrapPointsGoOnlyIntoLongStretches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // "|" for each zero-width space

    // From the rows, a wrap point goes in after every 30 characters of an unbroken run and runs of
    // 30 or fewer are left alone: 70 letters become 30, a break, 30, a break, 10.
    QTest::newRow("a sentence") << "Do you want to save changes in brainstorm session?"
                                << "Do you want to save changes in brainstorm session?";
    QTest::newRow("a word of 30 letters") << QString(30, u'w') + " end" << QString(30, u'w') + " end";
    QTest::newRow("a long name") << QString(70, u'a') << QString(30, u'a') + "|" + QString(30, u'a') + "|"
                                                            + QString(10, u'a');
    // In a backslash path a wrap point follows each backslash; the 40-letter name then breaks
    // after its 30th letter, and the extension stays with the remaining ten.
    QTest::newRow("a Windows path wraps after its folders")
        << QStringLiteral("C:\\Users\\ann\\") + QString(40, u'b') + ".aze"
        << QStringLiteral("C:\\|Users\\|ann\\|") + QString(30, u'b') + "|" + QString(10, u'b') + ".aze";
    // In a slash path no wrap point is added after the slashes, and the 65-letter name breaks
    // after 30 and 60 letters.
    QTest::newRow("a path: its folders wrap of their own")
        << QStringLiteral("/home/ann/") + QString(65, u'b') + ".bsm"
        << QStringLiteral("/home/ann/") + QString(30, u'b') + "|" + QString(30, u'b') + "|" + QString(5, u'b') + ".bsm";
    // Each e with its combining accent counts as one character and is never split: 31 such pairs
    // break after the 30th pair.
    QTest::newRow("accented letters stay whole")
        << QStringLiteral("e\u0301").repeated(31) << QStringLiteral("e\u0301").repeated(30) + "|e\u0301";
    // A newline ends the run, so two lines of 20 need no wrap point.
    QTest::newRow("lines wrap of their own") << QString(20, u'c') + "\n" + QString(20, u'c')
                                             << QString(20, u'c') + "\n" + QString(20, u'c');
}

void TestPlatformLayer::wrapPointsGoOnlyIntoLongStretches()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // replace() turns each | of the expected column into U+200B, the zero-width space
    // withWrapPoints inserts.
    QCOMPARE(withWrapPoints(text), shown.replace(u'|', QChar(0x200B)));
}

void TestPlatformLayer::filterPairsBecomeDialogFilters()
{
    // Each label|pattern pair becomes one filter; a label that already ends in its pattern in
    // parentheses is kept as it is.
    QCOMPARE(toQtFilter(QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm")),
             QStringLiteral("All Brainstorming Files (*.bsm)"));
    // Otherwise the pattern is appended in parentheses with its semicolons turned into spaces, and
    // the pairs are joined by ;; as QFileDialog filters are.
    QCOMPARE(toQtFilter(QStringLiteral("Rich Text|*.rtf|Any|*.*;*")), QStringLiteral("Rich Text (*.rtf);;Any (*.* *)"));
    QCOMPARE(toQtFilter(QString()), QString());
}

void TestPlatformLayer::commonDialogKeepsItsNameOnCancel()
{
    // The double's file dialog answers with what cancel() or choose() scripted and records every
    // request.
    test::TestPlatform env;
    CommonDialog cd;
    cd.Filter = QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm");
    cd.InitDir = QStringLiteral("/start");
    cd.FileName = QStringLiteral("old.bsm");
    env.fileDialog.cancel();
    // A cancelled save returns false and leaves FileName as it was.
    QVERIFY(!cd.ShowSave());
    QCOMPARE(cd.FileName, QStringLiteral("old.bsm"));
    env.fileDialog.choose(QStringLiteral("/start/new.bsm"));
    QVERIFY(cd.ShowOpen());
    QCOMPARE(cd.FileName, QStringLiteral("/start/new.bsm"));
    // Both calls reach the dialog and are told apart by the save flag; the open request carries
    // InitDir and the filter in its pipe form, unconverted.
    QCOMPARE(env.fileDialog.requests.size(), size_t(2));
    QVERIFY(env.fileDialog.requests[0].save);
    QVERIFY(!env.fileDialog.requests[1].save);
    QCOMPARE(env.fileDialog.requests[1].request.initialDir, QStringLiteral("/start"));
    QCOMPARE(env.fileDialog.requests[1].request.filter, cd.Filter);
}

void TestPlatformLayer::dialogStartsInTheRememberedFolder_data()
{
    QTest::addColumn<QString>("remembered"); // inside the scratch folder, or "" for nothing remembered
    QTest::addColumn<QString>("startsIn");
    // A remembered file, present or gone, opens its folder if that folder exists; a remembered
    // folder opens itself; when the folder is gone or nothing is remembered, the dialog opens in
    // modMain::dataFolder.
    QTest::newRow("last file chosen") << "My Vorx/team.bsm" << "My Vorx";
    QTest::newRow("file no longer there") << "My Vorx/gone.bsm" << "My Vorx";
    QTest::newRow("folder") << "My Vorx" << "My Vorx";
    QTest::newRow("folder no longer there") << "Gone/team.bsm" << "Data";
    QTest::newRow("nothing remembered") << "" << "Data";
}

void TestPlatformLayer::dialogStartsInTheRememberedFolder()
{
    QFETCH(QString, remembered);
    QFETCH(QString, startsIn);

    test::TestPlatform env;
    QVERIFY(QDir().mkpath(env.scratch(QStringLiteral("My Vorx"))));
    QVERIFY(QDir().mkpath(env.scratch(QStringLiteral("Data"))));
    test::writeFile(env.scratch(QStringLiteral("My Vorx/team.bsm")), "x");
    // The fallback folder the last two rows expect.
    modMain::dataFolder = env.scratch(QStringLiteral("Data"));

    QtPlatform real;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Read before reject() closes the dialog, which makes ShowOpen return false.
        shownFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    CommonDialog cd;
    cd.Filter = QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm");
    cd.InitDir = remembered.isEmpty() ? QString() : env.scratch(remembered);
    QVERIFY(!cd.ShowOpen());
    // Both sides pass through absolutePath, so they compare in the same form.
    QCOMPARE(shownFolder, QDir(env.scratch(startsIn)).absolutePath());
}

void TestPlatformLayer::settingsLiveInTheSystemSection()
{
    test::TestPlatform env;
    SettingsStore &settings = *platform().settings;
    // A key not yet stored returns the default given.
    QCOMPARE(settings.getSetting(QStringLiteral("LastSavedPathBSM"), QStringLiteral("none")), QStringLiteral("none"));
    settings.saveSetting(QStringLiteral("LastSavedPathBSM"), QStringLiteral("/home/anna/My Vorx/team.bsm"));
    // A second store opened on the same file sees the value, so saveSetting has reached the file
    // by the time it returns.
    SettingsStore again(settings.fileName());
    QCOMPARE(again.getSetting(QStringLiteral("LastSavedPathBSM")), QStringLiteral("/home/anna/My Vorx/team.bsm"));
    // The raw file must carry the [System] section header.
    QVERIFY(test::readFile(settings.fileName()).contains("[System]"));
}

void TestPlatformLayer::realPlayerStaysSilentOnMoviesItCannotPlay_data()
{
    QTest::addColumn<QByteArray>("content"); // of the movie file; "missing" or "folder" for none
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("folder") << QByteArray("folder");
    QTest::newRow("empty") << QByteArray();
    // Twenty thousand identical bytes make a file that exists but is no playable movie.
    QTest::newRow("undecodable") << QByteArray(20000, '\x5a');
}

void TestPlatformLayer::realPlayerStaysSilentOnMoviesItCannotPlay()
{
    QFETCH(QByteArray, content);

    test::TestPlatform env;
    const QString movie = env.scratch(QStringLiteral("Sounds/gbs_S1.swf"));
    // A folder created at the movie's own path takes the place of the file.
    if (content == "folder")
        QVERIFY(QDir().mkpath(movie));
    else if (content != "missing")
        test::writeFile(movie, content);
    QtPlatform real;
    std::unique_ptr<NarrationPlayer> player = platform().players->create();
    // Twice, so the second movie and the stop find the player after its failure.
    for (int round = 0; round < 2; ++round) {
        player->setMovie(movie);
        player->play();
        // qWait keeps processing events for 100 ms, so the player's handling of the bad movie runs
        // before the next round.
        QTest::qWait(100);
    }
    // The test has no checks of its own: each row passes when setMovie, play and the STOP request
    // all return and the process keeps running.
    player->setMovie(QStringLiteral("STOP"));
    player->play();
    QTest::qWait(20);
}

// QTEST_MAIN builds a QApplication, which the widget-based tests need.
QTEST_MAIN(TestPlatformLayer)
#include "test_platform.moc"
