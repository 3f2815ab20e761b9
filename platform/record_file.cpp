#include "record_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace quilmar {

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

QByteArray readRecordFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeRecordFile(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "record file: cannot write" << path << file.errorString();
        return false;
    }
    file.write(data);
    if (!file.commit()) {
        qWarning() << "record file: cannot save" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace quilmar
