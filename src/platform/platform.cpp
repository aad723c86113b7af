/*
 * Holds the one process-wide Platform and routes every message through its installed message
 * boxes.
 */
#include "platform/platform.h"

namespace quennel {

Platform &platform()
{
    static Platform services;
    return services;
}

MsgResult msgBox(const QString &text, int style, const QString &title)
{
    return platform().messages->show(text, style, title);
}

} // namespace quennel
