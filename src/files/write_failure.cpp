/*
 * Shows the error box for a failed save: the path with native separators, the system's reason as a
 * sentence, and a warning when an in-place write could not be undone.
 */
#include "files/write_failure.h"

#include "app/mod_main.h"
#include "platform/platform.h"

#include <QDir>

namespace quennel {

// "Permission denied" becomes "Permission denied."; a reason already ending in a full stop is kept
// as it is.
QString asSentence(const QString &reason) { return reason.endsWith(u'.') ? reason : reason + u'.'; }

void showWriteFailure(const QString &path, const WriteResult &result)
{
    QString text = QStringLiteral("Could not save \"%1\".\n%2")
                       .arg(QDir::toNativeSeparators(path), asSentence(result.reason));
    if (result.damaged)
        text += QStringLiteral("\nIts previous content could not be put back: the file may be damaged.");
    msgBox(text, MsgStyle::Critical, modMain::appTitle);
}

} // namespace quennel
