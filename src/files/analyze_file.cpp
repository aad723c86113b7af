#include "files/analyze_file.h"

#include "app/app_error.h"
#include "app/mod_main.h"
#include "files/text_file.h"
#include "lists/mapping_order.h"
#include "lists/mapping_rows.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"

#include <array>
#include <limits>

namespace quennel {
namespace {

struct StatementBlock {
    const char16_t *letter;
    int icon;
    std::array<StatementList StatementLists::*, 3> lists; // the rows go to each non-null list, in order
};

// Section numbers: the statement blocks first, in the order of statementBlocks.
enum Section { Strength, Weakness, Opportunity, Threats, OpportunityMapping, ThreatMapping, Step, Module };

constexpr std::array<StatementBlock, 4> statementBlocks = {{
    {u"S", StrengthIcon, {&StatementLists::lvAStrength, &StatementLists::lvStrengthOp, &StatementLists::lvStrengthTh}},
    {u"W", WeaknessIcon, {&StatementLists::lvAWeakness, &StatementLists::lvWeaknessOp, &StatementLists::lvWeaknessTh}},
    {u"O", OpportunityIcon, {&StatementLists::lvAOpportunity, nullptr, nullptr}},
    {u"T", ThreatIcon, {&StatementLists::lvAThreat, nullptr, nullptr}},
}};

// The lists written, each in its block, in file order.
struct ListBlock {
    const char16_t *tag;
    StatementList StatementLists::*list;
};

constexpr std::array<ListBlock, 6> listBlocks = {{{u"STRENGTH", &StatementLists::lvAStrength},
                                                  {u"WEAKNESS", &StatementLists::lvAWeakness},
                                                  {u"OPPORTUNITY", &StatementLists::lvAOpportunity},
                                                  {u"THREATS", &StatementLists::lvAThreat},
                                                  {u"OPPORTUNITYMAPPING", &StatementLists::lvOpportunity},
                                                  {u"THREATMAPPING", &StatementLists::lvThreat}}};

SessionSections analyzeSections()
{
    return SessionSections{u"STRENGTH",      u"WEAKNESS", u"OPPORTUNITY", u"THREATS", u"OPPORTUNITYMAPPING",
                           u"THREATMAPPING", u"STEP",     u"MODULE"};
}

bool isAnalyzeStep(QStringView code)
{
    return code == u"ST" || code == u"WE" || code == u"OP" || code == u"TH" || code == u"AO" || code == u"AT";
}

// Raises the counter of each statement key that a row's key holds, cut at every "-" ("O4-S9" holds O4
// and S9). A mapping list may keep keys that no statement has any longer; a key issued later must not
// meet them, or a new statement would take over a parent row and what is mapped under it.
void raiseCountersAbove(KeyCounters &keys, QStringView key)
{
    for (QStringView part : key.tokenize(u'-'))
        keys.raiseTo(part.first(1).toString(), keyNumber(part));
}

void addStatement(const StatementBlock &block, const AnalyzeItemLine &item, StatementLists &lists,
                  KeyCounters &keys)
{
    for (StatementList StatementLists::*member : block.lists) {
        if (!member)
            continue;
        StatementList &list = lists.*member;
        list.setSubItem(list.add(item.key, item.text, block.icon), item.prefix);
    }
    // The block's counter, and that of the key's own letter, which the statement's mapped rows carry.
    keys.raiseTo(QString::fromUtf16(block.letter), keyNumber(item.key));
    raiseCountersAbove(keys, item.key);
}

// Parent rows without a key are numbered per mapping list, counting every parent row of the read.
void addMappingRow(StatementList &list, QChar parentLetter, int parentIcon, int &parentCount,
                   const AnalyzeItemLine &item, KeyCounters &keys)
{
    if (item.key.count(u'-') == 1) {
        const bool strength = QStringView(item.key).sliced(item.key.indexOf(u'-') + 1).startsWith(u'S');
        insertMappedRow(list, list.count() + 1, item.key, item.text, item.prefix,
                        strength ? StrengthIcon : WeaknessIcon);
        raiseCountersAbove(keys, item.key);
        return;
    }
    const QString key = parentRowKey(item.key, parentLetter, ++parentCount);
    list.setSubItem(list.add(key, item.text, parentIcon), item.prefix);
    raiseCountersAbove(keys, key);
}

} // namespace

QString AnalyzeItemLine::join(const QString &key, const QString &prefix, const QString &text)
{
    return singleLine(key) + analyzeFieldSeparator + singleLine(prefix) + analyzeFieldSeparator
           + statementLine(text);
}

bool AnalyzeItemLine::split(const QString &line, AnalyzeItemLine &item)
{
    const qsizetype first = line.indexOf(analyzeFieldSeparator);
    if (first < 0)
        return false;
    const qsizetype prefixStart = first + analyzeFieldSeparator.size();
    const qsizetype second = line.indexOf(analyzeFieldSeparator, prefixStart);
    if (second < 0)
        return false;
    item.key = singleLine(QStringView(line).first(first));
    item.prefix = singleLine(QStringView(line).sliced(prefixStart, second - prefixStart));
    item.text = statementLine(QStringView(line).sliced(second + analyzeFieldSeparator.size()));
    return true;
}

std::int32_t keyNumber(QStringView key)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t number = 0;
    for (qsizetype i = 1; i < key.size() && key[i] >= u'0' && key[i] <= u'9'; ++i)
        number = std::min(largest, number * 10 + (key[i].unicode() - u'0'));
    return static_cast<std::int32_t>(number);
}

QStringList analyzeFileLines(bool withStep, const StatementLists &lists, const SessionControls &controls)
{
    QStringList lines;
    if (withStep)
        appendBlock(lines, u"STEP", {controls.stepCode});
    appendBlock(lines, u"MODULE", {controls.moduleCode});
    for (const ListBlock &block : listBlocks) {
        const StatementList &list = lists.*block.list;
        QStringList rows;
        rows.reserve(list.count());
        for (int position = 1; position <= list.count(); ++position)
            rows << AnalyzeItemLine::join(list.key(position), list.subItem(position), list.text(position));
        appendBlock(lines, block.tag, rows);
    }
    return lines;
}

WriteResult saveAnalyzeData(const QString &fileName, bool withStep, const StatementLists &lists,
                            const SessionControls &controls)
{
    return writeTextLines(fileName, analyzeFileLines(withStep, lists, controls));
}

namespace {

void readSections(const QStringList &lines, bool restoreStep, StatementLists &lists, KeyCounters &keys,
                  SessionControls &controls)
{
    SessionSections sections = analyzeSections();
    int opportunityParents = 0;
    int threatParents = 0;
    AnalyzeItemLine item;
    for (const QString &line : lines) {
        const QString t = trimmedLine(line);
        const int section = sections.contentSection(t);
        switch (section) {
        case SessionSections::None:
            break;
        case Step:
            if (restoreStep && isAnalyzeStep(t))
                controls.pagesToShow.append(t);
            break;
        case Module:
            if (isModuleCode(t))
                controls.moduleCode = t;
            break;
        case OpportunityMapping:
            if (AnalyzeItemLine::split(line, item))
                addMappingRow(lists.lvOpportunity, u'O', OpportunityIcon, opportunityParents, item, keys);
            break;
        case ThreatMapping:
            if (AnalyzeItemLine::split(line, item))
                addMappingRow(lists.lvThreat, u'T', ThreatIcon, threatParents, item, keys);
            break;
        default:
            if (AnalyzeItemLine::split(line, item))
                addStatement(statementBlocks[static_cast<size_t>(section)], item, lists, keys);
        }
    }
}

} // namespace

void readAnalyzeLines(const QStringList &lines, bool restoreStep, StatementLists &lists, KeyCounters &keys,
                      SessionControls &controls)
{
    // Whatever order the file holds them in, and also when the read stops part-way, the mapping pages
    // show the opportunities and threats in the order the user ranks them on their own pages.
    const auto followRanking = [&lists] {
        followStatementOrder(lists.lvOpportunity, lists.lvAOpportunity);
        followStatementOrder(lists.lvThreat, lists.lvAThreat);
    };
    try {
        readSections(lines, restoreStep, lists, keys, controls);
    } catch (const AppError &) {
        followRanking();
        throw;
    }
    followRanking();
}

void loadAnalyzeData(const QString &fileName, bool restoreStep, StatementLists &lists, KeyCounters &keys,
                     SessionControls &controls)
{
    if (!modMain::fileExists(fileName))
        return;
    readAnalyzeLines(readTextLines(fileName), restoreStep, lists, keys, controls);
}

bool holdsNoAnalyzeBlock(const QString &fileName)
{
    return modMain::fileExists(fileName) && !analyzeSections().anyOpenedBy(readTextLines(fileName));
}

} // namespace quennel
