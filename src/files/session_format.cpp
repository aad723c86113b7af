/*
 * Holds the pieces the session readers and writers share: the module code test, the line form tags
 * are tested in, tag and block writing, and a tracker of which section each line belongs to.
 */
#include "files/session_format.h"

namespace quennel {

bool isModuleCode(QStringView code)
{
    // Exactly these five codes, case as written; "" is not one.
    return code == u"GBS" || code == u"HRP" || code == u"MP" || code == u"PSD" || code == u"SBD";
}

QString trimmedLine(const QString &line)
{
    // Most lines hold no line break and no surrounding space: they are read without a copy.
    const QStringView trimmed = trimSpaces(line);
    if (holdsLineBreak(trimmed))
        return statementLine(trimmed);
    return trimmed.size() == line.size() ? line : trimmed.toString();
}

QString tagLine(QStringView name, bool closing)
{
    return (closing ? QStringLiteral("</") : QStringLiteral("<")) + name.toString() + u'>';
}

void appendBlock(QStringList &lines, QStringView name, const QStringList &content)
{
    lines << tagLine(name, false) << content << tagLine(name, true);
}

SessionSections::SessionSections(std::initializer_list<const char16_t *> names)
{
    for (const char16_t *name : names)
        m_names.emplace_back(QString::fromUtf16(name));
}

int SessionSections::indexOf(QStringView name) const
{
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name)
            return static_cast<int>(i);
    }
    return None;
}

bool SessionSections::anyOpenedBy(const QStringList &lines) const
{
    // Works on a copy started closed, so the caller's open section is untouched; it stops at the
    // first line that opens one.
    SessionSections reader = *this;
    reader.m_open = None;
    for (const QString &line : lines) {
        reader.contentSection(trimmedLine(line));
        if (reader.m_open != None)
            return true;
    }
    return false;
}

int SessionSections::contentSection(QStringView trimmed)
{
    if (trimmed.size() > 2 && trimmed.front() == u'<' && trimmed.back() == u'>') {
        const bool closing = trimmed[1] == u'/';
        const int tagged = indexOf(trimmed.sliced(closing ? 2 : 1).chopped(1));
        if (tagged != None) {
            if (closing)
                m_open = None;
            else if (m_open == None)
                m_open = tagged;
            return None;
        }
    }
    // An unknown tag such as "<OTHER>", or a line too short to be a tag such as "<>", counts as
    // content of the open section.
    return m_open;
}

} // namespace quennel
