/*
 * Shows a guarded procedure's failure in one critical message box, as "[number] description",
 * under the program's title.
 */
#include "app/app_error.h"

#include "app/mod_main.h"
#include "platform/platform.h"

namespace quennel {

void standardErrorHandler(const AppError &error)
{
    msgBox(u'[' + QString::number(error.number()) + QStringLiteral("] ") + error.description(),
           MsgStyle::Critical, modMain::appTitle);
}

} // namespace quennel
