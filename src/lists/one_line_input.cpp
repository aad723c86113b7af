#include "lists/one_line_input.h"

#include "lists/statement_text.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace quennel {
namespace {

// The text without the line breaks at its ends.
QStringView trimLineBreaks(QStringView text)
{
    while (!text.isEmpty() && isLineBreak(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isLineBreak(text.back()))
        text.chop(1);
    return text;
}

enum class LineEnds { BecomeSpaces, TakenOut };

class OneLineValidator final : public QValidator {
public:
    OneLineValidator(QLineEdit *box, QStringView refused, LineEnds ends)
        : QValidator(box), m_box(box), m_refused(refused.toString()), m_ends(ends)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // The box is modified only by the user: text set by the program (a name read from a file, a
        // statement offered for editing) is shown as it is.
        if (m_box->isModified()) {
            QStringView text = input;
            qsizetype cursor = pos;
            if (m_ends == LineEnds::TakenOut) {
                const QStringView kept = trimLineBreaks(text);
                cursor = std::clamp<qsizetype>(cursor - (kept.data() - text.data()), 0, kept.size());
                text = kept;
            }
            pos = static_cast<int>(cleaned(text.first(cursor)).size());
            input = cleaned(text);
        }
        return Acceptable;
    }

private:
    QString cleaned(QStringView text) const
    {
        QString line = singleLine(text);
        line.removeIf([this](QChar c) { return m_refused.contains(c); });
        return line;
    }

    QLineEdit *m_box;
    QString m_refused;
    LineEnds m_ends;
};

} // namespace

void keepOnOneLine(QLineEdit *box, QStringView refused)
{
    box->setValidator(new OneLineValidator(box, refused, LineEnds::BecomeSpaces));
}

void keepPathOnOneLine(QLineEdit *box)
{
    box->setValidator(new OneLineValidator(box, {}, LineEnds::TakenOut));
}

} // namespace quennel
