#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace quilmar
{

// The one way the programs open a file they read: only a regular file (or a
// link to one) is opened, and never in a way that can wait. A FIFO would
// hold an open until something writes into it, a device may do anything
// when opened, and a folder or socket has no bytes to read: each of them
// reads as a missing file, so a damaged or tampered folder costs the
// program the file's contents, never its start.
//
// The type is looked at before the open (so a FIFO or device is never
// opened at all) and again on the open descriptor (the name may have been
// replaced in between); the open itself does not block either way.

// Whether `path` names a regular file, following links. Only looks.
bool isRegularFile(const QString& path);

// Opens `native` (a path in the file system's encoding) with `flags`
// (O_RDONLY or O_RDWR; O_NONBLOCK, O_NOCTTY and O_CLOEXEC are added) when it
// is a regular file. Returns the descriptor, with its status in `info`, or
// -1 with errno set (ENOENT for anything that is not a regular file). The
// descriptor reads and writes as a blocking one.
int openRegularDescriptor(const QByteArray& native, int flags, struct stat& info);

// The same into `file`, which owns the descriptor from then on. `mode` is
// ReadOnly or ReadWrite, with Unbuffered if wanted. False, with `file`
// closed, for a file that is missing, unreadable or not regular.
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly);

} // namespace quilmar
