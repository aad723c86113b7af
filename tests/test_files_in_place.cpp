// Writing in place, where a folder takes no new file: whatever write fails and wherever it fails, the old
// file is left whole, or the user is told it may be damaged. The test runs with an ordinary user's rights,
// root included.
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/autosave.h"
#include "files/save_prompts.h"
#include "files/session_files.h"
#include "support/file_rights.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <utility>

using namespace quennel;

namespace {

enum class Failure { ShortWrite, NoSpace, TooLarge };

// The system's own writes, until one reaches the byte where the test makes the disk fail: that write is cut
// short before the byte, as when a disk fills up there. After a mere short write the next write goes on;
// on a full disk or past a size limit it fails with the system's error number. A broken disk then takes
// no further write. A resize or sync with an error set fails once with it.
class FailingWrites final : public FileWrites {
public:
    qint64 failAt = -1; // none while negative
    Failure failure = Failure::NoSpace;
    bool broken = false;
    int resizeError = 0;
    int syncError = 0;

    int reserve(int descriptor, qint64 size) override { return real().reserve(descriptor, size); }

    qint64 writeAt(int descriptor, const char *data, qint64 size, qint64 offset) override
    {
        if (failed && broken)
            return -EIO;
        if (failAt < 0 || offset + size <= failAt)
            return real().writeAt(descriptor, data, size, offset);
        if (offset < failAt)
            return real().writeAt(descriptor, data, failAt - offset, offset);
        failAt = -1;
        if (failure == Failure::ShortWrite)
            return real().writeAt(descriptor, data, size, offset);
        failed = true;
        return failure == Failure::TooLarge ? -EFBIG : -ENOSPC;
    }

    int resize(int descriptor, qint64 size) override
    {
        return resizeError ? std::exchange(resizeError, 0) : real().resize(descriptor, size);
    }

    // The test reads the file back through the system's cache: nothing needs to wait for the disk.
    int sync(int) override { return std::exchange(syncError, 0); }

    // Ready for the next write, failing at the byte.
    void failNextAt(qint64 byte, Failure kind)
    {
        failAt = byte;
        failure = kind;
        failed = false;
    }

private:
    static FileWrites &real() { return systemFileWrites(); }
    bool failed = false;
};

QString failureReason(Failure failure)
{
    return failure == Failure::TooLarge ? QStringLiteral("File too large.")
                                        : QStringLiteral("No space left on device.");
}

QString failureText(const QString &file, const QString &reason)
{
    return "Could not save \"" + QDir::toNativeSeparators(file) + "\".\n" + reason;
}

const QString damagedNote = QStringLiteral("\nIts previous content could not be put back: the file may be damaged.");

// Which write a row is about: the save of a stage through its handler, or the stage's autosave tick.
struct WritePath {
    bool brainstorm = true;
    bool tick = false;
};

const std::array<WritePath, 4> writePaths = {{{true, false}, {false, false}, {true, true}, {false, true}}};

QByteArray pathName(const WritePath &path)
{
    return QByteArray(path.brainstorm ? "brainstorm " : "analyze ") + (path.tick ? "autosave tick" : "save");
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(WritePath)

class TestFilesInPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedWriteLeavesTheOldFileWhole_data();
    void failedWriteLeavesTheOldFileWhole();
    void failedEndOfTheWriteLeavesTheOldFileWhole_data();
    void failedEndOfTheWriteLeavesTheOldFileWhole();
    void oldFileThatCannotBePutBackIsReportedDamaged_data();
    void oldFileThatCannotBePutBackIsReportedDamaged();
    void sizeLimitLeavesTheOldFileWhole_data();
    void sizeLimitLeavesTheOldFileWhole();

private:
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;
    FailingWrites writes;

    void stageOnScreen(const WritePath &path);
    // The file the path writes, in a folder that takes no new file once the test locks it.
    QString target(const WritePath &path) const;
    // The bytes the path writes when nothing fails.
    QByteArray newContent(const WritePath &path) const;
    // Old files the path writes over, one shorter and one longer than what it writes, that differ from it
    // from the first byte.
    QList<QByteArray> oldContents(const WritePath &path) const;
    // Writes the stage, as the user's save or the timer's tick does, after a previous one succeeded too.
    void write(const WritePath &path, const QString &file);
};

void TestFilesInPlace::initTestCase()
{
    if (!test::dropFileAccessOverrides())
        QSKIP("This system does not let the test give up an administrator's file rights.");
}

void TestFilesInPlace::init()
{
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    f = std::make_unique<frmMain>();
    writes = FailingWrites();
    platform().fileWrites = &writes;
}

void TestFilesInPlace::cleanup()
{
    f.reset();
    delete frmOverview::existing();
    env.reset();
}

void TestFilesInPlace::stageOnScreen(const WritePath &path)
{
    const QString statement = QStringLiteral("a statement that the failing write cuts somewhere");
    if (path.brainstorm) {
        f->control(QStringLiteral("fraStrength"))->show();
        for (int n = 0; n < 2; ++n)
            f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), statement, StrengthIcon);
    } else {
        f->control(QStringLiteral("fraAWeakness"))->show();
        for (int n = 0; n < 2; ++n)
            f->lists.lvAWeakness.add(f->keys.getNextKey(QStringLiteral("W")), statement, WeaknessIcon);
    }
}

QString TestFilesInPlace::target(const WritePath &path) const
{
    if (path.tick)
        return modMain::joinPath(env->programFolder(), path.brainstorm ? "brainstorm.tmp" : "analyze.tmp");
    return env->scratch(path.brainstorm ? "shared/team.bsm" : "shared/team.aze");
}

QByteArray TestFilesInPlace::newContent(const WritePath &path) const
{
    const QString file = env->scratch(QStringLiteral("expected"));
    const WriteResult written =
        path.brainstorm ? saveBrainstormData(*f, file, path.tick) : saveAnalyzeData(*f, file, path.tick);
    return written ? test::readFile(file) : QByteArray();
}

QList<QByteArray> TestFilesInPlace::oldContents(const WritePath &path) const
{
    const QByteArray line = "an earlier session\r\n";
    const qsizetype newSize = newContent(path).size();
    return {line.repeated(newSize / 2 / line.size()), line.repeated(2 * newSize / line.size())};
}

void TestFilesInPlace::write(const WritePath &path, const QString &file)
{
    // Each write starts from a changed stage on screen, as a successful save ends it.
    const char *stage = path.brainstorm ? "fraBrainstorm" : "fraAnalyze";
    f->control(QString::fromLatin1(stage))->show();
    (path.brainstorm ? f->brainstormChanged : f->analyzeChanged) = true;
    env->messages.clear();
    if (path.tick) {
        TimerAutoSave_Timer(*f);
        return;
    }
    env->fileDialog.choose(file);
    env->messages.answer({MsgResult::Yes});
    if (path.brainstorm)
        saveBrainstormFile(*f);
    else
        saveAnalyzeFile(*f);
}

void TestFilesInPlace::failedWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<WritePath>("path");
    QTest::addColumn<Failure>("failure");
    for (const WritePath &path : writePaths) {
        QTest::addRow("%s: short write", pathName(path).constData()) << path << Failure::ShortWrite;
        QTest::addRow("%s: no space left", pathName(path).constData()) << path << Failure::NoSpace;
        QTest::addRow("%s: file too large", pathName(path).constData()) << path << Failure::TooLarge;
    }
}

// The disk fails at every byte of the file in turn: the file is the old one byte for byte, or after a
// mere short write the new one.
void TestFilesInPlace::failedWriteLeavesTheOldFileWhole()
{
    QFETCH(WritePath, path);
    QFETCH(Failure, failure);
    stageOnScreen(path);
    const QString file = target(path);
    const QByteArray written = newContent(path);
    QVERIFY(!written.isEmpty());
    const bool fails = failure != Failure::ShortWrite;
    const QString completed = path.brainstorm ? QStringLiteral("Your brainstorming session completed.")
                                              : QStringLiteral("Your analyze session completed.");
    test::Modes modes;
    for (const QByteArray &old : oldContents(path)) {
        test::writeFile(file, old);
        modes.set(QFileInfo(file).path(), 0555);
        for (qint64 byte = 0; byte < written.size(); ++byte) {
            test::writeFile(file, old);
            writes.failNextAt(byte, failure);

            write(path, file);

            QVERIFY2(writes.failAt < 0, "no write reached the failing byte");
            QVERIFY2(test::readFile(file) == (fails ? old : written),
                     qPrintable(QStringLiteral("over an old file of %1 bytes, failing at byte %2")
                                    .arg(old.size())
                                    .arg(byte)));
            if (!path.tick) {
                const QString told = env->messages.texts().last();
                QCOMPARE(told, fails ? failureText(file, failureReason(failure)) : completed);
            }
        }
    }
    // The user heard once that the copy failed.
    QCOMPARE(f->autoSaveWarningShown, path.tick && fails);
}

void TestFilesInPlace::failedEndOfTheWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<WritePath>("path");
    QTest::addColumn<bool>("sync"); // else the file's new size
    for (const WritePath &path : writePaths) {
        QTest::addRow("%s: new size", pathName(path).constData()) << path << false;
        QTest::addRow("%s: sync", pathName(path).constData()) << path << true;
    }
}

// All the new bytes are in, but the file cannot be given its new size or put on the disk.
void TestFilesInPlace::failedEndOfTheWriteLeavesTheOldFileWhole()
{
    QFETCH(WritePath, path);
    QFETCH(bool, sync);
    stageOnScreen(path);
    const QString file = target(path);
    test::Modes modes;
    for (const QByteArray &old : oldContents(path)) {
        test::writeFile(file, old);
        modes.set(QFileInfo(file).path(), 0555);
        (sync ? writes.syncError : writes.resizeError) = EIO;

        write(path, file);

        QCOMPARE(test::readFile(file), old);
        if (path.tick)
            QVERIFY(f->autoSaveWarningShown);
        else
            QCOMPARE(env->messages.texts().last(), failureText(file, QStringLiteral("Input/output error.")));
    }
}

void TestFilesInPlace::oldFileThatCannotBePutBackIsReportedDamaged_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<Failure>("failure");
    for (const bool brainstorm : {true, false}) {
        const char *s = brainstorm ? "brainstorm" : "analyze";
        QTest::addRow("%s: no space left", s) << brainstorm << Failure::NoSpace;
        QTest::addRow("%s: file too large", s) << brainstorm << Failure::TooLarge;
    }
}

// A disk that breaks at the failing byte takes no old byte back: the message then says the file may be
// damaged, and only then.
void TestFilesInPlace::oldFileThatCannotBePutBackIsReportedDamaged()
{
    QFETCH(bool, brainstorm);
    QFETCH(Failure, failure);
    const WritePath path{brainstorm, false};
    stageOnScreen(path);
    const QString file = target(path);
    const QByteArray written = newContent(path);
    const QString told = failureText(file, failureReason(failure));
    writes.broken = true;
    test::Modes modes;
    for (const QByteArray &old : oldContents(path)) {
        test::writeFile(file, old);
        modes.set(QFileInfo(file).path(), 0555);
        for (qint64 byte = 0; byte < written.size(); ++byte) {
            test::writeFile(file, old);
            writes.failNextAt(byte, failure);

            write(path, file);

            // Nothing was overwritten before the first byte.
            const bool whole = test::readFile(file) == old;
            QCOMPARE(whole, byte == 0);
            QCOMPARE(env->messages.texts().last(), whole ? told : told + damagedNote);
        }
    }
}

void TestFilesInPlace::sizeLimitLeavesTheOldFileWhole_data()
{
    QTest::addColumn<WritePath>("path");
    for (const WritePath &path : writePaths)
        QTest::addRow("%s", pathName(path).constData()) << path;
}

// Started under "ulimit -f", the program meets a limit below the size it writes, below the old file's
// size or past it: the old file stays whole until the new one fits.
void TestFilesInPlace::sizeLimitLeavesTheOldFileWhole()
{
    QFETCH(WritePath, path);
    platform().fileWrites = &systemFileWrites();
    stageOnScreen(path);
    const QString file = target(path);
    const QByteArray written = newContent(path);
    test::Modes modes;
    for (const QByteArray &old : oldContents(path)) {
        test::writeFile(file, old);
        modes.set(QFileInfo(file).path(), 0555);
        const std::array<qsizetype, 6> limits = {0, 1, old.size() - 1, old.size(), old.size() + 1, written.size() - 1};
        for (const qsizetype limit : limits) {
            if (limit >= written.size())
                continue;
            test::writeFile(file, old);
            {
                const test::FileSizeLimit capped{rlim_t(limit)};
                write(path, file);
            }
            QVERIFY2(test::readFile(file) == old,
                     qPrintable(QStringLiteral("over an old file of %1 bytes, under a limit of %2 bytes")
                                    .arg(old.size())
                                    .arg(limit)));
            if (!path.tick)
                QCOMPARE(env->messages.texts().last(), failureText(file, QStringLiteral("File too large.")));
        }
    }
    const test::FileSizeLimit capped{rlim_t(written.size())};
    write(path, file);
    QCOMPARE(test::readFile(file), written);
}

QTEST_MAIN(TestFilesInPlace)
#include "test_files_in_place.moc"
