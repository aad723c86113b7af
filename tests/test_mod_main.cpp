/*
 * Checks modMain's file-attribute queries against real objects in a scratch folder, and its
 * documents-folder lookup against the test platform's desktop setting. Each data row builds one
 * kind of object, or none, and expects the attribute word, the fileExists answer and the
 * folderExists answer for it.
 */
#include "app/mod_main.h"
#include "support/test_platform.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace quennel;

class TestModMain : public QObject {
    Q_OBJECT

private slots:
    void existenceFollowsTheAttributeWord_data();
    void existenceFollowsTheAttributeWord();
    void documentsFolderLosesTrailingSeparator();
};

void TestModMain::existenceFollowsTheAttributeWord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("attributes");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<bool>("isFolder");

    QTest::newRow("missing") << "missing" << uint(modMain::InvalidAttributes) << false << false;
    QTest::newRow("empty path") << "empty" << uint(modMain::InvalidAttributes) << false << false;
    // Going by the row names, 16 is a folder, 32 is a file, and read-only adds one. A read-only
    // folder (17) is expected to count as a file and not as a folder, so the answers follow the
    // exact word and not the object's real kind.
    QTest::newRow("plain folder") << "folder" << 16u << false << true;
    QTest::newRow("read-only folder") << "readonly-folder" << 17u << true << false;
    QTest::newRow("file") << "file" << 32u << true << false;
    QTest::newRow("read-only file") << "readonly-file" << 33u << true << false;
}

void TestModMain::existenceFollowsTheAttributeWord()
{
    QFETCH(QString, kind);
    QFETCH(uint, attributes);
    QFETCH(bool, isFile);
    QFETCH(bool, isFolder);

    test::TestPlatform env;
    // Every row starts from the same scratch path. The kind's prefix and suffix pick the steps
    // below; for example, readonly-file writes a file and then runs chmod.
    QString path = env.scratch(QStringLiteral("object"));
    if (kind == QLatin1String("empty"))
        path.clear();
    if (kind.endsWith(QLatin1String("folder")))
        QVERIFY(QDir().mkpath(path));
    if (kind.endsWith(QLatin1String("file")))
        test::writeFile(path, "x");
    if (kind.startsWith(QLatin1String("readonly")))
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0555) == 0);

    QCOMPARE(uint(modMain::fileAttributes(path)), attributes);
    QCOMPARE(modMain::fileExists(path), isFile);
    QCOMPARE(modMain::folderExists(path), isFolder);

    // Write permission is put back before the platform goes out of scope. This only runs when
    // every comparison passed, because a failed QCOMPARE returns from the test.
    if (kind.startsWith(QLatin1String("readonly")))
        ::chmod(QFile::encodeName(path).constData(), 0755);
}

// The folder comes from the platform's desktop setting. A trailing separator is stripped, and an
// empty setting gives an empty string.
void TestModMain::documentsFolderLosesTrailingSeparator()
{
    test::TestPlatform env;
    env.desktop.documents = QStringLiteral("/home/anna/Documents/");
    QCOMPARE(modMain::getDocumentsFolder(), QStringLiteral("/home/anna/Documents"));
    env.desktop.documents.clear();
    QCOMPARE(modMain::getDocumentsFolder(), QString());
}

QTEST_GUILESS_MAIN(TestModMain)
#include "test_mod_main.moc"
