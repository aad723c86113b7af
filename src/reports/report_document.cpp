/*
 * Read-only queries over the document tree: a paragraph's text from its runs, a cell's text from
 * its direct paragraphs only, the first nested table, 1-based cell lookup and the body's top-level
 * tables.
 */
#include "reports/report_document.h"

#include <QStringList>

namespace quennel::doc {

QString Paragraph::text() const
{
    QString joined;
    for (const Run &run : runs)
        joined += run.text;
    return joined;
}

QString Cell::text() const
{
    QStringList paragraphs;
    for (const Block &block : content)
        if (const Paragraph *p = block.paragraph())
            paragraphs.append(p->text());
    return paragraphs.join(u'\n');
}

const Table *Cell::nestedTable() const
{
    for (const Block &block : content)
        if (const Table *t = block.table())
            return t;
    return nullptr;
}

const Cell &Table::cell(int row, int column) const
{
    // Both indexes are 1-based, so cell(1, 1) is rows[0].cells[0]; at() throws std::out_of_range
    // for 0 or an index past the end.
    return rows.at(static_cast<size_t>(row - 1)).cells.at(static_cast<size_t>(column - 1));
}

std::vector<const Table *> Document::tables() const
{
    std::vector<const Table *> result;
    for (const Block &block : body)
        if (const Table *t = block.table())
            result.push_back(t);
    return result;
}

} // namespace quennel::doc
