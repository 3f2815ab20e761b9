#pragma once

#include <QLockFile>
#include <QString>

namespace quilmar
{

// A lock file that lets one copy of a program at a time work on a folder.
// The lock lives while the object does. A lock left by a copy that crashed
// or was killed is taken over: its owner no longer runs (a lock never goes
// stale by age alone, so a long-running copy is never taken over).
class FolderLock
{
  public:
    enum class Result {
        Locked,      // this copy holds the folder
        HeldByOther, // another running copy holds it
        Unavailable, // no lock can be made there (a read-only folder): nothing can be saved either
    };

    explicit FolderLock(const QString& lockFilePath);

    // Tries once, without waiting. A failed try creates, changes and removes
    // no file.
    Result tryLock();

  private:
    QLockFile lock_;
};

} // namespace quilmar
