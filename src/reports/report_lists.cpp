/*
 * Reads an analyze file line by line, tracking which tagged block is open, and stores each item
 * line's key and text into one of six ReportLists. An opening quadrant tag restarts its list, so a
 * later block overwrites from the first slot. After the whole file is read, each mapping list is
 * reordered so its parent rows follow the order of the opportunity or threat statements.
 */
#include "reports/report_lists.h"

#include "app/app_error.h"
#include "files/session_format.h"
#include "files/text_file.h"
#include "lists/mapping_order.h"
#include "lists/statement_text.h"

#include <algorithm>
#include <array>

namespace quennel {
namespace {

// None means no block is open; Module has tags but no list, so its lines are skipped.
enum class Section { None, Module, Strength, Weakness, Opportunity, Threats, OpportunityMapping, ThreatMapping };

struct Tag {
    QLatin1StringView start;
    QLatin1StringView end;
    Section section;
};

constexpr std::array<Tag, 7> tags = {{
    {QLatin1StringView("<MODULE>"), QLatin1StringView("</MODULE>"), Section::Module},
    {QLatin1StringView("<STRENGTH>"), QLatin1StringView("</STRENGTH>"), Section::Strength},
    {QLatin1StringView("<WEAKNESS>"), QLatin1StringView("</WEAKNESS>"), Section::Weakness},
    {QLatin1StringView("<OPPORTUNITY>"), QLatin1StringView("</OPPORTUNITY>"), Section::Opportunity},
    {QLatin1StringView("<THREATS>"), QLatin1StringView("</THREATS>"), Section::Threats},
    {QLatin1StringView("<OPPORTUNITYMAPPING>"), QLatin1StringView("</OPPORTUNITYMAPPING>"),
     Section::OpportunityMapping},
    {QLatin1StringView("<THREATMAPPING>"), QLatin1StringView("</THREATMAPPING>"), Section::ThreatMapping},
}};

ReportList *listOf(ReportLists &lists, Section section)
{
    switch (section) {
    case Section::Strength: return &lists.strengths;
    case Section::Weakness: return &lists.weaknesses;
    case Section::Opportunity: return &lists.opportunities;
    case Section::Threats: return &lists.threats;
    case Section::OpportunityMapping: return &lists.opportunityMapping;
    case Section::ThreatMapping: return &lists.threatMapping;
    case Section::None:
    case Section::Module: break;
    }
    return nullptr;
}

bool isMappingSection(Section section)
{
    return section == Section::OpportunityMapping || section == Section::ThreatMapping;
}

// Key, prefix and text; a text that holds the separator keeps it, so no statement is lost. The text is read
// on one line, as the analysis itself reads it.
bool splitItemLine(const QString &raw, const QString &separator, bool mapping, ReportEntry &entry)
{
    // KeepEmptyParts keeps field positions fixed, and the second field is not used. Example: with
    // separator "|", "O1|P|a|b" gives four fields, key "O1" and text "a|b".
    QStringList fields = raw.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (fields.size() < 3)
        return false;
    entry.key = fields.at(0);
    QString text = fields.size() == 3 ? fields.at(2) : QStringList(fields.mid(2)).join(separator);
    // The "[+]" and "[-]" markers are removed only from mapping lines.
    if (mapping)
        text.remove(QStringLiteral("[+]")).remove(QStringLiteral("[-]"));
    entry.text = statementLine(text);
    return true;
}

// The mapping list's parent rows follow the statements of their quadrant. Parent rows without a key are
// known by the key the analysis gives them when it reads the file.
void followStatementOrder(ReportList &mapping, const ReportList &statements, QChar letter)
{
    std::vector<MappingRowOutline> rows;
    rows.reserve(mapping.entries().size());
    int parents = 0;
    for (const ReportEntry &entry : mapping.entries()) {
        const bool parent = mappingRowKind(entry.key) == MappingRowKind::Parent;
        // Parents are numbered from 1 in file order for parentRowKey; child rows carry an empty
        // key.
        rows.push_back({parent, parent ? parentRowKey(entry.key, letter, ++parents) : QString()});
    }
    QStringList statementKeys;
    statementKeys.reserve(qsizetype(statements.entries().size()));
    for (const ReportEntry &entry : statements.entries())
        statementKeys.append(entry.key);
    // rowsInStatementOrder gives indexes into the mapping entries, which arrange moves into that
    // order.
    mapping.arrange(rowsInStatementOrder(rows, statementKeys));
}

} // namespace

void ReportList::arrange(const std::vector<int> &order)
{
    std::vector<ReportEntry> arranged;
    arranged.reserve(order.size());
    for (const int index : order)
        arranged.push_back(std::move(m_entries[size_t(index)]));
    m_entries = std::move(arranged);
}

void ReportList::store(ReportEntry entry)
{
    // The fill count is the next slot to write; after restart() it is below the vector size, so
    // the old entry is replaced. A 5-entry block then a 3-entry block leaves slots 0–2 new and 3–4
    // old.
    const auto slot = static_cast<size_t>(m_count);
    if (slot < m_entries.size())
        m_entries[slot] = std::move(entry);
    else
        m_entries.push_back(std::move(entry));
    ++m_count;
    // m_slots only counts slots and the vector grows by push_back: the 10th store raises it from
    // 11 to 21, the 20th to 31.
    if (m_count == m_slots - 1)
        m_slots += 10;
}

MappingRowKind mappingRowKind(const QString &key)
{
    // "O3" (no dash) or "O3-S1-x" (two dashes) is a parent; with one dash, "S" after it means
    // Strength and anything else, such as "O3-W2", Weakness.
    const qsizetype dash = key.indexOf(u'-');
    if (dash < 0 || key.indexOf(u'-', dash + 1) >= 0)
        return MappingRowKind::Parent;
    return key.mid(dash + 1).startsWith(u'S') ? MappingRowKind::Strength : MappingRowKind::Weakness;
}

ReportLists readReportLists(const QString &analyzeFile, const QString &separator)
{
    ReportLists lists;
    Section open = Section::None;
    for (const QString &raw : readTextLines(analyzeFile)) {
        const QString trimmed = trimmedLine(raw);

        const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tag &t) {
            return trimmed == t.start || trimmed == t.end;
        });
        if (tag != tags.end()) {
            // Any closing tag closes whatever block is open, even one of another section.
            if (trimmed == tag->end) {
                open = Section::None;
                continue;
            }
            // A quadrant block always starts over, even when its tag is dropped inside another block.
            if (!isMappingSection(tag->section))
                if (ReportList *list = listOf(lists, tag->section))
                    list->restart();
            // A tag inside an open block doesn't change the open section, so the lines after it
            // still go to the outer block's list.
            if (open == Section::None)
                open = tag->section;
            continue;
        }

        // Lines outside any block, in a Module block, or with fewer than three fields are skipped.
        ReportList *list = listOf(lists, open);
        ReportEntry entry;
        if (list && splitItemLine(raw, separator, isMappingSection(open), entry))
            list->store(std::move(entry));
    }
    // Reordering waits until the file is read, so the statement lists are complete whichever block
    // comes first.
    followStatementOrder(lists.opportunityMapping, lists.opportunities, u'O');
    followStatementOrder(lists.threatMapping, lists.threats, u'T');
    return lists;
}

} // namespace quennel
