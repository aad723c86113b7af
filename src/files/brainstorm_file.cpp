/*
 * Writes a brainstorm session as blocks of text lines and reads such lines back into the statement
 * lists. Writing emits the step (when asked), the name and the module, then one block per
 * quadrant, taking the quadrants from quadrantBlocks. Reading classifies each trimmed line by its
 * section through SessionSections and routes a quadrant line through the same table by section
 * number, so the Section enum, brainstormSections and quadrantBlocks must keep one order. A NAME
 * line sets the contributor prefix given to the statements read after it, which is why the writer
 * puts the name before the quadrant blocks.
 */
#include "files/brainstorm_file.h"

#include "app/mod_main.h"
#include "files/text_file.h"
#include "lists/statement_keys.h"
#include "lists/statement_lists.h"

#include <array>

namespace quennel {
namespace {

// One quadrant: its block tag, the letter its keys start with, its icon, and member pointers to
// its Brainstorm list and its Analyze consolidation list.
struct QuadrantBlock {
    const char16_t *tag;
    const char16_t *letter;
    int icon;
    StatementList StatementLists::*brainstormList;
    StatementList StatementLists::*analyzeList;
};

// Indexed by section number 0 to 3 in readBrainstormLines, so the order must match Strength,
// Weakness, Opportunity, Threats.
constexpr std::array<QuadrantBlock, 4> quadrantBlocks = {{
    {u"STRENGTH", u"S", StrengthIcon, &StatementLists::lvBStrength, &StatementLists::lvAStrength},
    {u"WEAKNESS", u"W", WeaknessIcon, &StatementLists::lvBWeakness, &StatementLists::lvAWeakness},
    {u"OPPORTUNITY", u"O", OpportunityIcon, &StatementLists::lvBOpportunity, &StatementLists::lvAOpportunity},
    {u"THREATS", u"T", ThreatIcon, &StatementLists::lvBThreat, &StatementLists::lvAThreat},
}};

// Section numbers: the quadrant blocks first, in the order of quadrantBlocks.
enum Section { Strength, Weakness, Opportunity, Threats, Step, Name, Module };

// contentSection reports the position of a tag in this list, which is why it follows the Section
// enum.
SessionSections brainstormSections()
{
    return SessionSections{u"STRENGTH", u"WEAKNESS", u"OPPORTUNITY", u"THREATS", u"STEP", u"NAME", u"MODULE"};
}

// Only these four step codes are restored; any other code in the STEP block is dropped.
bool isBrainstormStep(QStringView code)
{
    return code == u"ST" || code == u"WE" || code == u"OP" || code == u"TH";
}

} // namespace

// For example, a name of "  Team A " gives "[Team A]: ".
QString contributorPrefix(QStringView name)
{
    return u'[' + trimSpaces(name).toString() + QStringLiteral("]: ");
}

QStringList brainstormFileLines(bool withStep, const StatementLists &lists, const SessionControls &controls)
{
    QStringList lines;
    if (withStep)
        appendBlock(lines, u"STEP", {controls.stepCode});
    appendBlock(lines, u"NAME", {singleLine(controls.name)});
    appendBlock(lines, u"MODULE", {controls.moduleCode});
    for (const QuadrantBlock &block : quadrantBlocks) {
        const StatementList &list = lists.*block.brainstormList;
        QStringList statements;
        statements.reserve(list.count());
        // List positions count from 1.
        for (int position = 1; position <= list.count(); ++position)
            statements << statementLine(list.text(position)).replace(u'<', QStringLiteral("&lt;"));
        appendBlock(lines, block.tag, statements);
    }
    return lines;
}

WriteResult saveBrainstormData(const QString &fileName, bool withStep, const StatementLists &lists,
                               const SessionControls &controls)
{
    return writeTextLines(fileName, brainstormFileLines(withStep, lists, controls));
}

void readBrainstormLines(const QStringList &lines, const QString &target, bool restoreStep, StatementLists &lists,
                         KeyCounters &keys, SessionControls &controls)
{
    // Exact, case-sensitive match.
    const bool intoBrainstorm = target == u"BS";
    SessionSections sections = brainstormSections();
    QString prefix;
    for (const QString &line : lines) {
        const QString t = trimmedLine(line);
        switch (const int section = sections.contentSection(t)) {
        case SessionSections::None:
            break;
        case Step:
            if (restoreStep && isBrainstormStep(t))
                controls.pagesToShow.append(t);
            break;
        case Name:
            // The untrimmed line is used, so only singleLine shapes the name.
            controls.name = singleLine(line);
            prefix = contributorPrefix(controls.name);
            break;
        case Module:
            // An unknown module code leaves the previous one in place.
            if (isModuleCode(t))
                controls.moduleCode = t;
            break;
        // The remaining sections are the four quadrants.
        default: {
            const QuadrantBlock &block = quadrantBlocks[static_cast<size_t>(section)];
            const QString key = keys.getNextKey(QString::fromUtf16(block.letter));
            const QString text = QString(t).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            StatementList &list = lists.*(intoBrainstorm ? block.brainstormList : block.analyzeList);
            const int position = list.add(key, text, block.icon);
            // The prefix comes from the last NAME line read before this statement; it is empty
            // when none came first.
            if (!intoBrainstorm)
                list.setSubItem(position, prefix);
        }
        }
    }
}

void loadBrainstormData(const QString &fileName, const QString &target, bool restoreStep, StatementLists &lists,
                        KeyCounters &keys, SessionControls &controls)
{
    if (!modMain::fileExists(fileName))
        return;
    readBrainstormLines(readTextLines(fileName), target, restoreStep, lists, keys, controls);
}

bool holdsNoBrainstormBlock(const QString &fileName)
{
    return modMain::fileExists(fileName) && !brainstormSections().anyOpenedBy(readTextLines(fileName));
}

} // namespace quennel
