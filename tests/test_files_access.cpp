// Saving where the user's rights stop: folders that take no new file, files that cannot be written, a
// read-only file system. The test runs with an ordinary user's rights, root included.
#include "app/main_window.h"
#include "app/mod_main.h"
#include "app/narration.h"
#include "files/save_prompts.h"
#include "reports/report_dialog.h"
#include "support/file_rights.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <optional>

using namespace quennel;
using quennel::test::Modes;

namespace {

// Builds the text that every failed save shows: the native path in quotes, a line break, then the
// reason. For example "a.bsm" with "File too large." gives "Could not save "a.bsm".\nFile too
// large."
QString failure(const QString &path, const QString &reason)
{
    return "Could not save \"" + QDir::toNativeSeparators(path) + "\".\n" + reason;
}

} // namespace

class TestFilesAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveWhereRightsStop_data();
    void saveWhereRightsStop();
    void failedWriteInPlaceIsReported();
    void immutableFolderTakesAWriteInPlace();
    void reportOverAWritableFileInAReadOnlyFolder();
    void reportNamedByALinkIsWrittenWhereItLeads_data();
    void reportNamedByALinkIsWrittenWhereItLeads();
    void readOnlyFileSystemIsNamed();

private:
    std::unique_ptr<test::TestPlatform> env;
    std::unique_ptr<frmMain> f;

    void brainstormHasStatement();
};

// Runs once. If administrator overrides of file modes cannot be dropped, the permission cases
// would not test permissions at all, so the whole class is skipped.
void TestFilesAccess::initTestCase()
{
    if (!test::dropFileAccessOverrides())
        QSKIP("This system does not let the test give up an administrator's file rights.");
}

void TestFilesAccess::init()
{
    // The globals are set before frmMain is built, and dataFolder points into this test's own
    // platform folders.
    env = std::make_unique<test::TestPlatform>();
    modMain::appTitle = QStringLiteral("Quennel");
    modMain::historyFieldSeparator = QStringLiteral("<<!~!>>");
    modMain::dataFolder = env->documentsFolder();
    f = std::make_unique<frmMain>();
}

void TestFilesAccess::cleanup()
{
    // The main window goes first, then any overview window still open, then the platform those
    // windows were made under. delete does nothing when existing() gives null.
    f.reset();
    delete frmOverview::existing();
    env.reset();
}

void TestFilesAccess::brainstormHasStatement()
{
    // Marks the Brainstorm stage changed with one strength keyed from the window's own key
    // counter. Each call adds another row.
    f->control(QStringLiteral("fraBrainstorm"))->show();
    f->lists.lvBStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Loyal customers"), StrengthIcon);
    f->brainstormChanged = true;
}

void TestFilesAccess::saveWhereRightsStop_data()
{
    QTest::addColumn<bool>("brainstorm");
    QTest::addColumn<bool>("existed");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("reason"); // "" when the save succeeds; %1 the file, %2 its folder

    // Every rights case runs once for each kind of session file.
    for (bool brainstorm : {true, false}) {
        const char *s = brainstorm ? "brainstorm" : "analyze";
        // A 0555 folder forbids new entries but not writes to an existing 0644 file inside it, so
        // this is the one case per kind that saves.
        QTest::addRow("%s: writable file in a read-only folder", s) << brainstorm << true << 0644 << 0555 << "";
        // The file mode is unused here, since no file exists to receive it.
        QTest::addRow("%s: new file in a read-only folder", s)
            << brainstorm << false << 0 << 0555 << "The folder \"%2\" is not writable.";
        QTest::addRow("%s: read-only file in a writable folder", s)
            << brainstorm << true << 0444 << 0755 << "Existing file %1 is not writable.";
        QTest::addRow("%s: read-only file in a read-only folder", s)
            << brainstorm << true << 0444 << 0555 << "Existing file %1 is not writable.";
    }
}

void TestFilesAccess::saveWhereRightsStop()
{
    QFETCH(bool, brainstorm);
    QFETCH(bool, existed);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    QFETCH(QString, reason);

    const QString folder = env->scratch(QStringLiteral("shared"));
    const QString path = modMain::joinPath(folder, brainstorm ? QStringLiteral("team.bsm") : QStringLiteral("team.aze"));
    QVERIFY(QDir().mkpath(folder));
    // The file is written before any mode is set, because a 0444 file or a 0555 folder would
    // refuse the test's own write.
    if (existed)
        test::writeFile(path, "the previous session\r\n");
    Modes modes;
    if (existed)
        modes.set(path, mode_t(fileMode));
    // The folder is restricted last, after its file has been made and given its mode.
    modes.set(folder, mode_t(folderMode));
    if (brainstorm) {
        brainstormHasStatement();
    } else {
        f->control(QStringLiteral("fraAnalyze"))->show();
        f->lists.lvAStrength.add(f->keys.getNextKey(QStringLiteral("S")), QStringLiteral("Loyal customers"),
                                 StrengthIcon);
        f->analyzeChanged = true;
    }
    // The platform's file dialog will hand back path, and a Yes is queued for a question the save
    // may ask.
    env->fileDialog.choose(path);
    env->messages.answer({MsgResult::Yes});

    const bool saved = brainstorm ? saveBrainstormFile(*f) : saveAnalyzeFile(*f);

    // The save reports success exactly when the row names no reason.
    QCOMPARE(saved, reason.isEmpty());
    // Empty when nothing was shown, since a successful save may show no message.
    const QString last = env->messages.shown.empty() ? QString() : env->messages.shown.back().text;
    if (saved) {
        QVERIFY(test::readFile(path).contains("Loyal customers"));
        // The file stays writable by its owner, and the folder holds just that one file, so
        // nothing written along the way is left beside it.
        QCOMPARE(QFileInfo(path).permissions() & QFile::WriteOwner, QFile::WriteOwner);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    } else {
        // %1 takes the path as given and %2 the folder in native form, as the expected messages
        // do.
        reason.replace(QStringLiteral("%1"), path).replace(QStringLiteral("%2"), QDir::toNativeSeparators(folder));
        QCOMPARE(last, failure(path, reason));
        // A refused save leaves an existing file's bytes as they were; for a file never made,
        // readFile is expected to give an empty array.
        QCOMPARE(test::readFile(path), existed ? QByteArray("the previous session\r\n") : QByteArray());
        // The session stays marked changed, so its edits are not treated as saved.
        QVERIFY(brainstorm ? f->brainstormChanged : f->analyzeChanged);
    }
}

void TestFilesAccess::failedWriteInPlaceIsReported()
{
    // The user is told the save failed; the previous file, the session and its autosave copy stay.
    const QString folder = env->scratch(QStringLiteral("shared"));
    const QString path = modMain::joinPath(folder, QStringLiteral("team.bsm"));
    test::writeFile(path, "the previous session\r\n");
    Modes modes;
    modes.set(folder, 0555);
    brainstormHasStatement();
    // Each row's text is 34 characters, so 200 rows add about 6800 bytes, far past the 1024-byte
    // limit set below.
    for (int n = 0; n < 200; ++n)
        f->lists.lvBStrength.add(QString(), QStringLiteral("a statement to make the file large"), StrengthIcon);
    // An autosave copy in the program folder, which a failed save must leave exactly as it is.
    const QString autosave = modMain::joinPath(env->programFolder(), QStringLiteral("brainstorm.tmp"));
    test::writeFile(autosave, "autosaved");
    env->fileDialog.choose(path);
    env->messages.answer({MsgResult::Yes});

    bool saved = true;
    {
        // The braces confine the limit object to the save call alone.
        test::FileSizeLimit limit(1024);
        saved = saveBrainstormFile(*f);
    }

    QVERIFY(!saved);
    // The reason is the system's own text for a write beyond the file-size limit.
    QCOMPARE(env->messages.texts().last(), failure(path, QStringLiteral("File too large.")));
    QCOMPARE(test::readFile(path), QByteArray("the previous session\r\n"));
    QVERIFY(f->brainstormChanged);
    // The Brainstorm frame stays on screen after the failure.
    QVERIFY(!f->control(QStringLiteral("fraBrainstorm"))->isHidden());
    QCOMPARE(test::readFile(autosave), QByteArray("autosaved"));
}

void TestFilesAccess::immutableFolderTakesAWriteInPlace()
{
    // Such a folder refuses a new file whatever its permissions, and with another error than they give.
    const QString folder = env->scratch(QStringLiteral("immutable"));
    const QString path = modMain::joinPath(folder, QStringLiteral("team.bsm"));
    test::writeFile(path, "the previous session\r\n");
    // A descriptor of the folder itself is needed to read and set its inode flags with ioctl.
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(descriptor >= 0);
    int flags = 0;
    // Reads the flags, adds the immutable bit and writes them back. Either call can fail where the
    // file system lacks such flags or the user may not set them, which leaves immutable false.
    const bool immutable = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0
        && (flags |= FS_IMMUTABLE_FL, ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (immutable) {
        brainstormHasStatement();
        env->fileDialog.choose(path);
        env->messages.answer({MsgResult::Yes});
        // An immutable folder takes no new entry whatever its mode, but its existing file can
        // still be written. This save can succeed only by writing team.bsm in place.
        const bool saved = saveBrainstormFile(*f);
        // The flag is cleared before any check, because a failed QVERIFY returns at once and would
        // leave a folder whose entries cannot be removed.
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        QVERIFY(saved);
        QVERIFY(test::readFile(path).contains("Loyal customers"));
    }
    ::close(descriptor);
    if (!immutable)
        QSKIP("This file system or user cannot make a folder immutable.");
}

void TestFilesAccess::reportOverAWritableFileInAReadOnlyFolder()
{
    const QString analyzeFile = env->scratch(QStringLiteral("team.aze"));
    // An Analyze file with one opportunity mapping row, whose text the report must carry.
    test::writeFile(analyzeFile, "<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>New market\r\n</OPPORTUNITYMAPPING>\r\n");
    const QString folder = env->scratch(QStringLiteral("reports"));
    const QString rtfFile = modMain::joinPath(folder, QStringLiteral("report.rtf"));
    test::writeFile(rtfFile, "the old report");
    Modes modes;
    // The folder takes no new file, so the report can land only in the existing report.rtf.
    modes.set(folder, 0555);
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile);
    env->fileDialog.choose(rtfFile);
    env->messages.answer({MsgResult::Yes});
    dialog.OKButton_Click();

    // The overwrite question is the only message; no failure is reported.
    QCOMPARE(env->messages.texts(), QStringList{"Do you want to overwrite the file?"});
    QVERIFY(test::readFile(rtfFile).contains("New market"));
    // The shell is asked to open the written report, and the main window remembers its path.
    QCOMPARE(env->shell.opened, QStringList{rtfFile});
    QCOMPARE(f->lastReportPath, rtfFile);
}

void TestFilesAccess::reportNamedByALinkIsWrittenWhereItLeads_data()
{
    // Inside the scratch folder: "reports" takes no new file and holds "report.rtf"; "open" takes new files.
    QTest::addColumn<QStringList>("links"); // name and target of each link, the report's name first
    QTest::addColumn<QString>("written");   // the file that gets the report, "" for none
    QTest::addColumn<QString>("reason");    // why it is refused, "" when it is written; %1 the "reports" folder

    QTest::newRow("link to a file in a folder that takes no new file")
        << QStringList{"report.rtf", "reports/report.rtf"} << "reports/report.rtf" << "";
    // hop.rtf leads on through a relative target that resolves against the open folder, to
    // open/../reports/report.rtf.
    QTest::newRow("chain of links, one relative")
        << QStringList{"report.rtf", "open/hop.rtf", "open/hop.rtf", "../reports/report.rtf"} << "reports/report.rtf"
        << "";
    QTest::newRow("link to a file not yet made") << QStringList{"report.rtf", "open/new.rtf"} << "open/new.rtf" << "";
    QTest::newRow("link to a file not yet made in a folder that takes no new file")
        << QStringList{"report.rtf", "reports/new.rtf"} << "" << "The folder \"%1\" is not writable.";
    // report.rtf leads to open/hop.rtf, which leads back to report.rtf, so resolving never ends
    // and the system reports its too-many-links error.
    QTest::newRow("links in a loop") << QStringList{"report.rtf", "open/hop.rtf", "open/hop.rtf", "../report.rtf"}
                                     << "" << "Too many levels of symbolic links.";
}

void TestFilesAccess::reportNamedByALinkIsWrittenWhereItLeads()
{
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QFETCH(QString, reason);
    const QString analyzeFile = env->scratch(QStringLiteral("team.aze"));
    test::writeFile(analyzeFile, "<OPPORTUNITYMAPPING>\r\nO1<!-Vorx-!><!-Vorx-!>New market\r\n</OPPORTUNITYMAPPING>\r\n");
    const QString folder = env->scratch(QStringLiteral("reports"));
    test::writeFile(modMain::joinPath(folder, QStringLiteral("report.rtf")), "the old report");
    QVERIFY(QDir().mkpath(env->scratch(QStringLiteral("open"))));
    for (qsizetype n = 0; n < links.size(); n += 2) {
        const QString target = links[n + 1];
        // A plain relative target is made absolute inside the scratch folder. One that starts with
        // a dot is stored as it is, so the link resolves against its own folder.
        QVERIFY(QFile::link(QDir::isRelativePath(target) && !target.startsWith(u'.') ? env->scratch(target) : target,
                            env->scratch(links[n])));
    }
    Modes modes;
    modes.set(folder, 0555);
    // The user picks the name of the first link, not the file it leads to.
    const QString rtfFile = env->scratch(links.first());
    frmReportType dialog(*f);
    dialog.txtEdit->setText(analyzeFile);
    env->fileDialog.choose(rtfFile);
    env->messages.answer({MsgResult::Yes});
    dialog.OKButton_Click();

    if (reason.isEmpty()) {
        QVERIFY(test::readFile(env->scratch(written)).contains("New market"));
        // The link stays a link, and the report opens by the name the user chose.
        QVERIFY(QFileInfo(rtfFile).isSymLink());
        QCOMPARE(env->shell.opened, QStringList{rtfFile});
        QCOMPARE(f->lastReportPath, rtfFile);
    } else {
        reason.replace(QStringLiteral("%1"), QDir::toNativeSeparators(folder));
        // value() gives an empty string instead of failing when no message was shown.
        QCOMPARE(env->messages.texts().value(env->messages.texts().size() - 1), failure(rtfFile, reason));
        // A refused report leaves the old report's bytes untouched.
        QCOMPARE(test::readFile(modMain::joinPath(folder, QStringLiteral("report.rtf"))), QByteArray("the old report"));
        QVERIFY(QFileInfo(rtfFile).isSymLink());
        QVERIFY(env->shell.opened.isEmpty());
    }
    // In every case the read-only folder ends with report.rtf alone: no new file and no leftover
    // from writing through a link.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"report.rtf"});
}

void TestFilesAccess::readOnlyFileSystemIsNamed()
{
    // A file system of its own, mounted read-only where only this thread sees it.
    const QString folder = env->scratch(QStringLiteral("mounted"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray where = QFile::encodeName(folder);
    // unshare gives this thread its own mount table. Marking every mount under / private keeps the
    // tmpfs from spreading outside it. If any step is refused, the test is skipped.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("quennel", where.constData(), "tmpfs", 0, nullptr) != 0)
        QSKIP("This system lets the test mount no file system of its own.");
    // Its destructor unmounts the tmpfs whenever the test leaves this scope, including through
    // QSKIP or a failed check.
    const struct Unmount {
        QByteArray where;
        ~Unmount() { ::umount(where.constData()); }
    } unmount{where};
    const QString existing = modMain::joinPath(folder, QStringLiteral("team.bsm"));
    // The existing file is written while the tmpfs is still writable; only after that is the file
    // system remounted read-only.
    test::writeFile(existing, "the previous session\r\n");
    if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        QSKIP("This system lets the test mount no read-only file system.");
    // One save over the existing file and one as a new file; both must fail with the read-only
    // file-system reason.
    for (const QString &path : {existing, modMain::joinPath(folder, QStringLiteral("new.bsm"))}) {
        // Cleared on each pass, so the second pass cannot pass on a message left by the first.
        env->messages.clear();
        brainstormHasStatement();
        env->fileDialog.choose(path);
        env->messages.answer({MsgResult::Yes});
        QVERIFY(!saveBrainstormFile(*f));
        QCOMPARE(env->messages.texts().last(), failure(path, QStringLiteral("Read-only file system.")));
    }
    // Neither attempt changed the existing file's bytes.
    QCOMPARE(test::readFile(existing), QByteArray("the previous session\r\n"));
}

QTEST_MAIN(TestFilesAccess)
#include "test_files_access.moc"
