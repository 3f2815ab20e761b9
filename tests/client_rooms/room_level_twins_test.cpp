#include "client/rooms/room_level_twins.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace quilmar;

namespace
{

RoomLevel moved(RoomLevel tiles, int dx, int dy)
{
    for (RoomTile& t : tiles) {
        t.x += dx;
        t.y += dy;
    }
    return tiles;
}

// Mirrored about the vertical line x = axis / 2 + 1 and the horizontal line
// y = axis / 2 + 1 (a tile's anchor is its near corner, so the mirror of a
// tile at x stands at axis - x).
RoomLevel mirrored(RoomLevel tiles, int acrossAxis, int downAxis)
{
    for (RoomTile& t : tiles) {
        if (acrossAxis != 0)
            t.x = acrossAxis - t.x;
        if (downAxis != 0)
            t.y = downAxis - t.y;
    }
    return tiles;
}

int shared(const RoomLevel& a, const RoomLevel& b, int limit = -1)
{
    return LevelFootprint(a).sharedTiles(LevelFootprint(b), limit);
}

// A level of 288 tiles that no mirror or move of up to two half-tiles maps
// onto itself by much: a floor of 12 x 8 tiles, and layers above it that step
// in from the left and, at the top, from the bottom as well.
RoomLevel lopsidedLevel()
{
    RoomLevel tiles;
    auto block = [&tiles](int left, int right, int top, int bottom, int z) {
        for (int y = top; y <= bottom; y += 2)
            for (int x = left; x <= right; x += 2)
                tiles.push_back({x, y, z});
    };
    block(2, 24, 2, 16, 0); // 96
    block(4, 24, 2, 16, 1); // 88
    block(6, 24, 2, 16, 2); // 80
    block(10, 24, 2, 6, 3); // 24
    return tiles;
}

// The level with its last `count` tiles lifted one layer, the same places
// otherwise: `count` tiles fewer in common with where it came from.
RoomLevel withTilesLifted(RoomLevel tiles, int count)
{
    for (int n = 0; n < count; ++n)
        ++tiles[tiles.size() - 1 - static_cast<std::size_t>(n)].z;
    return tiles;
}

} // namespace

TEST(LevelFootprint, CountsTheTilesTwoLevelsShareUnderEachMoveAndMirror)
{
    // An L with arms of four and three floor tiles (bounds: columns 4 to 10,
    // rows 8 to 12) and two tiles on its long arm: no mirror image of it is
    // itself.
    const RoomLevel shape = {{4, 8, 0}, {6, 8, 0}, {8, 8, 0}, {10, 8, 0}, {4, 10, 0}, {4, 12, 0}, {4, 8, 1}, {6, 8, 1}};
    RoomLevel higher = shape;
    higher.back().z = 2;
    const RoomLevel quarterTurn = {{4, 8, 0},  {6, 8, 0},  {8, 8, 0}, {8, 10, 0},
                                   {8, 12, 0}, {8, 14, 0}, {8, 8, 1}, {8, 10, 1}};
    const struct {
        const char* what;
        RoomLevel other;
        int shared;
    } cases[] = {
        {"the same level", shape, 8},
        {"moved a tile across and up", moved(shape, 2, -2), 8},
        {"moved half a tile across and down", moved(shape, 1, 1), 8},
        {"moved four tiles across and down", moved(shape, 8, 8), 0},
        // Out of reach as it stands; turned top to bottom and moved back a
        // tile, its long arm with the two tiles on it meets the other's.
        {"moved two tiles down", moved(shape, 0, 4), 6},
        {"mirrored left to right within its bounds", mirrored(shape, 14, 0), 8},
        {"mirrored left to right, a tile further right", mirrored(shape, 16, 0), 8},
        {"mirrored top to bottom within its bounds", mirrored(shape, 0, 20), 8},
        {"turned half round", mirrored(shape, 14, 20), 8},
        {"turned half round and moved half a tile", moved(mirrored(shape, 14, 20), -1, 1), 8},
        {"a tile a layer higher", higher, 7},
        // A quarter turn is another level: the arms change places.
        {"turned a quarter", quarterTurn, 6},
    };
    for (const auto& [what, other, expected] : cases) {
        EXPECT_EQ(shared(shape, other), expected) << what;
        // The same whichever level asks, and no stop short of the answer
        // when it is above the limit.
        EXPECT_EQ(shared(other, shape), expected) << what << ", asked the other way";
        EXPECT_EQ(shared(shape, other, expected - 1), expected) << what << ", with a limit just under";
        EXPECT_LE(shared(shape, other, expected), expected) << what << ", with a limit at the count";
    }
}

TEST(LevelFootprint, APlaceHeldByTwoSlotsCountsOnceAndPlacesOffTheGridNotAtAll)
{
    const RoomLevel tiles = {{4, 8, 0}, {6, 8, 0}, {6, 8, 0}, {50, 8, 0}, {4, 8, 12}};
    EXPECT_EQ(LevelFootprint(tiles).tileCount(), 2);
    EXPECT_EQ(shared(tiles, tiles), 2);
    EXPECT_EQ(shared(tiles, {}), 0);
}

// Two levels of 288 tiles, the second the first moved, mirrored or turned with
// a few tiles lifted a layer: at 18 tiles lifted they share 270 and stand
// apart; at 17 they share 271 and are twins.
TEST(LevelFootprint, TwinsAreTheLevelsThatShareMoreThanTheBound)
{
    const RoomLevel level = lopsidedLevel();
    ASSERT_EQ(level.size(), static_cast<std::size_t>(RoomLevelSlots));
    const struct {
        const char* what;
        RoomLevel image;
    } images[] = {
        {"as it stands", level},
        {"moved two across", moved(level, 2, 0)},
        {"mirrored left to right", mirrored(level, 26, 0)},
        {"mirrored top to bottom", mirrored(level, 0, 18)},
        {"turned half round", mirrored(level, 26, 18)},
    };
    for (const auto& [what, image] : images)
        for (const auto& [lifted, twins] : {std::pair{17, true}, std::pair{18, false}}) {
            const RoomLevel other = withTilesLifted(image, lifted);
            const int count = shared(level, other);
            EXPECT_EQ(count, RoomLevelSlots - lifted) << what << ", " << lifted << " lifted";
            EXPECT_EQ(shared(level, other, MostSharedTiles) > MostSharedTiles, twins)
                << what << ", " << lifted << " lifted";
        }

    const std::vector<LevelFootprint> levels = {LevelFootprint(level),
                                                LevelFootprint(withTilesLifted(mirrored(level, 26, 0), 18)),
                                                LevelFootprint(withTilesLifted(mirrored(level, 26, 0), 17))};
    // The third is a twin of the first, and of the second, whose tiles it
    // holds but one.
    EXPECT_EQ(FindNearTwins(levels), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}
