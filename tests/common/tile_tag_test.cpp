/*
 * Checks that TileTag writes and reads seven digits and refuses malformed text. It also checks
 * that tileCell maps a face and look to a cell on the sheet.
 */
#include "common/tile_looks.h"
#include "common/tile_tag.h"

#include <gtest/gtest.h>

using namespace quilmar;

TEST(TileTag, BuildsSevenCharacters)
{
    // The digits are split 2-2-2-1, so {7, 12, 3, 4} becomes "07" + "12" + "03" + "4".
    EXPECT_EQ((TileTag{7, 12, 3, 4}.text()), "0712034");
    EXPECT_EQ((TileTag{36, 38, 39, 9}.text()), "3638399");
    EXPECT_EQ(TileTag::unplaced(5).text(), "0500000");
}

TEST(TileTag, ParsesFields)
{
    auto tag = TileTag::parse("2101175");
    ASSERT_TRUE(tag);
    EXPECT_EQ(*tag, (TileTag{21, 1, 17, 5}));
    EXPECT_EQ(TileTag::parse(TileTag{9, 38, 0, 1}.text()), (TileTag{9, 38, 0, 1}));
}

TEST(TileTag, RefusesWhatIsNotATag)
{
    for (const char* bad : {"", "123456", "12345678", "12a4567", " 123456", "-123456"})
        EXPECT_FALSE(TileTag::parse(bad)) << bad;
    // A value that does not fit its field cannot become a tag of the wrong length.
    EXPECT_EQ((TileTag{5, 100, 0, 0}.text()), "");
    // The last field has a single digit, so 10 does not fit.
    EXPECT_EQ((TileTag{5, 1, 1, 10}.text()), "");
    EXPECT_EQ((TileTag{-1, 1, 1, 1}.text()), "");
}

TEST(TileLooks, CellsOfTheThreeLooks)
{
    EXPECT_EQ(tileCell(1, TileLook::Normal), 0);
    EXPECT_EQ(tileCell(36, TileLook::Normal), 35);
    // Each look adds 36 cells: face 36 in Hover is 35 + 36 = 71.
    EXPECT_EQ(tileCell(36, TileLook::Hover), 71);
    EXPECT_EQ(tileCell(1, TileLook::Selected), 72);
    EXPECT_EQ(tileCell(36, TileLook::Selected), 107);
    // A look past Selected, or face 0, has no cell.
    EXPECT_EQ(tileCell(5, 3), -1);
    EXPECT_EQ(tileCell(0, 0), -1);
}
