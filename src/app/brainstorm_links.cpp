/*
 * Opens the maker's pages through the platform shell: the modules page, or an invitation e-mail
 * naming the selected module.
 */
#include "app/brainstorm_links.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/web_links.h"
#include "platform/platform.h"

namespace quennel {

void lblAddBModule_Click() { platform().shell->open(webLinks::modulesPage); }

void lblDistribute_Click(frmMain &f)
{
    const QString module = f.moduleCode();
    // An empty code means no module is chosen, so no mail opens.
    if (module.isEmpty()) {
        msgBox(QStringLiteral("Please select any Vorx analysis type."), MsgStyle::Critical, modMain::appTitle);
        return;
    }
    platform().shell->open(webLinks::invitationMail(module));
}

} // namespace quennel
