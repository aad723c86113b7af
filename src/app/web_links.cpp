#include "app/web_links.h"

#include <QUrl>

namespace quennel::webLinks {

QString invitationMail(const QString &moduleCode)
{
    // Inside the body ":", "/" and "=" are escaped; the blanks and the "?" stay as they are.
    const QUrl address(site);
    return QStringLiteral("mailto:?subject=Invitation for Brainstorming Session&body=Download link%3A ")
           + address.scheme() + QStringLiteral("%3A%2F%2F") + address.host()
           + QStringLiteral("%2Fdownload.php?type%3D") + moduleCode.toLower() + u' ';
}

} // namespace quennel::webLinks
