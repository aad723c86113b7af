#include "files/text_file.h"

#include "app/app_error.h"
#include "files/in_place_write.h"
#include "files/write_access.h"
#include "platform/file_writes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <csignal>

namespace quennel {
namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes stand for the C1 controls of the same number.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// False when a character has no Windows-1252 byte.
bool encodeWindows1252(const QString &text, QByteArray &bytes)
{
    bytes.resize(text.size());
    char *out = bytes.data();
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            *out++ = static_cast<char>(unit);
            continue;
        }
        const auto *found = std::find(windows1252High.begin(), windows1252High.end(), unit);
        if (found == windows1252High.end())
            return false;
        *out++ = static_cast<char>(0x80 + (found - windows1252High.begin()));
    }
    return true;
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr QByteArrayView utf8ByteOrderMark("\xEF\xBB\xBF");
constexpr QByteArrayView utf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF");

// Decodes the bytes, a byte order mark among them kept as a character; false when they are not valid in
// the encoding.
bool decode(QStringConverter::Encoding encoding, QByteArrayView bytes, QString &text)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool decodeUtf8(QByteArrayView bytes, QString &text)
{
    return decode(QStringConverter::Utf8, bytes, text);
}

// A surrogate without its partner is no character: no encoding can write it back.
QString decodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QString text;
    decode(encoding, bytes, text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Past the file-size limit (ulimit -f) the system ends the process with a signal before the write can fail.
// Ignored from the application's start, every write past the limit fails with its reason ("File too large")
// like a full disk: the program's files, its settings and the sound library's shared memory alike. Set up
// here, beside the writer, so that every program that writes files carries it.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
Q_COREAPP_STARTUP_FUNCTION(ignoreFileSizeSignal)

// A converted file may carry the mark it had before behind the one its conversion added (a UTF-8 file with
// its mark, converted to UTF-16; a mark added twice): none of them is text, or the first line would lose its tag.
QString withoutLeadingMarks(QString text)
{
    qsizetype marks = 0;
    while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
        ++marks;
    return text.remove(0, marks);
}

QByteArrayView withoutLeadingUtf8Marks(QByteArrayView bytes)
{
    while (bytes.startsWith(utf8ByteOrderMark))
        bytes = bytes.sliced(utf8ByteOrderMark.size());
    return bytes;
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    // An editor that saves "Unicode" writes UTF-16 behind its mark. A character it cannot carry (a lone
    // surrogate, an odd last byte) is read as the replacement character rather than losing the file.
    if (all.startsWith(utf16LittleEndianMark))
        return withoutLeadingMarks(decodeUtf16(QStringConverter::Utf16LE, all.sliced(utf16LittleEndianMark.size())));
    if (all.startsWith(utf16BigEndianMark))
        return withoutLeadingMarks(decodeUtf16(QStringConverter::Utf16BE, all.sliced(utf16BigEndianMark.size())));
    QString text;
    // The UTF-8 mark says nothing about the bytes after it: a file may begin with it and still be
    // Windows-1252.
    const QByteArrayView body = withoutLeadingUtf8Marks(all);
    if (decodeUtf8(body, text))
        return text;
    return decodeWindows1252(body);
}

QByteArray encodeText(const QString &text)
{
    QByteArray bytes;
    // Windows-1252 bytes that happen to form valid UTF-8 would come back as other characters.
    QString unused;
    if (encodeWindows1252(text, bytes) && (isAscii(bytes) || !decodeUtf8(bytes, unused)))
        return bytes;
    return text.toUtf8();
}

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        // CR CR LF is what a second CR LF conversion makes of a line end.
        while (end < text.size() && lineEnd > start && text.at(lineEnd - 1) == u'\r')
            --lineEnd;
        lines.append(text.sliced(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

QStringList readTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::PathFileAccessError, QStringLiteral("Path/File access error"));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(AppError::PathFileAccessError, QStringLiteral("Path/File access error"));
    return splitTextLines(decodeText(bytes));
}

WriteResult replaceFile(const QString &path, const QByteArray &bytes)
{
    // A symbolic link stays a link: the file it names is replaced, and the rights of that file's folder decide.
    const std::optional<QString> target = writeTarget(path);
    if (!target)
        return {false, systemReason(ELOOP)};
    // Unbuffered, so that a short write (a full disk) shows in write's count: a buffered flush at commit
    // can lose it. Without commit the old file stays.
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // A folder that takes no new file cannot hold the replacing copy.
        if (writableOnlyInPlace(*target))
            return writeInPlace(*target, bytes);
        return {false, writeRefusalReason(*target, file.errorString())};
    }
    // A write cut short says nothing of why; the next one fails with the system's reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return {false, file.errorString()};
        written += count;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

WriteResult writeTextLines(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += u"\r\n";
    }
    return replaceFile(path, encodeText(text));
}

} // namespace quennel
