#include "app/running_copy.h"

#include "platform/file_writes.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace quennel {
namespace {

// Whether the process runs this program's own executable, that is a copy started from this folder.
bool runsThisProgram(qint64 processId)
{
    const QString theirs = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processId)).canonicalFilePath();
    return !theirs.isEmpty() && theirs == QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Whether no process of that number runs on this computer. A process of another user still counts as running,
// though this copy may not signal it.
bool hasEnded(qint64 processId)
{
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max())
        return true;
    return ::kill(pid_t(processId), 0) != 0 && errno == ESRCH;
}

// Whether a running process keeps the open lock file as its lock: a copy starting up has not written it yet,
// and a copy on another computer that shares the folder names a process this computer cannot see.
bool heldByAProcess(int descriptor)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return true;
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
}

} // namespace

ProgramFolderLock::ProgramFolderLock(const QString &lockFile)
    : lock(lockFile)
{
    // A copy may run for days: only whether its process still runs tells whether it holds the folder.
    lock.setStaleLockTime(0);
}

ProgramFolderLock::Verdict ProgramFolderLock::claim()
{
    host.clear();
    pid = 0;
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError)
        return Verdict::Start;
    // Past a lock whose process has ended on this computer, when the lock is ours to open; what is left is
    // judged here.
    if (!lock.getLockInfo(&pid, &host, nullptr)) {
        // Empty or unreadable: a copy that ended between making the lock and writing it, or no lock of ours.
        host.clear();
        pid = 0;
        return takeOver();
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return Verdict::MayBeRunning;
    host.clear();
    // The lock of a copy that has ended is stale whoever made it, also when that was another user.
    if (hasEnded(pid))
        return takeOver();
    return runsThisProgram(pid) ? Verdict::AlreadyRunning : Verdict::MayBeRunning;
}

ProgramFolderLock::Verdict ProgramFolderLock::takeOver()
{
    switch (removeUnheldLock()) {
    case Removal::Held:
        return Verdict::AlreadyRunning;
    case Removal::Refused:
        return Verdict::CannotTakeOver;
    case Removal::Removed:
        break;
    }
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError)
        return Verdict::Start;
    // Another copy made its lock in between.
    return Verdict::AlreadyRunning;
}

// The folder's permissions decide whether the lock can go, not the lock file's own: it may belong to another
// user, and its copy needs no writing to it.
ProgramFolderLock::Removal ProgramFolderLock::removeUnheldLock()
{
    // Keeps two starting copies from removing at once, so that neither removes the lock the other has just
    // made. The same guard stands around the removals inside QLockFile. A guard that cannot be had (a folder
    // that takes no new file, or a guard another user's copy left behind) must not keep anyone out.
    QLockFile guard(lock.fileName() + QStringLiteral(".rmlock"));
    guard.tryLock(1000);

    const QByteArray path = QFile::encodeName(lock.fileName());
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return Removal::Removed;
        // Unreadable: nothing tells whether a running process holds it.
        failure = systemReason(errno);
        return Removal::Refused;
    }
    Removal removal = Removal::Removed;
    if (heldByAProcess(descriptor)) {
        removal = Removal::Held;
    } else if (::unlink(path.constData()) != 0 && errno != ENOENT) {
        failure = systemReason(errno);
        removal = Removal::Refused;
    }
    ::close(descriptor);
    return removal;
}

} // namespace quennel
