#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quennel {

// How every text file of the program is read and written.
//
// Reading: LF line ends, each with any CRs before it (CR LF, and CR CR LF after a second conversion).
// A file beginning with a UTF-16 byte order mark is UTF-16 in the order it gives, where a surrogate without
// its partner and an odd last byte read as the replacement character U+FFFD. Otherwise leading UTF-8 byte
// order marks are dropped, and the bytes after them are UTF-8 when they are valid UTF-8, else Windows-1252.
// Every mark at the start of the text is dropped, however many a conversion left there.
// Writing: every line ends in CR LF; Windows-1252 when every character fits and the bytes cannot be taken
// for UTF-8 when read back, else UTF-8. The file is replaced atomically: a failed write leaves the old one.
// In a folder that takes no new file, a file that can be written is written in place instead, and a failed
// write puts the old bytes back. A symbolic link is written through: the file it names is written, in its folder.

// The lines of a file. Throws AppError when it cannot be opened or read.
QStringList readTextLines(const QString &path);

// The outcome of writing a file: written, or the reason the system gave why not.
struct WriteResult {
    bool written = false;
    QString reason;
    // The file was written in place and its old bytes could not be put back.
    bool damaged = false;

    explicit operator bool() const { return written; }
};

// Replaces the file with the bytes, atomically where the folder allows (see above): when it cannot be
// written the previous file stays as it was, unless the result says it is damaged.
WriteResult replaceFile(const QString &path, const QByteArray &bytes);

// Replaces the file with the lines, as replaceFile does.
WriteResult writeTextLines(const QString &path, const QStringList &lines);

QString decodeText(const QByteArray &bytes);
QByteArray encodeText(const QString &text);
// A lone CR (one that no LF follows) is kept as part of its line; a final line end adds no empty line.
QStringList splitTextLines(const QString &text);

} // namespace quennel
