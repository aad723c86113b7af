#include "app/main_sequence.h"
#include "app/on_screen.h"
#include "platform/qt_platform.h"

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> app = quennel::createApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quennel"));
    QApplication::setOrganizationName(QStringLiteral("Quennel"));
    // The program ends explicitly from its Quit and close handling.
    QApplication::setQuitOnLastWindowClosed(false);

    quennel::QtPlatform platform;
    if (!quennel::Main())
        return 0;
    const int status = QApplication::exec();
    // The windows go before the application object they belong to.
    quennel::unloadMainWindow();
    return status;
}
