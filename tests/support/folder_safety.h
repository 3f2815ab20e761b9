#pragma once

// What a test of a second or crashed copy of a program needs: the state of a
// whole folder, to show that nothing in it changed, and the lock a copy
// leaves behind when it dies holding it.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

#include <map>
#include <tuple>

#include <sys/wait.h>
#include <unistd.h>

namespace quilmar::test
{

// Everything under a folder, links not followed: each name with its kind,
// size, bytes and time of change.
using FolderState = std::map<QString, std::tuple<QString, qint64, QByteArray, qint64>>;

inline FolderState folderState(const QString& root)
{
    FolderState state;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray bytes;
        if (info.isFile() && !info.isSymLink()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        const QString kind = info.isSymLink() ? QStringLiteral("link")
                             : info.isDir()   ? QStringLiteral("folder")
                                              : QStringLiteral("file");
        state[QDir(root).relativeFilePath(path)] = {kind, info.isSymLink() ? 0 : info.size(), bytes,
                                                    info.isSymLink() ? 0 : info.lastModified().toMSecsSinceEpoch()};
    }
    return state;
}

// Leaves `lockPath` as a copy leaves it that takes the lock and dies without
// letting it go (a child process that exits holding it). Returns whether
// the child took the lock and the lock file is there.
inline bool leaveLockOfDeadCopy(const QString& lockPath)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           QFileInfo::exists(lockPath);
}

} // namespace quilmar::test
