#include "reports/report_lists.h"

#include "app/app_error.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace quennel {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; unassigned bytes keep their Latin-1 value.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte <= 0x9F ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// Files are UTF-8 when their bytes are valid UTF-8, else Windows-1252.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

// Leading and trailing space characters only.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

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

// Key, prefix and text; a text that holds the separator keeps it, so no statement is lost.
bool splitItemLine(const QString &raw, const QString &separator, bool mapping, ReportEntry &entry)
{
    QStringList fields = raw.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (fields.size() < 3)
        return false;
    entry.key = fields.at(0);
    QString text = fields.size() == 3 ? fields.at(2) : QStringList(fields.mid(2)).join(separator);
    if (mapping)
        text.remove(QStringLiteral("[+]")).remove(QStringLiteral("[-]"));
    entry.text = trimBlanks(text);
    return true;
}

} // namespace

void ReportList::store(ReportEntry entry)
{
    const auto slot = static_cast<size_t>(m_count);
    if (slot < m_entries.size())
        m_entries[slot] = std::move(entry);
    else
        m_entries.push_back(std::move(entry));
    ++m_count;
    if (m_count == m_slots - 1)
        m_slots += 10;
}

MappingRowKind mappingRowKind(const QString &key)
{
    const qsizetype dash = key.indexOf(u'-');
    if (dash < 0 || key.indexOf(u'-', dash + 1) >= 0)
        return MappingRowKind::Parent;
    return key.mid(dash + 1).startsWith(u'S') ? MappingRowKind::Strength : MappingRowKind::Weakness;
}

ReportLists readReportLists(const QString &analyzeFile, const QString &separator)
{
    QFile file(analyzeFile);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileNotFound, QStringLiteral("File not found"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(AppError::FileReadFailed, QStringLiteral("Input past end of file"));
    file.close();

    ReportLists lists;
    Section open = Section::None;
    const QString text = decodeText(bytes);
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString raw = line.toString();
        const QString trimmed = trimBlanks(raw);

        const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tag &t) {
            return trimmed == t.start || trimmed == t.end;
        });
        if (tag != tags.end()) {
            if (trimmed == tag->end) {
                open = Section::None;
                continue;
            }
            // A quadrant block always starts over, even when its tag is dropped inside another block.
            if (!isMappingSection(tag->section))
                if (ReportList *list = listOf(lists, tag->section))
                    list->restart();
            if (open == Section::None)
                open = tag->section;
            continue;
        }

        ReportList *list = listOf(lists, open);
        ReportEntry entry;
        if (list && splitItemLine(raw, separator, isMappingSection(open), entry))
            list->store(std::move(entry));
    }
    return lists;
}

} // namespace quennel
