#include "folder_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quilmar
{

namespace
{

// Readable by everyone: a copy of another user opens it read-only to lock it.
constexpr mode_t LockFileMode = 0644;
// Looks at the name before giving up: each further one follows a change at
// the name by another copy (a file made, a damaged one replaced).
constexpr int Attempts = 8;
// Replacing a damaged lock file takes another copy a few system calls: a
// quarter of a second leaves room for a busy machine.
constexpr int TurnWaitSteps = 250;
constexpr long TurnWaitStepNs = 1'000'000;

constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What one look at the lock file's name found.
struct Look {
    enum Kind {
        Got,        // the lock is this copy's, on `fd`
        Held,       // a running copy holds it
        InTheWay,   // something that cannot be locked stands at the name
        Unopenable, // a regular file this user cannot open and nobody holds
        Changed,    // the name changed while it was looked at: look again
        Failed,     // no lock can be had there (`error` says why)
    } kind = Failed;
    int fd = -1;
    bool writable = false;
    struct stat entry {
    };
    int error = 0;
};

Look failed(int error)
{
    Look look;
    look.kind = Look::Failed;
    look.error = error;
    return look;
}

Look lookOf(Look::Kind k, const struct stat* entry = nullptr)
{
    Look look;
    look.kind = k;
    if (entry)
        look.entry = *entry;
    return look;
}

// Whether any process holds a lock on the file (the system's lock table):
// the only way to tell for a file this user cannot open. Nothing when the
// table cannot be read.
std::optional<bool> lockedByAnyone(const struct stat& file)
{
    std::ifstream table("/proc/locks");
    if (!table)
        return std::nullopt;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long>(file.st_ino));
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string field;
        while (fields >> field)
            if (field == wanted)
                return true;
    }
    return false;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// For people looking at the file: which process holds it.
void writeHolder(int fd)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text, static_cast<std::size_t>(length), 0) != length)
        qWarning("folder lock: the holder's process number could not be written");
}

// Opens what stands at the name, makes it when nothing does, and locks it.
Look lookAndLock(const QByteArray& native)
{
    struct stat entry {
    };
    if (::lstat(native.constData(), &entry) == 0 && !S_ISREG(entry.st_mode))
        return lookOf(Look::InTheWay, &entry); // never opened: a device may act on an open
    bool writable = true;
    bool created = false;
    int fd = ::open(native.constData(), O_RDWR | OpenFlags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | OpenFlags, LockFileMode);
            if (fd < 0)
                return errno == EEXIST ? lookOf(Look::Changed) : failed(errno);
            created = true;
        } else if (error == EACCES || error == EPERM || error == EROFS) {
            // Another user's file, or a read-only disk: a lock needs only reading.
            writable = false;
            fd = ::open(native.constData(), O_RDONLY | OpenFlags);
            if (fd < 0 && (errno == EACCES || errno == EPERM)) {
                if (::lstat(native.constData(), &entry) != 0)
                    return errno == ENOENT ? lookOf(Look::Changed) : failed(errno);
                const std::optional<bool> locked = lockedByAnyone(entry);
                if (!locked)
                    return failed(EACCES);
                return lookOf(*locked ? Look::Held : Look::Unopenable, &entry);
            }
            if (fd < 0)
                return errno == ENOENT ? lookOf(Look::Changed) : failed(errno);
        } else if (error == ELOOP || error == EISDIR || error == ENXIO) {
            return lookOf(Look::Changed); // replaced since the look: a link, a folder or a socket now
        } else {
            return failed(error);
        }
    }
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return lookOf(Look::Changed);
    }
    if (created)
        ::fchmod(fd, LockFileMode); // whatever the creator's umask took away
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? lookOf(Look::Held) : failed(error);
    }
    // Locked, but is it still the file at the name? One that a person
    // removed meanwhile locks nothing that the next copy would see.
    if (::lstat(native.constData(), &entry) != 0 || !sameFile(entry, opened)) {
        ::close(fd);
        return lookOf(Look::Changed);
    }
    Look look = lookOf(Look::Got, &opened);
    look.fd = fd;
    look.writable = writable;
    return look;
}

// The folder's short lock, taken by a copy while it replaces what stands at
// the lock file's name: two copies that both found a damaged file would
// otherwise each remove what the other put there and both win. A copy holds
// it for a few system calls; one that cannot have it in a while leaves the
// name alone, since the holder is another copy taking the lock right then.
// Where the folder cannot be opened or locked at all (a file system without
// such locks), nobody can have the turn and the replacement goes on alone.
class FolderTurn
{
  public:
    explicit FolderTurn(const QByteArray& folder)
        : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC))
    {
        if (fd_ < 0)
            return;
        for (int step = 0; step < TurnWaitSteps; ++step) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK)
                return;
            const timespec pause{0, TurnWaitStepNs};
            ::nanosleep(&pause, nullptr);
        }
        taken_ = true;
    }
    ~FolderTurn()
    {
        if (fd_ >= 0)
            ::close(fd_); // lets the turn go
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // Another process kept the turn all the while.
    bool takenByAnother() const { return taken_; }

  private:
    int fd_;
    bool taken_ = false;
};

enum class Clearing {
    Done,    // the name is free, or holds a lock file now
    Busy,    // another copy is replacing it
    Refused, // it cannot be removed (a folder with something in it, no right to change the folder)
};

// Removes what `look` found in the way, if it is still there, in the
// folder's turn. A regular file is removed only when it is the one this user
// could not open and still nobody holds it.
Clearing clearTheWay(const QByteArray& native, const QByteArray& folder, const Look& look, int& error)
{
    const FolderTurn turn(folder);
    if (turn.takenByAnother())
        return Clearing::Busy;
    struct stat now {
    };
    if (::lstat(native.constData(), &now) != 0) {
        error = errno;
        return error == ENOENT ? Clearing::Done : Clearing::Refused;
    }
    if (S_ISREG(now.st_mode)) {
        if (look.kind != Look::Unopenable || !sameFile(now, look.entry))
            return Clearing::Done; // replaced by a lock file already
        const std::optional<bool> locked = lockedByAnyone(now);
        if (!locked || *locked)
            return Clearing::Done; // taken meanwhile: the next look says by whom
    }
    const int removed = S_ISDIR(now.st_mode) ? ::rmdir(native.constData()) : ::unlink(native.constData());
    error = removed == 0 ? 0 : errno;
    return removed == 0 || error == ENOENT ? Clearing::Done : Clearing::Refused;
}

} // namespace

FolderLock::FolderLock(const QString& lockFilePath) : path_(lockFilePath) {}

FolderLock::~FolderLock()
{
    if (fd_ < 0)
        return;
    // The process number goes with the holder; the file stays, and the
    // system lets the lock go with the descriptor.
    if (writable_ && ::ftruncate(fd_, 0) != 0)
        qWarning("folder lock: the holder's process number could not be cleared");
    ::close(fd_);
}

FolderLock::Result FolderLock::tryLock()
{
    if (fd_ >= 0)
        return Result::Locked;
    const QByteArray native = QFile::encodeName(path_);
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Look look = lookAndLock(native);
        switch (look.kind) {
        case Look::Got:
            fd_ = look.fd;
            writable_ = look.writable;
            if (writable_)
                writeHolder(fd_);
            return Result::Locked;
        case Look::Held:
            return Result::HeldByOther;
        case Look::InTheWay:
        case Look::Unopenable: {
            qWarning().noquote() << "folder lock: replacing what stands at" << path_ << "(nobody holds it)";
            int error = 0;
            switch (clearTheWay(native, folder, look, error)) {
            case Clearing::Done:
                break;
            case Clearing::Busy:
                qWarning().noquote() << "folder lock: another copy is taking" << path_;
                return Result::HeldByOther;
            case Clearing::Refused:
                qWarning().noquote() << "folder lock: cannot replace" << path_ << "-" << qt_error_string(error);
                return Result::Unavailable;
            }
            break;
        }
        case Look::Changed:
            break;
        case Look::Failed:
            qWarning().noquote() << "folder lock: cannot lock" << path_ << "-" << qt_error_string(look.error);
            return Result::Unavailable;
        }
    }
    qWarning().noquote() << "folder lock: the name" << path_ << "kept changing; no lock taken";
    return Result::Unavailable;
}

} // namespace quilmar
