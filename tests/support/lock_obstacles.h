#pragma once

// What can keep a program from locking its folder although it could save
// there, and the hard link that must never be written through: the table a
// test of either program's start runs, and each case put in place (and
// taken away again) at a lock file's name. A case that this machine cannot
// make says why in `skipped`.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quilmar::test
{

enum class LockObstacle {
    FolderWithAFile, // a folder with a file in it at the lock's name
    HardLink,        // the lock's name is a second name of someone's file
    Unreplaceable,   // what stands at the name cannot be removed by this user
    NoFreeInodes,    // nothing at the name, and no file can be made on the disk
    FolderLocked,    // a FIFO at the name, and the folder locked by another program
};

struct ObstacleCase {
    const char* what;
    LockObstacle obstacle;
    bool starts;         // the program runs (with a lock of its own)
    const char* problem; // else: found in its message
};

inline const std::vector<ObstacleCase>& obstacleCases()
{
    static const std::vector<ObstacleCase> cases = {
        {"a folder with a file in it", LockObstacle::FolderWithAFile, false,
         "a folder with files in it stands at its name"},
        {"a hard link to another file", LockObstacle::HardLink, true, nullptr},
        {"something this user cannot replace", LockObstacle::Unreplaceable, false,
         "what stands at its name cannot be replaced"},
        {"no free inodes", LockObstacle::NoFreeInodes, false, "the disk has no room for a new file"},
        {"a folder locked by another program", LockObstacle::FolderLocked, false, "the folder is locked by process"},
    };
    return cases;
}

// Sets or clears the immutable flag, which even the superuser must clear
// before the thing can be removed.
inline bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Puts `obstacle` at `lockPath` and takes it away at the end.
class ObstacleInPlace
{
  public:
    ObstacleInPlace(const QString& lockPath, LockObstacle obstacle) : lock_(lockPath)
    {
        const QString folder = QFileInfo(lockPath).absolutePath();
        const QByteArray native = QFile::encodeName(lockPath);
        const auto fail = [&](const char* what) { failure = std::string(what) + ": " + std::strerror(errno); };
        switch (obstacle) {
        case LockObstacle::FolderWithAFile:
            if (!QDir().mkpath(lockPath) || !QFile(lockPath + QStringLiteral("/kept")).open(QIODevice::WriteOnly))
                fail("no folder with a file");
            break;
        case LockObstacle::HardLink: {
            victim = QDir(folder).filePath(QStringLiteral("victim.txt"));
            QFile file(victim);
            if (!file.open(QIODevice::WriteOnly) || file.write(VictimBytes) != qint64(std::strlen(VictimBytes)))
                fail("no victim");
            file.close();
            if (::link(QFile::encodeName(victim).constData(), native.constData()) != 0)
                fail("no hard link");
            break;
        }
        case LockObstacle::Unreplaceable:
            if (::mkdir(native.constData(), 0755) != 0) {
                fail("no folder");
                break;
            }
            if (!setImmutable(lockPath, true)) {
                skipped = "the immutable flag needs the superuser and a file system that has it (" +
                          std::string(std::strerror(errno)) + ")";
                ::rmdir(native.constData());
                break;
            }
            immutable_ = true;
            break;
        case LockObstacle::NoFreeInodes:
            fillTheDisk(folder);
            break;
        case LockObstacle::FolderLocked:
            if (::mkfifo(native.constData(), 0644) != 0) {
                fail("no FIFO");
                break;
            }
            lockTheFolder(folder);
            break;
        }
    }
    ~ObstacleInPlace()
    {
        if (immutable_)
            setImmutable(lock_, false);
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            int status = 0;
            while (::waitpid(holder, &status, 0) < 0 && errno == EINTR) {
            }
        }
        restoreFolder();
        // What stood at the name goes, so the next case starts clean.
        QFileInfo at(lock_);
        if (at.isDir() && !at.isSymLink())
            QDir(lock_).removeRecursively();
        else
            QFile::remove(lock_);
        if (!victim.isEmpty())
            QFile::remove(victim);
    }
    ObstacleInPlace(const ObstacleInPlace&) = delete;
    ObstacleInPlace& operator=(const ObstacleInPlace&) = delete;

    static constexpr const char* VictimBytes = "someone's notes\n";

    std::string skipped;
    std::string failure;
    QString victim;    // the hard link's other name
    pid_t holder = -1; // the program that locks the folder

  private:
    // A small file system mounted over the folder, holding what the folder
    // held, with every inode taken.
    void fillTheDisk(const QString& folder)
    {
        const QString aside = folder + QStringLiteral(".aside");
        if (!QDir().rename(folder, aside) || !QDir().mkpath(folder)) {
            failure = "the folder cannot be moved aside";
            return;
        }
        if (::mount("quilmar-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64m,nr_inodes=4096") !=
            0) {
            skipped = "a small file system cannot be mounted here (" + std::string(std::strerror(errno)) + ")";
            QDir(folder).removeRecursively();
            QDir().rename(aside, folder);
            return;
        }
        mountPoint_ = folder;
        aside_ = aside;
        copyTree(aside, folder);
        for (int n = 0;; ++n) {
            const QByteArray name = QFile::encodeName(folder + QStringLiteral("/fill-%1").arg(n));
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) {
                if (errno != ENOSPC)
                    failure = std::string("the disk would not fill: ") + std::strerror(errno);
                break;
            }
            ::close(fd);
        }
    }

    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            const QString copy = QDir(to).filePath(info.fileName());
            if (info.isSymLink())
                QFile::link(info.symLinkTarget(), copy);
            else if (info.isDir()) {
                QDir().mkpath(copy);
                copyTree(path, copy);
            } else
                QFile::copy(path, copy);
        }
    }

    // Another program holds the folder's own lock until it is killed.
    void lockTheFolder(const QString& folder)
    {
        int ready[2];
        if (::pipe(ready) != 0) {
            failure = "no pipe";
            return;
        }
        const QByteArray native = QFile::encodeName(folder);
        holder = ::fork();
        if (holder == 0) {
            ::close(ready[0]);
            const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
            const char told = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            if (::write(ready[1], &told, 1) != 1)
                ::_exit(1);
            ::close(ready[1]);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char told = 0;
        ssize_t n;
        do
            n = ::read(ready[0], &told, 1);
        while (n < 0 && errno == EINTR);
        ::close(ready[0]);
        if (holder < 0 || n != 1 || told != 1)
            failure = "the other program did not lock the folder";
    }

  public:
    // The folder on the small file system is unmounted before the one it
    // stands over is put back.
    void restoreFolder()
    {
        if (mountPoint_.isEmpty())
            return;
        ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
        QDir(mountPoint_).removeRecursively();
        QDir().rename(aside_, mountPoint_);
        mountPoint_.clear();
    }

  private:
    QString lock_;
    QString mountPoint_;
    QString aside_;
    bool immutable_ = false;
};

} // namespace quilmar::test
