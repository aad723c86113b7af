/*
 * Checks the text-file layer against fixed examples: how text is split into lines, how bytes are
 * decoded (UTF-8, else Windows-1252, or UTF-16 after its byte order mark), how text is encoded and
 * written with CR LF line ends, and how it reads back. Most checks are data-driven: a _data slot
 * fills a table of rows, and its partner fetches each row and compares. Tests that touch disk work
 * in a fresh TestPlatform scratch folder, and the failed-write test caps file size with
 * FileSizeLimit so the write stops part-way.
 */
#include "app/app_error.h"
#include "files/text_file.h"
#include "support/test_platform.h"
#include "test_files_support.h"

#include <QTest>

using namespace quennel;

// Each private slot is run by QTest as one test, and each _data slot feeds the slot of the same
// name without the suffix.
class TestFilesText : public QObject {
    Q_OBJECT

private slots:
    void linesSplitOnLfWithOptionalCr_data();
    void linesSplitOnLfWithOptionalCr();
    void bytesDecodeAsUtf8ElseWindows1252_data();
    void bytesDecodeAsUtf8ElseWindows1252();
    void malformedUtf16ReadsAsReplacementCharacters_data();
    void malformedUtf16ReadsAsReplacementCharacters();
    void writtenTextReadsBackUnchanged_data();
    void writtenTextReadsBackUnchanged();
    void writtenLinesEndInCrLf();
    void failedWriteKeepsThePreviousFile();
    void unreadableFileIsAnError();
};

void TestFilesText::linesSplitOnLfWithOptionalCr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << "" << QStringList();
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\r\nb\nc\r\n" << QStringList{"a", "b", "c"};
    QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
    // Four line ends give four lines; a line end at the very end of the text adds no empty line
    // after it, while an unterminated tail, as in the row above, still counts as a line.
    QTest::newRow("blank lines kept") << "\r\n\r\na\r\n\r\n" << QStringList{"", "", "a", ""};
    QTest::newRow("lone CR is content") << "a\rb\r\nc\r" << QStringList{"a\rb", "c\r"};
    // A CR CR LF run counts as a single line end, not as a line holding a lone CR.
    QTest::newRow("CR CR LF, line ends converted twice") << "a\r\r\nb\r\r\n" << QStringList{"a", "b"};
    QTest::newRow("blank lines after a second conversion") << "\r\r\na\r\r\n\r\r\n" << QStringList{"", "a", ""};
    // Only the CR just before the CR LF belongs to the line end; the earlier lone CR stays inside
    // the line.
    QTest::newRow("lone CR before CR CR LF") << "a\rb\r\r\n" << QStringList{"a\rb"};
}

void TestFilesText::linesSplitOnLfWithOptionalCr()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitTextLines(text), lines);
}

void TestFilesText::bytesDecodeAsUtf8ElseWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << QByteArray("plain") << "plain";
    QTest::newRow("valid UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QString::fromUtf8("café €");
    // E9 alone is not valid UTF-8, so the bytes are read as Windows-1252 instead.
    QTest::newRow("Windows-1252 letter") << QByteArray("caf\xE9") << QString::fromUtf8("café");
    QTest::newRow("Windows-1252 euro and quotes") << QByteArray("\x80 \x93q\x94") << QString::fromUtf8("€ “q”");
    QTest::newRow("unassigned Windows-1252 byte") << QByteArray("a\x81") << QStringLiteral("a\u0081");
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xEF\xBB\xBF<STEP>") << "<STEP>";
    // The mark is dropped first, and the byte E9 after it still sends the rest to Windows-1252.
    QTest::newRow("byte order mark before Windows-1252")
        << QByteArray("\xEF\xBB\xBF<NAME>\r\nJos\xE9") << QString::fromUtf8("<NAME>\r\nJosé");
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << "";
    QTest::newRow("every leading mark is dropped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" "a") << QStringLiteral("a");
    QTest::newRow("marks before Windows-1252") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "Jos\xE9") << QString::fromUtf8("José");
    // Repeated UTF-16 marks are all dropped, and the first one sets the byte order of what
    // follows.
    QTest::newRow("UTF-16 little-endian after two marks")
        << QByteArray("\xFF\xFE\xFF\xFE<\0", 6) << QStringLiteral("<");
    QTest::newRow("UTF-16 big-endian after two marks") << QByteArray("\xFE\xFF\xFE\xFF\0<", 6) << QStringLiteral("<");
    QTest::newRow("UTF-16 marks alone") << QByteArray("\xFF\xFE\xFF\xFE") << "";
    // A mark counts only before any text; here it stays in the text as U+FEFF.
    QTest::newRow("mark not at the start is text") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF");
    QTest::newRow("UTF-16 little-endian after its mark")
        << QByteArray("\xFF\xFE<\0S\0>\0\r\0\n\0\xE9\0\xAC\x20\x71\x67", 18) << QString::fromUtf8("<S>\r\né€東");
    QTest::newRow("UTF-16 big-endian after its mark")
        << QByteArray("\xFE\xFF\0<\0S\0>\0\r\0\n\0\xE9\x20\xAC\x67\x71", 18) << QString::fromUtf8("<S>\r\né€東");
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << "";
    // The cut sequence makes the UTF-8 invalid, so the bytes E2 and 82 are read as Windows-1252
    // characters rather than as a replacement character.
    QTest::newRow("truncated UTF-8 sequence") << QByteArray("ab\xE2\x82") << QString::fromUtf8("abâ‚");
}

void TestFilesText::bytesDecodeAsUtf8ElseWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
}

void TestFilesText::malformedUtf16ReadsAsReplacementCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // D83D DE00
    QTest::newRow("pair kept") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << smile;
    QTest::newRow("lone high surrogate, little-endian")
        << QByteArray("\xFF\xFE" "a\0\x3D\xD8" "b\0", 8) << QStringLiteral("a\uFFFDb");
    QTest::newRow("lone low surrogate, big-endian")
        << QByteArray("\xFE\xFF\0a\xDE\x00\0b", 8) << QStringLiteral("a\uFFFDb");
    QTest::newRow("pair cut by the end of the file") << QByteArray("\xFF\xFE" "a\0\x3D\xD8", 6) << QStringLiteral("a\uFFFD");
    QTest::newRow("low before high") << QByteArray("\xFE\xFF\xDE\x00\xD8\x3D", 6) << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("high before a pair")
        << QByteArray("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE", 8) << QStringLiteral("\uFFFD") + smile;
    QTest::newRow("odd last byte") << QByteArray("\xFF\xFE" "a\0b", 5) << QStringLiteral("a\uFFFD");
    // The lone high surrogate and the odd last byte each give one replacement character.
    QTest::newRow("high surrogate before an odd last byte")
        << QByteArray("\xFE\xFF\0a\xD8\x3D\x00", 7) << QStringLiteral("a\uFFFD\uFFFD");
}

// What is read can be written: read again, it is the same text.
void TestFilesText::malformedUtf16ReadsAsReplacementCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeText(bytes), text);
    // Encoding the decoded text and decoding it again must give the same text, so replacement
    // characters survive a save and load.
    QCOMPARE(decodeText(encodeText(text)), text);
}

void TestFilesText::writtenTextReadsBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("ASCII") << "Strong brand" << QByteArray("Strong brand");
    QTest::newRow("fits Windows-1252") << QString::fromUtf8("Café – 5 €") << QByteArray("Caf\xE9 \x96 5 \x80");
    // Text that Windows-1252 cannot hold is expected as plain UTF-8 bytes, with no byte order mark
    // in front.
    QTest::newRow("outside Windows-1252") << QString::fromUtf8("Kraków 東京") << QString::fromUtf8("Kraków 東京").toUtf8();
    // "Ã©" in Windows-1252 is C3 A9, which is UTF-8 for "é": written as UTF-8 instead.
    QTest::newRow("Windows-1252 bytes that look like UTF-8") << QString::fromUtf8("Ã©") << QByteArray("\xC3\x83\xC2\xA9");
}

void TestFilesText::writtenTextReadsBackUnchanged()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);

    test::TestPlatform env;
    const QString path = env.scratch(QStringLiteral("round.txt"));
    QVERIFY(writeTextLines(path, {text}));
    // One line written gives its encoded bytes followed by a single CR LF.
    QCOMPARE(test::readFile(path), encoded + "\r\n");
    QCOMPARE(readTextLines(path), QStringList{text});
}

void TestFilesText::writtenLinesEndInCrLf()
{
    test::TestPlatform env;
    const QString path = env.scratch(QStringLiteral("lines.txt"));
    // The empty middle line still gets its own CR LF.
    QVERIFY(writeTextLines(path, {"<NAME>", "", "</NAME>"}));
    QCOMPARE(test::readFile(path), QByteArray("<NAME>\r\n\r\n</NAME>\r\n"));
}

void TestFilesText::failedWriteKeepsThePreviousFile()
{
    test::TestPlatform env;
    const QString path = env.scratch(QStringLiteral("kept.txt"));
    test::writeFile(path, "previous\r\n");
    {
        // 100 lines of 26 characters plus CR LF make 2800 bytes, well past this 64-byte cap, so
        // the write must fail partway through.
        test::FileSizeLimit limit(64);
        const WriteResult result = writeTextLines(path, QStringList(100, QStringLiteral("a line longer than nothing")));
        QVERIFY(!result);
        // The reason is the system's text for the error the capped write hits.
        QCOMPARE(result.reason, QStringLiteral("File too large"));
    }
    QCOMPARE(test::readFile(path), QByteArray("previous\r\n"));
    // Only kept.txt is left in the scratch folder, so the failed write left no partial or side
    // file behind.
    QCOMPARE(QDir(env.scratch({})).entryList(QDir::Files), QStringList{"kept.txt"});
}

void TestFilesText::unreadableFileIsAnError()
{
    test::TestPlatform env;
    const QString folder = env.scratch(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    // A folder exists at the path but cannot be read as a file, and readTextLines must throw
    // AppError rather than return lines.
    QVERIFY_THROWS_EXCEPTION(AppError, readTextLines(folder));
}

// Runs all the slots under a console application with no GUI; the moc include that follows is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestFilesText)
#include "test_files_text.moc"
