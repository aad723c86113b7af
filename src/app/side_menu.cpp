#include "app/side_menu.h"

#include "app/main_window.h"
#include "app/narration.h"
#include "app/web_links.h"
#include "files/save_prompts.h"
#include "platform/platform.h"

#include <QCheckBox>

namespace quennel {

void quitProgram(frmMain &f)
{
    // The narration plays on while the questions are up and ends with the program.
    if (askSaveBothStages(f))
        platform().desktop->endProgram();
}

void showOverview() { platform().shell->open(webLinks::overviewPage); }

void chkMute_Click(frmMain &f)
{
    if (f.control<QCheckBox>(QStringLiteral("chkMute"))->isChecked())
        stopNarration();
}

} // namespace quennel
