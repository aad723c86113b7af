/*
 * Rebuilds and clears the statement lists behind the Analyze stage's consolidation and mapping
 * pages. buildMappingPages first empties the six mapping lists. It then copies each consolidation
 * quadrant through copyStatements into one or two target lists, keying every copy by quadrant
 * letter and position. analyzeLists gathers the ten lists that clearAnalyzeLists empties and
 * holdsAnalysis inspects.
 */
#include "stages/mapping_pages.h"

#include "lists/statement_lists.h"

#include <array>
#include <initializer_list>

namespace quennel {
namespace {

// Empties only the six mapping lists and leaves the four consolidation lists alone, because
// buildMappingPages copies from those right afterwards.
void clearMappingPages(StatementLists &lists)
{
    for (StatementList *list : {&lists.lvStrengthOp, &lists.lvStrengthTh, &lists.lvWeaknessOp,
                                &lists.lvWeaknessTh, &lists.lvOpportunity, &lists.lvThreat})
        list->clear();
}

// Appends every statement of source, with its contributor, to each target under its positional key.
void copyStatements(const StatementList &source, QChar letter, int icon,
                    std::initializer_list<StatementList *> targets)
{
    const int count = source.count();
    // Positions run from 1 to count, so an empty source adds nothing to any target.
    for (int i = 1; i <= count; ++i) {
        // The key comes from the position, not from the source row's own key: the third row of the
        // S quadrant becomes "S3" in every target.
        const QString key = letter + QString::number(i);
        for (StatementList *target : targets) {
            const int position = target->add(key, source.text(i), icon);
            // The sub-item goes to the position add reported, not to i, so it lands on the row
            // just added wherever add placed it.
            target->setSubItem(position, source.subItem(i));
        }
    }
}

// The consolidation lists and the lists of both mapping pages.
template <class Lists>
auto analyzeLists(Lists &lists)
{
    // Being a template, this one list serves both the const holdsAnalysis and the mutable
    // clearAnalyzeLists; std::array deduces const or mutable pointers to match.
    return std::array{&lists.lvAStrength,  &lists.lvAWeakness,  &lists.lvAOpportunity, &lists.lvAThreat,
                      &lists.lvStrengthOp, &lists.lvWeaknessOp, &lists.lvOpportunity,  &lists.lvStrengthTh,
                      &lists.lvWeaknessTh, &lists.lvThreat};
}

} // namespace

void clearAnalyzeLists(StatementLists &lists)
{
    for (StatementList *list : analyzeLists(lists))
        list->clear();
}

bool holdsAnalysis(const StatementLists &lists)
{
    // Stops at the first list holding a row; false only when all ten are empty.
    for (const StatementList *list : analyzeLists(lists))
        if (list->count() > 0)
            return true;
    return false;
}

void buildMappingPages(StatementLists &lists)
{
    // Clearing first keeps a second rebuild from doubling the rows an earlier one copied.
    clearMappingPages(lists);
    copyStatements(lists.lvAStrength, u'S', StrengthIcon, {&lists.lvStrengthOp, &lists.lvStrengthTh});
    copyStatements(lists.lvAWeakness, u'W', WeaknessIcon, {&lists.lvWeaknessOp, &lists.lvWeaknessTh});
    copyStatements(lists.lvAOpportunity, u'O', OpportunityIcon, {&lists.lvOpportunity});
    copyStatements(lists.lvAThreat, u'T', ThreatIcon, {&lists.lvThreat});
}

} // namespace quennel
