#pragma once

#include <QString>

namespace quennel::webLinks {

// The maker's web site.
inline const QString site = QStringLiteral("https://www.quennel.example");
inline const QString overviewPage = site + QStringLiteral("/overview.html");
inline const QString modulesPage = site + QStringLiteral("/modules.html");
inline const QString supportPage = site + QStringLiteral("/support.html");
inline const QString offersPage = site + QStringLiteral("/offers.html");

// The mailto: address of a new message inviting team members to a brainstorming session, with the
// download link of the module (a ModuleCode such as "MP") in its body.
QString invitationMail(const QString &moduleCode);

} // namespace quennel::webLinks
