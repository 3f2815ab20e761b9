#include "folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
// A turn kept this many times over, with nothing replaced at the name
// meanwhile, is kept by something other than a copy at work: on a busy
// machine a copy may lose the processor in its turn, three quarters of a
// second never.
constexpr int TurnsKeptBeforeGivingUp = 3;

constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What one look at the lock file's name found.
struct Look {
    enum Kind {
        Got,        // the lock is this copy's, on `fd`
        Held,       // a running copy holds it
        InTheWay,   // something that cannot be locked stands at the name
        Unopenable, // a regular file this user cannot open and nobody holds
        Linked,     // a file with another name elsewhere, which no copy of this folder holds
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

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the system's lock table says of a file: the only way to tell
// whether a file this user cannot open is held, and who holds a folder.
struct TableEntry {
    bool locked = false;
    long pid = 0; // the process that took the lock, 0 when the table does not say
};

// Nothing when the table cannot be read.
std::optional<TableEntry> lockTableEntry(const struct stat& file)
{
    std::ifstream table("/proc/locks");
    if (!table)
        return std::nullopt;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long>(file.st_ino));
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line
    // has "->" after the number and holds nothing.
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::vector<std::string> field;
        for (std::string one; fields >> one;)
            field.push_back(one);
        if (std::find(field.begin(), field.end(), wanted) == field.end())
            continue;
        TableEntry entry;
        entry.locked = true;
        if (field.size() > 5 && field[1] != "->")
            entry.pid = std::strtol(field[4].c_str(), nullptr, 10);
        return entry;
    }
    return TableEntry{};
}

std::optional<bool> lockedByAnyone(const struct stat& file)
{
    const std::optional<TableEntry> entry = lockTableEntry(file);
    if (!entry)
        return std::nullopt;
    return entry->locked;
}

// "process 1234, flock" for the process that holds a lock, as far as the
// system tells.
QString processName(long pid)
{
    if (pid <= 0)
        return QStringLiteral("another program");
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? QStringLiteral("process %1").arg(pid)
                        : QStringLiteral("process %1, %2").arg(pid).arg(QString::fromLocal8Bit(name.c_str()));
}

// For people looking at the file, which process holds it; and the folder it
// holds, which tells the lock of this folder from that of another folder
// when the file was linked into both while held.
void writeHolder(int fd, const QByteArray& folder)
{
    const QByteArray text = QByteArray::number(static_cast<qlonglong>(::getpid())) + '\n' + folder + '\n';
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, text.constData(), static_cast<std::size_t>(text.size()), 0) != text.size())
        qWarning("folder lock: the holder's process number could not be written");
}

// Whether the holder of a linked file wrote this very folder into it. A
// file that names no folder (empty, written by an older program or by a
// holder that could only read it) cannot tell, and counts as this folder's:
// a copy that may be running here is never passed over.
bool heldForThisFolder(int fd, const QByteArray& folder)
{
    char text[4096];
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0)
        return true;
    const QList<QByteArray> lines = QByteArray(text, static_cast<qsizetype>(got)).split('\n');
    if (lines.size() < 2 || lines[1].isEmpty())
        return true;
    struct stat named {
    };
    struct stat ours {
    };
    if (::stat(lines[1].constData(), &named) != 0 || ::stat(folder.constData(), &ours) != 0)
        return false; // a folder that is gone or was never there is not this one
    return sameFile(named, ours);
}

// Opens what stands at the name, makes it when nothing does, and locks it.
Look lookAndLock(const QByteArray& native, const QByteArray& folder)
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
        // A linked file held by a copy of another folder (both folders made
        // with "cp -al") stands in this folder's way like any other.
        const bool elsewhere = error == EWOULDBLOCK && opened.st_nlink > 1 && !heldForThisFolder(fd, folder);
        ::close(fd);
        if (elsewhere)
            return lookOf(Look::Linked, &opened);
        return error == EWOULDBLOCK ? lookOf(Look::Held) : failed(error);
    }
    // Locked, but is it still the file at the name? One that a person
    // removed meanwhile locks nothing that the next copy would see.
    if (::lstat(native.constData(), &entry) != 0 || !sameFile(entry, opened)) {
        ::close(fd);
        return lookOf(Look::Changed);
    }
    // Another name for the same file may be anybody's: the process number
    // is never written through it, and a copy in a folder copied with
    // "cp -al" must not hold this one's.
    if (entry.st_nlink > 1) {
        ::close(fd);
        return lookOf(Look::Linked, &entry);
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
// name alone and looks again: another copy taking the lock right then has
// made its lock file meanwhile, and a name that still holds what nobody
// replaced means the folder is kept by a program that is no copy at work.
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
    // Who keeps it, for people.
    QString keeper() const
    {
        struct stat folder {
        };
        if (fd_ < 0 || ::fstat(fd_, &folder) != 0)
            return processName(0);
        const std::optional<TableEntry> entry = lockTableEntry(folder);
        return processName(entry ? entry->pid : 0);
    }

  private:
    int fd_;
    bool taken_ = false;
};

// What an error of making or replacing the lock file means for people.
QString problemOf(int error)
{
    switch (error) {
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("a folder with files in it stands at its name");
    case EPERM:
    case EACCES:
        return QStringLiteral("this user may not make or lock it (%1)").arg(qt_error_string(error));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk has no room for a new file");
    case EBUSY:
        return QStringLiteral("what stands at its name is in use");
    case ENOLCK:
    case EINVAL:
    case EOPNOTSUPP:
        return QStringLiteral("the disk does not lock files");
    default:
        return qt_error_string(error);
    }
}

enum class Clearing {
    Done,    // the name is free, or holds a lock file now
    Busy,    // another copy is replacing it
    Refused, // it cannot be removed (a folder with something in it, no right to change the folder)
};

// Removes what `look` found in the way, if it is still there, in the
// folder's turn. A regular file is removed only when it is the one this user
// could not open and still nobody holds it.
Clearing clearTheWay(const QByteArray& native, const QByteArray& folder, const Look& look, QString& problem,
                     QString& keeper)
{
    const FolderTurn turn(folder);
    if (turn.takenByAnother()) {
        keeper = turn.keeper();
        return Clearing::Busy;
    }
    struct stat now {
    };
    if (::lstat(native.constData(), &now) != 0) {
        const int error = errno;
        problem = problemOf(error);
        return error == ENOENT ? Clearing::Done : Clearing::Refused;
    }
    if (S_ISREG(now.st_mode)) {
        if (!sameFile(now, look.entry))
            return Clearing::Done; // replaced by a lock file already
        if (look.kind == Look::Linked) {
            if (now.st_nlink <= 1)
                return Clearing::Done; // its other name went: the next look may lock it
        } else {
            if (look.kind != Look::Unopenable)
                return Clearing::Done;
            const std::optional<bool> locked = lockedByAnyone(now);
            if (!locked || *locked)
                return Clearing::Done; // taken meanwhile: the next look says by whom
        }
    }
    const int removed = S_ISDIR(now.st_mode) ? ::rmdir(native.constData()) : ::unlink(native.constData());
    const int error = removed == 0 ? 0 : errno;
    if (removed == 0 || error == ENOENT)
        return Clearing::Done;
    if ((error == EPERM || error == EACCES) && now.st_uid != ::geteuid())
        problem = QStringLiteral("the file at its name belongs to another user and cannot be replaced");
    else if (error == EPERM || error == EACCES)
        problem = QStringLiteral("what stands at its name cannot be replaced (%1)").arg(qt_error_string(error));
    else
        problem = problemOf(error);
    return Clearing::Refused;
}

} // namespace

FolderLock::FolderLock(const QString& lockFilePath) : path_(lockFilePath) {}

FolderLock::~FolderLock()
{
    if (fd_ < 0)
        return;
    // The process number goes with the holder; the file stays, and the
    // system lets the lock go with the descriptor. A file that was given
    // another name meanwhile is not cut: that name may be anybody's file.
    struct stat held {
    };
    if (writable_ && ::fstat(fd_, &held) == 0 && held.st_nlink == 1 && ::ftruncate(fd_, 0) != 0)
        qWarning("folder lock: the holder's process number could not be cleared");
    ::close(fd_);
}

namespace
{

// A folder this user may add files to and remove them from.
bool canChange(const QByteArray& folder)
{
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

QString FolderLock::blockedText(const QString& program) const
{
    return QStringLiteral("%1 cannot make sure that no other copy of it runs on its folder: its lock file\n%2\n"
                          "cannot be had (%3).\nRemove what is in the way and start again.")
        .arg(program, QDir::toNativeSeparators(path_), problem_);
}

FolderLock::Result FolderLock::refuse(const QByteArray& folder, const QString& problem)
{
    problem_ = problem;
    // Only where nothing can be saved may a copy run without the lock:
    // anywhere else two copies would write the same records.
    const bool changeable = canChange(folder);
    qWarning().noquote() << "folder lock: no lock at" << path_ << "-" << problem
                         << (changeable ? "(the program ends)" : "(the folder cannot be changed)");
    return changeable ? Result::Blocked : Result::Unavailable;
}

FolderLock::Result FolderLock::tryLock()
{
    if (fd_ >= 0)
        return Result::Locked;
    problem_.clear();
    const QByteArray native = QFile::encodeName(path_);
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    QString turnKeeper; // who kept the folder's turn when this copy last wanted it
    int turnsKept = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Look look = lookAndLock(native, folder);
        switch (look.kind) {
        case Look::Got:
            fd_ = look.fd;
            writable_ = look.writable;
            if (writable_)
                writeHolder(fd_, folder);
            return Result::Locked;
        case Look::Held:
            return Result::HeldByOther;
        case Look::InTheWay:
        case Look::Unopenable:
        case Look::Linked: {
            // The turn was kept from this copy once, and the name still
            // holds what no copy replaced meanwhile: whoever keeps the
            // folder locked is no copy taking the lock, so nothing says
            // another copy runs.
            if (turnsKept >= TurnsKeptBeforeGivingUp)
                return refuse(folder, QStringLiteral("the folder is locked by %1").arg(turnKeeper));
            qWarning().noquote() << "folder lock: replacing what stands at" << path_
                                 << (look.kind == Look::Linked ? "(a file with another name)" : "(nobody holds it)");
            QString problem;
            switch (clearTheWay(native, folder, look, problem, turnKeeper)) {
            case Clearing::Done:
                break;
            case Clearing::Busy:
                ++turnsKept;
                qWarning().noquote() << "folder lock: the folder of" << path_ << "is kept by" << turnKeeper;
                break; // another look tells a copy that took the lock from a folder locked by another program
            case Clearing::Refused:
                return refuse(folder, problem);
            }
            break;
        }
        case Look::Changed:
            break;
        case Look::Failed:
            return refuse(folder, problemOf(look.error));
        }
    }
    return refuse(folder, QStringLiteral("what stands at its name kept changing"));
}

} // namespace quilmar
