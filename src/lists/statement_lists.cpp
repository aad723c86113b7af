/*
 * Builds the fourteen lists with their names, column counts, colours and tool tip rules, and
 * points each at the shared icons. The four brainstorm lists have one column and keep their tip
 * over no row; the rest have two columns, show the prefix then the text, and clear the tip over no
 * row. byName walks all() in order and returns the first list with the name, such as the one a
 * drag carries.
 */
#include "lists/statement_lists.h"

namespace quennel {
namespace {
using Rule = StatementList::ToolTipRule;
constexpr Rule brainstormRule = Rule::TextKeptOverNoRow;
constexpr Rule analyzeRule = Rule::PrefixAndTextClearedOverNoRow;

// Each quadrant's colour, shared by its lists in both stages; lvOpportunity alone is given its own
// blue in place.
const QColor strengthGreen(0, 128, 0);
const QColor weaknessRed(192, 0, 0);
const QColor opportunityBlue(0, 0, 192);
const QColor threatRed(255, 0, 0);
} // namespace

StatementLists::StatementLists()
    : lvBStrength(QStringLiteral("lvBStrength"), 1, strengthGreen, brainstormRule)
    , lvBWeakness(QStringLiteral("lvBWeakness"), 1, weaknessRed, brainstormRule)
    , lvBOpportunity(QStringLiteral("lvBOpportunity"), 1, opportunityBlue, brainstormRule)
    , lvBThreat(QStringLiteral("lvBThreat"), 1, threatRed, brainstormRule)
    , lvAStrength(QStringLiteral("lvAStrength"), 2, strengthGreen, analyzeRule)
    , lvAWeakness(QStringLiteral("lvAWeakness"), 2, weaknessRed, analyzeRule)
    , lvAOpportunity(QStringLiteral("lvAOpportunity"), 2, opportunityBlue, analyzeRule)
    , lvAThreat(QStringLiteral("lvAThreat"), 2, threatRed, analyzeRule)
    , lvStrengthOp(QStringLiteral("lvStrengthOp"), 2, strengthGreen, analyzeRule)
    , lvWeaknessOp(QStringLiteral("lvWeaknessOp"), 2, weaknessRed, analyzeRule)
    , lvOpportunity(QStringLiteral("lvOpportunity"), 2, QColor(0, 0, 255), analyzeRule)
    , lvStrengthTh(QStringLiteral("lvStrengthTh"), 2, strengthGreen, analyzeRule)
    , lvWeaknessTh(QStringLiteral("lvWeaknessTh"), 2, weaknessRed, analyzeRule)
    , lvThreat(QStringLiteral("lvThreat"), 2, threatRed, analyzeRule)
{
    // icons is declared before the lists, so it exists by now; the lists keep its address, so
    // copies of this object would still point at the first object's icons.
    for (StatementList *list : all())
        list->setIcons(&icons);
}

// The same fourteen lists in declaration order, brainstorm first.
std::array<StatementList *, 14> StatementLists::all()
{
    return {&lvBStrength,  &lvBWeakness,  &lvBOpportunity, &lvBThreat,    &lvAStrength,
            &lvAWeakness,  &lvAOpportunity, &lvAThreat,    &lvStrengthOp, &lvWeaknessOp,
            &lvOpportunity, &lvStrengthTh, &lvWeaknessTh,  &lvThreat};
}

StatementList *StatementLists::byName(const QString &name)
{
    for (StatementList *list : all())
        if (list->name() == name)
            return list;
    // Also reached for an empty name, since every list has a name given here.
    return nullptr;
}

} // namespace quennel
