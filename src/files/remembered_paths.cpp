#include "files/remembered_paths.h"

#include "app/main_window.h"
#include "app/mod_main.h"
#include "files/file_choices.h"
#include "platform/platform.h"

#include <QEvent>

namespace quennel {
namespace {

class ActivationWatch final : public QObject {
public:
    explicit ActivationWatch(frmMain &f) : QObject(&f), m_f(f) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Also on showing: a window manager may activate the window late, or only when the pointer is on it,
        // and the first file dialog must not come before the paths are there.
        if (watched == &m_f && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show))
            Form_Activate(m_f);
        return false;
    }

private:
    frmMain &m_f;
};

} // namespace

void Form_Activate(frmMain &f)
{
    const SettingsStore &settings = *platform().settings;
    if (f.lastBrainstormPath.isEmpty())
        f.lastBrainstormPath = settings.getSetting(fileChoices::lastBrainstormSetting);
    if (f.lastAnalyzePath.isEmpty())
        f.lastAnalyzePath = settings.getSetting(fileChoices::lastAnalyzeSetting);
    if (f.lastBrainstormPath.isEmpty())
        f.lastBrainstormPath = modMain::dataFolder;
    if (f.lastAnalyzePath.isEmpty())
        f.lastAnalyzePath = modMain::dataFolder;
}

void watchActivation(frmMain &f)
{
    f.installEventFilter(new ActivationWatch(f));
}

} // namespace quennel
