#pragma once

// What a test of a program's single-copy lock needs: another copy of the
// program as far as its lock goes (a child process that tries the lock,
// says what it got and holds it until it is let go or killed, as this user
// or as another), and the table of what can stand at a lock file's name when
// a copy starts. Children are waited for through pipes and waitpid, never by
// time.

#include "platform/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quilmar::test
{

// The user a child may run as to stand for another user: "nobody", when the
// tests run as the superuser (only it may switch).
struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

inline std::optional<OtherUser> otherUser()
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

inline constexpr const char* NotRootReason = "only the superuser can run a copy as another user (nobody)";
inline constexpr const char* UnreachableReason =
    "another user cannot reach the temporary folder (a folder above it is closed to others)";

// Whether another user may pass through every folder above `folder`.
inline bool otherUsersCanReach(const QString& folder)
{
    QDir at(QFileInfo(folder).absoluteFilePath());
    while (at.cdUp()) {
        struct stat info {
        };
        if (::stat(QFile::encodeName(at.absolutePath()).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
            return false;
        if (at.isRoot())
            break;
    }
    return true;
}

// Lets another user reach `folder` below `root` (every folder on the way
// opened to all), and, with `writable`, change it.
inline bool letOtherUsersIn(const QString& root, const QString& folder, bool writable)
{
    const QString relative = QDir(root).relativeFilePath(folder);
    QString at = root;
    const QStringList parts = relative == QLatin1String(".") ? QStringList() : relative.split(QLatin1Char('/'));
    QStringList chain{root};
    for (const QString& part : parts)
        chain << (at = QDir(at).filePath(part));
    for (const QString& step : chain) {
        const mode_t mode = step == chain.last() && writable ? 0777 : 0755;
        if (::chmod(QFile::encodeName(step).constData(), mode) != 0)
            return false;
    }
    return true;
}

// Another copy of a program, as far as its lock goes: a child process that
// tries the lock at `lockPath`, tells the result and holds what it got until
// it is let go (release) or killed (kill). With a gate, it waits for the gate
// to open (its write end closed) before it tries.
class LockingChild
{
  public:
    struct Setup {
        std::optional<OtherUser> user; // run as this user instead
        mode_t umask = 022;
        int gate = -1; // the read end of a pipe; its closing starts the try
    };

    explicit LockingChild(const QString& lockPath) : LockingChild(lockPath, Setup{}) {}
    LockingChild(const QString& lockPath, Setup setup)
    {
        int tell[2];
        int hold[2];
        if (::pipe(tell) != 0)
            return;
        if (::pipe(hold) != 0) {
            ::close(tell[0]);
            ::close(tell[1]);
            return;
        }
        const QByteArray path = QFile::encodeName(lockPath);
        pid_ = ::fork();
        if (pid_ == 0)
            runChild(path, setup, tell[1], hold[0]);
        ::close(tell[1]);
        ::close(hold[0]);
        tell_ = tell[0];
        hold_ = hold[1];
        if (pid_ < 0) {
            closeEnds();
            return;
        }
    }
    ~LockingChild() { kill(); }
    LockingChild(const LockingChild&) = delete;
    LockingChild& operator=(const LockingChild&) = delete;

    // What the child's try gave; nothing when it died before it could tell.
    std::optional<FolderLock::Result> result()
    {
        if (!told_ && tell_ >= 0) {
            told_ = true;
            char byte = 0;
            ssize_t n;
            do
                n = ::read(tell_, &byte, 1);
            while (n < 0 && errno == EINTR);
            if (n == 1 && byte >= 0 && byte <= 3)
                result_ = static_cast<FolderLock::Result>(byte);
        }
        return result_;
    }
    bool holdsTheLock() { return result() == FolderLock::Result::Locked; }

    // The child ends as a killed program does: nothing of its own runs.
    void kill()
    {
        if (pid_ > 0)
            ::kill(pid_, SIGKILL);
        reap();
    }
    // The child lets its lock go and ends the ordinary way.
    void release() { reap(); }

  private:
    // In the child: only system calls and the lock itself, then _exit.
    [[noreturn]] static void runChild(const QByteArray& path, const Setup& setup, int tell, int hold)
    {
        // Nothing the child would log is of use, and the parent's logging
        // may hold a lock that no thread will free here.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        closeAllBut({tell, hold, setup.gate});
        if (setup.user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(setup.user->gid) != 0 || ::setuid(setup.user->uid) != 0))
            ::_exit(90);
        ::umask(setup.umask);
        if (setup.gate >= 0)
            readToTheEnd(setup.gate);
        char result = 0;
        {
            FolderLock lock(QFile::decodeName(path));
            result = static_cast<char>(lock.tryLock());
            if (::write(tell, &result, 1) != 1)
                ::_exit(91);
            readToTheEnd(hold);
        }
        ::_exit(0);
    }

    // Waits until the other end of a pipe closes.
    static void readToTheEnd(int fd)
    {
        char byte;
        ssize_t n;
        do
            n = ::read(fd, &byte, 1);
        while (n > 0 || (n < 0 && errno == EINTR));
    }

    // A child keeps only its own pipe ends: another child's ends left open
    // here would keep that child's pipe from closing.
    static void closeAllBut(std::initializer_list<int> keep)
    {
        const int last = static_cast<int>(::sysconf(_SC_OPEN_MAX));
        for (int fd = 3; fd < last && fd < 4096; ++fd)
            if (std::find(keep.begin(), keep.end(), fd) == keep.end())
                ::close(fd);
    }

    void closeEnds()
    {
        for (int* fd : {&tell_, &hold_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }

    void reap()
    {
        closeEnds(); // a held child ends when its pipe closes
        if (pid_ > 0) {
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    int tell_ = -1;
    int hold_ = -1;
    bool told_ = false;
    std::optional<FolderLock::Result> result_;
};

// What can stand at a lock file's name when a copy of the program starts.
enum class LockLeftover {
    EmptyFile,                  // a crash or a full disk while it was written
    Text,                       // a few bytes that are no lock
    DanglingLink,               // a link to nothing
    Folder,                     // an empty folder
    Fifo,                       // a FIFO, which a plain open waits on
    HeldByLiveCopy,             // another copy of this user runs
    LeftByKilledCopy,           // another copy of this user was killed holding it
    LeftByOtherUsersKilledCopy, // the same, run by another user
    HeldByOtherUsersLiveCopy,   // another user's copy runs
};

struct LockCase {
    const char* what;
    LockLeftover leftover;
    bool startsOverIt; // a copy starting then gets the lock
};

inline const std::vector<LockCase>& lockCases()
{
    static const std::vector<LockCase> cases = {
        {"an empty file", LockLeftover::EmptyFile, true},
        {"a few bytes of text", LockLeftover::Text, true},
        {"a dangling link", LockLeftover::DanglingLink, true},
        {"an empty folder", LockLeftover::Folder, true},
        {"a FIFO", LockLeftover::Fifo, true},
        {"the lock of a live copy", LockLeftover::HeldByLiveCopy, false},
        {"the lock of a killed copy", LockLeftover::LeftByKilledCopy, true},
        {"the lock of another user's killed copy", LockLeftover::LeftByOtherUsersKilledCopy, true},
        {"the lock of another user's live copy", LockLeftover::HeldByOtherUsersLiveCopy, false},
    };
    return cases;
}

// Puts a case in place at `lockPath` (in a program folder at `root`) and
// keeps what it needs alive: the live copy of a held lock. `skipped` says
// why a case cannot be made here (another user without the superuser);
// `failure` says what went wrong in making it.
class LockCaseInPlace
{
  public:
    LockCaseInPlace(const QString& root, const QString& lockPath, LockLeftover leftover)
    {
        const QByteArray native = QFile::encodeName(lockPath);
        const auto fail = [&](const char* what) { failure = std::string(what) + ": " + std::strerror(errno); };
        switch (leftover) {
        case LockLeftover::EmptyFile:
        case LockLeftover::Text: {
            QFile file(lockPath);
            if (!file.open(QIODevice::WriteOnly) || (leftover == LockLeftover::Text && file.write("pid?\n") != 5))
                fail("no file");
            break;
        }
        case LockLeftover::DanglingLink:
            if (::symlink(QFile::encodeName(lockPath + QStringLiteral(".gone")).constData(), native.constData()) != 0)
                fail("no link");
            break;
        case LockLeftover::Folder:
            if (::mkdir(native.constData(), 0755) != 0)
                fail("no folder");
            break;
        case LockLeftover::Fifo:
            if (::mkfifo(native.constData(), 0644) != 0)
                fail("no FIFO");
            break;
        case LockLeftover::HeldByLiveCopy:
        case LockLeftover::LeftByKilledCopy:
        case LockLeftover::LeftByOtherUsersKilledCopy:
        case LockLeftover::HeldByOtherUsersLiveCopy: {
            LockingChild::Setup setup;
            if (leftover == LockLeftover::LeftByOtherUsersKilledCopy ||
                leftover == LockLeftover::HeldByOtherUsersLiveCopy) {
                setup.user = otherUser();
                if (!setup.user) {
                    skipped = NotRootReason;
                    return;
                }
                if (!otherUsersCanReach(root)) {
                    skipped = UnreachableReason;
                    return;
                }
                // Another user whose umask keeps everything to itself.
                setup.umask = 077;
                if (!letOtherUsersIn(root, QFileInfo(lockPath).absolutePath(), true)) {
                    fail("the folder cannot be opened to another user");
                    return;
                }
            }
            holder.emplace(lockPath, setup);
            if (!holder->holdsTheLock()) {
                failure = "the other copy did not get the lock";
                return;
            }
            if (leftover == LockLeftover::LeftByKilledCopy || leftover == LockLeftover::LeftByOtherUsersKilledCopy)
                holder->kill();
            break;
        }
        }
    }

    std::string skipped;
    std::string failure;
    std::optional<LockingChild> holder;
};

} // namespace quilmar::test
