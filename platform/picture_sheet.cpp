#include "picture_sheet.h"

#include <QImageReader>

namespace quilmar {

QImage loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QSize pictureSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QPixmap loadPixmap(const QString& path) { return QPixmap::fromImage(loadPicture(path)); }

bool PictureSheet::load(const QString& path)
{
    setPicture(loadPicture(path));
    return !picture_.isNull();
}

void PictureSheet::setPicture(const QImage& picture)
{
    // Kept in the form the screen draws from, so the cells can show the
    // sheet's own pixels without a converted copy.
    const QImage::Format shown = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    picture_ = picture.convertToFormat(shown);
    cutDone_ = false;
    cells_.clear();
}

void PictureSheet::clear() { setPicture(QImage()); }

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
            QImage cell(first, width, height, line, picture_.format(),
                        [](void* held) { delete static_cast<QImage*>(held); }, share);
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
