// Reads any bytes as a brainstorm file into both stages; what the Brainstorm stage got must come back
// unchanged after it is written and read again.
#include "app/app_error.h"
#include "files/brainstorm_file.h"
#include "fuzz_support.h"

using namespace quennel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static fuzz::Session first;
    static fuzz::Session second;
    const QStringList lines = fuzz::linesOf(data, size);

    try {
        first.fresh();
        readBrainstormLines(lines, QStringLiteral("AZ"), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
    }

    try {
        first.fresh();
        readBrainstormLines(lines, QStringLiteral("BS"), true, first.lists, first.keys, first.controls);
    } catch (const AppError &) {
        return 0;
    }
    first.controls.stepCode = first.controls.pagesToShow.value(0);
    const QStringList written = fuzz::rewritten(brainstormFileLines(true, first.lists, first.controls));

    second.fresh();
    readBrainstormLines(written, QStringLiteral("BS"), true, second.lists, second.keys, second.controls);
    fuzz::require(second.controls.name == first.controls.name, "name");
    fuzz::require(second.controls.moduleCode == first.controls.moduleCode, "module");
    fuzz::require(second.controls.pagesToShow.value(0) == first.controls.stepCode, "step");
    const auto firstLists = first.lists.all();
    const auto secondLists = second.lists.all();
    for (size_t i = 0; i < firstLists.size(); ++i)
        fuzz::require(fuzz::sameRows(*firstLists[i], *secondLists[i]), "statements");
    return 0;
}
