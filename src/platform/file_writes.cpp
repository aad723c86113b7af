/*
 * Implements the file-write calls on POSIX: each method wraps one system call on an already open
 * descriptor and turns its outcome into the error-number convention of FileWrites;
 * systemFileWrites hands out one shared instance.
 */
#include "platform/file_writes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quennel {
namespace {

class SystemFileWrites final : public FileWrites {
public:
    // posix_fallocate returns the error number itself rather than setting errno, so its result
    // passes through unchanged.
    int reserve(int descriptor, qint64 size) override { return ::posix_fallocate(descriptor, 0, size); }

    qint64 writeAt(int descriptor, const char *data, qint64 size, qint64 offset) override
    {
        const ssize_t written = ::pwrite(descriptor, data, size_t(size), offset);
        if (written < 0)
            return -errno;
        // A regular file takes at least one byte or fails; nothing written would repeat for ever.
        return written == 0 ? -EIO : written;
    }

    int resize(int descriptor, qint64 size) override { return ::ftruncate(descriptor, size) == 0 ? 0 : errno; }

    int sync(int descriptor) override { return ::fsync(descriptor) == 0 ? 0 : errno; }
};

} // namespace

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileWrites &systemFileWrites()
{
    static SystemFileWrites writes;
    return writes;
}

} // namespace quennel
