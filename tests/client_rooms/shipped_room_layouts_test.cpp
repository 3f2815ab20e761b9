#include "client/rooms/room_layouts.h"
#include "client_rooms/clearing_replay.h"
#include "platform/program_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace quilmar;

// The room layouts that the data generator wrote into the client's folder,
// read back as the client reads them.
class ShippedRoomLayouts : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<ProgramFolder>(QStringLiteral(QUILMAR_CLIENT_DATA_DIR));
        layouts = std::make_unique<RoomLayouts>();
        read = LoadLayouts(*folder, *layouts);
    }
    static void TearDownTestSuite()
    {
        layouts.reset();
        folder.reset();
    }
    static std::unique_ptr<ProgramFolder> folder;
    static std::unique_ptr<RoomLayouts> layouts;
    static LayoutFilesRead read;
};
std::unique_ptr<ProgramFolder> ShippedRoomLayouts::folder;
std::unique_ptr<RoomLayouts> ShippedRoomLayouts::layouts;
LayoutFilesRead ShippedRoomLayouts::read;

TEST_F(ShippedRoomLayouts, FilesHaveTheirExactSizesAndTheExpectedSum)
{
    EXPECT_EQ(QFileInfo(folder->path(LayoutFileName())).size(), RoomLayoutBytes);
    EXPECT_EQ(QFileInfo(folder->path(LevelNameFileName())).size(), LevelNameFileBytes);
    ASSERT_TRUE(read.layoutsWhole());
    ASSERT_TRUE(read.namesWhole());
    // The program's constant is the sum of the file we ship: a change to the
    // level designs needs a new constant.
    EXPECT_EQ(LayoutByteSum(*layouts), ExpectedLayoutSum);
}

TEST_F(ShippedRoomLayouts, EveryLevelKeepsTheRulesAndCanBeCleared)
{
    ASSERT_TRUE(read.layoutsWhole());
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const LevelFaults faults = CheckLevel(layouts->level(L));
        ASSERT_TRUE(faults.clean()) << "level " << L << ": " << faults.describe();
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        ASSERT_GE(tiles.size(), 72u) << L;
        const auto order = FindClearingOrder(tiles);
        ASSERT_TRUE(order.has_value()) << "level " << L << " cannot be cleared";
        ASSERT_EQ(ReplayClearingOrder(tiles, *order), "") << "level " << L;
    }
}

TEST_F(ShippedRoomLayouts, LevelsVaryInSizeHeightAndShape)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::map<int, int> layers;
    std::set<std::vector<std::uint8_t>> shapes;
    int small = 0, middle = 0, large = 0, full = 0;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        const int n = static_cast<int>(tiles.size());
        small += n < 120;
        middle += n >= 120 && n <= 200;
        large += n > 200;
        full += n == RoomLevelSlots;
        int top = 0;
        for (const RoomTile& t : tiles)
            top = std::max(top, t.z);
        ++layers[top + 1];
        shapes.insert({layouts->level(L).begin(), layouts->level(L).end()});
    }
    EXPECT_GT(middle, RoomLevelCount * 6 / 10);
    EXPECT_GT(small, 100);
    EXPECT_GT(large, 100);
    EXPECT_GT(full, 0);
    for (int height = 2; height <= 6; ++height)
        EXPECT_GT(layers[height], 100) << height << " layers";
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(RoomLevelCount)) << "levels repeat";
}

TEST_F(ShippedRoomLayouts, NamesArePlainShortAndDistinct)
{
    ASSERT_TRUE(read.namesWhole());
    std::set<std::string> names;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const std::string& name = layouts->LevelName[L];
        ASSERT_FALSE(name.empty()) << L;
        ASSERT_LE(name.size(), 12u) << L;
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; })) << name;
        EXPECT_TRUE(names.insert(name).second) << "level " << L << " repeats the name " << name;
    }
}
