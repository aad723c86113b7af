#pragma once

#include <QLockFile>
#include <QString>

namespace quennel {

// Marks the program folder as taken by this running copy, so that a second copy started from the same folder
// keeps away from this copy's autosave files. The mark is the lock file; it is kept until the object goes.
class ProgramFolderLock {
public:
    enum class Verdict {
        // This copy holds the folder. Also when no mark can be made there: such a folder cannot hold autosave
        // copies either, and the program runs there as before.
        Start,
        // A copy of this very program holds the folder on this computer.
        AlreadyRunning,
        // The mark names another computer, or a running process that may be another program or a copy started
        // from another folder: only the user can tell whether it still holds the folder.
        MayBeRunning,
        // A mark that no running process holds, or that the user chose to pass, cannot be removed (an immutable
        // file, a folder that takes no change, a file this copy may not read): the program can still run there
        // as in a folder that takes no mark, if the user wants.
        CannotTakeOver,
    };

    explicit ProgramFolderLock(const QString &lockFile);

    Verdict claim();
    // Removes the mark a claim met and claims again; AlreadyRunning when a running process still holds it,
    // CannotTakeOver when it cannot be removed.
    Verdict takeOver();

    QString lockFile() const { return lock.fileName(); }
    // What the mark met by a MayBeRunning or CannotTakeOver claim names: the other computer (empty for this one)
    // and the process (0 when the mark names none).
    QString holderHost() const { return host; }
    qint64 holderPid() const { return pid; }
    // Why a CannotTakeOver mark could not be removed, as the system puts it.
    QString removalFailure() const { return failure; }

private:
    enum class Removal { Removed, Held, Refused };
    Removal removeUnheldLock();

    QLockFile lock;
    QString host;
    qint64 pid = 0;
    QString failure;
};

} // namespace quennel
