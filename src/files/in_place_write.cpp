#include "files/in_place_write.h"

#include "platform/platform.h"

#include <QFile>

#include <algorithm>

namespace quennel {
namespace {

// Writes the bytes from the start of the file and counts those it took; 0 or the error number.
int writeFromStart(FileWrites &writes, int descriptor, QByteArrayView bytes, qint64 &written)
{
    // A write cut short says nothing of why; the next one fails with the system's reason.
    while (written < bytes.size()) {
        const qint64 count = writes.writeAt(descriptor, bytes.data() + written, bytes.size() - written, written);
        if (count < 0)
            return int(-count);
        written += count;
    }
    return 0;
}

// Gives the file its old size and its old bytes where the first `changed` were overwritten; false when
// that fails too.
bool putBack(FileWrites &writes, int descriptor, const QByteArray &old, qint64 changed)
{
    qint64 restored = 0;
    return writeFromStart(writes, descriptor, QByteArrayView(old).first(changed), restored) == 0
        && writes.resize(descriptor, old.size()) == 0 && writes.sync(descriptor) == 0;
}

} // namespace

WriteResult writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return {false, file.errorString()};
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, file.errorString()};

    FileWrites &writes = *platform().fileWrites;
    const int descriptor = file.handle();
    // No old byte has changed yet, but a reservation that fails part-way may have grown the file.
    if (const int error = bytes.isEmpty() ? 0 : writes.reserve(descriptor, bytes.size()))
        return {false, systemReason(error), !putBack(writes, descriptor, old, 0)};

    qint64 changed = 0; // of the old bytes, from the start
    int error = writeFromStart(writes, descriptor, bytes, changed);
    if (error == 0) {
        error = writes.resize(descriptor, bytes.size());
        // A shorter file has lost the old bytes past its end.
        if (error == 0)
            changed = old.size();
    }
    if (error == 0)
        error = writes.sync(descriptor);
    if (error == 0)
        return {true, {}};
    // A write that fails takes no byte: only those before it changed. Rewriting no more than them also
    // keeps clear of a size limit that the old file is past.
    return {false, systemReason(error), !putBack(writes, descriptor, old, std::min(changed, old.size()))};
}

} // namespace quennel
