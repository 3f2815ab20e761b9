// The online client's room tile sheets and lobby thumbnails as the build
// wrote them into the client's data folder.

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

QImage readPicture(const QString& relative)
{
    QImageReader reader(QDir(QStringLiteral(QUILMAR_CLIENT_DIR)).filePath(relative));
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// A cell over a mid grey board, as the room shows it.
QImage cellOnBoard(const QImage& sheet, int cell, int size)
{
    QImage shown(size, size, QImage::Format_ARGB32);
    shown.fill(QColor(90, 90, 90));
    const QImage part =
        sheet.copy((cell % (sheet.width() / size)) * size, (cell / (sheet.width() / size)) * size, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = part.pixel(x, y);
            const int a = qAlpha(p);
            shown.setPixel(x, y,
                           qRgb((qRed(p) * a + 90 * (255 - a)) / 255, (qGreen(p) * a + 90 * (255 - a)) / 255,
                                (qBlue(p) * a + 90 * (255 - a)) / 255));
        }
    return shown;
}

// Pixels that differ by more than 48 in some channel.
int difference(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > 48;
        }
    return count;
}

// The test environment holds the application object the pictures need.
class RoomSheets : public ::testing::Test
{
};

TEST_F(RoomSheets, EveryRoomHasASheetOfThirtySixFacesThatDiffer)
{
    for (int room = 1; room <= 24; ++room) {
        SCOPED_TRACE(room);
        const QImage sheet = readPicture(QStringLiteral("DATA/001/TS%1").arg(room, 4, 10, QLatin1Char('0')));
        ASSERT_EQ(sheet.size(), QSize(720, 540));
        std::vector<QImage> faces;
        for (int face = 0; face < 36; ++face) {
            faces.push_back(cellOnBoard(sheet, face, 60));
            EXPECT_GT(difference(faces.back(), cellOnBoard(sheet, face + 36, 60)), 150)
                << "hover look of face " << face + 1;
            EXPECT_GT(difference(faces.back(), cellOnBoard(sheet, face + 72, 60)), 400) << "selected look " << face + 1;
        }
        // A room's face is smaller than the game's; room 1's traditional set
        // tells its faces apart by a count of sticks or a stroke, a little less.
        const int least = room == 1 ? 80 : 100;
        for (int a = 0; a < 36; ++a)
            for (int b = a + 1; b < 36; ++b)
                EXPECT_GT(difference(faces[a], faces[b]), least) << "faces " << a + 1 << " and " << b + 1;
    }
}

TEST_F(RoomSheets, LobbyThumbnailsShowEveryRoomsSetOnATile)
{
    const QImage thumbs = readPicture(QStringLiteral("DATA/001/TS0000"));
    ASSERT_EQ(thumbs.size(), QSize(4 * 56, 6 * 56));
    std::vector<QImage> cells;
    for (int room = 1; room <= 24; ++room) {
        cells.push_back(cellOnBoard(thumbs, room - 1, 56));
        EXPECT_GT(qAlpha(thumbs.pixel(((room - 1) % 4) * 56 + 28, ((room - 1) / 4) * 56 + 28)), 200) << room;
    }
    for (int a = 0; a < 24; ++a)
        for (int b = a + 1; b < 24; ++b)
            EXPECT_GT(difference(cells[a], cells[b]), 100) << "rooms " << a + 1 << " and " << b + 1;
}

} // namespace
