/*
 * Qt Test suite that drives the analyze stage of the window through test::AnalyzeWindow. It covers
 * merging brainstorm files, stepping through the four consolidation pages and the two mapping
 * pages, saving and reopening .aze files, and building the HTML and word-processor reports from
 * them. Each test gets a new window from init and loses it in cleanup. The environment stubs
 * (messages, fileDialog, players) are primed with answers before the click that raises the prompt,
 * and they record what was shown or played so the test can compare it afterwards. The helpers in
 * the anonymous namespace write analysis files line by line, cut one block out of a saved file,
 * and flatten both reports into the same "rank text" and "  + text" rows, so a single expected
 * list can check both reports.
 */
#include "files/analyze_file.h"
#include "lists/statement_list_view.h"
#include "reports/html_report.h"
#include "reports/word_report.h"
#include "support/list_contents.h"
#include "test_analyze_support.h"

#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace quennel;

namespace {

// Field separator between key, contributor and text on each item line of an analysis file. It is
// also passed to the report writers so they split the lines the same way the tests build them.
const QString sep = QStringLiteral("<!-Vorx-!>");

// An item line without a contributor.
QString item(const char *key, const char *text)
{
    // The two separators with nothing between them leave the contributor field empty. For example,
    // item("O1", "New region") gives "O1", sep, sep, "New region", the form the saved file holds
    // for a statement typed in rather than merged.
    return QString::fromLatin1(key) + sep + sep + QString::fromLatin1(text);
}

// An analyze file's lines, ended as the program ends them.
QByteArray analysisFile(const QStringList &lines)
{
    // The lines are joined with CRLF and one more CRLF is added, so the last line is terminated
    // like the others; the result is UTF-8 bytes.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The item lines of one block of a saved analysis.
QStringList savedBlock(const QString &path, const QString &tag)
{
    // Reads the whole file as UTF-8. The search below includes the closing '>', so the tag
    // "OPPORTUNITY" does not match "<OPPORTUNITYMAPPING>".
    const QString file = QString::fromUtf8(test::readFile(path));
    // section(open, 1) keeps everything after the first opening tag, and section(close, 0, 0)
    // keeps what comes before the first closing tag. Splitting on CRLF while skipping empty parts
    // drops the empty pieces left by the line ends around the tags. A missing tag yields an empty
    // list.
    return file.section(u'<' + tag + u'>', 1)
        .section(QStringLiteral("</") + tag + u'>', 0, 0)
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A correlation report row by row: "priority text" for each opportunity or threat, then "  + text" or
// "  - text" for each strength or weakness mapped onto it.
QStringList htmlCorrelation(const QString &analysis)
{
    // If the system folder can't be made or the report isn't written, a single "no report" row is
    // returned. The caller's QCOMPARE then fails on that row rather than on a report left by an
    // earlier run.
    if (!QDir().mkpath(modMain::systemFolder()) || !writeHtmlReport(analysis, sep))
        return {QStringLiteral("no report")};
    // A parent row opens with the text in bold after a space. A mapped row holds a one-character
    // mark cell ('+' or '-') and a text cell. The priority number arrives on a later line that
    // starts by closing the text cell.
    static const QRegularExpression parentRow(QStringLiteral("^<tr><td><strong> (.*)</strong>$"));
    static const QRegularExpression mappedRow(
        QStringLiteral("^<tr><td width='10%' align='center'>(.)</td><td>(.*)</td></tr>$"));
    static const QRegularExpression priority(QStringLiteral("^</td><td align='center'>(\\d+)</td>"));
    QStringList rows;
    // Index of the last parent row seen; -1 until one appears, so a priority line before any
    // parent row is ignored.
    qsizetype parent = -1;
    // The report is read as Latin-1 and split on CRLF; lines that match none of the three patterns
    // are skipped.
    for (const QString &line : QString::fromLatin1(test::readFile(htmlReportPath())).split(QStringLiteral("\r\n"))) {
        if (const QRegularExpressionMatch m = parentRow.match(line); m.hasMatch()) {
            parent = rows.size();
            rows.append(m.captured(1));
        } else if (const QRegularExpressionMatch m = mappedRow.match(line); m.hasMatch()) {
            rows.append(QStringLiteral("  ") + m.captured(1) + u' ' + m.captured(2));
        } else if (const QRegularExpressionMatch m = priority.match(line); m.hasMatch() && parent >= 0) {
            // The number is put in front of the most recent parent row. For example, "New region"
            // followed by a priority cell of 1 becomes "1 New region", and the mapped rows already
            // appended under it keep their place.
            rows[parent].prepend(m.captured(1) + u' ');
        }
    }
    return rows;
}

// A table of the word-processor report in the same form; list tables give their numbered rows.
QStringList wordTableRows(const doc::Table &table)
{
    QStringList rows;
    // Rows and cells are 1-based here, and row 1 is skipped because it holds no statement. A
    // nested table in a row's first cell holds the rows mapped onto the parent row above it: the
    // mark comes from its first cell and the text from its second, indented by two spaces.
    for (int row = 2; row <= int(table.rows.size()); ++row) {
        if (const doc::Table *nested = table.cell(row, 1).nestedTable()) {
            for (int mapped = 1; mapped <= int(nested->rows.size()); ++mapped)
                rows.append(QStringLiteral("  ") + nested->cell(mapped, 1).text() + u' '
                            + nested->cell(mapped, 2).text());
            continue;
        }
        // The second cell comes first, so a parent row whose cells read "New region" and "1" gives
        // "1 New region", matching the rows htmlCorrelation builds.
        rows.append(table.cell(row, 2).text() + u' ' + table.cell(row, 1).text());
    }
    return rows;
}

} // namespace

// Qt Test runs these private slots in declaration order, with init before and cleanup after each
// one. A slot ending in _data supplies the rows for the test slot of the same name, which then
// runs once per row.
class TestAnalyzeStage : public QObject {
    Q_OBJECT

private slots:
    // Builds the window afresh, so prompts queued, lists filled and flags set by one test never
    // reach the next.
    void init();
    void cleanup();

    void wholeAnalysisIsSavedAsConsolidated();

    void pendingBlanksAreOfferedThenKept();
    void declinedAnswerIsDropped();
    void entryBoxTextSurvivesANewSession();
    void undoAndRedoAreOfferedOnConsolidationPagesOnly();
    void everyPageChangeEmptiesTheHistory();
    void eachArrivalPlaysThePageMovie();
    void soundOffSilencesUntilTheNextPageChange();
    void missingMovieStaysSilent();
    void pagesPlayARecordingOfTheMovieNameFirst();
    void backFromTheFirstPageShowsTheFileList();
    void cancelledFinalSaveKeepsTheLastPage();
    void rankingReachesTheSavedAnalysisAndBothReports();
    void openedAnalysisFollowsItsRankingEverywhere();
    void addedParentRowStandsWhereReopeningPutsIt();
    // Runs the key test once for opportunities and once for threats, with the page to add on, the
    // key letter, and the two statements to add.
    void addsNeverReuseAKeyOfTheMapping_data();
    void addsNeverReuseAKeyOfTheMapping();
    void mappingPagesShowNextOnTheNextButton_data();
    void mappingPagesShowNextOnTheNextButton();
    void failureEndsTheStepInTheStandardMessage_data();
    void failureEndsTheStepInTheStandardMessage();

    void newSessionStartsEmptyAfterThePrompts();
    void cancelledPromptKeepsTheStage();
    void quitAsksOnlyAboutTheAnalysis();

private:
    // An analysis of two contributors, merged and on its first page.
    void mergeTeam();
    // Looks up a line edit by object name on the window's form; these boxes hold the text an Add
    // button or a pending-answer prompt takes.
    QLineEdit *box(const char *name) const { return w->f->control<QLineEdit>(QString::fromLatin1(name)); }
    // Clicks Next until the page box is shown.
    void nextTo(const QString &page);
    // Clicks a row of a shown list.
    void clickRow(const StatementList &list, int row);
    // Drags a row of a shown list onto another of its rows, as the mouse and the window system do it.
    void dragRow(const StatementList &list, int row, int onto);
    // Owned here, created in init and destroyed in cleanup; every test and helper reaches the
    // form, lists and environment stubs through it.
    std::unique_ptr<test::AnalyzeWindow> w;
};

// A new window per test also resets its environment stubs, whose queued answers and recorded calls
// the tests compare.
void TestAnalyzeStage::init() { w = std::make_unique<test::AnalyzeWindow>(); }

void TestAnalyzeStage::cleanup() { w.reset(); }

void TestAnalyzeStage::mergeTeam()
{
    // Opens the stage on the file list. Both brainstorm files name the module "GBS", which the
    // saved analysis later carries.
    w->click("Analyze");
    w->addFile(w->brainstorm(QStringLiteral("anna.bsm"),
                             {QStringLiteral("Anna"), QStringLiteral("GBS"),
                              {QStringLiteral("Loyal customers"), QStringLiteral("Strong brand")},
                              {QStringLiteral("Slow delivery")}, {QStringLiteral("New region")},
                              {QStringLiteral("Price war")}}));
    // Together the two files give 3 strengths (two from Anna, one from Ben), 2 weaknesses, 2
    // opportunities and 3 threats. Later tests rely on these counts, for instance
    // lvAStrength.count() being 3 and threat row 2 being "New rival".
    w->addFile(w->brainstorm(QStringLiteral("ben.bsm"),
                             {QStringLiteral("Ben"), QStringLiteral("GBS"), {QStringLiteral("Cash reserves")},
                              {QStringLiteral("Old machines")}, {QStringLiteral("Online shop")},
                              {QStringLiteral("New rival"), QStringLiteral("Rising costs")}}));
    // Next from the file list merges the listed files and shows the first consolidation page.
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
}

void TestAnalyzeStage::nextTo(const QString &page)
{
    // Clicks nothing when already on the page, and stops after six clicks, enough to cross all
    // pages after the first. An unreached page then fails the QCOMPARE instead of looping.
    for (int click = 0; click < 6 && w->page() != page; ++click)
        w->next();
    QCOMPARE(w->page(), page);
}

void TestAnalyzeStage::clickRow(const StatementList &list, int row)
{
    StatementListView *view = w->f->listView(list.name());
    // The row is 1-based while the model index is 0-based. The click lands in the centre of the
    // row's rectangle, and the check confirms the list reports the same 1-based row as selected.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(list.index(row - 1, 0)).center());
    QCOMPARE(list.selected(), row);
}

void TestAnalyzeStage::dragRow(const StatementList &list, int row, int onto)
{
    QWidget *viewport = w->f->listView(list.name())->viewport();
    // The view is looked up again on each call so the point follows the list's current layout.
    const auto pointOf = [&](int position) {
        return w->f->listView(list.name())->visualRect(list.index(position - 1, 0)).center();
    };
    // Pressing and releasing on the source row selects it first, so the drag data is built from
    // that row.
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(row));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOf(row));
    // The drag data is built by the view's own routine from the list. The unique_ptr keeps it
    // alive through all three events, since each event only borrows the pointer.
    const std::unique_ptr<QMimeData> data(StatementListView::dragData(list));
    const QPoint target = pointOf(onto);
    // Enter, move and drop are sent synchronously in the order a real drag delivers them, all as a
    // move with the left button held.
    QDragEnterEvent enter(target, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(target, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(target), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    // A drop the view did not accept would leave the list unchanged, so it fails here rather than
    // in the caller's comparison.
    QVERIFY(drop.isAccepted());
}

void TestAnalyzeStage::wholeAnalysisIsSavedAsConsolidated()
{
    mergeTeam();
    StatementLists &lists = w->f->lists;

    // Strengths: one typed in, one left in the box and added on Next.
    box("txtAStrength")->setText(QStringLiteral("Skilled staff"));
    w->click("ASAdd");
    box("txtAStrength")->setText(QStringLiteral("Good location"));
    // The Yes is queued before Next so the "add the answer?" prompt adds the text still in the
    // box. This makes "Good location" the fifth strength, with an empty contributor.
    w->env->messages.answer({MsgResult::Yes});
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraAWeakness"));
    QCOMPARE(test::textsOf(lists.lvAStrength),
             (QStringList{"Loyal customers", "Strong brand", "Cash reserves", "Skilled staff", "Good location"}));
    // Merged statements carry their contributor as "[Name]: "; statements typed in carry an empty
    // sub-item.
    QCOMPARE(test::subItemsOf(lists.lvAStrength), (QStringList{"[Anna]: ", "[Anna]: ", "[Ben]: ", "", ""}));

    // Weaknesses: the pending text declined.
    box("txtAWeakness")->setText(QStringLiteral("not this"));
    // Answering No drops the pending text, leaving the two merged weaknesses.
    w->env->messages.answer({MsgResult::No});
    w->next();
    QCOMPARE(test::textsOf(lists.lvAWeakness), (QStringList{"Slow delivery", "Old machines"}));

    // Opportunities: one more by Enter.
    box("txtAOpportunity")->setText(QStringLiteral("Partnerships"));
    // Return in the box adds the text the same way the Add button does, giving a third opportunity
    // before Next.
    QTest::keyClick(box("txtAOpportunity"), Qt::Key_Return);
    w->next();

    // Threats: one removed.
    QCOMPARE(w->page(), QStringLiteral("fraAThreats"));
    // Selects the 1-based row 2, "New rival" (T2). The remaining keys are not renumbered: the
    // mapping page later shows T1 and T3.
    lists.lvAThreat.setSelected(2);
    w->click("ATRemove");
    QCOMPARE(test::textsOf(lists.lvAThreat), (QStringList{"Price war", "Rising costs"}));
    w->next();

    // The mapping pages follow every change made on the consolidation pages.
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeOpportunity"));
    QCOMPARE(test::textsOf(lists.lvStrengthOp), test::textsOf(lists.lvAStrength));
    // The mapping page lists the strengths in the same order with keys S1 to S5, so the added
    // statements continue after the merged ones.
    QCOMPARE(test::keysOf(lists.lvStrengthTh), (QStringList{"S1", "S2", "S3", "S4", "S5"}));
    QCOMPARE(test::textsOf(lists.lvWeaknessTh), test::textsOf(lists.lvAWeakness));
    QCOMPARE(test::keysOf(lists.lvOpportunity), (QStringList{"O1", "O2", "O3"}));
    QCOMPARE(test::keysOf(lists.lvThreat), (QStringList{"T1", "T3"}));
    // A strength mapped onto the first opportunity, as a drop leaves it.
    const int mapped =
        lists.lvOpportunity.add(2, QStringLiteral("O1-S3"), QStringLiteral("Cash reserves"), StrengthIcon);
    lists.lvOpportunity.setSubItem(mapped, QStringLiteral("[Ben]: "));
    setListItemIndent(lists.lvOpportunity, mapped, 2);
    lists.lvOpportunity.setTextColor(mapped, QColor(0, 120, 60));
    // Changes made straight on the list bypass the handlers that set the flag, so it is set by
    // hand to make the save path treat the analysis as changed.
    w->f->analyzeChanged = true;
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeThreat"));

    // The last Next saves: cancelled first, then to a file.
    w->env->fileDialog.cancel();
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeThreat"));
    const QString path = w->env->scratch(QStringLiteral("team.aze"));
    w->env->fileDialog.choose(path);
    // Clears earlier prompts so the check below sees only the completion message of this save.
    w->env->messages.clear();
    w->next();
    QCOMPARE(w->env->fileDialog.requests.back().save, true);
    // The filter is passed as a description and a pattern separated by '|'.
    QCOMPARE(w->env->fileDialog.requests.back().request.filter, QStringLiteral("All Analyze Files (*.aze)|*.aze"));
    QCOMPARE(w->env->messages.texts(), QStringList{"Your analyze session completed."});
    // A finished save leaves no page shown, hides Undo and Redo, clears the changed flag and
    // empties the history.
    QCOMPARE(w->page(), QStringLiteral("none"));
    QVERIFY(w->undoRedoHidden());
    QVERIFY(!w->f->analyzeChanged);
    QVERIFY(w->historyEmpty());
    // The saved path is remembered under "LastSavedPathAZE".
    QCOMPARE(w->env->settings->getSetting(QStringLiteral("LastSavedPathAZE")), path);

    // Read back into fresh lists: everything as it stood in the window.
    StatementLists readBack;
    KeyCounters keys;
    SessionControls controls;
    // Loads into new containers so the comparisons below prove that the file alone holds what the
    // window showed. Each of the ten lists is compared by key, text and sub-item.
    loadAnalyzeData(path, false, readBack, keys, controls);
    QCOMPARE(controls.moduleCode, QStringLiteral("GBS"));
    for (const char *name : {"lvAStrength", "lvAWeakness", "lvAOpportunity", "lvAThreat", "lvStrengthOp",
                             "lvStrengthTh", "lvWeaknessOp", "lvWeaknessTh", "lvOpportunity", "lvThreat"}) {
        const StatementList &saved = *readBack.byName(QString::fromLatin1(name));
        const StatementList &shown = *lists.byName(QString::fromLatin1(name));
        QVERIFY2(test::keysOf(saved) == test::keysOf(shown), name);
        QVERIFY2(test::textsOf(saved) == test::textsOf(shown), name);
        QVERIFY2(test::subItemsOf(saved) == test::subItemsOf(shown), name);
    }
    // Indent survives the save: the mapped row inserted under O1 reads back with indent 2.
    QCOMPARE(readBack.lvOpportunity.indent(2), 2);
    // The threat counter reads back as 3, the highest threat key the file holds, even though T2
    // was removed.
    QCOMPARE(keys.threatKeyCounter, 3);
    const QByteArray file = test::readFile(path);
    // Raw byte checks: a merged line keeps its contributor field, while a typed statement has an
    // empty one between the two separators.
    QVERIFY(file.contains("S1<!-Vorx-!>[Anna]: <!-Vorx-!>Loyal customers\r\n"));
    QVERIFY(file.contains("S4<!-Vorx-!><!-Vorx-!>Skilled staff\r\n"));
}

void TestAnalyzeStage::rankingReachesTheSavedAnalysisAndBothReports()
{
    const QString opened = w->env->scratch(QStringLiteral("opened.aze"));
    // O1 has S1 mapped under it and O3 has S2 and W1; the threat mapping has a single parent row.
    test::writeFile(opened, analysisFile({
        "<MODULE>", "GBS", "</MODULE>",
        "<STRENGTH>", item("S1", "Strong brand"), item("S2", "Loyal staff"), "</STRENGTH>",
        "<WEAKNESS>", item("W1", "Old plant"), "</WEAKNESS>",
        "<OPPORTUNITY>", item("O1", "New region"), item("O2", "Online shop"), item("O3", "Partnerships"),
        "</OPPORTUNITY>",
        "<THREATS>", item("T1", "Price war"), "</THREATS>",
        "<OPPORTUNITYMAPPING>", item("O1", "New region"), item("O1-S1", "Strong brand"), item("O2", "Online shop"),
        item("O3", "Partnerships"), item("O3-S2", "Loyal staff"), item("O3-W1", "Old plant"), "</OPPORTUNITYMAPPING>",
        "<THREATMAPPING>", item("T1", "Price war"), "</THREATMAPPING>",
    }));
    w->click("Analyze");
    w->env->fileDialog.choose(opened);
    w->click("OAFile");
    // Opening a file does not mark the analysis as changed; the ranking below is the only change.
    QVERIFY(!w->f->analyzeChanged);
    nextTo(QStringLiteral("fraAOpportunity"));

    // The user ranks Partnerships second, just below New region.
    dragRow(w->f->lists.lvAOpportunity, 3, 1);
    QCOMPARE(test::textsOf(w->f->lists.lvAOpportunity), (QStringList{"New region", "Partnerships", "Online shop"}));

    // Quit asks to save the ranking.
    const QString saved = w->env->scratch(QStringLiteral("ranked.aze"));
    // Quit raises the save prompt; Yes then takes the path queued on the file dialog.
    w->env->messages.answer({MsgResult::Yes});
    w->env->fileDialog.choose(saved);
    w->click("AQuit");
    QCOMPARE(w->env->messages.texts(),
             (QStringList{"Do you want to save changes in analyze session?", "Your analyze session completed."}));
    QCOMPARE(w->page(), QStringLiteral("none"));

    // The opportunities and the opportunity mapping stand in the ranked order, each mapping where it was.
    QCOMPARE(savedBlock(saved, QStringLiteral("OPPORTUNITY")),
             (QStringList{item("O1", "New region"), item("O3", "Partnerships"), item("O2", "Online shop")}));
    // Each parent row moves together with the rows mapped under it: O3 and its two rows now stand
    // before O2, as the ranking puts them.
    QCOMPARE(savedBlock(saved, QStringLiteral("OPPORTUNITYMAPPING")),
             (QStringList{item("O1", "New region"), item("O1-S1", "Strong brand"), item("O3", "Partnerships"),
                          item("O3-S2", "Loyal staff"), item("O3-W1", "Old plant"), item("O2", "Online shop")}));
    QCOMPARE(savedBlock(saved, QStringLiteral("THREATMAPPING")), QStringList{item("T1", "Price war")});

    // Both reports number them by that rank.
    const QStringList ranked{"1 New region", "  + Strong brand", "2 Partnerships", "  + Loyal staff", "  - Old plant",
                             "3 Online shop"};
    QCOMPARE(htmlCorrelation(saved), ranked + QStringList{"4 Price war"});

    const QString rtfFile = w->env->scratch(QStringLiteral("ranked.rtf"));
    // Writes the RTF file, then builds the same document in memory from the saved analysis so its
    // tables can be inspected row by row.
    QVERIFY(saveWordReport(saved, rtfFile, sep));
    const doc::Document report = buildWordReport(readReportLists(saved, sep));
    QCOMPARE(wordTableRows(*report.tables().front()), ranked);
    // The saved document holds them in that order.
    const QByteArray rtf = test::readFile(rtfFile);
    // The text order in the RTF bytes must match the ranked order as well.
    QVERIFY(rtf.indexOf("New region") < rtf.indexOf("Partnerships"));
    QVERIFY(rtf.indexOf("Partnerships") < rtf.indexOf("Online shop"));
}

void TestAnalyzeStage::openedAnalysisFollowsItsRankingEverywhere()
{
    // Ranked on pages 3 and 4, while the mapping blocks keep an older order, as analyses saved by earlier
    // versions and files made by hand hold them: Exports has no row to map onto, "Old idea" no statement.
    const QString earlier = w->env->scratch(QStringLiteral("earlier.aze"));
    // The statements rank O3, O1, O4, O2 and T2, T1, while the mapping blocks hold O1, O2, O9, O3
    // and T1, T2. O4 has no parent row in the mapping, and O9 has no statement.
    test::writeFile(earlier, analysisFile({
        "<MODULE>", "GBS", "</MODULE>",
        "<STRENGTH>", "S1" + sep + "[Anna]: " + sep + "Strong brand", item("S2", "Loyal staff"), "</STRENGTH>",
        "<WEAKNESS>", item("W1", "Old plant"), "</WEAKNESS>",
        "<OPPORTUNITY>", item("O3", "Partnerships"), item("O1", "New region"), item("O4", "Exports"),
        item("O2", "Online shop"), "</OPPORTUNITY>",
        "<THREATS>", item("T2", "Rising costs"), item("T1", "Price war"), "</THREATS>",
        "<OPPORTUNITYMAPPING>", item("O1", "New region"), "O1-S1" + sep + "[Anna]: " + sep + "Strong brand",
        item("O2", "Online shop"), item("O9", "Old idea"), item("O9-W1", "Old plant"), item("O3", "Partnerships"),
        item("O3-S2", "Loyal staff"), item("O3-W1", "Old plant"), "</OPPORTUNITYMAPPING>",
        "<THREATMAPPING>", item("T1", "Price war"), item("T1-W1", "Old plant"), item("T2", "Rising costs"),
        "</THREATMAPPING>",
    }));
    w->click("Analyze");
    w->env->fileDialog.choose(earlier);
    w->click("OAFile");
    // A file whose blocks disagree opens without any message and without marking the analysis as
    // changed.
    QVERIFY(w->env->messages.shown.empty());
    QVERIFY(!w->f->analyzeChanged);
    const StatementLists &lists = w->f->lists;

    // Pages 3 and 4 show the ranking as the file holds it.
    nextTo(QStringLiteral("fraAOpportunity"));
    QCOMPARE(test::textsOf(lists.lvAOpportunity),
             (QStringList{"Partnerships", "New region", "Exports", "Online shop"}));
    nextTo(QStringLiteral("fraAThreats"));
    QCOMPARE(test::textsOf(lists.lvAThreat), (QStringList{"Rising costs", "Price war"}));

    // Pages 5 and 6 follow it, each parent row with the rows mapped under it; nothing is lost.
    const QString green = QColor(0, 120, 60).name();
    const QString red = QColor(200, 0, 0).name();
    nextTo(QStringLiteral("fraAnalyzeOpportunity"));
    // The parents follow the ranking O3, O1, O2, each with its mapped rows at indent 2: strengths
    // green, weaknesses red. O9, which no statement ranks, comes last with its row, and Exports
    // gets no row on this page.
    QCOMPARE(test::rowsOf(lists.lvOpportunity),
             (QStringList{"O3|Partnerships||3||0", "O3-S2|Loyal staff||1|" + green + "|2",
                          "O3-W1|Old plant||2|" + red + "|2", "O1|New region||3||0",
                          "O1-S1|Strong brand|[Anna]: |1|" + green + "|2", "O2|Online shop||3||0",
                          "O9|Old idea||3||0", "O9-W1|Old plant||2|" + red + "|2"}));
    nextTo(QStringLiteral("fraAnalyzeThreat"));
    // T2 now leads, and T1 keeps its mapped weakness under it.
    QCOMPARE(test::rowsOf(lists.lvThreat), (QStringList{"T2|Rising costs||4||0", "T1|Price war||4||0",
                                                        "T1-W1|Old plant||2|" + red + "|2"}));

    // Reports of the file as it stands follow the ranking as well.
    const QStringList opportunities{"1 Partnerships", "  + Loyal staff", "  - Old plant", "2 New region",
                                    "  + Strong brand", "3 Online shop", "4 Old idea", "  - Old plant"};
    const QStringList threats{"Rising costs", "Price war", "  - Old plant"};
    // Puts rank numbers in front of the two threat parent rows only; the mapped row keeps its "  -
    // " form.
    const auto numbered = [&](int first) {
        QStringList rows = threats;
        rows[0].prepend(QString::number(first) + u' ');
        rows[1].prepend(QString::number(first + 1) + u' ');
        return rows;
    };
    // The HTML report starts the threats at 5 because four opportunity parents come first
    // (Partnerships, New region, Online shop, Old idea).
    const QStringList html = opportunities + numbered(5);
    QCOMPARE(htmlCorrelation(earlier), html);
    // In the word report the threats get their own table, numbered from 1.
    const auto verifyWordReport = [&](const QString &analysis) {
        const doc::Document report = buildWordReport(readReportLists(analysis, sep));
        const std::vector<const doc::Table *> tables = report.tables();
        // Of the six tables, the first four are checked: opportunity correlation, threat
        // correlation, opportunity list (which includes Exports) and threat list.
        QCOMPARE(tables.size(), size_t(6));
        QCOMPARE(wordTableRows(*tables[0]), opportunities);
        QCOMPARE(wordTableRows(*tables[1]), numbered(1));
        QCOMPARE(wordTableRows(*tables[2]),
                 (QStringList{"1 Partnerships", "2 New region", "3 Exports", "4 Online shop"}));
        QCOMPARE(wordTableRows(*tables[3]), (QStringList{"1 Rising costs", "2 Price war"}));
    };
    verifyWordReport(earlier);

    // The last Next saves the mapping blocks in that order; the reports of the saved file are the same.
    const QString saved = w->env->scratch(QStringLiteral("saved.aze"));
    w->env->fileDialog.choose(saved);
    // Already on the last mapping page, so this Next saves to the path queued on the dialog.
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Your analyze session completed."});
    QCOMPARE(savedBlock(saved, QStringLiteral("OPPORTUNITY")),
             (QStringList{item("O3", "Partnerships"), item("O1", "New region"), item("O4", "Exports"),
                          item("O2", "Online shop")}));
    // The saved mapping block is written in the order the mapping page shows it. The O9 group
    // stays at the end with its text and mapped row, and no row is added for O4.
    QCOMPARE(savedBlock(saved, QStringLiteral("OPPORTUNITYMAPPING")),
             (QStringList{item("O3", "Partnerships"), item("O3-S2", "Loyal staff"), item("O3-W1", "Old plant"),
                          item("O1", "New region"), "O1-S1" + sep + "[Anna]: " + sep + "Strong brand",
                          item("O2", "Online shop"), item("O9", "Old idea"), item("O9-W1", "Old plant")}));
    QCOMPARE(savedBlock(saved, QStringLiteral("THREATS")),
             (QStringList{item("T2", "Rising costs"), item("T1", "Price war")}));
    QCOMPARE(savedBlock(saved, QStringLiteral("THREATMAPPING")),
             (QStringList{item("T2", "Rising costs"), item("T1", "Price war"), item("T1-W1", "Old plant")}));
    // The reports of the saved file match those of the file it was opened from.
    QCOMPARE(htmlCorrelation(saved), html);
    verifyWordReport(saved);
}

void TestAnalyzeStage::addedParentRowStandsWhereReopeningPutsIt()
{
    // The mapping blocks hold parent rows that no statement ranks ("Old idea", "Old rival").
    const QString earlier = w->env->scratch(QStringLiteral("earlier.aze"));
    test::writeFile(earlier, analysisFile({
        "<MODULE>", "GBS", "</MODULE>",
        "<STRENGTH>", item("S1", "Strong brand"), "</STRENGTH>",
        "<WEAKNESS>", item("W1", "Old plant"), "</WEAKNESS>",
        "<OPPORTUNITY>", item("O1", "New region"), "</OPPORTUNITY>",
        "<THREATS>", item("T1", "Price war"), "</THREATS>",
        "<OPPORTUNITYMAPPING>", item("O1", "New region"), item("O9", "Old idea"), item("O9-W1", "Old plant"),
        "</OPPORTUNITYMAPPING>",
        "<THREATMAPPING>", item("T9", "Old rival"), item("T1", "Price war"), item("T1-S1", "Strong brand"),
        "</THREATMAPPING>",
    }));
    w->click("Analyze");
    w->env->fileDialog.choose(earlier);
    w->click("OAFile");
    QVERIFY(w->env->messages.shown.empty());

    nextTo(QStringLiteral("fraAOpportunity"));
    // keyClicks types the text as the user would before Add is clicked.
    QTest::keyClicks(box("txtAOpportunity"), QStringLiteral("Exports"));
    w->click("AOAdd");
    nextTo(QStringLiteral("fraAThreats"));
    QTest::keyClicks(box("txtAThreat"), QStringLiteral("New rival"));
    w->click("ATAdd");

    const StatementLists &lists = w->f->lists;
    nextTo(QStringLiteral("fraAnalyzeOpportunity"));
    const QStringList opportunityRows = test::keysOf(lists.lvOpportunity);
    // The added statements are numbered above every key of the file, those of the old rows included.
    QCOMPARE(opportunityRows, (QStringList{"O1", "O10", "O9", "O9-W1"}));
    nextTo(QStringLiteral("fraAnalyzeThreat"));
    const QStringList threatRows = test::keysOf(lists.lvThreat);
    // T10 follows T1 and its mapped row, and the unranked T9 moves after the ranked rows even
    // though the file had it first.
    QCOMPARE(threatRows, (QStringList{"T1", "T1-S1", "T10", "T9"}));

    const QString saved = w->env->scratch(QStringLiteral("saved.aze"));
    w->env->fileDialog.choose(saved);
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Your analyze session completed."});

    w->click("Analyze");
    w->env->fileDialog.choose(saved);
    w->click("OAFile");
    nextTo(QStringLiteral("fraAnalyzeOpportunity"));
    // Reopening the saved file gives the same key order, so the save wrote the rows as the mapping
    // pages showed them.
    QCOMPARE(test::keysOf(lists.lvOpportunity), opportunityRows);
    nextTo(QStringLiteral("fraAnalyzeThreat"));
    QCOMPARE(test::keysOf(lists.lvThreat), threatRows);
}

void TestAnalyzeStage::addsNeverReuseAKeyOfTheMapping_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("opportunities") << "fraAOpportunity" << "O" << QStringList{"Exports", "Partnerships"};
    QTest::newRow("threats") << "fraAThreats" << "T" << QStringList{"New rival", "Price cuts"};
}

void TestAnalyzeStage::addsNeverReuseAKeyOfTheMapping()
{
    QFETCH(QString, page);
    QFETCH(QString, letter);
    QFETCH(QStringList, added);
    const bool opportunities = letter == u"O";
    const QString statementTag = opportunities ? QStringLiteral("OPPORTUNITY") : QStringLiteral("THREATS");
    const QString mappingTag = opportunities ? QStringLiteral("OPPORTUNITYMAPPING") : QStringLiteral("THREATMAPPING");
    const char *boxName = opportunities ? "txtAOpportunity" : "txtAThreat";
    const char *addButton = opportunities ? "AOAdd" : "ATAdd";
    const char *removeButton = opportunities ? "AORemove" : "ATRemove";

    // The mapping blocks keep parent rows whose statements are gone, one with a row mapped under it:
    // keys 4 and 9 of each list are held by no statement.
    const QString opened = w->env->scratch(QStringLiteral("kept.aze"));
    // Keys 4 and 9 of each list appear only in the mapping block; 4 carries one mapped row, which
    // is the case that must not lose its text on save.
    test::writeFile(opened, analysisFile({
        "<MODULE>", "GBS", "</MODULE>",
        "<STRENGTH>", item("S1", "banana"), "</STRENGTH>",
        "<WEAKNESS>", item("W1", "Old plant"), "</WEAKNESS>",
        "<OPPORTUNITY>", item("O1", "New region"), item("O2", "Online shop"), "</OPPORTUNITY>",
        "<THREATS>", item("T1", "Price war"), item("T2", "Rising costs"), "</THREATS>",
        "<OPPORTUNITYMAPPING>", item("O1", "New region"), item("O2", "Online shop"), item("O4", "zulu"),
        item("O4-S1", "banana"), item("O9", "Old idea"), "</OPPORTUNITYMAPPING>",
        "<THREATMAPPING>", item("T1", "Price war"), item("T2", "Rising costs"), item("T4", "yankee"),
        item("T4-W1", "Old plant"), item("T9", "Old rival"), "</THREATMAPPING>",
    }));
    w->click("Analyze");
    w->env->fileDialog.choose(opened);
    w->click("OAFile");
    QVERIFY(w->env->messages.shown.empty());
    const StatementList &list = opportunities ? w->f->lists.lvAOpportunity : w->f->lists.lvAThreat;
    const StatementList &mapping = opportunities ? w->f->lists.lvOpportunity : w->f->lists.lvThreat;
    // Builds a key from the list's letter, e.g. key(10) gives "O10" for the opportunity row.
    const auto key = [&letter](int number) { return letter + QString::number(number); };
    const QString stray = opportunities ? QStringLiteral("zulu") : QStringLiteral("yankee");
    // Key of the row mapped under the stray parent: a strength for opportunities, a weakness for
    // threats.
    const QString underStray = key(4) + (opportunities ? QStringLiteral("-S1") : QStringLiteral("-W1"));
    // Clicks the named push button with the mouse directly, for the Undo and Redo buttons of the
    // form.
    const auto press = [this](const char *command) {
        QTest::mouseClick(w->f->control<QPushButton>(QString::fromLatin1(command)), Qt::LeftButton);
    };

    nextTo(page);
    for (const QString &text : added) {
        QTest::keyClicks(box(boxName), text);
        w->click(addButton);
    }
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(box(boxName)->text(), QString());
    // The two added statements get keys 10 and 11. Key 9 is the highest the mapping holds, so 4
    // and 9 are never reused.
    const QStringList statementKeys{key(1), key(2), key(10), key(11)};
    QCOMPARE(test::keysOf(list), statementKeys);
    QCOMPARE(test::textsOf(list).mid(2), added);
    // The new parent rows sit after the ranked ones (1 and 2) and before the stray rows 4, 4's
    // mapped row, and 9.
    const QStringList mappingKeys{key(1), key(2), key(10), key(11), key(4), underStray, key(9)};
    QCOMPARE(test::keysOf(mapping), mappingKeys);
    // Row 5 (1-based) is the stray parent row, whose text came from the file.
    QCOMPARE(mapping.text(5), stray);

    // Undo takes back the last add, from both lists; Redo brings it back.
    press("cmdUndo");
    QCOMPARE(test::keysOf(list), statementKeys.mid(0, 3));
    QCOMPARE(test::keysOf(mapping), (QStringList{key(1), key(2), key(10), key(4), underStray, key(9)}));
    press("cmdRedo");
    QCOMPARE(test::keysOf(list), statementKeys);
    QCOMPARE(test::keysOf(mapping), mappingKeys);

    // Nothing is mapped onto the new statement, so it goes without a word; Undo brings it back.
    clickRow(list, 4);
    w->click(removeButton);
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(test::keysOf(list), statementKeys.mid(0, 3));
    // A key no longer present gives a false result from positionOfKey.
    QVERIFY(!mapping.positionOfKey(key(11)));
    press("cmdUndo");
    QCOMPARE(test::keysOf(list), statementKeys);
    QCOMPARE(test::keysOf(mapping), mappingKeys);

    // Saved, the new statements keep their own parent rows, and the old row its text and mapping.
    const QString saved = w->env->scratch(QStringLiteral("saved.aze"));
    // The save happens from the last mapping page, where Next writes the file.
    nextTo(QStringLiteral("fraAnalyzeThreat"));
    w->env->fileDialog.choose(saved);
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Your analyze session completed."});
    const auto line = [](const QString &rowKey, const QString &text) { return rowKey + sep + sep + text; };
    const QStringList newLines{line(key(10), added[0]), line(key(11), added[1])};
    // mid(2) skips the two statements the file already held; the new lines carry an empty
    // contributor.
    QCOMPARE(savedBlock(saved, statementTag).mid(2), newLines);
    const QString mappedText = opportunities ? QStringLiteral("banana") : QStringLiteral("Old plant");
    // Rows 3 to 6 of the mapping block: the two new parent rows, then the stray parent with its
    // mapped row, text and key unchanged.
    QCOMPARE(savedBlock(saved, mappingTag).mid(2, 4),
             newLines + QStringList({line(key(4), stray), line(underStray, mappedText)}));

    // The report shows each new statement as its own row, and the old row with what is mapped under it.
    const auto parentRow = [](const QString &text) {
        // Matches a rank number, a space and the exact text; the text is escaped so its characters
        // match literally.
        return QRegularExpression(QStringLiteral("^\\d+ ") + QRegularExpression::escape(text) + u'$');
    };
    const QStringList report = htmlCorrelation(saved);
    const qsizetype strayRow = report.indexOf(parentRow(stray));
    QVERIFY(strayRow >= 0);
    const QString mappedMark = opportunities ? QStringLiteral("  + ") : QStringLiteral("  - ");
    // The row right after the stray parent is its mapped row: "+" for the strength under an
    // opportunity, "-" for the weakness under a threat.
    QCOMPARE(report.value(strayRow + 1), mappedMark + mappedText);
    for (const QString &text : added)
        QVERIFY(report.indexOf(parentRow(text)) >= 0);

    // Opened again, the next add goes on from there.
    w->click("Analyze");
    w->env->fileDialog.choose(saved);
    w->click("OAFile");
    nextTo(page);
    QCOMPARE(test::keysOf(list), statementKeys);
    QCOMPARE(test::keysOf(mapping), mappingKeys);
    QTest::keyClicks(box(boxName), QStringLiteral("One more"));
    w->click(addButton);
    // After reopening, the counter continues from the saved keys, so the next add gets 12 in row
    // 5.
    QCOMPARE(list.key(5), key(12));
}

void TestAnalyzeStage::pendingBlanksAreOfferedThenKept()
{
    mergeTeam();
    box("txtAStrength")->setText(QStringLiteral("   "));
    // Yes answers the "add the answer?" prompt. The blank text is then refused with a warning that
    // Ok closes, and the page still advances.
    w->env->messages.answer({MsgResult::Yes, MsgResult::Ok});
    w->next();
    QCOMPARE(w->env->messages.texts(), (QStringList{"Do you want to add the answer?", "Please enter strength."}));
    QCOMPARE(w->env->messages.shown[0].style, MsgStyle::YesNo | MsgStyle::Question);
    QCOMPARE(w->env->messages.shown[0].title, QString());
    QCOMPARE(w->page(), QStringLiteral("fraAWeakness"));
    // The blank answer is not added; the three merged strengths remain.
    QCOMPARE(w->f->lists.lvAStrength.count(), 3);
    w->back();
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    // Back returns to the strength page with the blanks still in the box.
    QCOMPARE(box("txtAStrength")->text(), QStringLiteral("   "));

    // An empty box asks nothing.
    box("txtAStrength")->clear();
    w->env->messages.clear();
    // With the box empty, Next raises no prompt at all.
    w->next();
    QVERIFY(w->env->messages.shown.empty());
}

void TestAnalyzeStage::declinedAnswerIsDropped()
{
    mergeTeam();
    w->next();
    box("txtAWeakness")->setText(QStringLiteral("High rent"));
    w->env->messages.answer({MsgResult::No});
    // Answering No empties the box and moves on without changing the list.
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraAOpportunity"));
    QVERIFY(box("txtAWeakness")->text().isEmpty());
    QCOMPARE(test::textsOf(w->f->lists.lvAWeakness), (QStringList{"Slow delivery", "Old machines"}));
    // A declined answer leaves the analysis unchanged.
    QVERIFY(!w->f->analyzeChanged);
}

void TestAnalyzeStage::entryBoxTextSurvivesANewSession()
{
    mergeTeam();
    nextTo(QStringLiteral("fraAOpportunity"));
    box("txtAOpportunity")->setText(QStringLiteral("left over"));
    // Back keeps the text in its box, and a new analysis asks only about the page on screen.
    w->back();
    w->env->messages.clear();
    w->click("Analyze");
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("files"));
    // Starting a new analysis does not clear the entry boxes.
    QCOMPARE(box("txtAOpportunity")->text(), QStringLiteral("left over"));

    mergeTeam();
    nextTo(QStringLiteral("fraAOpportunity"));
    w->env->messages.clear();
    w->env->messages.answer({MsgResult::Yes});
    // The text left from the earlier session is offered on this Next and, with Yes, added after
    // the merged opportunities.
    w->next();
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to add the answer?"});
    QCOMPARE(test::textsOf(w->f->lists.lvAOpportunity), (QStringList{"New region", "Online shop", "left over"}));
}

void TestAnalyzeStage::undoAndRedoAreOfferedOnConsolidationPagesOnly()
{
    mergeTeam();
    const QStringList consolidation = {"fraASSummary", "fraAWeakness", "fraAOpportunity", "fraAThreats"};
    // Each of the four consolidation pages shows Undo, Redo and Back.
    for (const QString &page : consolidation) {
        QCOMPARE(w->page(), page);
        QVERIFY(w->undoRedoShown());
        QVERIFY(w->backShown());
        w->next();
    }
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeOpportunity"));
    QVERIFY(w->undoRedoHidden());
    w->next();
    QVERIFY(w->undoRedoHidden());
    // Back through the mapping pages keeps Undo and Redo hidden until the threat consolidation
    // page is reached again.
    w->back();
    QVERIFY(w->undoRedoHidden());
    w->back();
    QCOMPARE(w->page(), QStringLiteral("fraAThreats"));
    QVERIFY(w->undoRedoShown());
    // The Next caption never changes in this stage.
    QCOMPARE(w->f->button(QStringLiteral("ANext"))->caption(), QStringLiteral("Next>>"));
}

void TestAnalyzeStage::everyPageChangeEmptiesTheHistory()
{
    mergeTeam();
    // Pushes two entries onto the undo history so each page change has a non-empty history to
    // empty.
    const auto change = [this] {
        const QString key = QStringLiteral("S1");
        w->f->history.pushHistory(true, QStringLiteral("DEL_A_S"), 1, key, QStringLiteral("x"), true);
        w->f->history.pushHistory(false, QStringLiteral("ADD_A_S"), 1, key, QStringLiteral("x"), false);
    };
    // Five Nexts go from the first page to the last mapping page. The failure message names the
    // page where the history survived.
    for (int click = 0; click < 5; ++click) {
        change();
        w->next();
        QVERIFY2(w->historyEmpty(), qPrintable(w->page()));
    }
    // Six Backs return from the last mapping page to the file list.
    for (int click = 0; click < 6; ++click) {
        change();
        w->back();
        QVERIFY2(w->historyEmpty(), qPrintable(w->page()));
    }
    QCOMPARE(w->page(), QStringLiteral("files"));
}

void TestAnalyzeStage::eachArrivalPlaysThePageMovie()
{
    // Puts movie files in place so each page finds its movie.
    w->installMovies();
    mergeTeam();
    for (int click = 0; click < 5; ++click)
        w->next();
    for (int click = 0; click < 5; ++click)
        w->back();
    // The first movie plays on arrival after the merge, then one for each of the five Nexts and
    // five Backs, eleven in all.
    QCOMPARE(w->env->players.playedMovies(),
             (QStringList{"analyze_S.swf", "analyze_W.swf", "analyze_O.swf", "analyze_T.swf", "analyze_OM.swf",
                          "analyze_TM.swf", "analyze_OM.swf", "analyze_T.swf", "analyze_O.swf", "analyze_W.swf",
                          "analyze_S.swf"}));
    // Every click stops the movie playing before it starts the next.
    const QStringList played = w->env->players.played();
    // Each call other than a stop must come right after a stop.
    for (int call = 1; call < played.size(); ++call)
        if (played[call] != QLatin1String("STOP"))
            QCOMPARE(played[call - 1], QStringLiteral("STOP"));

    // Back to the file list, and Back there: the narration only stops.
    for (int click = 0; click < 2; ++click) {
        w->env->players.calls.clear();
        w->back();
        QCOMPARE(w->env->players.played(), QStringList{"STOP"});
    }

    // Repeated steps between two pages play each movie on every arrival.
    w->next();
    w->env->players.calls.clear();
    w->next();
    w->back();
    w->next();
    QCOMPARE(w->env->players.playedMovies(), (QStringList{"analyze_W.swf", "analyze_S.swf", "analyze_W.swf"}));
}

void TestAnalyzeStage::soundOffSilencesUntilTheNextPageChange()
{
    w->installMovies();
    // Muted before the merge, so neither arrival plays anything.
    w->f->control<QCheckBox>(QStringLiteral("chkMute"))->setChecked(true);
    mergeTeam();
    w->next();
    w->back();
    QVERIFY(w->env->players.playedMovies().isEmpty());
    // Unmuting does not play the movie of the page on screen; sound returns only with the next
    // page change.
    w->f->control<QCheckBox>(QStringLiteral("chkMute"))->setChecked(false);
    QVERIFY(w->env->players.playedMovies().isEmpty());
    w->next();
    QCOMPARE(w->env->players.playedMovies(), QStringList{"analyze_W.swf"});
}

void TestAnalyzeStage::missingMovieStaysSilent()
{
    w->installMovies();
    // Without the weakness movie, that page plays nothing and shows no message; the pages around
    // it still play.
    QVERIFY(QFile::remove(w->moviePath(QStringLiteral("analyze_W.swf"))));
    mergeTeam();
    w->next();
    w->next();
    QCOMPARE(w->env->players.playedMovies(), (QStringList{"analyze_S.swf", "analyze_O.swf"}));
    QVERIFY(w->env->messages.shown.empty());
}

void TestAnalyzeStage::pagesPlayARecordingOfTheMovieNameFirst()
{
    w->installMovies();
    QVERIFY(QFile::remove(w->moviePath(QStringLiteral("analyze_O.swf"))));
    // A sound file with the same base name is played in place of the movie. For analyze_O, whose
    // movie is gone, the .wav is played. When both .ogg and .wav exist, .ogg is played. The .mp3
    // beside analyze_T is not used.
    for (const char *sound : {"analyze_W.wav", "analyze_O.wav", "analyze_OM.ogg", "analyze_OM.wav", "analyze_T.mp3"})
        test::writeFile(w->moviePath(QString::fromLatin1(sound)), "sound");
    // A directory named like a sound file is not taken as one; analyze_TM still plays its movie.
    QVERIFY(QDir().mkpath(w->moviePath(QStringLiteral("analyze_TM.wav"))));
    mergeTeam();
    for (int click = 0; click < 5; ++click)
        w->next();
    w->back();
    QCOMPARE(w->env->players.playedMovies(),
             (QStringList{"analyze_S.swf", "analyze_W.wav", "analyze_O.wav", "analyze_T.swf", "analyze_OM.ogg",
                          "analyze_TM.swf", "analyze_OM.ogg"}));
}

void TestAnalyzeStage::mappingPagesShowNextOnTheNextButton_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("to");
    QTest::newRow("Next from the opportunity mapping")
        << QStringLiteral("fraAnalyzeOpportunity") << QStringLiteral("ANext") << QStringLiteral("fraAnalyzeThreat");
    QTest::newRow("Back from the threat mapping")
        << QStringLiteral("fraAnalyzeThreat") << QStringLiteral("ABack") << QStringLiteral("fraAnalyzeOpportunity");
}

void TestAnalyzeStage::mappingPagesShowNextOnTheNextButton()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, to);
    mergeTeam();
    nextTo(from);
    SkinnedButton *next = w->f->button(QStringLiteral("ANext"));
    // A caption set before the move must be replaced on arrival, in either direction between the
    // mapping pages.
    next->setCaption(QStringLiteral("Save..."));
    w->click(button.toLatin1().constData());
    QCOMPARE(w->page(), to);
    QCOMPARE(next->caption(), QStringLiteral("Next>>"));
}

void TestAnalyzeStage::failureEndsTheStepInTheStandardMessage_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Analyze") << QStringLiteral("Analyze");
    QTest::newRow("Next") << QStringLiteral("ANext");
    QTest::newRow("Back") << QStringLiteral("ABack");
    QTest::newRow("Quit") << QStringLiteral("AQuit");
}

void TestAnalyzeStage::failureEndsTheStepInTheStandardMessage()
{
    QFETCH(QString, button);
    mergeTeam();
    nextTo(QStringLiteral("fraAWeakness"));
    w->env->messages.clear();
    // The narration player raises an error at the first step of every operation.
    w->env->players.failure = AppError(5, QStringLiteral("Invalid procedure call or argument"));

    w->click(button.toLatin1().constData());

    // The error shows as "[number] text" in a critical message under the application title.
    QCOMPARE(w->env->messages.texts(), QStringList{"[5] Invalid procedure call or argument"});
    QCOMPARE(w->env->messages.shown[0].style, int(MsgStyle::Critical));
    QCOMPARE(w->env->messages.shown[0].title, QStringLiteral("Quennel"));
    // The steps after the failure do not run.
    QCOMPARE(w->page(), QStringLiteral("fraAWeakness"));
    QCOMPARE(w->f->lists.lvAStrength.count(), 3);
    // Cleared so the failure doesn't carry into cleanup.
    w->env->players.failure.reset();
}

void TestAnalyzeStage::backFromTheFirstPageShowsTheFileList()
{
    w->installMovies();
    mergeTeam();
    w->env->players.calls.clear();
    // Back from the first page returns to the file list, hides Back and plays nothing.
    w->back();
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(!w->backShown());
    QVERIFY(w->env->players.playedMovies().isEmpty());
    QCOMPARE(w->f->lists.lvAStrength.count(), 3);

    // Next merges again from the listed files.
    w->f->lists.lvAStrength.remove(1);
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraASSummary"));
    QCOMPARE(test::keysOf(w->f->lists.lvAStrength), (QStringList{"S1", "S2", "S3"}));
    QVERIFY(w->backShown());
}

void TestAnalyzeStage::cancelledFinalSaveKeepsTheLastPage()
{
    mergeTeam();
    nextTo(QStringLiteral("fraAnalyzeThreat"));
    w->f->analyzeChanged = true;
    // Makes the history non-empty so the checks below can show that a cancelled save leaves it
    // alone.
    w->f->history.pushHistory(true, QStringLiteral("DEL_TM"), 2, QStringLiteral("T1-S1"), QStringLiteral("x"), true);
    const QString path = w->env->scratch(QStringLiteral("team.aze"));
    w->env->fileDialog.requests.clear();

    w->env->fileDialog.cancel();
    // Cancelling the dialog writes nothing and keeps the page, the history, the changed flag and
    // Back.
    w->next();
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeThreat"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!w->historyEmpty());
    QVERIFY(w->f->analyzeChanged);
    QVERIFY(w->backShown());

    // Declining to overwrite an existing file stops the save the same way.
    test::writeFile(path, "kept");
    w->env->fileDialog.choose(path);
    // The existing file raises an overwrite question; No stops the save after a second dialog
    // request, and the file keeps its bytes.
    w->env->messages.answer({MsgResult::No});
    w->next();
    QCOMPARE(w->env->fileDialog.requests.size(), size_t(2));
    QCOMPARE(w->page(), QStringLiteral("fraAnalyzeThreat"));
    QCOMPARE(test::readFile(path), QByteArray("kept"));
    QVERIFY(w->f->analyzeChanged);
}

void TestAnalyzeStage::newSessionStartsEmptyAfterThePrompts()
{
    w->installMovies();
    // A brainstorm under way, unsaved.
    w->click("Brainstorm");
    // A brainstorm item with the brainstorm marked as changed, so Analyze has something to ask
    // about.
    w->f->lists.lvBStrength.add(QStringLiteral("S1"), QStringLiteral("kept"), StrengthIcon);
    w->f->brainstormChanged = true;
    w->env->messages.answer({MsgResult::No});
    w->click("Analyze");
    // Answering No to the brainstorm prompt hides the brainstorm frame but keeps its list.
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to save changes in brainstorm session?"});
    QVERIFY(w->f->control(QStringLiteral("fraBrainstorm"))->isHidden());
    QCOMPARE(w->f->lists.lvBStrength.count(), 1);
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(!w->backShown());
    QVERIFY(w->undoRedoShown());
    QVERIFY(w->env->players.playedMovies().isEmpty());

    // From the middle of an analysis with unsaved changes, answered No.
    mergeTeam();
    nextTo(QStringLiteral("fraAnalyzeOpportunity"));
    w->f->analyzeChanged = true;
    w->env->messages.clear();
    w->env->messages.answer({MsgResult::No});
    w->click("Analyze");
    // After No, only the analysis prompt is shown; the stage starts again on an empty file list.
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to save changes in analyze session?"});
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(w->listedFiles().isEmpty());
    QVERIFY(w->undoRedoShown());
    QVERIFY(!w->backShown());
    QVERIFY(!w->f->analyzeChanged);
    // The lists are emptied and the key counters reset, so the next opportunity key is O1 again.
    for (StatementList *list : {&w->f->lists.lvAStrength, &w->f->lists.lvOpportunity, &w->f->lists.lvWeaknessTh})
        QCOMPARE(list->count(), 0);
    QCOMPARE(w->f->keys.getNextKey(QStringLiteral("O")), QStringLiteral("O1"));
}

void TestAnalyzeStage::cancelledPromptKeepsTheStage()
{
    mergeTeam();
    nextTo(QStringLiteral("fraAOpportunity"));
    w->f->analyzeChanged = true;
    // Starts a narration so the test can see whether the prompt stops it.
    playNarration(w->moviePath(QStringLiteral("analyze_O.swf")));
    w->env->messages.answer({MsgResult::Cancel});
    w->click("Analyze");
    // The narration is stopped even though Cancel then keeps the page, the file list, the lists
    // and the changed flag.
    QCOMPARE(w->env->players.played().last(), QStringLiteral("STOP"));
    QCOMPARE(w->page(), QStringLiteral("fraAOpportunity"));
    QCOMPARE(w->listedFiles().size(), 2);
    QCOMPARE(w->f->lists.lvAOpportunity.count(), 2);
    QVERIFY(w->f->analyzeChanged);
}

void TestAnalyzeStage::quitAsksOnlyAboutTheAnalysis()
{
    mergeTeam();
    nextTo(QStringLiteral("fraAOpportunity"));
    w->f->brainstormChanged = true;
    w->f->analyzeChanged = true;

    // Cancel on the Quit prompt keeps the analysis on screen.
    w->env->messages.answer({MsgResult::Cancel});
    w->click("AQuit");
    QCOMPARE(w->page(), QStringLiteral("fraAOpportunity"));
    QVERIFY(w->undoRedoShown());

    w->env->messages.clear();
    w->env->messages.answer({MsgResult::No});
    w->click("AQuit");
    // Quit asks only about the analysis; the brainstorm flag stays set and is not asked about.
    QCOMPARE(w->env->messages.texts(), QStringList{"Do you want to save changes in analyze session?"});
    QCOMPARE(w->page(), QStringLiteral("none"));
    QVERIFY(w->undoRedoHidden());
    QVERIFY(!w->f->analyzeChanged);
    QVERIFY(w->f->brainstormChanged);
    // Nothing was cleared: the page and lists wait hidden.
    QVERIFY(!w->f->control(QStringLiteral("fraAOpportunity"))->isHidden());
    QCOMPARE(w->f->lists.lvAOpportunity.count(), 2);

    // A new analysis asks nothing more about it and starts on an empty file list.
    w->f->brainstormChanged = false;
    w->env->messages.clear();
    w->click("Analyze");
    QVERIFY(w->env->messages.shown.empty());
    QCOMPARE(w->page(), QStringLiteral("files"));
    QVERIFY(w->listedFiles().isEmpty());
}

// Creates the application object and runs every slot of the fixture. The moc include follows
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAnalyzeStage)
#include "test_analyze_stage.moc"
