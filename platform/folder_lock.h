#pragma once

#include <QString>

namespace quilmar
{

// A lock file that lets one copy of a program at a time work on a folder,
// whoever runs it. The lock is the operating system's lock on the open file
// (flock), held while the object lives and let go by the system when the
// process ends however it ends: a file nobody holds is free, whatever it
// holds, so a crash, a kill or a full disk can never leave a lock behind.
//
// The file itself is never removed (a copy removing it on its way out could
// let two later copies lock two different files). It is made readable by
// everyone, so a copy run by another user can open it read-only and lock it
// too; the holder's process number is written in for people to read (the
// decision never looks at it). Whatever stands at its name that cannot be
// locked (a link, a FIFO, a socket, a device, an empty folder, a file of
// another user that nobody holds and this user cannot open) is replaced by
// a new lock file; copies doing so take turns through a short lock on the
// folder, so two starting copies cannot both win.
class FolderLock
{
  public:
    enum class Result {
        Locked,      // this copy holds the folder
        HeldByOther, // another running copy holds it
        Unavailable, // no lock can be made there (a read-only folder): nothing can be saved either
    };

    explicit FolderLock(const QString& lockFilePath);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting for a holder. It never opens a FIFO or a
    // device, never follows a link and never blocks on another copy; a try
    // that finds the lock held changes no file.
    Result tryLock();
    bool isLocked() const { return fd_ >= 0; }
    const QString& fileName() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
    bool writable_ = false; // the holder's process number is written in
};

} // namespace quilmar
