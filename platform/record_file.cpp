#include "record_file.h"

#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmar
{

std::uint8_t RecordReader::byte()
{
    const int at = pos_++;
    return at < data_.size() ? static_cast<std::uint8_t>(data_[at]) : 0;
}

std::int16_t RecordReader::int16()
{
    const std::uint16_t low = byte();
    const std::uint16_t high = byte();
    return static_cast<std::int16_t>(low | (high << 8));
}

std::int32_t RecordReader::int32()
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(byte()) << shift;
    return static_cast<std::int32_t>(value);
}

QByteArray RecordReader::text(int width)
{
    QByteArray value = pos_ < data_.size() ? data_.mid(pos_, width) : QByteArray();
    pos_ += width;
    value.replace('\0', ' ');
    return value.trimmed();
}

void RecordWriter::int16(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    byte(bits & 0xff);
    byte(bits >> 8);
}

void RecordWriter::int32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        byte((bits >> shift) & 0xff);
}

void RecordWriter::text(const QByteArray& value, int width)
{
    const QByteArray cut = value.left(width);
    data_.append(QByteArray(width - cut.size(), ' '));
    data_.append(cut);
}

void RecordWriter::textKeepingEnd(const QByteArray& value, int width)
{
    text(value.right(width), width);
}

namespace
{

constexpr qint64 CopyChunk = 64 * 1024;
constexpr int TemporarySuffixLength = 6;
constexpr int TemporaryNameAttempts = 100;

// Closes a file descriptor when it goes out of scope.
class Descriptor
{
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close succeeded (a late write error
    // of some file systems shows only here).
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

QByteArray nativeName(const QString& path)
{
    return QFile::encodeName(path);
}

bool regularFileInfo(const QByteArray& native, struct stat* info = nullptr)
{
    struct stat st {
    };
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (info)
        *info = st;
    return true;
}

// Opens a regular file for reading, without blocking and without opening
// anything else (see regular_file.h).
Descriptor openRegularForReading(const QByteArray& native, struct stat& info)
{
    return Descriptor(openRegularDescriptor(native, O_RDONLY, info));
}

// Reads up to `size` bytes; fewer at the end of the file or on an error.
qint64 readUpTo(int fd, char* into, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, static_cast<std::size_t>(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 && got == 0 ? -1 : got;
        got += n;
    }
    return got;
}

// Every byte through the writer; a write that makes no progress counts as
// a full disk.
bool writeAll(const FileWriter& writer, int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const long n = writer.write(fd, data, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0 || n > size) {
            errno = n == 0 ? ENOSPC : EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Appends the old file's bytes from `from` on, chunk by chunk. An old file
// that is missing, not regular or no longer than `from` has nothing to keep.
bool copyTail(const FileWriter& writer, int out, const QByteArray& oldNative, qint64 from, qint64& copied)
{
    copied = 0;
    struct stat info {
    };
    if (!regularFileInfo(oldNative, &info) || info.st_size <= from)
        return true;
    const Descriptor in = openRegularForReading(oldNative, info);
    if (!in.valid() || ::lseek(in.get(), from, SEEK_SET) != from)
        return false;
    QByteArray chunk(CopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = readUpTo(in.get(), chunk.data(), CopyChunk);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(writer, out, chunk.constData(), n))
            return false;
        copied += n;
    }
}

mode_t creationMode(RecordAccess access)
{
    return access == RecordAccess::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
}

QString temporarySuffix()
{
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int Letters = 26;
    constexpr int AlphabetSize = sizeof(Alphabet) - 1;
    auto* random = QRandomGenerator::global();
    QString suffix;
    for (int i = 0; i < TemporarySuffixLength; ++i)
        suffix += QLatin1Char(Alphabet[random->bounded(AlphabetSize)]);
    // At least one capital or digit: stale-file clean-up leaves names of
    // small letters alone (a player's "History.dat.backup").
    suffix[random->bounded(TemporarySuffixLength)] =
        QLatin1Char(Alphabet[Letters + random->bounded(AlphabetSize - Letters)]);
    return suffix;
}

void syncFolder(const QString& folder)
{
    const Descriptor fd(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

// The file a save replaces: a link to a regular file stands for that file.
QString saveTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && info.isFile()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            return resolved;
    }
    return path;
}

bool failSave(const QString& path, const char* what, int error)
{
    qWarning().noquote() << "record file: cannot save" << path << "-" << what << "-" << qt_error_string(error);
    return false;
}

} // namespace

long FileWriter::write(int fd, const char* data, std::size_t size) const
{
    return ::write(fd, data, size);
}

int FileWriter::sync(int fd) const
{
    return ::fsync(fd);
}

const FileWriter& FileWriter::system()
{
    static const FileWriter writer;
    return writer;
}

QByteArray readRecordFile(const QString& path, qint64 maxBytes)
{
    struct stat info {
    };
    const Descriptor fd = openRegularForReading(nativeName(path), info);
    if (!fd.valid())
        return {};
    const qint64 size = std::min<qint64>(info.st_size, std::max<qint64>(maxBytes, 0));
    QByteArray data(size, Qt::Uninitialized);
    const qint64 got = readUpTo(fd.get(), data.data(), size);
    data.truncate(std::max<qint64>(got, 0));
    return data;
}

qint64 readRecordFileInto(const QString& path, char* buffer, qint64 size)
{
    struct stat info {
    };
    const Descriptor fd = openRegularForReading(nativeName(path), info);
    if (!fd.valid())
        return 0;
    return std::max<qint64>(readUpTo(fd.get(), buffer, std::min<qint64>(info.st_size, std::max<qint64>(size, 0))), 0);
}

void restrictRecordFileToOwner(const QString& path)
{
    struct stat info {
    };
    const Descriptor fd = openRegularForReading(nativeName(path), info);
    if (!fd.valid())
        return; // nothing there to narrow
    const mode_t rights = info.st_mode & 07777;
    const mode_t narrowed = rights & creationMode(RecordAccess::OwnerOnly);
    if (narrowed != rights && ::fchmod(fd.get(), narrowed) != 0)
        qWarning().noquote() << "record file: cannot make" << path << "its owner's alone -" << qt_error_string(errno);
}

bool createEmptyRecordFile(const QString& path, RecordAccess access)
{
    // O_EXCL fails on anything at the name, a broken link included.
    Descriptor fd(
        ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, creationMode(access)));
    if (!fd.valid()) {
        if (errno != EEXIST)
            qWarning().noquote() << "record file: cannot create" << path << "-" << qt_error_string(errno);
        return false;
    }
    return fd.close();
}

bool writeRecordFile(const QString& path, const QByteArray& data, const FileWriter& writer, qint64 keepOldBytesFrom,
                     RecordAccess access)
{
    const QString target = saveTarget(path);
    const QByteArray targetNative = nativeName(target);
    struct stat old {
    };
    const bool hasOld = ::stat(targetNative.constData(), &old) == 0;
    const bool oldIsFile = hasOld && S_ISREG(old.st_mode);
    if (hasOld && S_ISDIR(old.st_mode))
        return failSave(path, "a folder has its name", EISDIR);
    if (oldIsFile && ::access(targetNative.constData(), W_OK) != 0)
        return failSave(path, "the file is read-only", errno);

    QString temporary;
    Descriptor fd;
    for (int attempt = 0; attempt < TemporaryNameAttempts && !fd.valid(); ++attempt) {
        temporary = target + QLatin1Char('.') + temporarySuffix();
        fd = Descriptor(::open(nativeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                               creationMode(access)));
        if (!fd.valid() && errno != EEXIST)
            return failSave(path, "no temporary file", errno);
    }
    if (!fd.valid())
        return failSave(path, "no temporary file", EEXIST);
    // Held until the rename is done (by a second descriptor, which outlives
    // the checked close): the start-up clean-up of another copy never takes
    // a temporary file that a save is still writing.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        qWarning().noquote() << "record file: cannot lock" << temporary << "while saving -" << qt_error_string(errno);
    const Descriptor held(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    const QByteArray temporaryNative = nativeName(temporary);
    const auto discard = [&](const char* what) {
        const int error = errno;
        fd.close();
        ::unlink(temporaryNative.constData());
        return failSave(path, what, error);
    };
    if (oldIsFile) // the saved file keeps who may read it, never more than its access allows
        ::fchmod(fd.get(), old.st_mode & 07777 & creationMode(access));

    if (!writeAll(writer, fd.get(), data.constData(), data.size()))
        return discard("write failed");
    qint64 tail = 0;
    if (keepOldBytesFrom >= 0 && !copyTail(writer, fd.get(), targetNative, keepOldBytesFrom, tail))
        return discard("the bytes past the records could not be kept");
    if (writer.sync(fd.get()) != 0)
        return discard("flush to disk failed");
    struct stat written {
    };
    if (::fstat(fd.get(), &written) != 0)
        return discard("size check failed");
    if (written.st_size != data.size() + tail) {
        errno = EIO;
        return discard("the written file has the wrong size");
    }
    if (!fd.close()) {
        const int error = errno;
        ::unlink(temporaryNative.constData());
        return failSave(path, "close failed", error);
    }
    if (::rename(temporaryNative.constData(), targetNative.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryNative.constData());
        return failSave(path, "rename failed", error);
    }
    syncFolder(QFileInfo(target).absolutePath()); // the rename itself reaches the disk
    return true;
}

int removeStaleTemporaryFiles(const QStringList& recordPaths)
{
    QMap<QString, QStringList> namesByFolder;
    for (const QString& path : recordPaths) {
        // The save writes its temporary file beside the file it replaces: a
        // link's target, in the target's folder.
        const QFileInfo info(saveTarget(path));
        namesByFolder[info.absolutePath()] << info.fileName();
    }
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(TemporarySuffixLength));
    static const QRegularExpression smallLetters(QStringLiteral("^[a-z]+$"));
    int removed = 0;
    for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it) {
        const QDir folder(it.key());
        // One plain listing, the names told apart here: a name filter per
        // record file costs the start-up more than the listing itself.
        const QStringList found = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
        for (const QString& entry : found) {
            const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
            if (dot < 0 || entry.size() - dot - 1 != TemporarySuffixLength)
                continue;
            const QString tail = entry.mid(dot + 1);
            if (!it.value().contains(entry.left(dot)) || !suffix.match(tail).hasMatch() ||
                smallLetters.match(tail).hasMatch())
                continue;
            const QByteArray native = nativeName(folder.filePath(entry));
            struct stat info {
            };
            if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            // Opened without following a link that took the name meanwhile;
            // a file whose save still runs (its lock is held) stays.
            const Descriptor fd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
                ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
                continue;
            if (::unlink(native.constData()) == 0)
                ++removed;
        }
    }
    if (removed > 0)
        qWarning("record files: removed %d unfinished saves", removed);
    return removed;
}

} // namespace quilmar
