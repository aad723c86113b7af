// Replays the inputs the fuzz targets of the file readers were run from or found: each must still pass
// the reader checks.
#include "../fuzz/reader_checks.h"

#include <QDirIterator>
#include <QTest>

using namespace quennel;

class TestFilesReplay : public QObject {
    Q_OBJECT

private slots:
    void readersTakeEveryKeptInput_data();
    void readersTakeEveryKeptInput();
};

// Each file under either folder becomes a row, and the name of the folder holding it picks the
// reader, so a file in brainstorm_file goes to the brainstorm check. A folder that cannot be found
// fails the data function.
void TestFilesReplay::readersTakeEveryKeptInput_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("path");

    for (const char *folder : {"../fuzz/seeds", "fixtures/fuzz"}) {
        const QString root = QFINDTESTDATA(folder);
        QVERIFY2(!root.isEmpty(), folder);
        QDirIterator inputs(root, QDir::Files, QDirIterator::Subdirectories);
        while (inputs.hasNext()) {
            const QString path = inputs.next();
            const QString reader = QFileInfo(path).dir().dirName();
            QTest::addRow("%s/%s", qPrintable(reader), qPrintable(QFileInfo(path).fileName())) << reader << path;
        }
    }
}

void TestFilesReplay::readersTakeEveryKeptInput()
{
    QFETCH(QString, reader);
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each check returns null when the input passes, or else a text naming what broke, which
    // becomes the failure message. A file in a folder named for no reader fails its row.
    const char *broken = nullptr;
    if (reader == u"brainstorm_file")
        broken = readerChecks::checkBrainstormFile(bytes);
    else if (reader == u"analyze_file")
        broken = readerChecks::checkAnalyzeFile(bytes);
    else if (reader == u"question_files")
        broken = readerChecks::checkQuestionFiles(bytes);
    else
        QFAIL("an input kept for no reader");
    QVERIFY2(!broken, broken);
}

QTEST_GUILESS_MAIN(TestFilesReplay)
#include "test_files_replay.moc"
