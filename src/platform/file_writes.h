#pragma once

#include <QString>

namespace quennel {

// The calls that change the bytes of a file open for writing in place. Each returns 0 or the system's
// error number; writeAt returns how many bytes it wrote (at least one), or minus the error number.
class FileWrites {
public:
    virtual ~FileWrites() = default;
    // Allocates the storage for the first size bytes, growing the file to them when it is shorter.
    virtual int reserve(int descriptor, qint64 size) = 0;
    virtual qint64 writeAt(int descriptor, const char *data, qint64 size, qint64 offset) = 0;
    virtual int resize(int descriptor, qint64 size) = 0;
    // Returns once the file's bytes are on the disk.
    virtual int sync(int descriptor) = 0;
};

// The system's own calls.
FileWrites &systemFileWrites();

// The system's words for an error number, as messages quote them.
QString systemReason(int error);

} // namespace quennel
