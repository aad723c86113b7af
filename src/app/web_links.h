#pragma once

#include <QString>

namespace quennel::webLinks {

// The maker's web site.
inline const QString site = QStringLiteral("https://www.quennel.example");
inline const QString overviewPage = site + QStringLiteral("/overview.html");

} // namespace quennel::webLinks
