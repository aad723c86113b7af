#pragma once

#include "lists/quadrant_icons.h"
#include "lists/statement_list.h"

#include <array>

namespace quennel {

// The fourteen statement and mapping lists of both stages, owned by the main window.
class StatementLists {
public:
    StatementLists();

    // The image list every list shows its icons from.
    QuadrantIcons icons;

    // Brainstorm quadrant lists.
    StatementList lvBStrength;
    StatementList lvBWeakness;
    StatementList lvBOpportunity;
    StatementList lvBThreat;
    // Analyze consolidation lists.
    StatementList lvAStrength;
    StatementList lvAWeakness;
    StatementList lvAOpportunity;
    StatementList lvAThreat;
    // Opportunity mapping page: copies of the strengths and weaknesses, and the mapping rows.
    StatementList lvStrengthOp;
    StatementList lvWeaknessOp;
    StatementList lvOpportunity;
    // Threat mapping page.
    StatementList lvStrengthTh;
    StatementList lvWeaknessTh;
    StatementList lvThreat;

    // nullptr when no list has the name.
    StatementList *byName(const QString &name);
    std::array<StatementList *, 14> all();
};

} // namespace quennel
