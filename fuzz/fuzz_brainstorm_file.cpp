// Any bytes read as a brainstorm file, into both stages; the Brainstorm stage must survive a write and read.
#include "fuzz_target.h"

QUENNEL_FUZZ_TARGET(checkBrainstormFile)
