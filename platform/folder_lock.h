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
// too; the holder's process number and folder are written in, for people
// and for the one case below. Whatever stands at its name that cannot be
// locked (a link, a FIFO, a socket, a device, an empty folder, a file of
// another user that nobody holds and this user cannot open, a file with a
// second name elsewhere) is replaced by a new lock file; copies doing so
// take turns through a short lock on the folder, so two starting copies
// cannot both win.
//
// A file with more than one name (a hard link, or a program folder copied
// with "cp -al") is never written through and never held: its other name
// may be anyone's file, or the lock of a copy working on another folder.
// Only when a running copy holds it and its text names this very folder
// (the file was linked after that copy took it) does it say "held".
class FolderLock
{
  public:
    enum class Result {
        Locked,      // this copy holds the folder
        HeldByOther, // another running copy holds it
        Unavailable, // no lock can be made there (a folder this user cannot change): nothing can be saved either
        Blocked,     // the folder can be changed but no lock can be had (problem() says why): two copies could run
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
    // Why the last try gave Blocked or Unavailable, for people: what stands
    // at the name or in the way ("a folder with files in it stands at its
    // name"); empty after the other results.
    const QString& problem() const { return problem_; }
    // The message a program ends with after Blocked: `program` cannot make
    // sure it runs alone, the lock file and the problem.
    QString blockedText(const QString& program) const;

  private:
    Result refuse(const QByteArray& folder, const QString& problem);

    QString path_;
    QString problem_;
    int fd_ = -1;
    bool writable_ = false; // the holder's process number is written in
};

} // namespace quilmar
