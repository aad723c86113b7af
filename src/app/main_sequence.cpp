#include "app/main_sequence.h"

namespace quennel {

void Main() {}

} // namespace quennel
