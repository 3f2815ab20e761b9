#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quilmar {

// Reads the fields of a binary record file in order: little-endian 16- and
// 32-bit integers, bytes and fixed-width single-byte text. Past the end of the
// data every field reads as zero (or empty text), so a short file loads as
// its present part followed by zeros.
class RecordReader {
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

// Builds the bytes of a record file.
class RecordWriter {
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

// The whole content of a record file; a missing or unreadable file reads as
// empty. Opened read-only.
QByteArray readRecordFile(const QString& path);

// Rewrites a record file whole through a temporary file and a rename, so a
// crash during the write leaves the old copy in place. Returns false when the
// file could not be written (the old copy then stays as it was).
bool writeRecordFile(const QString& path, const QByteArray& data);

} // namespace quilmar
