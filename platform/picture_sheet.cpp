#include "picture_sheet.h"

#include "regular_file.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

namespace quilmar
{

namespace
{

// "P6 <width> <height> <maximum>" and one blank, then the RGB bytes; comments
// ("#" to the end of a line) may stand between the fields. The size and
// where the bytes start, or nothing when the header or the file's length is
// wrong, so the general reader can have a go.
struct PpmHeader {
    int width = 0;
    int height = 0;
    qint64 dataStart = 0;
};

std::optional<PpmHeader> readPpmHeader(QFile& file)
{
    const QByteArray head = file.peek(512);
    if (!head.startsWith("P6"))
        return std::nullopt;
    qsizetype at = 2;
    const auto field = [&]() -> long {
        while (at < head.size() && (std::isspace(static_cast<unsigned char>(head[at])) || head[at] == '#')) {
            if (head[at] == '#')
                while (at < head.size() && head[at] != '\n')
                    ++at;
            else
                ++at;
        }
        long value = 0;
        const qsizetype start = at;
        while (at < head.size() && std::isdigit(static_cast<unsigned char>(head[at])) && at - start < 6)
            value = value * 10 + (head[at++] - '0');
        return at > start ? value : -1;
    };
    const long width = field(), height = field(), maximum = field();
    if (width <= 0 || height <= 0 || maximum != 255 || at >= head.size() ||
        !std::isspace(static_cast<unsigned char>(head[at])))
        return std::nullopt;
    const qint64 pixels = qint64(width) * height;
    if (file.size() - (at + 1) != pixels * 3)
        return std::nullopt;
    return PpmHeader{int(width), int(height), at + 1};
}

QImage readBinaryPpm(QFile& file)
{
    const std::optional<PpmHeader> header = readPpmHeader(file);
    if (!header || !file.seek(header->dataStart))
        return {};
    const int width = header->width, height = header->height;
    // Read a line at a time into the image's own lines: the file's bytes are
    // never held whole beside the picture.
    QImage image(width, height, QImage::Format_RGB32);
    QByteArray rgb(qsizetype(width) * 3, Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        if (file.read(rgb.data(), rgb.size()) != rgb.size())
            return {};
        const auto* from = reinterpret_cast<const uchar*>(rgb.constData());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            line[x] = 0xff000000u | QRgb(from[0]) << 16 | QRgb(from[1]) << 8 | from[2];
    }
    return image;
}

const QByteArray& pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

// The CRC-32 that guards every PNG chunk (ISO 3309, reflected, 0xedb88320),
// carried on from piece to piece: start and end with all bits flipped.
std::uint32_t pngCrc(std::uint32_t crc, const char* bytes, qsizetype size)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xffu] ^ (crc >> 8);
    return crc;
}

std::uint32_t bigEndian32(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

// Whether a PNG is whole: a header chunk with a size first, picture data,
// the end chunk, and every chunk's checksum right. A file cut short, or with
// a byte changed anywhere, fails. Checking the checksums costs far less than
// decoding the picture, which a start-up check cannot afford; the file is
// read in pieces, so its size costs no memory.
bool pngLooksWhole(QFile& file)
{
    if (file.read(pngSignature().size()) != pngSignature())
        return false;
    constexpr qint64 Piece = 64 * 1024;
    QByteArray piece;
    bool first = true, sawData = false;
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return false;
        const std::uint32_t length = bigEndian32(head.constData());
        const QByteArrayView type(head.constData() + 4, 4);
        if (length > 0x7fffffffu || file.size() - file.pos() < qint64(length) + 4)
            return false;
        std::uint32_t crc = pngCrc(0xffffffffu, type.data(), 4);
        QByteArray header;
        for (qint64 left = length; left > 0;) {
            piece = file.read(std::min(left, Piece));
            if (piece.isEmpty())
                return false;
            if (first && header.size() < 8)
                header += piece.left(8 - header.size());
            crc = pngCrc(crc, piece.constData(), piece.size());
            left -= piece.size();
        }
        const QByteArray stored = file.read(4);
        if (stored.size() != 4 || (crc ^ 0xffffffffu) != bigEndian32(stored.constData()))
            return false;
        if (first) {
            if (type != "IHDR" || length != 13 || bigEndian32(header.constData()) == 0 ||
                bigEndian32(header.constData() + 4) == 0)
                return false;
            first = false;
        }
        if (type == "IDAT")
            sawData = true;
        if (type == "IEND")
            return sawData;
    }
}

} // namespace

QImage loadPicture(const QString& path)
{
    // Opened as every start-up file is: a FIFO or a device in a picture's
    // place reads as a missing picture instead of holding the start.
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    if (file.peek(2) == "P6") {
        QImage image = readBinaryPpm(file);
        if (!image.isNull())
            return image;
        file.seek(0);
    }
    // A PNG goes straight to the built-in reader: guessing the format of a
    // file without an extension would look through the image plugins first.
    if (file.peek(pngSignature().size()) == pngSignature()) {
        QImageReader reader(&file, QByteArrayLiteral("png"));
        QImage image = reader.read();
        if (!image.isNull())
            return image;
        file.seek(0);
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool pictureLooksReadable(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    // A whole binary PPM is known from its header and length, a PNG from its
    // chunks; anything else is decoded to be sure.
    if (readPpmHeader(file))
        return true;
    if (file.peek(pngSignature().size()) == pngSignature())
        return pngLooksWhole(file);
    file.close();
    return !loadPicture(path).isNull();
}

QPixmap loadPixmap(const QString& path)
{
    return QPixmap::fromImage(loadPicture(path));
}

bool PictureSheet::load(const QString& path)
{
    setPicture(loadPicture(path));
    return !picture_.isNull();
}

void PictureSheet::setPicture(QImage picture)
{
    // Kept in the form the screen draws from, so the cells can show the
    // sheet's own pixels without a converted copy.
    const QImage::Format shown = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // A picture handed over is converted in its own pixels (a decoded sheet
    // is never held twice).
    picture_ = std::move(picture).convertToFormat(shown);
    cutDone_ = false;
    cells_.clear();
}

void PictureSheet::clear()
{
    setPicture(QImage());
}

void PictureSheet::setRows(int rows)
{
    if (rows > 0 && rows != rows_) {
        rows_ = rows;
        cutDone_ = false;
    }
}

void PictureSheet::setColumns(int columns)
{
    if (columns > 0 && columns != columns_) {
        columns_ = columns;
        cutDone_ = false;
    }
}

void PictureSheet::cut() const
{
    cells_.clear();
    cutDone_ = true;
    if (picture_.isNull())
        return;
    const int width = picture_.width() / columns_;
    const int height = picture_.height() / rows_;
    const qsizetype line = picture_.bytesPerLine();
    const int pixelBytes = picture_.depth() / 8;
    cells_.reserve(rows_ * columns_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            // A cell is a window on the sheet's pixels; it holds a share of
            // the sheet, so it stays valid after the sheet loads another picture.
            const uchar* first = picture_.constBits() + r * height * line + c * width * pixelBytes;
            auto* share = new QImage(picture_);
            QImage cell(
                first, width, height, line, picture_.format(), [](void* held) { delete static_cast<QImage*>(held); },
                share);
            cells_.push_back(QPixmap::fromImage(std::move(cell), Qt::NoFormatConversion));
        }
}

QPixmap PictureSheet::cell(int index) const
{
    if (!cutDone_)
        cut();
    if (index < 0 || index >= cells_.size())
        return {};
    return cells_[index];
}

} // namespace quilmar
