#include "lists/one_line_input.h"

#include "lists/statement_text.h"

#include <QLineEdit>
#include <QValidator>

namespace quennel {
namespace {

class OneLineValidator final : public QValidator {
public:
    OneLineValidator(QLineEdit *box, QStringView refused)
        : QValidator(box), m_box(box), m_refused(refused.toString())
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // The box is modified only by the user: text set by the program (a name read from a file, a
        // statement offered for editing) is shown as it is.
        if (m_box->isModified()) {
            pos = static_cast<int>(cleaned(QStringView(input).first(pos)).size());
            input = cleaned(input);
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
};

} // namespace

void keepOnOneLine(QLineEdit *box, QStringView refused)
{
    box->setValidator(new OneLineValidator(box, refused));
}

} // namespace quennel
