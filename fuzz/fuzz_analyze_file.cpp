// Reads any bytes as an analyze file; what was read must come back unchanged after it is written and
// read again.
#include "app/app_error.h"
#include "files/analyze_file.h"
#include "fuzz_support.h"

using namespace quennel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static fuzz::Session first;
    static fuzz::Session second;
    try {
        first.fresh();
        readAnalyzeLines(fuzz::linesOf(data, size), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
        return 0;
    }
    first.controls.stepCode = first.controls.pagesToShow.value(0);
    const QStringList written = fuzz::rewritten(analyzeFileLines(true, first.lists, first.controls));

    second.fresh();
    readAnalyzeLines(written, true, second.lists, second.keys, second.controls);
    fuzz::require(second.controls.moduleCode == first.controls.moduleCode, "module");
    fuzz::require(second.controls.pagesToShow.value(0) == first.controls.stepCode, "step");
    const auto firstLists = first.lists.all();
    const auto secondLists = second.lists.all();
    for (size_t i = 0; i < firstLists.size(); ++i)
        fuzz::require(fuzz::sameRows(*firstLists[i], *secondLists[i]), "rows");
    const KeyCounters &a = first.keys;
    const KeyCounters &b = second.keys;
    fuzz::require(a.strengthKeyCounter == b.strengthKeyCounter && a.weaknessKeyCounter == b.weaknessKeyCounter
                      && a.opportunityKeyCounter == b.opportunityKeyCounter && a.threatKeyCounter == b.threatKeyCounter,
                  "key counters");
    return 0;
}
