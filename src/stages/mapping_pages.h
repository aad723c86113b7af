#pragma once

namespace quennel {

class StatementLists;

// Empties the four consolidation lists and the six lists of the two mapping pages.
void clearAnalyzeLists(StatementLists &lists);
// True when one of those lists holds a row.
bool holdsAnalysis(const StatementLists &lists);

// Rebuilds the lists of the two mapping pages from the consolidation lists: both pages get a copy of the
// strengths and of the weaknesses, and every opportunity and threat becomes a parent row with nothing mapped
// onto it. The copy of the i-th statement of a quadrant is keyed by the quadrant letter and i, which is the
// key of the statement itself as long as the consolidation lists were filled from freshly reset counters.
void buildMappingPages(StatementLists &lists);

} // namespace quennel
