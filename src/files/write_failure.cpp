#include "files/write_failure.h"

#include "app/mod_main.h"
#include "platform/platform.h"

#include <QDir>

namespace quennel {

void showWriteFailure(const QString &path, const WriteResult &result)
{
    QString reason = result.reason;
    if (!reason.endsWith(u'.'))
        reason += u'.';
    msgBox(QStringLiteral("Could not save \"%1\".\n%2").arg(QDir::toNativeSeparators(path), reason),
           MsgStyle::Critical, modMain::appTitle);
}

} // namespace quennel
