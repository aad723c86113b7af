// Any bytes read as an analyze file, which must survive a write and read.
#include "fuzz_target.h"

QUENNEL_FUZZ_TARGET(checkAnalyzeFile)
