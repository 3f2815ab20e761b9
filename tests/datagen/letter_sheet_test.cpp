// The Wisdom letter sheet as the build wrote it ("DATA/TS0000"), measured on
// its pixels: every letter is written in one size, so a wide "W" or "M"
// reads as large as an "I" or an "E".

#include "sheet_measures.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

using namespace datagen::art;

constexpr int Cell = 60;
constexpr int Columns = 12;
constexpr int Faces = 36;

// The letter of each face: the alphabet, then the vowels and the extra
// common letters.
QChar letterOf(int face)
{
    static const char extra[] = "AEIOUAEIST";
    return face <= 26 ? QChar('A' + face - 1) : QChar(extra[face - 27]);
}

// The height in pixels of the dark writing (the letter with its outline) on
// a face in its normal look: the rows of the face that hold a pixel far
// darker than the ivory block.
int writingHeight(const QImage& sheet, int face)
{
    const QRectF inside = gameSheetFace().adjusted(FrameBand, FrameBand, -FrameBand, -FrameBand);
    const QPoint origin(((face - 1) % Columns) * Cell, ((face - 1) / Columns) * Cell);
    int top = Cell, bottom = -1;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (!inside.contains(QPointF(x + 0.5, y + 0.5)))
                continue;
            if (qGray(sheet.pixel(origin.x() + x, origin.y() + y)) < 110) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    return bottom < top ? 0 : bottom - top + 1;
}

TEST(LetterSheet, EveryLetterIsWrittenInOneSize)
{
    QImageReader reader(QDir(QStringLiteral(QUILMAR_GAME_DIR)).filePath(QStringLiteral("DATA/TS0000")));
    reader.setDecideFormatFromContent(true);
    const QImage sheet = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(sheet.size(), QSize(720, 540));

    // Capitals with a flat top and foot stand exactly on the letter height;
    // the round ones reach a pixel or two past it and the tails of J and Q
    // below it, as type does.
    const QString flat = QStringLiteral("ABDEFHIKLMNPRTVWXYZ"), round = QStringLiteral("CGOSU");
    std::map<int, int> heights; // face -> height
    int least = Cell, most = 0;
    for (int face = 1; face <= Faces; ++face) {
        heights[face] = writingHeight(sheet, face);
        if (flat.contains(letterOf(face))) {
            least = std::min(least, heights[face]);
            most = std::max(most, heights[face]);
        }
    }
    EXPECT_GT(least, 12);
    EXPECT_LE(most - least, 1) << "flat capitals from " << least << " to " << most << " pixels high";
    for (int face = 1; face <= Faces; ++face) {
        const QChar letter = letterOf(face);
        const int over = heights[face] - most;
        const int allowed = flat.contains(letter) ? 0 : round.contains(letter) ? 2 : 8;
        EXPECT_GE(over, -1) << "face " << face << " \"" << QString(letter).toStdString() << '"';
        EXPECT_LE(over, allowed) << "face " << face << " \"" << QString(letter).toStdString() << '"';
    }
    EXPECT_EQ(heights[23], heights[8]) << "\"W\" as high as \"H\"";
    EXPECT_EQ(heights[13], heights[9]) << "\"M\" as high as \"I\"";
}

} // namespace
