#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace quilmar
{

// Loads a picture file whatever its extension (the data files have none):
// the format is told from the content. A missing or unreadable file gives a
// null image. A binary PPM (P6, 8 bits) is read here directly, without the
// image plugins being looked up: the first picture of a program costs no
// more than its bytes.
QImage loadPicture(const QString& path);
// Whether loadPicture reads the file. A binary PPM is judged by its header
// and the file's length, a PNG by its chunks and their checksums, so a
// program can check its pictures at start and decode each when it is
// needed; other files are decoded to be sure.
bool pictureLooksReadable(const QString& path);
// A picture file as a pixmap, decoded straight into it (null when unreadable).
QPixmap loadPixmap(const QString& path);

// A picture cut into rows x columns of equal cells; cell n counts row by row
// from 0. Rows and columns can change at run time (the options panel cuts a
// tile sheet 3 x 1 for a preview and 9 x 12 back). Cells are cut once per
// grid and shared by value.
class PictureSheet
{
  public:
    PictureSheet(int rows = 1, int columns = 1) : rows_(rows), columns_(columns) {}

    bool load(const QString& path);
    void setPicture(QImage picture);
    void clear();

    void setRows(int rows);
    void setColumns(int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellCount() const { return rows_ * columns_; }
    bool isNull() const { return picture_.isNull(); }
    const QImage& picture() const { return picture_; }

    // Cell n, or a null pixmap for an index outside the sheet.
    QPixmap cell(int index) const;

  private:
    void cut() const;

    QImage picture_;
    int rows_;
    int columns_;
    mutable QVector<QPixmap> cells_;
    mutable bool cutDone_ = false;
};

} // namespace quilmar
