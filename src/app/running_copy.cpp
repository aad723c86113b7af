#include "app/running_copy.h"

#include "app/mod_main.h"

#include <QLockFile>

#include <memory>

namespace quennel {
namespace {

std::unique_ptr<QLockFile> heldLock;

} // namespace

bool claimProgramFolder()
{
    const QString path = modMain::joinPath(modMain::programFolder(), QStringLiteral("quennel.lock"));
    auto lock = std::make_unique<QLockFile>(path);
    // A copy may run for days: only whether its process still runs tells whether it holds the folder.
    lock->setStaleLockTime(0);
    if (lock->tryLock()) {
        heldLock = std::move(lock);
        return true;
    }
    return lock->error() != QLockFile::LockFailedError;
}

void releaseProgramFolder() { heldLock.reset(); }

} // namespace quennel
