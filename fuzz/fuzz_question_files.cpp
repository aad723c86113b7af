// Any bytes read as a module question file and as the analyze question file.
#include "fuzz_target.h"

QUENNEL_FUZZ_TARGET(checkQuestionFiles)
