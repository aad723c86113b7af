/*
 * Checks the report that buildWordReport makes from a set of analysis lists, first as a Document
 * of paragraphs and tables and then as the RTF that toRtf writes from it. analysis() supplies the
 * fixed lists most tests share, and small helpers pull texts out of body paragraphs, table columns
 * and nested tables. Table::cell(row, column) counts from 1, while the rows and cells vectors
 * index from 0. parseRtf is a minimal reader that turns the written bytes back into paragraphs and
 * table cells, so the same expectations can be checked on the RTF. The last two tests go through
 * saveWordReport with files in a scratch folder from TestPlatform.
 */
#include "reports/report_lists.h"
#include "reports/rtf_writer.h"
#include "reports/word_report.h"
#include "support/test_platform.h"

#include <QRegularExpression>
#include <QTest>

using namespace quennel;
using namespace quennel::doc;

namespace {

// The instruction paragraph expected twice in the body, once under each report's title.
const QString instructions = QStringLiteral(
    "Edit this table as required in your word processor. You can also copy any table below into PowerPoint by "
    "selecting the table and copying it to the Windows Clipboard (click anywhere inside table, then select from the "
    "Word menu: Table, Select, Table, then Edit, Copy) and then pasting it into any other Windows application.");

// Stores each key/text pair in the order given; the tests rely on that order, for example
// strengths keyed S1 and S3 coming out numbered 1 and 2.
void add(ReportList &list, std::initializer_list<std::pair<const char *, const char *>> entries)
{
    for (const auto &[key, text] : entries)
        list.store({QString::fromUtf8(key), QString::fromUtf8(text)});
}

// Three opportunities (the first with three mapped rows, the second with none), two threats, and
// strengths keyed S1 and S3.
ReportLists analysis()
{
    ReportLists lists;
    add(lists.strengths, {{"S1", "Strong brand"}, {"S3", "Loyal staff"}});
    add(lists.weaknesses, {{"W1", "Old plant"}});
    add(lists.opportunities, {{"O1", "New market east"}, {"O2", "Online sales"}, {"O3", "Green products"}});
    add(lists.threats, {{"T1", "Rival prices"}, {"T2", "New regulation"}});
    // A key is either a parent alone ("O1") or a parent and a strength or weakness joined by a
    // hyphen; each parent's own entry comes before its pairs, and O2 has no pairs at all.
    add(lists.opportunityMapping, {{"O1", "New market east"}, {"O1-S1", "Strong brand"}, {"O1-W1", "Old plant"},
                                   {"O1-S3", "Loyal staff"}, {"O2", "Online sales"}, {"O3", "Green products"},
                                   {"O3-W1", "Old plant"}});
    add(lists.threatMapping, {{"T1", "Rival prices"}, {"T1-S3", "Loyal staff"}, {"T2", "New regulation"}});
    return lists;
}

// Keeps the text of each top-level block that is a paragraph and skips tables, so headings and
// instructions compare as one list.
QStringList bodyParagraphs(const Document &document)
{
    QStringList texts;
    for (const Block &block : document.body)
        if (const Paragraph *p = block.paragraph())
            texts.append(p->text());
    return texts;
}

// Only the first line of a cell's text, which for a correlation header drops the sign key under
// the title.
QString firstParagraph(const Cell &cell) { return cell.text().section(u'\n', 0, 0); }

// Dereferences without a check, so the block at index must be a paragraph.
const Paragraph &paragraphOf(const Cell &cell, size_t index = 0)
{
    return *cell.content.at(index).paragraph();
}

// Row 1 is the header, so texts start at row 2 and run up to rows.size() inclusive because cell()
// counts from 1; a 4-row table gives rows 2, 3 and 4.
QStringList columnTexts(const Table &table, int column)
{
    QStringList texts;
    for (int row = 2; row <= int(table.rows.size()); ++row)
        texts.append(table.cell(row, column).text());
    return texts;
}

// Each nested row as its sign cell and its text cell with one space between, e.g. "+ Strong
// brand".
QStringList nestedRows(const Table &nested)
{
    QStringList rows;
    for (const Row &row : nested.rows)
        rows.append(row.cells.at(0).text() + u' ' + row.cells.at(1).text());
    return rows;
}

// Fields in order: family, size in points, bold, italic.
const CharFormat arial(double size, bool bold, bool italic = false)
{
    return {QStringLiteral("Arial"), size, bold, italic};
}

// A reader of the RTF the writer produces: the body's paragraphs and its tables, with the texts of
// their cells and of the tables nested in them.
struct ParsedCell {
    QString text;
    QStringList nestedRows; // cells joined with " | "
};
struct ParsedTable {
    QList<QList<ParsedCell>> rows;
};
struct ParsedRtf {
    QStringList paragraphs;
    QList<ParsedTable> tables;
};

// Tables of fonts and colours, ignorable destinations other than a nested row's properties, and the
// stand-in text for readers without nested tables.
bool holdsNoContent(const QByteArray &group)
{
    return group.startsWith("{\\fonttbl") || group.startsWith("{\\colortbl") || group.startsWith("{\\nonesttables")
           || (group.startsWith("{\\*") && !group.startsWith("{\\*\\nesttableprops"));
}

// Walks the bytes once while tracking brace depth; a group flagged by holdsNoContent pushes its
// depth on skipDepths and everything up to its matching close brace is dropped. Plain characters
// gather in text, and control words decide where that text goes: \par outside a table ends a body
// paragraph, \cell ends a cell of the current row, \row ends a row, and \nestcell and \nestrow
// build nested rows that are attached to the next outer \cell.
ParsedRtf parseRtf(const QByteArray &rtf)
{
    ParsedRtf parsed;
    QString text;
    QStringList nestedCells;
    QStringList nestedRowsOfCell;
    QList<ParsedCell> row;
    // A \row starts a new table only when a body paragraph has ended since the previous row, so
    // tables separated by paragraphs stay apart.
    bool lastWasTable = false;
    bool inTable = false;
    QList<int> skipDepths; // groups whose text is not content
    int depth = 0;

    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++depth;
            // Only the first 20 bytes from the brace are checked, enough for every prefix
            // holdsNoContent looks for.
            if (holdsNoContent(rtf.mid(i, 20)))
                skipDepths.append(depth);
            continue;
        }
        if (c == '}') {
            // Pops only when the brace closes the very group that was pushed, so groups nested
            // inside a skipped one do not end the skipping early.
            if (!skipDepths.isEmpty() && skipDepths.last() == depth)
                skipDepths.removeLast();
            --depth;
            continue;
        }
        // Raw line breaks in RTF source are not text; only control words such as \line give
        // breaks.
        if (c == '\n' || c == '\r')
            continue;
        const bool skipping = !skipDepths.isEmpty();
        if (c != '\\') {
            if (!skipping)
                text += QLatin1Char(c);
            continue;
        }
        const char next = rtf.at(i + 1);
        // Reached only outside skipped groups, which leaves the nested-table properties, whose
        // content is read.
        if (next == '*') {
            ++i;
            continue;
        }
        // Escaped backslashes and braces are literal text.
        if (next == '\\' || next == '{' || next == '}') {
            if (!skipping)
                text += QLatin1Char(next);
            ++i;
            continue;
        }
        // A control word is letters followed by an optional signed number, and one space after it
        // is its delimiter and is consumed; "\cellx6600 " gives word "cellx" and parameter 6600.
        qsizetype end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(end))))
            ++end;
        const QByteArray word = rtf.mid(i + 1, end - i - 1);
        qsizetype numberEnd = end;
        if (numberEnd < rtf.size() && rtf.at(numberEnd) == '-')
            ++numberEnd;
        while (numberEnd < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(numberEnd))))
            ++numberEnd;
        const int parameter = rtf.mid(end, numberEnd - end).toInt();
        i = numberEnd - 1;
        if (i + 1 < rtf.size() && rtf.at(i + 1) == ' ')
            ++i;
        if (skipping)
            continue;

        if (word == "u") {
            // Casting to char16_t turns the negative values RTF uses for code units above 32767
            // back into them: -10179 becomes 55357.
            text += QChar(char16_t(parameter));
            ++i; // the '?' stand-in
        } else if (word == "line") {
            text += u'\n';
        } else if (word == "pard") {
            // \pard resets paragraph properties, so the table flag stays off until an \intbl sets
            // it again.
            inTable = false;
        } else if (word == "intbl") {
            inTable = true;
        } else if (word == "par") {
            if (inTable) {
                // Inside a cell a paragraph break becomes a newline in the cell's text, as between
                // a header's title and its sign key.
                text += u'\n';
            } else {
                parsed.paragraphs.append(text);
                text.clear();
                lastWasTable = false;
            }
        } else if (word == "nestcell") {
            nestedCells.append(text);
            text.clear();
        } else if (word == "nestrow") {
            nestedRowsOfCell.append(nestedCells.join(QStringLiteral(" | ")));
            nestedCells.clear();
        } else if (word == "cell") {
            // The cell takes the nested rows gathered since the previous \cell; clearing them
            // keeps them from reaching the next cell.
            row.append({text.trimmed(), nestedRowsOfCell});
            nestedRowsOfCell.clear();
            text.clear();
        } else if (word == "row") {
            if (!lastWasTable)
                parsed.tables.append(ParsedTable());
            parsed.tables.last().rows.append(row);
            row.clear();
            lastWasTable = true;
        }
    }
    return parsed;
}

} // namespace

class TestReportsDocument : public QObject {
    Q_OBJECT

private slots:
    void landscapePageWithItsMargins();
    void headingsAndInstructions();
    void tablesInOrderWithTheirHeaders();
    void correlationRowsNumberedPerTable();
    void mappedRowsShareOneNestedTablePerParent();
    void tablesAreFramedAndShaded();
    void listTablesNumberByPosition();
    void emptyAnalysisGivesHeaderRowsOnly();
    void rtfCarriesTheDocument();
    void rtfNestedCellEdgesCountFromTheOuterCell();
    void rtfEscapesText();
    void savedReportReplacesAnEarlierFile();
    void unreadableAnalysisStillGivesAReport();
};

void TestReportsDocument::landscapePageWithItsMargins()
{
    // Sizes are in points; rtfCarriesTheDocument checks the same values written as twips.
    const PageSetup page = buildWordReport(analysis()).page;
    QVERIFY(page.landscape);
    QCOMPARE(page.width, 800.0);
    QCOMPARE(page.leftMargin, 100.0);
    QCOMPARE(page.topMargin, 72.0);
    QCOMPARE(page.bottomMargin, 36.0);
    QCOMPARE(page.rightMargin, 72.0);
}

void TestReportsDocument::headingsAndInstructions()
{
    const Document document = buildWordReport(analysis());
    QStringList paragraphs = bodyParagraphs(document);
    // Empty paragraphs are dropped before comparing, so blank spacing paragraphs between headings
    // don't count.
    paragraphs.removeAll(QString());
    QCOMPARE(paragraphs, QStringList({"Vorx Analysis - Correlation Report", "Usage Instructions:", instructions,
                                      "Vorx Analysis - List Report", "Usage Instructions:", instructions}));

    const Paragraph &title = *document.body.front().paragraph();
    QCOMPARE(title.runs.front().format, arial(20, true));
    const Paragraph &usage = *document.body.at(2).paragraph();
    QCOMPARE(usage.text(), QStringLiteral("Usage Instructions:"));
    QCOMPARE(usage.runs.front().format, arial(10, true));
    QCOMPARE(document.body.at(3).paragraph()->runs.front().format, arial(10, false));
    // The body has to end with a paragraph rather than a table.
    QVERIFY(document.body.back().paragraph());
}

void TestReportsDocument::tablesInOrderWithTheirHeaders()
{
    const Document document = buildWordReport(analysis());
    const std::vector<const Table *> tables = document.tables();
    // The two correlation tables come first, then the four list tables, as the titles below
    // confirm.
    QCOMPARE(tables.size(), size_t(6));

    QStringList titles;
    for (const Table *table : tables) {
        titles.append(firstParagraph(table->cell(1, 1)));
        // Widths in points for title, priority and action columns, 610 in all.
        QCOMPARE(table->columnWidths, std::vector<double>({330, 36, 244}));
        const Cell &priority = table->cell(1, 2);
        QCOMPARE(priority.text(), QStringLiteral("Priority"));
        QCOMPARE(priority.textFlow, TextFlow::Upward);
        for (const Cell &cell : table->rows.front().cells) {
            QCOMPARE(cell.verticalAlignment, VerticalAlignment::Centre);
            QCOMPARE(cell.shading, std::optional<Rgb>(Rgb{204, 204, 204}));
        }
    }
    QCOMPARE(titles, QStringList({"Opportunities", "Threats", "Opportunities", "Threats", "Strengths", "Weaknesses"}));

    // Correlation headers: the title over the key to the signs, "Priority" centred, "Action Plan".
    const Cell &title = tables[0]->cell(1, 1);
    QCOMPARE(title.text(), QStringLiteral("Opportunities\n     +Strength / -Weakness"));
    QCOMPARE(paragraphOf(title, 0).runs.front().format, arial(18, true));
    QCOMPARE(paragraphOf(title, 1).runs.front().format, arial(12, true, true));
    QCOMPARE(paragraphOf(title).spaceBefore, 6.0);
    QCOMPARE(paragraphOf(tables[0]->cell(1, 2)).alignment, Alignment::Centre);
    QCOMPARE(paragraphOf(tables[0]->cell(1, 2)).runs.front().format, arial(12, true));
    QCOMPARE(tables[1]->cell(1, 3).text(), QStringLiteral("Action Plan"));
    QCOMPARE(paragraphOf(tables[1]->cell(1, 3)).runs.front().format, arial(16, true));
    // Correlation headers are not repeated on each page, unlike the list headers checked below.
    QVERIFY(!tables[0]->rows.front().repeatsAsHeader);

    // List headers: the title, an upward "Priority" that is not centred, "Comments"; repeated on every page.
    for (size_t t = 2; t < 6; ++t) {
        QVERIFY(tables[t]->rows.front().repeatsAsHeader);
        QCOMPARE(paragraphOf(tables[t]->cell(1, 1)).runs.front().format, arial(20, true));
        QCOMPARE(paragraphOf(tables[t]->cell(1, 2)).alignment, Alignment::Left);
        QCOMPARE(tables[t]->cell(1, 3).text(), QStringLiteral("Comments"));
        QCOMPARE(paragraphOf(tables[t]->cell(1, 3)).runs.front().format, arial(16, true));
    }
}

void TestReportsDocument::correlationRowsNumberedPerTable()
{
    const Document document = buildWordReport(analysis());
    const std::vector<const Table *> tables = document.tables();
    const Table &opportunities = *tables[0];
    const Table &threats = *tables[1];

    // The empty entries are rows holding a nested table: O1's pairs after row 2 and O3's after row
    // 4; O2 has no pairs and so no nested row. Only parent rows are numbered, giving 1, 2, 3.
    QCOMPARE(columnTexts(opportunities, 1),
             QStringList({"New market east", "", "Online sales", "Green products", ""}));
    QCOMPARE(columnTexts(opportunities, 2), QStringList({"1", "", "2", "3", ""}));
    QCOMPARE(columnTexts(threats, 1), QStringList({"Rival prices", "", "New regulation"}));
    QCOMPARE(columnTexts(threats, 2), QStringList({"1", "", "2"}));
    QCOMPARE(columnTexts(threats, 3), QStringList({"", "", ""}));

    // rows.at counts from 0, so this is the first parent row under the header.
    const Row &parent = opportunities.rows.at(1);
    QCOMPARE(parent.minimumHeight, 22.0);
    const Paragraph &text = paragraphOf(parent.cells.at(0));
    QCOMPARE(text.runs.front().format, arial(12, true));
    QVERIFY(text.keepWithNext);
    QCOMPARE(text.spaceBefore, 6.0);
    QCOMPARE(text.spaceAfter, 6.0);
    QCOMPARE(text.alignment, Alignment::Left);
    QCOMPARE(paragraphOf(parent.cells.at(1)).alignment, Alignment::Centre);
    QCOMPARE(parent.cells.at(1).textFlow, TextFlow::Horizontal);
}

void TestReportsDocument::mappedRowsShareOneNestedTablePerParent()
{
    const Document document = buildWordReport(analysis());
    const std::vector<const Table *> tables = document.tables();
    // cell(3, 1) is the row after O1's parent; the parent rows 2 and 4 carry no nested table, and
    // row 6 holds O3's single pair.
    const Table *first = tables[0]->cell(3, 1).nestedTable();
    QVERIFY(first);
    // The sign follows the key's letter, S giving "+" and W giving "-", in the order of the
    // mapping entries.
    QCOMPARE(nestedRows(*first), QStringList({"+ Strong brand", "- Old plant", "+ Loyal staff"}));
    QCOMPARE(first->columnWidths, std::vector<double>({20, 300}));
    QVERIFY(!tables[0]->cell(2, 1).nestedTable());
    QVERIFY(!tables[0]->cell(4, 1).nestedTable());
    QCOMPARE(nestedRows(*tables[0]->cell(6, 1).nestedTable()), QStringList({"- Old plant"}));
    QCOMPARE(nestedRows(*tables[1]->cell(3, 1).nestedTable()), QStringList({"+ Loyal staff"}));

    const Row &nestedRow = first->rows.front();
    const Paragraph &sign = paragraphOf(nestedRow.cells.at(0));
    QCOMPARE(sign.alignment, Alignment::Centre);
    QCOMPARE(sign.runs.front().format, arial(10, false));
    QCOMPARE(sign.spaceBefore, 3.0);
    QCOMPARE(paragraphOf(nestedRow.cells.at(1)).runs.front().format, arial(10, false));
    for (const Cell &cell : nestedRow.cells)
        QCOMPARE(cell.borders.left + cell.borders.right + cell.borders.top + cell.borders.bottom, 0.0);
}

void TestReportsDocument::tablesAreFramedAndShaded()
{
    const Document document = buildWordReport(analysis());
    for (const Table *table : document.tables()) {
        for (size_t r = 0; r < table->rows.size(); ++r) {
            const Row &row = table->rows[r];
            const bool last = r + 1 == table->rows.size();
            // A row past the header whose first cell holds no nested table is a parent row; rows
            // carrying a nested table must have no shading.
            const bool parent = r > 0 && !row.cells.front().nestedTable();
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const Cell &cell = row.cells[c];
                QCOMPARE(cell.borders.top, 0.5);
                QCOMPARE(cell.borders.left, 0.5);
                // A thick right edge on the third column and a thick bottom edge on the last row
                // frame each table; every other edge is 0.5.
                QCOMPARE(cell.borders.right, c == 2 ? 3.0 : 0.5);
                QCOMPARE(cell.borders.bottom, last ? 3.0 : 0.5);
                if (parent)
                    QCOMPARE(cell.shading, std::optional<Rgb>(Rgb{250, 250, 250}));
                if (r > 0 && !parent)
                    QVERIFY(!cell.shading);
            }
        }
    }
}

void TestReportsDocument::listTablesNumberByPosition()
{
    const Document document = buildWordReport(analysis());
    const std::vector<const Table *> tables = document.tables();
    QCOMPARE(columnTexts(*tables[2], 1), QStringList({"New market east", "Online sales", "Green products"}));
    QCOMPARE(columnTexts(*tables[2], 2), QStringList({"1", "2", "3"}));
    QCOMPARE(columnTexts(*tables[3], 1), QStringList({"Rival prices", "New regulation"}));
    // Keyed S1 and S3, numbered 1 and 2.
    QCOMPARE(columnTexts(*tables[4], 1), QStringList({"Strong brand", "Loyal staff"}));
    QCOMPARE(columnTexts(*tables[4], 2), QStringList({"1", "2"}));
    QCOMPARE(columnTexts(*tables[5], 1), QStringList({"Old plant"}));

    const Row &row = tables[4]->rows.at(1);
    QCOMPARE(row.minimumHeight, 22.0);
    QCOMPARE(paragraphOf(row.cells.at(0)).runs.front().format.size, 12.0);
    QVERIFY(paragraphOf(row.cells.at(0)).keepWithNext);
    QCOMPARE(paragraphOf(row.cells.at(1)).alignment, Alignment::Centre);
}

void TestReportsDocument::emptyAnalysisGivesHeaderRowsOnly()
{
    const Document document = buildWordReport(ReportLists());
    const std::vector<const Table *> tables = document.tables();
    QCOMPARE(tables.size(), size_t(6));
    for (const Table *table : tables) {
        // With no entries each table still gets its header row, and as the last row it also takes
        // the thick bottom edge.
        QCOMPARE(table->rows.size(), size_t(1));
        QCOMPARE(table->cell(1, 3).borders.right, 3.0);
        QCOMPARE(table->cell(1, 1).borders.bottom, 3.0);
    }
}

void TestReportsDocument::rtfCarriesTheDocument()
{
    const QByteArray rtf = toRtf(buildWordReport(analysis()));
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
    QVERIFY(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    QVERIFY(rtf.contains("\\paperw16000"));
    QVERIFY(rtf.contains("\\landscape"));
    // Points times 20 give twips: margins 100, 72, 72 and 36 become 2000, 1440, 1440 and 720, and
    // width 800 becomes 16000.
    QVERIFY(rtf.contains("\\margl2000\\margr1440\\margt1440\\margb720"));
    // Index 0 is the default colour, then the header grey (1) and the parent-row shading (2).
    QVERIFY(rtf.contains("{\\colortbl;\\red204\\green204\\blue204;\\red250\\green250\\blue250;}"));
    QVERIFY(rtf.contains("\\cltxbtlr"));
    QVERIFY(rtf.contains("\\trhdr"));
    // Cell right edges are cumulative: 330 gives 6600, 330 + 36 = 366 gives 7320, and 366 + 244 =
    // 610 gives 12200.
    QVERIFY(rtf.contains("\\cellx6600") && rtf.contains("\\cellx7320") && rtf.contains("\\cellx12200"));

    const ParsedRtf parsed = parseRtf(rtf);
    QStringList paragraphs = parsed.paragraphs;
    paragraphs.removeAll(QString());
    QCOMPARE(paragraphs, QStringList({"Vorx Analysis - Correlation Report", "Usage Instructions:", instructions,
                                      "Vorx Analysis - List Report", "Usage Instructions:", instructions}));

    QCOMPARE(parsed.tables.size(), 6);
    // Opportunities: header, three parents and two nested rows make 6; threats: header, two
    // parents and one nested row make 4; each list table has its header plus one row per entry.
    const QList<int> rowCounts = {6, 4, 4, 3, 3, 2};
    for (int t = 0; t < 6; ++t)
        QCOMPARE(parsed.tables[t].rows.size(), rowCounts[t]);

    const ParsedTable &opportunities = parsed.tables[0];
    QCOMPARE(opportunities.rows[0][0].text, QStringLiteral("Opportunities\n     +Strength / -Weakness"));
    QCOMPARE(opportunities.rows[1][0].text, QStringLiteral("New market east"));
    QCOMPARE(opportunities.rows[1][1].text, QStringLiteral("1"));
    // Parsed rows count from 0, so rows[2] is the row after O1's parent, with the nested cells of
    // each row joined by " | ".
    QCOMPARE(opportunities.rows[2][0].nestedRows,
             QStringList({"+ | Strong brand", "- | Old plant", "+ | Loyal staff"}));
    QCOMPARE(opportunities.rows[4][1].text, QStringLiteral("3"));
    QCOMPARE(parsed.tables[1].rows[2][0].nestedRows, QStringList({"+ | Loyal staff"}));
    QCOMPARE(parsed.tables[4].rows[2][0].text, QStringLiteral("Loyal staff"));
    QCOMPARE(parsed.tables[4].rows[2][1].text, QStringLiteral("2"));
}

void TestReportsDocument::rtfNestedCellEdgesCountFromTheOuterCell()
{
    const QByteArray rtf = toRtf(buildWordReport(analysis()));
    // Captures the properties of each nested row up to its \nestrow, then the cell edges in them.
    static const QRegularExpression nestedProps(QStringLiteral("\\\\nesttableprops([^}]*)\\\\nestrow"));
    static const QRegularExpression cellx(QStringLiteral("\\\\cellx(\\d+)"));
    int nestedRowsSeen = 0;
    for (const QRegularExpressionMatch &props : nestedProps.globalMatch(QString::fromLatin1(rtf))) {
        QList<int> edges;
        for (const QRegularExpressionMatch &edge : cellx.globalMatch(props.captured(1)))
            edges.append(edge.captured(1).toInt());
        // The nested widths 20 and 20 + 300 = 320 points give 400 and 6400 twips, measured from
        // the outer cell's left edge, not the table's.
        QCOMPARE(edges, QList<int>({400, 6400}));
        QVERIFY(!props.captured(1).contains(QStringLiteral("\\clbrdr")));
        ++nestedRowsSeen;
    }
    // O1 has three pairs, O3 one and T1 one, so five nested rows.
    QCOMPARE(nestedRowsSeen, 5);
}

void TestReportsDocument::rtfEscapesText()
{
    ReportLists lists;
    // Braces, a backslash followed by what looks like a control word, a Latin letter, the euro
    // sign and a character beyond U+FFFF.
    lists.strengths.store({QStringLiteral("S1"), QStringLiteral("{Caf\u00e9} \\par \u20ac \U0001F600")});
    const QByteArray rtf = toRtf(buildWordReport(lists));
    // é is 233 and € is 8364; the last character is written as its two UTF-16 code units as signed
    // 16-bit values, 0xD83D giving -10179 and 0xDE00 giving -8704, each followed by "?".
    QVERIFY(rtf.contains("\\{Caf\\u233?\\} \\\\par \\u8364? \\u-10179?\\u-8704?"));
    // Reading the RTF back restores the exact text, the two code units recombining into one
    // character.
    QCOMPARE(parseRtf(rtf).tables[4].rows[1][0].text, QStringLiteral("{Caf\u00e9} \\par \u20ac \U0001F600"));
}

void TestReportsDocument::savedReportReplacesAnEarlierFile()
{
    test::TestPlatform env;
    const QString analyzeFile = env.scratch(QStringLiteral("team.aze"));
    // One strength in the analysis format: key, the separator twice, then the text, with CRLF line
    // ends.
    test::writeFile(analyzeFile, "<STRENGTH>\r\nS1<!-Vorx-!><!-Vorx-!>Strong brand\r\n</STRENGTH>\r\n");
    const QString rtfFile = env.scratch(QStringLiteral("report.rtf"));
    test::writeFile(rtfFile, "an earlier document");

    // The file already holds other text, so starting with the RTF header shows it was replaced.
    QVERIFY(saveWordReport(analyzeFile, rtfFile, QStringLiteral("<!-Vorx-!>")));
    const QByteArray saved = test::readFile(rtfFile);
    QVERIFY(saved.startsWith("{\\rtf1"));
    QVERIFY(saved.contains("Strong brand"));

    // Saving into a folder that doesn't exist returns false.
    QVERIFY(!saveWordReport(analyzeFile, env.scratch(QStringLiteral("no/such/folder/report.rtf")),
                            QStringLiteral("<!-Vorx-!>")));
}

void TestReportsDocument::unreadableAnalysisStillGivesAReport()
{
    test::TestPlatform env;
    const QString rtfFile = env.scratch(QStringLiteral("report.rtf"));
    // An analysis file that doesn't exist still gives a saved report, with six header-only tables.
    QVERIFY(saveWordReport(env.scratch(QStringLiteral("gone.aze")), rtfFile, QStringLiteral("<!-Vorx-!>")));
    QCOMPARE(parseRtf(test::readFile(rtfFile)).tables.size(), 6);
}

QTEST_GUILESS_MAIN(TestReportsDocument)
#include "test_reports_document.moc"
