#include "folder_lock.h"

#include <QtDebug>

namespace quilmar
{

FolderLock::FolderLock(const QString& lockFilePath) : lock_(lockFilePath)
{
    // Stale only when its owner is gone: an age limit would let a second
    // copy take the lock of a first one that has simply run for long.
    lock_.setStaleLockTime(0);
}

FolderLock::Result FolderLock::tryLock()
{
    if (lock_.tryLock(0))
        return Result::Locked;
    if (lock_.error() == QLockFile::LockFailedError)
        return Result::HeldByOther;
    qWarning() << "folder lock: cannot lock" << lock_.fileName() << "error" << lock_.error();
    return Result::Unavailable;
}

} // namespace quilmar
