#pragma once

#include "lists/statement_text.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <vector>

namespace quennel {

// The values of the main window that the session files carry besides the statement lists.
struct SessionControls {
    QString name;       // the name box, exactly as typed
    QString moduleCode; // "GBS", "HRP", "MP", "PSD", "SBD", or "" when no module is chosen
    QString stepCode;   // written in a step block: the page on screen ("" for the stage's first page)
    QStringList pagesToShow; // step codes read back from a step block, when asked to restore it
};

bool isModuleCode(QStringView code);

// A line as every reader tests it for a tag or a code: its line breaks mapped as in the fields (singleLine),
// then trimmed. So a line that reads as a field is written back as one, and not as a tag.
QString trimmedLine(const QString &line);

// "<NAME>", or "</NAME>" when closing.
QString tagLine(QStringView name, bool closing);
// A block: its opening tag, the content lines and its closing tag.
void appendBlock(QStringList &lines, QStringView name, const QStringList &content);

// Sections of a session file, marked by tag lines "<NAME>" ... "</NAME>". They do not nest: an opening tag
// inside an open section is dropped, and any closing tag closes whichever section is open.
class SessionSections {
public:
    static constexpr int None = -1;

    // The section names, without brackets; a section is reported by its index in this list.
    explicit SessionSections(std::initializer_list<const char16_t *> names);

    // The section a line (as trimmedLine gives it) is content of, or None for a tag line or a line outside
    // every section.
    int contentSection(QStringView trimmed);

    // False when no line opens a section: the lines hold nothing of this format.
    bool anyOpenedBy(const QStringList &lines) const;

private:
    int indexOf(QStringView name) const;

    std::vector<QString> m_names;
    int m_open = None;
};

} // namespace quennel
