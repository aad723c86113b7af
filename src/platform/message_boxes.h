#pragma once

#include <QString>

namespace quennel {

// Style word of a message box: one button set plus one icon plus a default button.
namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;

inline constexpr int buttonsOf(int style) { return style & 0x0F; }
inline constexpr int iconOf(int style) { return style & 0xF0; }
inline constexpr int defaultButtonOf(int style) { return style & 0xF00; }
} // namespace MsgStyle

enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Every message the program shows goes through here, so tests can answer and read them.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An empty title shows the program's own name.
    virtual MsgResult show(const QString &text, int style, const QString &title) = 0;
};

} // namespace quennel
