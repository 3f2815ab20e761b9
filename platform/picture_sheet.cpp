#include "picture_sheet.h"

#include <QImageReader>

namespace quilmar {

QImage loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool PictureSheet::load(const QString& path)
{
    setPicture(loadPicture(path));
    return !picture_.isNull();
}

void PictureSheet::setPicture(const QImage& picture)
{
    picture_ = picture;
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
    cells_.reserve(rows_ * columns_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            cells_.push_back(QPixmap::fromImage(picture_.copy(c * width, r * height, width, height)));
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
