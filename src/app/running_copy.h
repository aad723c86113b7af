#pragma once

namespace quennel {

// Marks the program folder as taken by this running copy, so that a second copy started from the same folder
// keeps away from this copy's autosave files. A copy that was killed leaves a mark that the next start takes
// over. False only when another running copy holds the folder; a folder where no mark can be made cannot
// hold autosave copies either, and the program runs there as before.
bool claimProgramFolder();

// Gives the folder up, as the program ends.
void releaseProgramFolder();

} // namespace quennel
