#pragma once

#include "platform/file_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace quilmar
{

// Reads the fields of a binary record file in order: little-endian 16- and
// 32-bit integers, bytes and fixed-width single-byte text. Past the end of the
// data every field reads as zero (or empty text), so a short file loads as
// its present part followed by zeros.
class RecordReader
{
  public:
    explicit RecordReader(QByteArray data) : data_(std::move(data)) {}

    std::uint8_t byte();
    std::int16_t int16();
    std::int32_t int32();
    // Fixed-width text, trimmed of the padding spaces (and of NULs, which a
    // zero-filled file holds).
    QByteArray text(int width);
    void skip(int count) { pos_ += count; }
    void seek(int pos) { pos_ = pos; }

    int pos() const { return pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    // Whether the data held every byte read so far.
    bool complete() const { return pos_ <= data_.size(); }

  private:
    QByteArray data_;
    int pos_ = 0;
};

// Whether a character can stand in a text field of a record file: the
// files hold single-byte Latin-1 text, so only its printable characters
// (space to '~' and U+00A0 to U+00FF) are kept as they are typed.
constexpr bool fitsRecordText(char16_t c)
{
    return (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff);
}

// Builds the bytes of a record file.
class RecordWriter
{
  public:
    void byte(std::uint8_t value) { data_.append(static_cast<char>(value)); }
    void int16(std::int16_t value);
    void int32(std::int32_t value);
    // Fixed-width text, right-aligned with spaces on the left; a longer text
    // keeps its first `width` characters.
    void text(const QByteArray& value, int width);
    // The same right-aligned field, but a longer text keeps its last `width`
    // characters (the tail of twelve spaces followed by the value).
    void textKeepingEnd(const QByteArray& value, int width);
    void zeros(int count) { data_.append(QByteArray(count, '\0')); }

    const QByteArray& data() const { return data_; }
    int size() const { return data_.size(); }

  private:
    QByteArray data_;
};

// How much readRecordFile takes of a file when its caller names no size:
// far more than any data file of the programs holds.
inline constexpr qint64 RecordReadLimit = 16 * 1024 * 1024;

// The first `maxBytes` bytes of a record file (the whole file when it is
// shorter). Only a regular file is read: a missing or unreadable file, a
// folder, a FIFO, a device or a link to one reads as empty, without
// blocking and without reading past `maxBytes`.
QByteArray readRecordFile(const QString& path, qint64 maxBytes = RecordReadLimit);
// The same into the caller's `size` bytes at `buffer`, for a large file read
// without a second copy of it; returns the number of bytes read (0 for a
// file that reads as empty). The bytes after those are left as they were.
qint64 readRecordFileInto(const QString& path, char* buffer, qint64 size);

// Who may read a record file. Shared: a new file gets the usual rights
// (0666 less the umask) and a saved copy keeps the rights of the file it
// replaces. OwnerOnly (a file that holds a password): every new file and
// every saved copy is created readable and writable by its owner only
// (0600, never wider), whatever stood at its name before.
enum class RecordAccess { Shared, OwnerOnly };

// Narrows an existing record file whose access is OwnerOnly to what a save
// leaves: at most reading and writing by its owner (0600); nothing is
// widened. A link to a regular file stands for that file (the one a save
// replaces); anything that is not a regular file is left alone and never
// opened. Rights that cannot be changed (a file of another user) are
// logged; the file is read all the same.
void restrictRecordFileToOwner(const QString& path);

// Creates `path` as an empty file when nothing is there, not even a broken
// link (a link is never followed to create its target). Returns whether a
// file was created.
bool createEmptyRecordFile(const QString& path, RecordAccess access = RecordAccess::Shared);

// Rewrites a record file whole: `data`, then, when `keepOldBytesFrom` is 0
// or more, the bytes that the old file held from that offset on (copied in
// chunks, so an oversized old file is never held in memory). The bytes go
// to a temporary file "<name>.XXXXXX" beside it through `writer`; every
// byte is written, flushed to the disk and its size checked before a
// rename puts it in place. On any failure (a short write, a full disk, an
// input or output error, a read-only old file) the temporary file is
// removed, the old file stays exactly as it was, and the result is false.
// A link to a regular file is followed, so the file it names is replaced;
// a link to anything else is itself replaced by the new file.
bool writeRecordFile(const QString& path, const QByteArray& data, const FileWriter& writer = FileWriter::system(),
                     qint64 keepOldBytesFrom = -1, RecordAccess access = RecordAccess::Shared);

// Removes what saves cut short by a kill left behind: for each record file
// path given, the regular files beside it named "<name>.XXXXXX" (six
// letters and digits, not all of them small letters, as the saves name
// them). The folder is the one a save writes in: a record file that is a
// link to a regular file has its temporary files beside that file. Nothing
// else is touched: no other name, no link, no folder, no FIFO, and no file
// whose save still runs (a save holds a lock on its temporary file until it
// is renamed into place). Each folder is listed once. Returns how many files
// were removed; call it while this program's own saves cannot run.
int removeStaleTemporaryFiles(const QStringList& recordPaths);

} // namespace quilmar
