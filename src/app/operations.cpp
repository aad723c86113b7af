#include "app/operations.h"

#include "app/main_window.h"
#include "app/narration.h"
#include "app/side_menu.h"
#include "reports/reports.h"

#include <QCheckBox>

namespace quennel {

bool askSaveBothStages(frmMain &)
{
    // Nothing can be unsaved before the stages can save.
    return true;
}

void connectOperations(frmMain &f)
{
    const auto on = [&f](const char *code, std::function<void()> operation) {
        f.button(QString::fromLatin1(code))->setOperation(std::move(operation));
    };

    on("Overview", [] { showOverview(); });
    on("Quit", [&f] { quitProgram(f); });
    on("Print", [] { stopNarration(); });
    on("Report", [&f] { showReportDialog(f); });

    QObject::connect(f.control<QCheckBox>(QStringLiteral("chkMute")), &QCheckBox::toggled, &f,
                     [&f] { chkMute_Click(f); });
}

} // namespace quennel
