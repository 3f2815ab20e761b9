/*
 * Checks PictureSheet, which splits one picture into a grid of equal cells numbered row by row,
 * and the free functions loadPicture and pictureLooksReadable. Grid tests build a picture whose
 * cells each have a known colour, give it to a sheet and compare cell sizes and pixels, expecting
 * a null pixmap for any index outside the grid. File tests write bytes with no telling extension
 * into a temporary folder. They check that the content alone picks the format, and that a PPM or
 * PNG that is cut short or changed reads as nothing.
 */
#include "platform/picture_sheet.h"
#include "tests/support/file_bytes.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;

namespace
{
// Fills a rows × columns grid of cell × cell squares, each one colour qRgb(r * 20, c * 20, 7), so
// any pixel tells which cell it came from; 9 rows, 12 columns and cell 10 give a 120 × 90 image.
QImage numberedSheet(int rows, int columns, int cell)
{
    QImage image(columns * cell, rows * cell, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    image.setPixel(c * cell + x, r * cell + y, qRgb(r * 20, c * 20, 7));
    return image;
}
} // namespace

class PictureSheetTest : public testing::Test
{
  protected:
};

TEST_F(PictureSheetTest, CellsCountRowByRowFromZero)
{
    PictureSheet sheet(9, 12);
    sheet.setPicture(numberedSheet(9, 12, 10));
    // 9 × 12 gives 108 cells, numbered 0 to 107.
    EXPECT_EQ(sheet.cellCount(), 108);
    EXPECT_EQ(sheet.cell(0).toImage().pixel(0, 0), qRgb(0, 0, 7));
    // Cell 13 is row 1, column 1 (13 = 1 × 12 + 1), so its colour is qRgb(20, 20, 7).
    EXPECT_EQ(sheet.cell(13).toImage().pixel(5, 5), qRgb(20, 20, 7));
    // The last cell, 107, is row 8, column 11, giving qRgb(160, 220, 7), read at its far corner
    // (9, 9).
    EXPECT_EQ(sheet.cell(107).toImage().pixel(9, 9), qRgb(160, 220, 7));
    EXPECT_EQ(sheet.cell(13).size(), QSize(10, 10));
    // One past the end and a negative index both give a null pixmap instead of failing.
    EXPECT_TRUE(sheet.cell(108).isNull());
    EXPECT_TRUE(sheet.cell(-1).isNull());
}

TEST_F(PictureSheetTest, GridChangesAtRunTime)
{
    PictureSheet sheet(9, 12);
    sheet.setPicture(numberedSheet(9, 12, 10));
    // Regridding the same 120 × 90 picture to 3 rows of 1 column makes each cell full width and a
    // third of the height, 120 × 30, with only cells 0 to 2.
    sheet.setRows(3);
    sheet.setColumns(1);
    EXPECT_EQ(sheet.cell(0).size(), QSize(120, 30));
    EXPECT_TRUE(sheet.cell(3).isNull());
    // Setting the old grid back gives 10 × 10 cells again, so the grid is not fixed by the first
    // picture.
    sheet.setRows(9);
    sheet.setColumns(12);
    EXPECT_EQ(sheet.cell(107).size(), QSize(10, 10));
}

// The cells are windows on the sheet's own pixels, not copies of them, and
// a cell still shows its picture after the sheet has loaded another one.
TEST_F(PictureSheetTest, CellsShowTheSheetsPixelsAndOutliveIt)
{
    PictureSheet sheet(9, 12);
    sheet.setPicture(numberedSheet(9, 12, 10));
    const QPixmap cell = sheet.cell(13);
    const QImage shown = cell.toImage();
    // The byte range of the sheet's own picture; the cell's image must start inside it.
    const uchar* first = sheet.picture().constBits();
    const uchar* last = first + sheet.picture().sizeInBytes();
    EXPECT_GE(shown.constBits(), first);
    EXPECT_LT(shown.constBits(), last) << "the cell holds no pixels of its own";

    // The new picture uses 4-pixel cells, 48 × 36 overall.
    sheet.setPicture(numberedSheet(9, 12, 4));
    // The old pixmap keeps its 10 × 10 pixels of row 1, column 1, while the sheet now cuts 4 × 4
    // cells.
    EXPECT_EQ(cell.size(), QSize(10, 10));
    EXPECT_EQ(cell.toImage().pixel(9, 9), qRgb(20, 20, 7));
    EXPECT_EQ(sheet.cell(13).size(), QSize(4, 4));
}

// A sheet with transparent parts keeps them in its cells.
TEST_F(PictureSheetTest, TransparentSheetKeepsItsAlpha)
{
    // A 4 × 2 picture split into 1 row of 2 columns gives two 2 × 2 cells; the only opaque pixel,
    // (2, 1), lands at (0, 1) of cell 1.
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(2, 1, qRgba(200, 10, 10, 255));
    PictureSheet sheet(1, 2);
    sheet.setPicture(picture);
    const QImage right = sheet.cell(1).toImage();
    EXPECT_EQ(qAlpha(right.pixel(0, 0)), 0);
    EXPECT_EQ(right.pixel(0, 1), qRgba(200, 10, 10, 255));
}

// A binary PPM is read by the direct path: its pixels, a comment in its
// header, and a file cut short or with a wrong header read as nothing.
TEST_F(PictureSheetTest, BinaryPpmReadsItsPixels)
{
    QTemporaryDir dir;
    // Writes the bytes to a named file in the temporary folder and returns its path, one file per
    // case.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        test::putFileBytes(dir.filePath(name), bytes);
        return dir.filePath(name);
    };
    // 18 bytes are 3 × 2 pixels of three one-byte samples; the length is given because the bytes
    // contain a zero.
    const QByteArray pixels("\x10\x20\x30\x40\x50\x60\xff\x00\x7f\x01\x02\x03\x04\x05\x06\x07\x08\x09", 18);
    // The header has a comment line between the magic and the size, and the name has no extension.
    const QImage read = loadPicture(write(QStringLiteral("SL0001"), "P6\n# logo\n3 2\n255\n" + pixels));
    ASSERT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    // Pixels run row by row, so (2, 0) is bytes 6 to 8 and (2, 1) the last three.
    EXPECT_EQ(read.pixel(2, 0), qRgb(0xff, 0x00, 0x7f));
    EXPECT_EQ(read.pixel(2, 1), qRgb(0x07, 0x08, 0x09));
    // Writes the image with Qt's own PPM writer and reads it back through loadPicture, comparing
    // whole images.
    EXPECT_EQ(read, loadPicture(write(QStringLiteral("SAVED"),
                                      [&] {
                                          QByteArray saved;
                                          QBuffer buffer(&saved);
                                          buffer.open(QIODevice::WriteOnly);
                                          read.save(&buffer, "PPM");
                                          return saved;
                                      }())))
        << "the file Qt writes reads back the same";

    // 17 of the 18 needed pixel bytes: one byte short.
    EXPECT_TRUE(loadPicture(write(QStringLiteral("SHORT"), "P6\n3 2\n255\n" + pixels.left(17))).isNull());
    // A maximum value of 65535 means two-byte samples; such a file reads as a null image.
    EXPECT_TRUE(loadPicture(write(QStringLiteral("DEEP"), "P6\n3 2\n65535\n" + pixels)).isNull());
    // A size that claims far more pixels than the file holds.
    EXPECT_TRUE(loadPicture(write(QStringLiteral("HUGE"), "P6\n999999 999999\n255\n" + pixels)).isNull());
}

TEST_F(PictureSheetTest, FormatComesFromTheContentNotTheName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TS0001"));
    // Saved as PNG under a name with no extension.
    ASSERT_TRUE(numberedSheet(2, 2, 4).save(path, "PNG"));
    PictureSheet sheet(2, 2);
    EXPECT_TRUE(sheet.load(path));
    // Cell 3 of a 2 × 2 grid is row 1, column 1: qRgb(20, 20, 7).
    EXPECT_EQ(sheet.cell(3).toImage().pixel(0, 0), qRgb(20, 20, 7));
    // A failed load returns false and leaves the sheet with no picture, so even cell 0 is null
    // after the earlier good load.
    EXPECT_FALSE(sheet.load(dir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(sheet.cell(0).isNull());
}

TEST_F(PictureSheetTest, APngLooksReadableOnlyWhenEveryChunkIsWhole)
{
    // Start-up checks its frame pictures this way without decoding them:
    // whatever a cut or a changed byte does, the file must not pass.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PAN1000"));
    QByteArray whole;
    {
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        // A 20 × 15 PNG (4 columns and 3 rows of 5-pixel cells) kept in memory.
        ASSERT_TRUE(numberedSheet(3, 4, 5).save(&buffer, "PNG"));
    }
    const auto readable = [&](const QByteArray& bytes) {
        test::putFileBytes(path, bytes);
        return pictureLooksReadable(path);
    };
    ASSERT_TRUE(readable(whole));
    // The whole file also decodes, so the check and the real loader agree on it.
    EXPECT_FALSE(loadPicture(path).isNull());
    EXPECT_TRUE(readable(whole + "after the end")) << "decoders stop at the end chunk";

    // Every shorter prefix, the empty file and the bare signature included, must fail.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(readable(whole.left(size))) << "cut to " << size << " of " << whole.size();
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray changed = whole;
        // Flips bit 0x10 of each byte in turn, so a change in the signature or in any chunk's
        // length, type, data or CRC must be rejected.
        changed[at] = char(changed[at] ^ 0x10);
        EXPECT_FALSE(readable(changed)) << "byte " << at << " changed";
    }

    // Whole chunks in the wrong order or missing: the header must come first
    // and picture data before the end.
    const qsizetype headerEnd = 8 + 12 + 13;
    // headerEnd is the 8-byte signature, a 12-byte chunk frame (length, type, CRC) and 13 bytes of
    // header data, 33 in all; the end chunk has no data, so it is the last 12 bytes.
    const qsizetype endChunk = whole.size() - 12;
    // Signature followed by everything after the header chunk.
    EXPECT_FALSE(readable(whole.left(8) + whole.mid(headerEnd))) << "no header chunk";
    // Signature and header chunk, then straight to the end chunk.
    EXPECT_FALSE(readable(whole.left(headerEnd) + whole.mid(endChunk))) << "no picture data";
}
