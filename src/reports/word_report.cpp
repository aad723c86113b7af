#include "reports/word_report.h"

#include "app/app_error.h"
#include "reports/rtf_writer.h"

namespace quennel {
namespace {

using namespace doc;

const Rgb headerShading{204, 204, 204};
const Rgb rowShading{250, 250, 250};
constexpr double thinLine = 0.5;
constexpr double thickLine = 3;
constexpr double rowHeight = 22;
// Upward text does not make a row taller in every word processor; the header rows leave room for it.
constexpr double headerHeight = 60;
// A priority up to 9999 stays on one line in Arial Bold 12 and in the fonts that stand in for Arial where it
// is missing, DejaVu Sans Bold the widest of them (four digits 33.4 pt): the priority column keeps a point
// a side rather than the table's usual 5.4 pt, and is 36 pt wide, taken from the action plan column.
constexpr double priorityPadding = 1;
const std::vector<double> tableColumns{330, 36, 244};
const std::vector<double> nestedColumns{20, 300};

const QString instructions = QStringLiteral("Edit this table as required in your word processor. ")
                             + QStringLiteral("You can also copy any table below into PowerPoint by selecting the ")
                             + QStringLiteral("table and copying it to the Windows Clipboard (click anywhere inside ")
                             + QStringLiteral("table, then select from the Word menu: Table, Select, Table, then Edit, ")
                             + QStringLiteral("Copy) and then pasting it into any other Windows application.");

CharFormat arial(double size, bool bold = false, bool italic = false)
{
    return {QStringLiteral("Arial"), size, bold, italic};
}

Paragraph paragraph(const QString &text, const CharFormat &format, Alignment alignment = Alignment::Left)
{
    Paragraph p;
    if (!text.isEmpty())
        p.runs.push_back({text, format});
    p.markFormat = format;
    p.alignment = alignment;
    return p;
}

Paragraph spaced(Paragraph p, double space, bool keepWithNext = false)
{
    p.spaceBefore = space;
    p.spaceAfter = space;
    p.keepWithNext = keepWithNext;
    return p;
}

Block emptyLine() { return paragraph({}, arial(10)); }

Cell cellOf(Paragraph p)
{
    Cell cell;
    cell.content.emplace_back(std::move(p));
    return cell;
}

void appendHeading(std::vector<Block> &body, const QString &title, bool breakBefore)
{
    const CharFormat titleFormat = arial(20, true);
    if (breakBefore)
        body.emplace_back(paragraph({}, titleFormat));
    body.emplace_back(paragraph(title, titleFormat));
    if (!breakBefore)
        body.emplace_back(paragraph({}, titleFormat));
    body.emplace_back(paragraph(QStringLiteral("Usage Instructions:"), arial(10, true)));
    body.emplace_back(paragraph(instructions, arial(10)));
}

// Thin lines all round, a thick right edge on the last column and a thick bottom edge on the last row.
void frame(Table &table)
{
    for (Row &row : table.rows)
        for (Cell &cell : row.cells)
            cell.borders = {thinLine, thinLine, thinLine, thinLine};
    for (Row &row : table.rows)
        row.cells.back().borders.right = thickLine;
    for (Cell &cell : table.rows.back().cells)
        cell.borders.bottom = thickLine;
}

Row headerRow(Cell title, Cell priority, Cell comment)
{
    priority.textFlow = TextFlow::Upward;
    Row row;
    row.minimumHeight = headerHeight;
    row.cells = {std::move(title), std::move(priority), std::move(comment)};
    for (Cell &cell : row.cells) {
        cell.verticalAlignment = VerticalAlignment::Centre;
        cell.shading = headerShading;
    }
    return row;
}

// A shaded row: the text, its number and an empty column for the user's notes.
Row numberedRow(const QString &text, int number, const CharFormat &format)
{
    Row row;
    row.minimumHeight = rowHeight;
    row.cells = {cellOf(spaced(paragraph(text, format), 6, true)),
                 cellOf(spaced(paragraph(QString::number(number), format, Alignment::Centre), 6, true)),
                 cellOf(spaced(paragraph({}, format), 6, true))};
    for (Cell &cell : row.cells)
        cell.shading = rowShading;
    row.cells[1].sidePadding = priorityPadding;
    return row;
}

Row correlationHeader(const QString &title)
{
    Cell titleCell;
    titleCell.content.emplace_back(spaced(paragraph(title, arial(18, true)), 6));
    titleCell.content.emplace_back(
        spaced(paragraph(QStringLiteral("     +Strength / -Weakness"), arial(12, true, true)), 6));
    return headerRow(std::move(titleCell),
                     cellOf(spaced(paragraph(QStringLiteral("Priority"), arial(12, true), Alignment::Centre), 6)),
                     cellOf(spaced(paragraph(QStringLiteral("Action Plan"), arial(16, true)), 6)));
}

// The row under an opportunity or threat that holds the table of what is mapped onto it.
Row mappedRowsHolder()
{
    Table nested;
    nested.columnWidths = nestedColumns;
    Row row;
    row.cells.resize(3);
    row.cells[0].content.emplace_back(std::move(nested));
    row.cells[1].content.emplace_back(paragraph({}, arial(10)));
    row.cells[2].content.emplace_back(paragraph({}, arial(10)));
    return row;
}

Row mappedRow(MappingRowKind kind, const QString &text)
{
    const QString sign = kind == MappingRowKind::Strength ? QStringLiteral("+") : QStringLiteral("-");
    Row row;
    row.cells = {cellOf(spaced(paragraph(sign, arial(10), Alignment::Centre), 3)),
                 cellOf(spaced(paragraph(text, arial(10)), 3))};
    return row;
}

Table correlationTable(const QString &title, const ReportList &mapping)
{
    Table table;
    table.columnWidths = tableColumns;
    table.rows.push_back(correlationHeader(title));

    bool nestedOpen = false;
    int priority = 0;
    for (const ReportEntry &entry : mapping.entries()) {
        const MappingRowKind kind = mappingRowKind(entry.key);
        if (kind == MappingRowKind::Parent) {
            table.rows.push_back(numberedRow(entry.text, ++priority, arial(12, true)));
            nestedOpen = false;
            continue;
        }
        if (!nestedOpen)
            table.rows.push_back(mappedRowsHolder());
        nestedOpen = true;
        auto &nested = std::get<Table>(table.rows.back().cells[0].content.front().content);
        nested.rows.push_back(mappedRow(kind, entry.text));
    }
    frame(table);
    return table;
}

Table listTable(const QString &title, const ReportList &list)
{
    Table table;
    table.columnWidths = tableColumns;
    Row header = headerRow(cellOf(spaced(paragraph(title, arial(20, true)), 0, true)),
                           cellOf(spaced(paragraph(QStringLiteral("Priority"), arial(12, true)), 0, true)),
                           cellOf(spaced(paragraph(QStringLiteral("Comments"), arial(16, true)), 0, true)));
    header.repeatsAsHeader = true;
    table.rows.push_back(std::move(header));

    // Numbered by position in the list, not by the statements' keys.
    int position = 0;
    for (const ReportEntry &entry : list.entries())
        table.rows.push_back(numberedRow(entry.text, ++position, arial(12, true)));
    frame(table);
    return table;
}

} // namespace

doc::Document buildWordReport(const ReportLists &lists)
{
    Document document;
    document.page = {true, 800, 612, 100, 72, 72, 36};
    std::vector<Block> &body = document.body;

    appendHeading(body, QStringLiteral("Vorx Analysis - Correlation Report"), false);
    body.push_back(emptyLine());
    body.emplace_back(correlationTable(QStringLiteral("Opportunities"), lists.opportunityMapping));
    body.push_back(emptyLine());
    body.emplace_back(correlationTable(QStringLiteral("Threats"), lists.threatMapping));

    body.push_back(emptyLine());
    body.push_back(emptyLine());
    appendHeading(body, QStringLiteral("Vorx Analysis - List Report"), true);
    body.push_back(emptyLine());
    body.emplace_back(listTable(QStringLiteral("Opportunities"), lists.opportunities));
    body.push_back(emptyLine());
    body.emplace_back(listTable(QStringLiteral("Threats"), lists.threats));
    body.push_back(emptyLine());
    body.emplace_back(listTable(QStringLiteral("Strengths"), lists.strengths));
    body.push_back(emptyLine());
    body.emplace_back(listTable(QStringLiteral("Weaknesses"), lists.weaknesses));
    // A document ends in a paragraph, never in a table.
    body.push_back(emptyLine());
    return document;
}

WriteResult saveWordReport(const QString &analyzeFile, const QString &rtfFile, const QString &separator)
{
    ReportLists lists;
    try {
        lists = readReportLists(analyzeFile, separator);
    } catch (const AppError &) {
        // An unreadable analysis still gives the report's headings and empty tables.
    }
    return replaceFile(rtfFile, doc::toRtf(buildWordReport(lists)));
}

} // namespace quennel
