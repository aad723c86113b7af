/*
 * Drives the Analyze stage's file-list step through a test window: adding and removing brainstorm
 * files, then pressing Next to merge them into the analysis statement lists. init gives each test
 * slot a fresh window and cleanup drops it, so no list, message or setting carries over between
 * slots. Nearly every slot first calls startAnalysis to reach the file list. The window's
 * environment records file-dialog requests, message boxes, settings and played movies, and the
 * checks read these records back. Session files are written into a scratch folder with
 * brainstorm() or copied from fixtures, and each slot ending in _data supplies rows for the slot
 * of the same name.
 */
#include "stages/analyze_files.h"
#include "support/list_contents.h"
#include "test_analyze_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/stat.h>

using namespace quennel;

// Qt Test runs the private slots in declaration order; init and cleanup wrap each of them, and
// each _data slot is run first to fill the rows its partner fetches with QFETCH.
class TestAnalyzeFiles : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each one starts on a new window.
    void init();
    void cleanup();

    void addListsAFileOnceAndRemembersIt();
    void pathsDifferingInCaseAreBothListedAndMerged();
    void addIgnoresCancelAndNamesThatAreNoFile_data();
    void addIgnoresCancelAndNamesThatAreNoFile();
    void removeTakesOnlyTheSelectedEntry();

    void twoFilesMergeInOrderWithTheirContributors();
    void mappingPagesAreFreshCopiesWithNothingMapped();
    void analysisTakesTheLastNamedModule_data();
    void analysisTakesTheLastNamedModule();
    void emptyListIsRefusedAndKeepsTheLists();
    void analysisWithoutListedFilesIsTakenUpOnNext_data();
    void analysisWithoutListedFilesIsTakenUpOnNext();
    void missingFilesAreSkippedAndNoneFoundEmptiesTheList();
    void fileWithoutStatementsStillOpensTheFirstPage();
    void filesWithoutBlocksAreLeftOutAndNamed();
    void fileInAnotherFormIsMerged_data();
    void fileInAnotherFormIsMerged();
    void mergedAnalysisIsUnchanged();
    void mergingAgainOffersToSaveChanges();
    void unreadableFileStopsTheMergeWithItsError();
    void clearAnalyeKeepsFileListAndEntryBoxes();

private:
    // Clicking Analyze opens the file list page; emptyListIsRefusedAndKeepsTheLists shows the page
    // is "files" straight after it.
    void startAnalysis() { w->click("Analyze"); }
    // Owns the window under test; resetting it in cleanup destroys the window before the next init
    // builds another.
    std::unique_ptr<test::AnalyzeWindow> w;
};

void TestAnalyzeFiles::init() { w = std::make_unique<test::AnalyzeWindow>(); }

void TestAnalyzeFiles::cleanup() { w.reset(); }

void TestAnalyzeFiles::addListsAFileOnceAndRemembersIt()
{
    startAnalysis();
    // The six parts of a brainstorm are contributor name, module code, then strengths, weaknesses,
    // opportunities and threats, as the merge tests show them landing in lvAStrength, lvAWeakness,
    // lvAOpportunity and lvAThreat.
    const QString anna = w->brainstorm(QStringLiteral("anna.bsm"), {QStringLiteral("Anna"), {}, {}, {}, {}, {}});
    const QString ben = w->brainstorm(QStringLiteral("ben.bsm"), {QStringLiteral("Ben"), {}, {}, {}, {}, {}});
    const QString earlier = w->env->scratch(QStringLiteral("earlier.bsm"));
    // The seeded last path is never written, so a match on initialDir proves the first dialog
    // starts from the remembered path and not from the file about to be chosen.
    w->f->lastBrainstormPath = earlier;
    w->addFile(anna);
    // Each addFile goes through the recorded dialog, so one add leaves exactly one open request.
    QCOMPARE(w->env->fileDialog.requests.size(), size_t(1));
    const auto &request = w->env->fileDialog.requests[0];
    QVERIFY(!request.save);
    // The filter is a description and a pattern joined by a bar.
    QCOMPARE(request.request.filter, QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm"));
    QCOMPARE(request.request.initialDir, earlier);
    // No file name is filled in when the dialog opens.
    QCOMPARE(request.request.fileName, QString());

    w->addFile(ben);
    QCOMPARE(w->listedFiles(), (QStringList{anna, ben}));
    // The next dialog starts from the file chosen last.
    QCOMPARE(w->env->fileDialog.requests[1].request.initialDir, anna);

    // The same path again: refused, yet remembered as the last one chosen.
    w->addFile(anna);
    // A duplicate shows one critical message box and leaves the list unchanged.
    QCOMPARE(w->env->messages.texts(), QStringList{"File already added."});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    QCOMPARE(w->listedFiles(), (QStringList{anna, ben}));
    // The refused pick still updates both the in-memory last path and the LastSavedPathBSM
    // setting.
    QCOMPARE(w->f->lastBrainstormPath, anna);
    QCOMPARE(w->env->settings->getSetting(QStringLiteral("LastSavedPathBSM")), anna);
}

// The two names differ only in case, so they are separate files here; the list does not treat them
// as one, and the merge reads both.
void TestAnalyzeFiles::pathsDifferingInCaseAreBothListedAndMerged()
{
    startAnalysis();
    const test::Brainstorm content{
        QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("Brand")}, {}, {}, {}};
    const QString lower = w->brainstorm(QStringLiteral("team.bsm"), content);
    const QString upper = w->brainstorm(QStringLiteral("TEAM.bsm"), content);
    w->addFile(lower);
    w->addFile(upper);
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->listedFiles(), (QStringList{lower, upper}));
    w->next();
    // Equal statement text from two files is not merged into one entry; keys keep counting, S1
    // then S2.
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), (QStringList{"Brand", "Brand"}));
    QCOMPARE(test::keysOf(w->f->lists.lvAStrength), (QStringList{"S1", "S2"}));
}

void TestAnalyzeFiles::addIgnoresCancelAndNamesThatAreNoFile_data()
{
    QTest::addColumn<QString>("choice"); // "" cancels the dialog
    QTest::newRow("cancelled") << QString();
    QTest::newRow("name that does not exist") << QStringLiteral("missing.bsm");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestAnalyzeFiles::addIgnoresCancelAndNamesThatAreNoFile()
{
    QFETCH(QString, choice);
    startAnalysis();
    const QString listed = w->brainstorm(QStringLiteral("anna.bsm"), {QStringLiteral("Anna"), {}, {}, {}, {}, {}});
    w->addFile(listed);
    // The folder is made for every row, so the "folder" row picks an existing directory, which
    // must be refused like a missing name.
    QVERIFY(QDir().mkpath(w->env->scratch(QStringLiteral("folder"))));
    if (choice.isEmpty())
        w->env->fileDialog.cancel();
    else
        w->env->fileDialog.choose(w->env->scratch(choice));
    // Clicks Add directly, so the dialog answers with whatever was queued just above.
    w->click("AFAdd");
    QCOMPARE(w->listedFiles(), QStringList{listed});
    QVERIFY(w->env->messages.shown.empty());
    // Unlike a duplicate, a cancelled or refused pick leaves the last path at the file added
    // before it.
    QCOMPARE(w->f->lastBrainstormPath, listed);
    QCOMPARE(w->env->settings->getSetting(QStringLiteral("LastSavedPathBSM")), listed);
}

void TestAnalyzeFiles::removeTakesOnlyTheSelectedEntry()
{
    startAnalysis();
    const QString anna = w->brainstorm(QStringLiteral("anna.bsm"), {QStringLiteral("Anna"), {}, {}, {}, {}, {}});
    const QString ben = w->brainstorm(QStringLiteral("ben.bsm"), {QStringLiteral("Ben"), {}, {}, {}, {}, {}});
    const QString cleo = w->brainstorm(QStringLiteral("cleo.bsm"), {QStringLiteral("Cleo"), {}, {}, {}, {}, {}});
    w->addFile(anna);
    w->addFile(ben);
    w->addFile(cleo);

    // With no row selected, Remove takes nothing.
    w->click("AFRemove");
    QCOMPARE(w->listedFiles(), (QStringList{anna, ben, cleo}));

    QListWidget *files = w->fileList();
    // Clicks the centre of the second row so only ben becomes selected.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    QCOMPARE(files->selectedItems().size(), 1);
    w->click("AFRemove");
    QCOMPARE(w->listedFiles(), (QStringList{anna, cleo}));
    // Nothing looks selected, and Remove again takes nothing.
    QVERIFY(files->selectedItems().isEmpty());
    // The current index is cleared as well, so a later Remove cannot fall back to a current row.
    QVERIFY(!files->currentIndex().isValid());
    w->click("AFRemove");
    QCOMPARE(w->listedFiles(), (QStringList{anna, cleo}));
    QVERIFY(w->env->messages.shown.empty());
}

void TestAnalyzeFiles::twoFilesMergeInOrderWithTheirContributors()
{
    startAnalysis();
    // The name has spaces around it; the contributor sub-items show it trimmed as "[Anna Berg]: ".
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("  Anna Berg "), QStringLiteral("GBS"),
                              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                              {QStringLiteral("Slow")}, {QStringLiteral("Export")}, {}}));
    w->addFile(w->brainstorm(QStringLiteral("ben.bsm"),
                             {QStringLiteral("Ben"), QStringLiteral("MP"), {QStringLiteral("D"), QStringLiteral("E")},
                              {}, {QStringLiteral("Online")}, {QStringLiteral("Rivals")}}));
    // Next merges the listed files in list order, so Anna's statements come before Ben's.
    w->next();

    QVERIFY(w->env->messages.shown.empty());
    const StatementLists &lists = w->f->lists;
    QCOMPARE(test::textsOf(lists.lvAStrength), (QStringList{"A", "B", "C", "D", "E"}));
    // Keys run across files: Anna's three strengths get S1 to S3, Ben's two get S4 and S5.
    QCOMPARE(test::keysOf(lists.lvAStrength), (QStringList{"S1", "S2", "S3", "S4", "S5"}));
    QCOMPARE(test::subItemsOf(lists.lvAStrength),
             (QStringList{"[Anna Berg]: ", "[Anna Berg]: ", "[Anna Berg]: ", "[Ben]: ", "[Ben]: "}));
    // Anna gives the only weakness and Ben none, so a single W1.
    QCOMPARE(test::keysOf(lists.lvAWeakness), QStringList{"W1"});
    QCOMPARE(test::textsOf(lists.lvAOpportunity), (QStringList{"Export", "Online"}));
    QCOMPARE(test::subItemsOf(lists.lvAOpportunity), (QStringList{"[Anna Berg]: ", "[Ben]: "}));
    QCOMPARE(test::keysOf(lists.lvAThreat), QStringList{"T1"});
    // Positions are 1-based: position 4 is Ben's "D", and it carries the strength icon like the
    // rest.
    QCOMPARE(lists.lvAStrength.icon(4), int(StrengthIcon));
    QCOMPARE(lists.lvAThreat.icon(1), int(ThreatIcon));

    // The hidden Brainstorm page holds the last contributor's name and module.
    QCOMPARE(w->f->control<QLineEdit>(QStringLiteral("txtName"))->text(), QStringLiteral("Ben"));
    // Ben's file is merged last, so the name box and module code end up as his.
    QCOMPARE(w->f->moduleCode(), QStringLiteral("MP"));
    // Filling the Brainstorm page from a merge does not count as a brainstorm change.
    QVERIFY(!w->f->brainstormChanged);

    // The merge opens the summary page with Back and undo/redo shown and no history to undo.
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    QVERIFY(w->backShown());
    QVERIFY(w->undoRedoShown());
    QVERIFY(w->historyEmpty());
    // The next statement typed in continues the keys.
    QCOMPARE(w->f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("S6"));
}

// After each merge the mapping lists must start as plain copies of their quadrant list, so mapping
// done before a second merge is thrown away.
void TestAnalyzeFiles::mappingPagesAreFreshCopiesWithNothingMapped()
{
    startAnalysis();
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A"), QStringLiteral("B")},
                              {QStringLiteral("W-a")}, {QStringLiteral("O-a")}, {QStringLiteral("T-a")}}));
    w->addFile(w->brainstorm(QStringLiteral("ben.bsm"),
                             {QStringLiteral("Ben"), QStringLiteral("GBS"), {QStringLiteral("C")},
                              {QStringLiteral("W-b")}, {QStringLiteral("O-b")}, {QStringLiteral("T-b")}}));
    w->next();
    StatementLists &lists = w->f->lists;

    // Something mapped since, then a fresh merge from the file list.
    const int mapped = lists.lvOpportunity.add(QStringLiteral("O1-S1"), QStringLiteral("A"), StrengthIcon);
    setListItemIndent(lists.lvOpportunity, mapped, 2);
    lists.lvOpportunity.setTextColor(mapped, QColor(0, 120, 60));
    // Back then Next merges the file list again, replacing the mapped entry.
    w->back();
    w->next();

    // Pairs each quadrant list with the mapping lists that must mirror it: strengths and
    // weaknesses feed two lists each, opportunities and threats one.
    const struct {
        StatementList *source;
        std::vector<StatementList *> copies;
    } quadrants[] = {{&lists.lvAStrength, {&lists.lvStrengthOp, &lists.lvStrengthTh}},
                     {&lists.lvAWeakness, {&lists.lvWeaknessOp, &lists.lvWeaknessTh}},
                     {&lists.lvAOpportunity, {&lists.lvOpportunity}},
                     {&lists.lvAThreat, {&lists.lvThreat}}};
    for (const auto &quadrant : quadrants) {
        for (StatementList *copy : quadrant.copies) {
            QCOMPARE(test::keysOf(*copy), test::keysOf(*quadrant.source));
            QCOMPARE(test::textsOf(*copy), test::textsOf(*quadrant.source));
            QCOMPARE(test::subItemsOf(*copy), test::subItemsOf(*quadrant.source));
            // Walks positions 1 to count, matching the 1-based item positions used by the list.
            for (int position = 1; position <= copy->count(); ++position) {
                QCOMPARE(copy->icon(position), quadrant.source->icon(position));
                QCOMPARE(copy->indent(position), 0);
                // An invalid colour means no text colour is set.
                QVERIFY(!copy->textColor(position).isValid());
            }
        }
    }
    // Both files give three strengths in all, S1 to S3, and two opportunities, O1 and O2; the
    // hand-mapped O1-S1 entry is gone.
    QCOMPARE(test::keysOf(lists.lvStrengthTh), (QStringList{"S1", "S2", "S3"}));
    QCOMPARE(test::keysOf(lists.lvOpportunity), (QStringList{"O1", "O2"}));
}

void TestAnalyzeFiles::analysisTakesTheLastNamedModule_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("module");
    // The second file's module wins when it names a known one; an empty module or the unknown XYZ
    // leaves the first file's module in place.
    QTest::newRow("second names one") << QStringLiteral("GBS") << QStringLiteral("HRP") << QStringLiteral("HRP");
    QTest::newRow("second names none") << QStringLiteral("PSD") << QString() << QStringLiteral("PSD");
    QTest::newRow("second names an unknown one")
        << QStringLiteral("SBD") << QStringLiteral("XYZ") << QStringLiteral("SBD");
}

void TestAnalyzeFiles::analysisTakesTheLastNamedModule()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, module);
    startAnalysis();
    w->addFile(w->brainstorm(QStringLiteral("1.bsm"), {QStringLiteral("Anna"), first, {}, {}, {}, {}}));
    w->addFile(w->brainstorm(QStringLiteral("2.bsm"), {QStringLiteral("Ben"), second, {}, {}, {}, {}}));
    w->next();
    QCOMPARE(w->f->moduleCode(), module);
}

void TestAnalyzeFiles::emptyListIsRefusedAndKeepsTheLists()
{
    startAnalysis();
    // Next with no file listed is refused with a critical message.
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"No brainstorm files opened for analyze."});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    // The page stays on the file list and Back stays hidden.
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(!w->backShown());
}

void TestAnalyzeFiles::analysisWithoutListedFilesIsTakenUpOnNext_data()
{
    // true opens an existing analyze file; false merges a brainstorm and then removes its only
    // listed file; both leave an analysis with an empty file list.
    QTest::addColumn<bool>("opened");
    QTest::newRow("merged, then its file taken off the list") << false;
    QTest::newRow("opened from an analyze file") << true;
}

void TestAnalyzeFiles::analysisWithoutListedFilesIsTakenUpOnNext()
{
    QFETCH(bool, opened);
    startAnalysis();
    if (opened) {
        const QString team = w->env->scratch(QStringLiteral("team.aze"));
        // A minimal analyze file: a module block, one strength and an opportunity mapping holding
        // an O1 header and an O1-S1 entry.
        test::writeFile(team, "<MODULE>\r\nGBS\r\n</MODULE>\r\n<STRENGTH>\r\nS1<!-Vorx-!>[Anna]: <!-Vorx-!>A\r\n"
                              "</STRENGTH>\r\n<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>Exports\r\n"
                              "O1-S1<!-Vorx-!>[Anna]: <!-Vorx-!>A\r\n</OPPORTUNITYMAPPING>\r\n");
        w->env->fileDialog.choose(team);
        // Opening the analyze file jumps straight to the summary page.
        w->click("OAFile");
        QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
        // Opened from the file list, Back comes with the first Next.
        w->next();
        // Two Backs after that Next bring the page back to the file list, as checked below.
        w->back();
        w->back();
    } else {
        w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                                 {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A")}, {}, {}, {}}));
        w->next();
        w->back();
        // Selects the only row so Remove takes it, leaving the list empty while the merged
        // analysis stays.
        w->fileList()->setCurrentRow(0);
        w->click("AFRemove");
    }
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(w->listedFiles().isEmpty());
    // Saved so the check after Next can prove the opportunity mapping was kept, not rebuilt.
    const QStringList mapped = test::keysOf(w->f->lists.lvOpportunity);
    // Installed so the played movie can be read back after Next.
    w->installMovies();

    // With no file listed but an analysis loaded, Next does not refuse; it opens the summary over
    // the lists as they are.
    w->next();

    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    QVERIFY(w->backShown());
    QVERIFY(w->undoRedoShown());
    // Exactly one movie plays on the way into the summary.
    QCOMPARE(w->env->players.playedMovies(), QStringList{"analyze_S.swf"});
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"A"});
    QCOMPARE(test::subItemsOf(w->f->lists.lvAStrength), QStringList{"[Anna]: "});
    QCOMPARE(test::textsOf(w->f->lists.lvStrengthOp), QStringList{"A"});
    QCOMPARE(test::keysOf(w->f->lists.lvOpportunity), mapped);
}

void TestAnalyzeFiles::missingFilesAreSkippedAndNoneFoundEmptiesTheList()
{
    startAnalysis();
    const QString anna = w->brainstorm(QStringLiteral("anna.bsm"),
                                       {QStringLiteral("Anna"), {}, {QStringLiteral("A")}, {}, {}, {}});
    const QString ben = w->brainstorm(QStringLiteral("ben.bsm"),
                                      {QStringLiteral("Ben"), {}, {QStringLiteral("B")}, {}, {}, {}});
    const QString cleo = w->brainstorm(QStringLiteral("cleo.bsm"),
                                       {QStringLiteral("Cleo"), {}, {QStringLiteral("C")}, {}, {}, {}});
    w->addFile(anna);
    w->addFile(ben);
    w->addFile(cleo);

    // Listed files deleted since are skipped and stay listed; one message names them after the merge.
    QVERIFY(QFile::remove(anna));
    QVERIFY(QFile::remove(cleo));
    w->next();
    // The message lists the missing paths in list order, one per line after its heading, and comes
    // once the merge has run.
    QCOMPARE(w->env->messages.texts(),
             QStringList{"These brainstorm files were not found and are left out of the analysis:\n" + anna + u'\n'
                         + cleo});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    // The missing files stay listed even though they were left out.
    QCOMPARE(w->listedFiles(), (QStringList{anna, ben, cleo}));
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"B"});
    // Only Ben's file is merged, so his strength is keyed S1 and the copy in lvStrengthTh follows
    // it.
    QCOMPARE(test::keysOf(w->f->lists.lvAStrength), QStringList{"S1"});
    QCOMPARE(test::keysOf(w->f->lists.lvStrengthTh), QStringList{"S1"});

    // None left: the list and the analysis are emptied, the file list stays on screen.
    QVERIFY(QFile::remove(ben));
    w->back();
    // Clears earlier messages so the check sees only the one raised by this Next.
    w->env->messages.clear();
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Brainstorming files does not exists."});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    // When no listed file exists, the file list itself is emptied along with the statement lists.
    QVERIFY(w->listedFiles().isEmpty());
    for (const StatementList *list : {&w->f->lists.lvAStrength, &w->f->lists.lvStrengthOp, &w->f->lists.lvStrengthTh})
        QCOMPARE(list->count(), 0);
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(!w->backShown());
}

// A session with no statements still merges without a message and opens the summary with four
// empty quadrants.
void TestAnalyzeFiles::fileWithoutStatementsStillOpensTheFirstPage()
{
    startAnalysis();
    w->addFile(
        w->brainstorm(QStringLiteral("empty.bsm"), {QStringLiteral("Anna"), QStringLiteral("GBS"), {}, {}, {}, {}}));
    w->next();
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    for (const StatementList *list : {&w->f->lists.lvAStrength, &w->f->lists.lvAWeakness,
                                      &w->f->lists.lvAOpportunity, &w->f->lists.lvAThreat})
        QCOMPARE(list->count(), 0);
}

void TestAnalyzeFiles::filesWithoutBlocksAreLeftOutAndNamed()
{
    startAnalysis();
    const QString anna = w->brainstorm(QStringLiteral("anna.bsm"),
                                       {QStringLiteral("Anna"), {}, {QStringLiteral("A")}, {}, {}, {}});
    const QString picture = w->env->scratch(QStringLiteral("picture.bsm"));
    // QFINDTESTDATA finds the fixture next to the test source; it is copied under a .bsm name so
    // the extension alone does not mark it as a session.
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/not_a_session/picture.png"), picture));
    const QString notes = w->env->scratch(QStringLiteral("notes.bsm"));
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/not_a_session/notes.txt"), notes));
    // The non-session files sit first and last so the message order can be checked against list
    // order.
    w->addFile(picture);
    w->addFile(anna);
    w->addFile(notes);

    w->next();

    QCOMPARE(w->env->messages.texts(),
             QStringList{"These files hold no brainstorm session and are left out of the analysis:\n" + picture
                         + u'\n' + notes});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    // Files left out for holding no session stay in the list.
    QCOMPARE(w->listedFiles(), (QStringList{picture, anna, notes}));
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"A"});
    QCOMPARE(test::subItemsOf(w->f->lists.lvAStrength), QStringList{"[Anna]: "});
}

void TestAnalyzeFiles::fileInAnotherFormIsMerged_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("UTF-16") << QStringLiteral("encodings/session-utf-16be.bsm");
    // A UTF-8 file with its mark, converted to UTF-16, and a mark added twice: the name is still read.
    QTest::newRow("UTF-16 after a second mark") << QStringLiteral("byte_order_mark/session-utf-16-two-marks.bsm");
    QTest::newRow("UTF-8 after two marks") << QStringLiteral("byte_order_mark/session-utf-8-two-marks.bsm");
}

void TestAnalyzeFiles::fileInAnotherFormIsMerged()
{
    QFETCH(QString, fixture);
    startAnalysis();
    const QString jose = w->env->scratch(QStringLiteral("jose.bsm"));
    // Each row copies its fixture under the same name, so only the file's encoding differs between
    // rows.
    QVERIFY(QFile::copy(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture), jose));
    w->addFile(jose);

    w->next();

    QVERIFY(w->env->messages.shown.empty());
    // Text after non-ASCII characters must come through intact, in the file's order.
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), (QStringList{"Loyal customers", QString::fromUtf8("Office in 東京")}));
    // Both strengths carry the same contributor, read with its accented letter intact.
    QCOMPARE(test::subItemsOf(w->f->lists.lvAStrength), (QStringList(2, QString::fromUtf8("[José Lind]: "))));
    QCOMPARE(test::textsOf(w->f->lists.lvAThreat), QStringList{"New rivals"});
}

void TestAnalyzeFiles::mergedAnalysisIsUnchanged()
{
    startAnalysis();
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A")}, {}, {}, {}}));
    w->next();
    // A fresh merge leaves the analysis unchanged, so AQuit asks nothing and closes the stage to
    // page "none".
    QVERIFY(!w->f->analyzeChanged);
    w->click("AQuit");
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("none"));
}

void TestAnalyzeFiles::mergingAgainOffersToSaveChanges()
{
    startAnalysis();
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A")}, {}, {}, {}}));
    w->next();
    // A change since the merge, then back to the file list.
    w->f->lists.lvAStrength.setText(1, QStringLiteral("edited"));
    w->f->analyzeChanged = true;
    w->back();

    // Cancel at the save prompt keeps the file list on screen and keeps the edit and its flag.
    w->env->messages.answer({MsgResult::Cancel});
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to save changes in analyze session?"});
    QCOMPARE(w->page(), QStringLiteral("files"));
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"edited"});
    QVERIFY(w->f->analyzeChanged);

    w->env->messages.clear();
    // No discards the edit: the merge runs again, restores "A" and clears the change flag.
    w->env->messages.answer({MsgResult::No});
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to save changes in analyze session?"});
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"A"});
    QVERIFY(!w->f->analyzeChanged);

    // Unchanged: merging again asks nothing.
    w->back();
    w->env->messages.clear();
    w->next();
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
}

void TestAnalyzeFiles::unreadableFileStopsTheMergeWithItsError()
{
    startAnalysis();
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A")}, {}, {}, {}}));
    // A folder with another attribute than 16 counts as a file, and cannot be read as one.
    const QString unreadable = w->env->scratch(QStringLiteral("locked.bsm"));
    QVERIFY(QDir().mkpath(unreadable));
    // The mode must be set for the folder to be refused when read; the test stops if chmod fails.
    QVERIFY(::chmod(QFile::encodeName(unreadable).constData(), 0555) == 0);
    w->addFile(unreadable);
    // Add accepts the folder, so both entries are listed when Next runs.
    QCOMPARE(w->listedFiles().size(), 2);

    w->next();
    // The read error text is shown as one critical message and stops the merge.
    QCOMPARE(w->env->messages.texts(), QStringList{"[75] Path/File access error"});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    // Anna's file, listed first, was already merged into lvAStrength, but the mapping copies are
    // never made, so lvStrengthOp stays empty.
    QCOMPARE(test::textsOf(w->f->lists.lvAStrength), QStringList{"A"});
    QCOMPARE(w->f->lists.lvStrengthOp.count(), 0);
    // After the error the page stays on the file list with Back hidden.
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(!w->backShown());
    ::chmod(QFile::encodeName(unreadable).constData(), 0755);
}

// Checks what clearAnalye resets and what it leaves alone.
void TestAnalyzeFiles::clearAnalyeKeepsFileListAndEntryBoxes()
{
    startAnalysis();
    const QString anna = w->brainstorm(QStringLiteral("anna.bsm"),
                                       {QStringLiteral("Anna"), QStringLiteral("GBS"), {QStringLiteral("A")},
                                        {QStringLiteral("B")}, {QStringLiteral("C")}, {QStringLiteral("D")}});
    w->addFile(anna);
    w->next();
    // Sets up state for clearAnalye to meet: typed text, the change flag, one history entry and an
    // analyze file filter.
    w->f->control<QLineEdit>(QStringLiteral("txtAStrength"))->setText(QStringLiteral("typed"));
    w->f->analyzeChanged = true;
    w->f->history.pushHistory(true, QStringLiteral("DEL_A_S"), 1, QStringLiteral("S1"), QStringLiteral("A"), true);
    w->f->cd.Filter = QStringLiteral("All Analyze Files (*.aze)|*.aze");

    // Called directly on the window's object rather than through a button.
    clearAnalye(*w->f);
    for (StatementList *list : {&w->f->lists.lvAStrength, &w->f->lists.lvAWeakness, &w->f->lists.lvAOpportunity,
                                &w->f->lists.lvAThreat, &w->f->lists.lvOpportunity, &w->f->lists.lvStrengthOp,
                                &w->f->lists.lvWeaknessOp, &w->f->lists.lvThreat, &w->f->lists.lvStrengthTh,
                                &w->f->lists.lvWeaknessTh})
        QCOMPARE(list->count(), 0);
    QVERIFY(!w->f->analyzeChanged);
    QVERIFY(w->historyEmpty());
    // Key counters restart, so the next strength and threat keys are S1 and T1 again.
    QCOMPARE(w->f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("S1"));
    QCOMPARE(w->f->keys.getNextKey(QStringLiteral("T")), QStringLiteral("T1"));
    // The dialog filter goes back to brainstorm files.
    QCOMPARE(w->f->cd.Filter, QStringLiteral("All Brainstorming Files (*.bsm)|*.bsm"));
    QCOMPARE(w->f->button(QStringLiteral("ANext"))->caption(), QStringLiteral("Next>>"));
    // What it leaves.
    QCOMPARE(w->listedFiles(), QStringList{anna});
    // The entry box keeps its typed text, and the page and Back button stay as they were.
    QCOMPARE(w->f->control<QLineEdit>(QStringLiteral("txtAStrength"))->text(), QStringLiteral("typed"));
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    QVERIFY(w->backShown());
}

// QTEST_MAIN supplies main to run the slots; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestAnalyzeFiles)
#include "test_analyze_files.moc"
