/*
 * Maps each quadrant letter to its counter. getNextKey increments and formats the counter, and
 * raiseTo lifts it after loading so that later keys number past the loaded ones.
 */
#include "lists/statement_keys.h"

#include "app/app_error.h"

#include <limits>

namespace quennel {

std::int32_t *KeyCounters::counterFor(const QString &letter)
{
    if (letter == u"S")
        return &strengthKeyCounter;
    if (letter == u"W")
        return &weaknessKeyCounter;
    if (letter == u"O")
        return &opportunityKeyCounter;
    if (letter == u"T")
        return &threatKeyCounter;
    return nullptr;
}

QString KeyCounters::getNextKey(const QString &letter)
{
    std::int32_t *counter = counterFor(letter);
    if (!counter)
        return {};
    // Checked before incrementing, so the counter never overflows and stays at its largest value.
    if (*counter == std::numeric_limits<std::int32_t>::max())
        throw AppError(AppError::Overflow, QStringLiteral("Overflow"));
    ++*counter;
    return letter + QString::number(*counter);
}

void KeyCounters::resetKeys()
{
    strengthKeyCounter = weaknessKeyCounter = opportunityKeyCounter = threatKeyCounter = 0;
}

void KeyCounters::raiseTo(const QString &letter, std::int32_t number)
{
    // A lower number or an unknown letter leaves every counter unchanged.
    if (std::int32_t *counter = counterFor(letter); counter && number > *counter)
        *counter = number;
}

} // namespace quennel
