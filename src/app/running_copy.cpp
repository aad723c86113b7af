#include "app/running_copy.h"

#include <QFileInfo>
#include <QSysInfo>

namespace quennel {
namespace {

// Whether the process runs this program's own executable, that is a copy started from this folder.
bool runsThisProgram(qint64 processId)
{
    const QString theirs = QFileInfo(QStringLiteral("/proc/%1/exe").arg(processId)).canonicalFilePath();
    return !theirs.isEmpty() && theirs == QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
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
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError)
        return Verdict::Start;
    // Past a lock whose process has ended on this computer already; what is left is judged here.
    if (!lock.getLockInfo(&pid, &host, nullptr))
        // Empty or unreadable: a copy that ended between making the lock and writing it, or no lock of ours.
        return takeOver();
    if (host.isEmpty() || host == QSysInfo::machineHostName()) {
        host.clear();
        if (runsThisProgram(pid))
            return Verdict::AlreadyRunning;
    }
    return Verdict::MayBeRunning;
}

ProgramFolderLock::Verdict ProgramFolderLock::takeOver()
{
    host.clear();
    pid = 0;
    // The removal is refused while a running process holds the lock, and the lock then stays in the way.
    lock.removeStaleLockFile();
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError)
        return Verdict::Start;
    return Verdict::AlreadyRunning;
}

} // namespace quennel
