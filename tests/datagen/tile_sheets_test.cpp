// The tile sheets as the build wrote them into the game's and the client's
// data folders, measured as a player sees them: faces that can be told apart
// at board size, pictures that stand out from their blocks, and looks whose
// frames leave every face's marks whole.

#include "face_check.h"
#include "sheet_measures.h"
#include "tile_themes.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace datagen::art;

QImage readSheet(const char* folder, const QString& relative)
{
    QImageReader reader(QDir(QString::fromUtf8(folder)).filePath(relative));
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

struct Sheet {
    std::string name;
    SheetFaces faces;
    QString setName;
};

// The game's 72 built-in sets, then the 24 rooms' sets.
const std::vector<Sheet>& sheets()
{
    static const std::vector<Sheet> all = [] {
        std::vector<Sheet> list;
        for (int set = 1; set <= 72; ++set)
            list.push_back({"game set " + std::to_string(set),
                            {readSheet(QUILMAR_GAME_DIR, QStringLiteral("DATA/TS%1").arg(set, 4, 10, QLatin1Char('0'))),
                             gameSheetFace()},
                            builtInTileSetNames().value(set - 1)});
        for (int room = 1; room <= 24; ++room)
            list.push_back(
                {"room " + std::to_string(room),
                 {readSheet(QUILMAR_CLIENT_DIR, QStringLiteral("DATA/001/TS%1").arg(room, 4, 10, QLatin1Char('0'))),
                  roomSheetFace()},
                 roomTileSetNames().value(room - 1)});
        return list;
    }();
    return all;
}

// The test environment holds the application object the pictures need.
class TileSheets : public ::testing::Test
{
};

TEST_F(TileSheets, NoTwoFacesOfASetAreAlikeAtBoardSize)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        ASSERT_EQ(sheet.faces.sheet.size(), QSize(720, 540));
        if (sheet.name.rfind("room", 0) == 0)
            continue; // the rooms draw the game's themes, which are checked here
        std::vector<std::vector<int>> small;
        for (int face = 0; face < 36; ++face)
            small.push_back(smallFace(sheet.faces, face));
        for (int a = 0; a < 36; ++a)
            for (int b = a + 1; b < 36; ++b)
                EXPECT_GE(smallFaceDistance(small[a], small[b]), LeastSmallFaceDistance)
                    << "faces " << a + 1 << " and " << b + 1;
    }
}

TEST_F(TileSheets, EveryFaceStandsOutFromItsBlockByThreeToOne)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        for (int face = 0; face < 36; ++face)
            EXPECT_GE(outlineContrast(sheet.faces, face), 3.0) << "face " << face + 1;
    }
}

// The selection frame and the hover rim lie in the face's outer band: a band
// that is the same on every face of a look holds no part of any picture.
TEST_F(TileSheets, TheLooksFramesLeaveEveryFacesMarksWhole)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        for (int look = 0; look < 3; ++look)
            for (int face = 1; face < 36; ++face)
                EXPECT_LE(frameBandDifference(sheet.faces, look * 36, look * 36 + face), 3)
                    << "look " << look << ", face " << face + 1;
    }
}

// In grey at play size: no two faces alike, no drawing twice in other
// colours, every face clear of its block, the traditional set's figures each
// readable.
TEST_F(TileSheets, EveryFaceReadsApartInGreyAtPlaySize)
{
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name + " " + sheet.setName.toStdString());
        const SetCheck check = checkNamedSet(sheet.setName, sheet.faces);
        EXPECT_TRUE(check.passes()) << check.failures().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(TileSheets, NoTwoGameSetsShareMoreThanSixFacesEvenRecoloured)
{
    std::vector<std::vector<PlayFace>> faces;
    for (std::size_t set = 0; set < 72; ++set)
        faces.push_back(playFaces(sheets()[set].faces));
    for (const SharedSets& shared : overSharedSets(faces)) {
        const Sheet &a = sheets()[std::size_t(shared.a)], &b = sheets()[std::size_t(shared.b)];
        ADD_FAILURE() << a.name << " and " << b.name << " share " << shared.faces << " faces";
    }
}

} // namespace
