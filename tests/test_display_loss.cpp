// When the display goes (a logout, a lost remote session), Qt ends the program at once: exit(1) from inside
// the event loop, with the application object and every window still there. The program must then end as
// any Qt program does, with status 1: exit() tears down Qt's own parts first, so nothing the program keeps in
// static storage may need them on its way out.
#include "app/main_sequence.h"
#include "app/main_window.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace quennel;

namespace {

// Starts the program in a process of its own, with a brainstorm.tmp of autosaved (none when empty), lets its
// windows show and paint, and ends it as Qt does when the display goes. Returns the process's wait status.
int statusAfterTheDisplayGoes(const QByteArray &autosaved)
{
    // The program's folders go in here: the ended process removes nothing.
    const QTemporaryDir scratch;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        int argc = 1;
        char name[] = "quennel";
        char *argv[] = {name, nullptr};
        QApplication app(argc, argv);
        test::TestPlatform env;
        test::writeFile(env.programFolder() + QStringLiteral("/gbsquestions.txt"),
                        "<STRENGTH>\r\nWhat do your customers value?\r\n</STRENGTH>\r\n");
        if (!autosaved.isEmpty())
            test::writeFile(env.programFolder() + QStringLiteral("/brainstorm.tmp"), autosaved);
        if (!Main())
            _exit(2);
        QTimer::singleShot(0, [] {
            // Painted, as on a screen, so that every picture it shows is loaded.
            mainWindow().grab();
            std::exit(1);
        });
        QApplication::exec();
        _exit(3);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

} // namespace

class TestDisplayLoss : public QObject {
    Q_OBJECT

private slots:
    void programEndsWhenTheDisplayGoes_data();
    void programEndsWhenTheDisplayGoes();
};

void TestDisplayLoss::programEndsWhenTheDisplayGoes_data()
{
    QTest::addColumn<QByteArray>("autosaved");

    QTest::newRow("side menu") << QByteArray();
    QTest::newRow("recovered strengths with their icons")
        << QByteArray("<STEP>\r\nST\r\n</STEP>\r\n<NAME>\r\nAnna\r\n</NAME>\r\n<MODULE>\r\nGBS\r\n</MODULE>\r\n"
                      "<STRENGTH>\r\nLoyal customers\r\nStrong brand\r\n</STRENGTH>\r\n<WEAKNESS>\r\n</WEAKNESS>\r\n"
                      "<OPPORTUNITY>\r\n</OPPORTUNITY>\r\n<THREATS>\r\n</THREATS>\r\n");
}

void TestDisplayLoss::programEndsWhenTheDisplayGoes()
{
    QFETCH(QByteArray, autosaved);

    const int status = statusAfterTheDisplayGoes(autosaved);
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
}

QTEST_APPLESS_MAIN(TestDisplayLoss)
#include "test_display_loss.moc"
