#pragma once

#include <QByteArray>

namespace quennel::test {

// A module question file with the given number of questions per quadrant, named "<letter><n>?".
inline QByteArray questionFile(int strengths, int weaknesses, int opportunities, int threats)
{
    QByteArray text;
    const auto section = [&text](const char *tag, const char *letter, int count) {
        text += QByteArray("<") + tag + ">\r\n";
        for (int n = 1; n <= count; ++n)
            text += QByteArray("<QUESTION>\r\n") + letter + QByteArray::number(n) + "?\r\n";
        text += QByteArray("</") + tag + ">\r\n";
    };
    section("STRENGTH", "S", strengths);
    section("WEAKNESS", "W", weaknesses);
    section("OPPORTUNITY", "O", opportunities);
    section("THREATS", "T", threats);
    return text;
}

} // namespace quennel::test
