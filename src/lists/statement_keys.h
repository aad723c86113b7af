#pragma once

#include <QString>
#include <cstdint>

namespace quennel {

// The four quadrant counters behind the statement keys S1, W1, O1, T1...
class KeyCounters {
public:
    // The next key of the quadrant letter ("S", "W", "O", "T"; case counts), or "" for any other letter.
    // Throws AppError (overflow) when the counter is at its largest value; the counter then keeps it.
    QString getNextKey(const QString &letter);
    void resetKeys();

    // Raises the letter's counter to at least number (used when keys are loaded from a file).
    void raiseTo(const QString &letter, std::int32_t number);

    std::int32_t strengthKeyCounter = 0;
    std::int32_t weaknessKeyCounter = 0;
    std::int32_t opportunityKeyCounter = 0;
    std::int32_t threatKeyCounter = 0;

private:
    std::int32_t *counterFor(const QString &letter);
};

} // namespace quennel
