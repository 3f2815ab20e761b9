#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_level_rules.h"
#include "client_rooms/clearing_replay.h"
#include "client_rooms/drawn_floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using namespace quilmar;

namespace
{

std::array<std::uint8_t, RoomLevelBytes> bytesOf(const RoomLevel& tiles)
{
    return EncodeLevel(tiles);
}

// A flat row of `count` tiles on layer 0, in the middle of the board.
RoomLevel row(int count, int y = 8)
{
    RoomLevel tiles;
    for (int i = 0; i < count; ++i)
        tiles.push_back({4 + 2 * i, y, 0});
    return tiles;
}

} // namespace

TEST(RoomBoardGeometry, PlacesATileAsTheDealDoes)
{
    // Face 7 at column 5, row 12, layer 3: left 124.45, top 321.88.
    EXPECT_NEAR(RoomTileLeft(5, 3), 124.45, 1e-9);
    EXPECT_NEAR(RoomTileTop(12, 3), 321.88, 1e-9);
    // Layer 1 has no shift; layer 0 lies 6 pixels left of and below it.
    EXPECT_NEAR(RoomTileLeft(2, 0), RoomTileLeft(2, 1) - 6, 1e-9);
    EXPECT_NEAR(RoomTileTop(2, 0), RoomTileTop(2, 1) + 6, 1e-9);
}

TEST(RoomBoardGeometry, BoardAreaKeepsClearOfTheButtonStrip)
{
    struct Case {
        int x, y, z;
        bool onBoard;
    } cases[] = {
        {2, 0, 0, true},  {1, 8, 0, false},                     // left edge: x 1 lies left of the view on layer 0
        {1, 8, 1, true},  {27, 8, 1, true},  {28, 8, 0, false}, // right edge
        {8, 17, 0, true}, {8, 18, 0, false},                    // the bottom 62 pixels hold the buttons
        {8, 0, 2, false}, {8, 1, 2, true},                      // upper layers climb towards the top
        {26, 8, 8, true}, {27, 8, 3, true},  {27, 8, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomTileOnBoard(c.x, c.y, c.z), c.onBoard) << c.x << "," << c.y << "," << c.z;
}

TEST(RoomLevelBytes, EncodeAndReadBackSkippingEmptySlots)
{
    const RoomLevel tiles = {{5, 12, 3}, {38, 39, 9}, {1, 0, 0}};
    auto bytes = bytesOf(tiles);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 12);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[9], 0); // slot 4 on is empty
    EXPECT_EQ(LevelTiles(bytes), tiles);

    // An empty slot between filled ones places nothing; the deal skips it.
    bytes[3] = 0;
    EXPECT_EQ(LevelTiles(bytes), (RoomLevel{{5, 12, 3}, {1, 0, 0}}));
}

TEST(CheckLevel, CleanLevelsPass)
{
    EXPECT_TRUE(CheckLevel(bytesOf(row(6))).clean()) << CheckLevel(bytesOf(row(6))).describe();
    // A bridge: two tiles below, one across them at a half-tile offset, and one more on the floor.
    const RoomLevel bridge = {{6, 8, 0}, {8, 8, 0}, {12, 8, 0}, {7, 8, 1}};
    EXPECT_TRUE(CheckLevel(bytesOf(bridge)).clean()) << CheckLevel(bytesOf(bridge)).describe();
    // A pyramid's cap: one tile on the middle of four, half a tile off both ways.
    const RoomLevel cap = {{6, 8, 0}, {8, 8, 0}, {6, 10, 0}, {8, 10, 0}, {12, 8, 0}, {7, 9, 1}};
    EXPECT_TRUE(CheckLevel(bytesOf(cap)).clean()) << CheckLevel(bytesOf(cap)).describe();
}

TEST(CheckLevel, EachFaultIsFound)
{
    struct Case {
        const char* what;
        RoomLevel tiles;
        int LevelFaults::*count;
    } cases[] = {
        {"x beyond 38", {{39, 8, 0}, {4, 8, 0}}, &LevelFaults::outOfRange},
        {"layer 10", {{4, 8, 10}, {8, 8, 0}}, &LevelFaults::outOfRange},
        {"left of the view", {{1, 8, 0}, {8, 8, 0}}, &LevelFaults::offBoard},
        {"over the buttons", {{8, 18, 0}, {12, 8, 0}}, &LevelFaults::offBoard},
        {"half a tile apart", {{4, 8, 0}, {5, 9, 0}}, &LevelFaults::overlapping},
        {"at one place", {{4, 8, 0}, {4, 8, 0}}, &LevelFaults::overlapping},
        {"floating", {{4, 8, 0}, {8, 8, 1}}, &LevelFaults::unsupported},
        {"layer below after", {{4, 8, 0}, {4, 8, 1}, {8, 8, 0}, {10, 8, 0}}, &LevelFaults::misordered},
        // Stacks that do not read at a glance: tiles of one layer half a tile
        // off each other's lattice, and a tile hanging half over an edge.
        {"a tile half a tile lower", {{4, 8, 0}, {6, 8, 0}, {8, 9, 0}, {12, 8, 0}}, &LevelFaults::offLattice},
        {"a column half a tile further", {{4, 8, 0}, {7, 12, 0}}, &LevelFaults::offLattice},
        {"half over an edge", {{4, 8, 0}, {10, 8, 0}, {5, 8, 1}, {10, 8, 1}}, &LevelFaults::overhanging},
        {"a quarter on a tile", {{4, 8, 0}, {6, 8, 0}, {5, 9, 1}, {12, 8, 0}}, &LevelFaults::overhanging},
    };
    for (const Case& c : cases) {
        const LevelFaults faults = CheckLevel(bytesOf(c.tiles));
        EXPECT_EQ(faults.*c.count, 1) << c.what << ": " << faults.describe();
        EXPECT_FALSE(faults.clean()) << c.what;
    }

    EXPECT_TRUE(CheckLevel(bytesOf(row(3))).oddCount);
    EXPECT_TRUE(CheckLevel(bytesOf({})).empty);
    auto gap = bytesOf(row(4));
    gap[3] = 0; // slot 2 emptied: slots 3 and 4 come after an empty slot
    EXPECT_EQ(CheckLevel(gap).gaps, 2);
}

TEST(FindClearingOrder, ClearsRowsAndStacksThatCanBeCleared)
{
    const std::vector<std::pair<const char*, RoomLevel>> solvable = {
        {"a row", row(8)},
        {"two rows",
         [] {
             auto t = row(5, 4);
             auto u = row(3, 8);
             t.insert(t.end(), u.begin(), u.end());
             return t;
         }()},
        // The top tile must go before its row's ends run out.
        {"a row of three with a tile on the middle", {{4, 8, 0}, {6, 8, 0}, {8, 8, 0}, {6, 8, 1}}},
        {"two stacks of two", {{4, 8, 0}, {10, 8, 0}, {4, 8, 1}, {10, 8, 1}}},
        {"a pyramid of bridges",
         {{4, 8, 0}, {6, 8, 0}, {4, 10, 0}, {6, 10, 0}, {8, 8, 0}, {8, 10, 0}, {5, 9, 1}, {7, 9, 1}}},
    };
    for (const auto& [what, tiles] : solvable) {
        const auto order = FindClearingOrder(tiles);
        ASSERT_TRUE(order.has_value()) << what;
        EXPECT_EQ(ReplayClearingOrder(tiles, *order), "") << what;
    }
}

TEST(FindClearingOrder, RefusesShapesThatLeaveOneFreeTile)
{
    const std::vector<std::pair<const char*, RoomLevel>> dead = {
        {"a stack of two", {{4, 8, 0}, {4, 8, 1}}},
        {"a tower of four", {{4, 8, 0}, {4, 8, 1}, {4, 8, 2}, {4, 8, 3}}},
        // A tile held between two neighbours under a bridge of one.
        {"a covered middle", {{4, 8, 0}, {6, 8, 0}, {8, 8, 0}, {5, 8, 1}, {7, 8, 1}, {6, 8, 2}}},
        {"an odd count", row(3)},
        {"two tiles at one place", {{4, 8, 0}, {4, 8, 0}}},
        {"out of the grid", {{40, 8, 0}, {4, 8, 0}}},
    };
    for (const auto& [what, tiles] : dead)
        EXPECT_FALSE(FindClearingOrder(tiles).has_value()) << what;
    EXPECT_TRUE(FindClearingOrder({}).has_value());
}

TEST(CountStrayStacks, CountsStacksWithNoTileOfTheFloorWithinATile)
{
    const std::vector<std::tuple<const char*, RoomLevel, int>> cases = {
        {"a row", row(4), 0},
        {"a stack beside a row", {{4, 8, 0}, {6, 8, 0}, {6, 10, 0}, {6, 10, 1}}, 0},
        // Corners touching count as beside, a gap of one tile does not.
        {"a tile at a row's corner", {{4, 8, 0}, {6, 8, 0}, {8, 10, 0}}, 0},
        {"a stack a tile away", {{4, 8, 0}, {6, 8, 0}, {10, 8, 0}, {10, 8, 1}, {10, 8, 2}}, 1},
        {"two lone tiles", {{4, 8, 0}, {4, 14, 0}}, 2},
        // Only the floor decides: a top tile over a gap is no stray.
        {"a bridge", {{4, 8, 0}, {6, 8, 0}, {5, 8, 1}}, 0},
    };
    for (const auto& [what, tiles, stray] : cases)
        EXPECT_EQ(CountStrayStacks(tiles), stray) << what;
}

TEST(LevelShapeKey, EqualExactlyForLevelsMovedOrMirrored)
{
    // An L of four tiles with a tile on its corner: no mirror image of it is
    // the same as another.
    const RoomLevel shape = {{4, 8, 0}, {4, 10, 0}, {4, 12, 0}, {6, 12, 0}, {4, 12, 1}};
    auto moved = [&shape](int dx, int dy) {
        RoomLevel tiles = shape;
        for (RoomTile& t : tiles) {
            t.x += dx;
            t.y += dy;
        }
        return tiles;
    };
    auto mirrored = [&shape](bool across, bool down) {
        RoomLevel tiles = shape;
        for (RoomTile& t : tiles) {
            t.x = across ? 30 - t.x : t.x;
            t.y = down ? 30 - t.y : t.y;
        }
        return tiles;
    };
    const auto key = LevelShapeKey(shape);
    EXPECT_EQ(LevelShapeKey(moved(6, 2)), key);
    EXPECT_EQ(LevelShapeKey(moved(1, 3)), key); // by half a tile too
    EXPECT_EQ(LevelShapeKey(mirrored(true, false)), key);
    EXPECT_EQ(LevelShapeKey(mirrored(false, true)), key);
    EXPECT_EQ(LevelShapeKey(mirrored(true, true)), key);
    RoomLevel reordered = shape;
    std::swap(reordered[0], reordered[2]);
    EXPECT_EQ(LevelShapeKey(reordered), key);

    // Another layer, another place of one tile, a turn by a quarter.
    RoomLevel higher = shape;
    higher.back().z = 2;
    RoomLevel stretched = shape;
    stretched[3].x = 8;
    const RoomLevel turned = {{4, 8, 0}, {6, 8, 0}, {8, 8, 0}, {8, 6, 0}, {8, 8, 1}};
    for (const RoomLevel& other : {higher, stretched, turned})
        EXPECT_NE(LevelShapeKey(other), key);
}

// What a floor shows at a glance, and the words a name may use for it.
TEST(DescribeFloor, FindsPartsAndHolesAndTheWordsForThem)
{
    using Sizes = std::vector<int>;
    using Words = std::vector<std::string>;
    const Words pair = {"Pair", "Duo"}, twins = {"Twins", "Pair", "Duo"}, loop = {"Loop", "Lagoon"};
    const struct {
        const char* what;
        RoomLevel tiles;
        Sizes parts, holes;
        int roomy;
        Words nouns;
    } cases[] = {
        {"a block", DrawnFloor({"####", "####"}), {8}, {}, 0, {}},
        {"two blocks with a channel", DrawnFloor({"###.###", "###.###"}), {6, 6}, {}, 0, twins},
        {"a block and a smaller one", DrawnFloor({"####.##", "####.##", "####.##", "####..."}), {16, 6}, {}, 0, pair},
        // A part must read as one: two tiles beside a block do not.
        {"a block and two tiles", DrawnFloor({"####.##", "####...", "####..."}), {12, 2}, {}, 0, {}},
        {"three columns", DrawnFloor({"##.##.##", "##.##.##", "##.##.##"}), {6, 6, 6}, {}, 0, {"Trio", "Triad"}},
        {"four islands",
         DrawnFloor({"###.###", "###.###", ".......", "###.###", "###.###"}),
         {6, 6, 6, 6},
         {},
         0,
         {"Islands", "Isles", "Islets"}},
        // Tiles meeting at a corner hold together; the upper layers do not
        // join what the floor parts.
        {"two blocks meeting at a corner", DrawnFloor({"###...", "###...", "...###", "...###"}), {12}, {}, 0, {}},
        {"two blocks under one raised layer", DrawnFloor({"###.###", "###.###"}, {0, 1}), {6, 6}, {}, 0, twins},
        {"a loop", DrawnFloor({"#####", "#...#", "#...#", "#####"}), {14}, {6}, 1, loop},
        // A hole one place wide is a slot between blocks, however long.
        {"two blocks joined around a slot",
         DrawnFloor({"#####", "##.##", "##.##", "##.##", "#####"}),
         {22},
         {3},
         0,
         {}},
        {"a long slot", DrawnFloor({"######", "#....#", "######"}), {14}, {4}, 0, {}},
        // Places meeting only at a corner are two holes; a gap open to the
        // outside is none.
        {"a block with two holes touching at a corner",
         DrawnFloor({"#####", "#.###", "##.##", "#####"}),
         {18},
         {1, 1},
         0,
         {}},
        {"a loop open at one side", DrawnFloor({"#####", "#...#", "#....", "#####"}), {13}, {}, 0, {}},
        {"a loop around a block",
         DrawnFloor({"#######", "#.....#", "#.###.#", "#.....#", "#######"}),
         {20, 3},
         {12},
         0,
         {}},
        {"no floor", {}, {}, {}, 0, {}},
    };
    for (const auto& [what, tiles, parts, holes, roomy, nouns] : cases) {
        const FloorOutline outline = DescribeFloor(tiles);
        EXPECT_EQ(outline.parts, parts) << what;
        EXPECT_EQ(outline.holes, holes) << what;
        EXPECT_EQ(outline.roomyHoles, roomy) << what;
        EXPECT_EQ(LevelOutlineNouns(outline), nouns) << what;
        for (const std::string& noun : LevelOutlineNouns(outline))
            EXPECT_NE(std::find(AllOutlineNouns().begin(), AllOutlineNouns().end(), noun), AllOutlineNouns().end())
                << noun;
    }
}
