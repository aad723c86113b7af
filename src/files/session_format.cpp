#include "files/session_format.h"

namespace quennel {

bool isModuleCode(QStringView code)
{
    return code == u"GBS" || code == u"HRP" || code == u"MP" || code == u"PSD" || code == u"SBD";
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

int SessionSections::contentSection(QStringView line)
{
    if (line.size() > 2 && line.front() == u'<' && line.back() == u'>') {
        const bool closing = line[1] == u'/';
        const int tagged = indexOf(line.sliced(closing ? 2 : 1).chopped(1));
        if (tagged != None) {
            if (closing)
                m_open = None;
            else if (m_open == None)
                m_open = tagged;
            return None;
        }
    }
    return m_open;
}

} // namespace quennel
