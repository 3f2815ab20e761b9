#include "client/rooms/room_level_twins.h"
#include "client_rooms/drawn_floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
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
// in from the left and, at the top, from the bottom as well. Its top layer is
// large enough that a level with the last 30 tiles lifted or dropped still
// holds part of it, which no mirror image lays on the rest.
RoomLevel lopsidedLevel(int left = 2)
{
    RoomLevel tiles;
    auto block = [&tiles](int left, int right, int top, int bottom, int z) {
        for (int y = top; y <= bottom; y += 2)
            for (int x = left; x <= right; x += 2)
                tiles.push_back({x, y, z});
    };
    block(left, left + 22, 2, 16, 0);     // 96
    block(left + 2, left + 22, 2, 16, 1); // 88
    block(left + 8, left + 22, 2, 16, 2); // 64
    block(left + 8, left + 22, 2, 10, 3); // 40
    return tiles;
}

// The level without its last `count` tiles.
RoomLevel withTilesDropped(RoomLevel tiles, int count)
{
    tiles.resize(tiles.size() - static_cast<std::size_t>(count));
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
        // Where a level stands tells a player nothing: lined up by their
        // outlines, a level moved anywhere is the same level.
        {"moved four tiles across and down", moved(shape, 8, 8), 8},
        {"moved two tiles down", moved(shape, 0, 4), 8},
        {"moved one and a half tiles across, half a tile up", moved(shape, 3, -1), 8},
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
// a few tiles lifted a layer: with just enough tiles lifted that they share
// MostSharedTiles they stand apart; with one tile fewer lifted they are twins.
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
        {"moved three across and one down", moved(level, 3, 1)},
        {"moved across the board", moved(level, 12, 6)},
        {"mirrored left to right", mirrored(level, 26, 0)},
        {"mirrored top to bottom", mirrored(level, 0, 18)},
        {"turned half round", mirrored(level, 26, 18)},
    };
    for (const auto& [what, image] : images)
        for (const auto& [lifted, twins] : {std::pair{RoomLevelSlots - MostSharedTiles - 1, true},
                                            std::pair{RoomLevelSlots - MostSharedTiles, false}}) {
            const RoomLevel other = withTilesLifted(image, lifted);
            const int count = shared(level, other);
            EXPECT_EQ(count, RoomLevelSlots - lifted) << what << ", " << lifted << " lifted";
            EXPECT_EQ(shared(level, other, MostSharedTiles) > MostSharedTiles, twins)
                << what << ", " << lifted << " lifted";
        }

    const int apart = RoomLevelSlots - MostSharedTiles;
    const std::vector<LevelFootprint> levels = {LevelFootprint(level),
                                                LevelFootprint(withTilesLifted(mirrored(level, 26, 0), apart)),
                                                LevelFootprint(withTilesLifted(mirrored(level, 26, 0), apart - 1))};
    // The third is a twin of the first, and of the second, whose tiles it
    // holds but one.
    EXPECT_EQ(FindNearTwins(levels), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

// Copies that a player takes for the level they came from, moved and with
// their last tiles dropped: a copy standing elsewhere is lined up by the
// corners of the two outlines' boxes; a copy that also lost the floor's
// outermost tiles at one edge, so that its box shrank, by the centres of the
// two floors.
TEST(LevelFootprint, ACopyMovedAndTrimmedIsLinedUpByItsOutline)
{
    const RoomLevel level = lopsidedLevel();
    // The level moved two tiles right with a tail of two floor tiles out to
    // the left of its top row, and its last two tiles dropped to keep 288.
    RoomLevel tailed = withTilesDropped(lopsidedLevel(6), 2);
    tailed.insert(tailed.begin(), {{2, 2, 0}, {4, 2, 0}});
    ASSERT_EQ(tailed.size(), static_cast<std::size_t>(RoomLevelSlots));
    const RoomLevel untailed = RoomLevel(tailed.begin() + 2, tailed.end());
    // Dropping this many tiles leaves a copy that shares MostSharedTiles.
    const int apart = RoomLevelSlots - MostSharedTiles;
    const int tailApart = apart - 2; // the tail's two tiles are gone already
    const struct {
        const char* what;
        RoomLevel first, copy;
        int shared;
    } cases[] = {
        {"moved 3 across and 1 down, 17 tiles dropped", level, moved(withTilesDropped(level, 17), 3, 1), 271},
        {"moved 3 across and 1 down, just too many tiles dropped", level, moved(withTilesDropped(level, apart), 3, 1),
         MostSharedTiles},
        {"moved 3 across and 1 down, a tile fewer dropped", level, moved(withTilesDropped(level, apart - 1), 3, 1),
         MostSharedTiles + 1},
        {"moved 11 across and 5 down, 17 tiles dropped", level, moved(withTilesDropped(level, 17), 11, 5), 271},
        {"turned half round and moved, 17 tiles dropped", level,
         moved(mirrored(withTilesDropped(level, 17), 26, 18), 5, 3), 271},
        // Without its tail the copy's box is two tiles narrower on the left:
        // laid box to box, every tile of it would stand two tiles off.
        {"its tail and 15 tiles dropped, moved 3 across and 1 down", tailed,
         moved(withTilesDropped(untailed, 15), 3, 1), 271},
        {"its tail and just too many tiles dropped, moved", tailed, moved(withTilesDropped(untailed, tailApart), 3, 1),
         MostSharedTiles},
        {"its tail and a tile fewer dropped, moved", tailed, moved(withTilesDropped(untailed, tailApart - 1), 3, 1),
         MostSharedTiles + 1},
    };
    for (const auto& [what, first, copy, expected] : cases) {
        EXPECT_EQ(shared(first, copy), expected) << what;
        EXPECT_EQ(shared(copy, first), expected) << what << ", asked the other way";
        EXPECT_EQ(shared(first, copy, MostSharedTiles) > MostSharedTiles, expected > MostSharedTiles) << what;
    }
}

// Levels on one floor read as one picture, whatever their upper layers: the
// tally takes MostLevelsOfOneFloor of them, moved, mirrored or raised
// otherwise, and refuses the next, also when its floor is a tile or two off;
// a floor a channel apart is another family with a count of its own.
TEST(FloorOutlineTally, RefusesALevelOnAFloorThatOthersUsedUp)
{
    static_assert(MostLevelsOfOneFloor == 3 && FloorSlack == 4);
    const std::initializer_list<const char*> channel = {"###.###", "###.###", "###.###"};
    const std::initializer_list<const char*> twoOff = {"###.###", "###.###", "###.#.."};
    const std::initializer_list<const char*> channelMoved = {"##.####", "##.####", "##.####"};
    const RoomLevel plain = DrawnFloor(channel);
    const RoomLevel raised = DrawnFloor(channel, {0});
    const RoomLevel raisedMore = DrawnFloor(channel, {0, 2});
    const RoomLevel raisedMoved = moved(DrawnFloor(channel, {1}), 5, 3);
    const RoomLevel nearlyTheSame = mirrored(DrawnFloor(twoOff, {1}), 30, 0);
    const RoomLevel other = DrawnFloor(channelMoved, {1});
    const RoomLevel otherMirrored = mirrored(DrawnFloor(channelMoved), 30, 0);

    const struct {
        const char* what;
        const RoomLevel& a;
        const RoomLevel& b;
        bool oneFloor;
    } pairs[] = {
        {"raised otherwise", plain, raisedMore, true},
        {"moved and raised", plain, raisedMoved, true},
        {"two tiles off, mirrored", raised, nearlyTheSame, true},
        {"the channel a column over", plain, other, false},
        {"the channel a column over, mirrored", plain, otherMirrored, false},
    };
    for (const auto& [what, a, b, oneFloor] : pairs) {
        EXPECT_EQ(OnOneFloor(a, b), oneFloor) << what;
        EXPECT_EQ(OnOneFloor(b, a), oneFloor) << what << ", asked the other way";
    }

    FloorOutlineTally tally;
    const struct {
        const char* what;
        const RoomLevel& level;
        bool usedUp;
    } steps[] = {
        {"the first level on the channel floor", plain, false},
        {"a second, raised otherwise", raised, false},
        {"a third, raised more", raisedMore, false},
        {"a fourth, moved and raised another way", raisedMoved, true},
        {"a fourth, its floor two tiles off", nearlyTheSame, true},
        {"the first level on the floor with the channel a column over", other, false},
        {"a second on that floor, mirrored", otherMirrored, false},
    };
    for (const auto& [what, level, usedUp] : steps) {
        EXPECT_EQ(tally.usedUp(level), usedUp) << what;
        if (!tally.usedUp(level))
            tally.add(level);
    }
    EXPECT_EQ(tally.largestFamily(), MostLevelsOfOneFloor);
}

namespace
{

// A level drawn as stack heights, row by row ('0' to '9' a stack that many
// tiles high, anything else no tile), from column 3, row 1 of the board.
RoomLevel Stacks(const std::vector<std::string>& rows)
{
    RoomLevel tiles;
    for (int z = 0; z < 9; ++z)
        for (std::size_t j = 0; j < rows.size(); ++j)
            for (std::size_t i = 0; i < rows[j].size(); ++i)
                if (rows[j][i] > '0' + z && rows[j][i] <= '9')
                    tiles.push_back({3 + 2 * static_cast<int>(i), 1 + 2 * static_cast<int>(j), z});
    return tiles;
}

int viewDifference(const RoomLevel& a, const RoomLevel& b, int limit = -1)
{
    return LevelView(a).difference(LevelView(b), limit);
}

// A floor of 12 x 8 places, flat but for its first `raised` places (row by
// row) three tiles high, and without the last `missing` places of its
// bottom row.
RoomLevel Plate(int raised, int missing = 0)
{
    std::vector<std::string> rows(8, std::string(12, '1'));
    for (int n = 0; n < raised; ++n)
        rows[static_cast<std::size_t>(n / 12)][static_cast<std::size_t>(n % 12)] = '3';
    for (int n = 0; n < missing; ++n)
        rows[7][static_cast<std::size_t>(11 - n)] = '.';
    return Stacks(rows);
}

} // namespace

// What reads of a level at a glance is its outline and how high its stacks
// stand: a place held by one level only counts 2, a stack two layers higher
// or lower counts 1, a stack one layer off nothing; where the level stands
// and how it is mirrored count for nothing.
TEST(LevelView, CountsThePlacesThatReadOtherwise)
{
    const RoomLevel level = Stacks({"11111..", "12321..", "12221..", "11111.1", "11..111"});
    const struct {
        const char* what;
        RoomLevel other;
        int difference;
    } cases[] = {
        {"the same level", level, 0},
        {"moved three tiles across and one down", moved(level, 6, 2), 0},
        {"mirrored left to right", mirrored(level, 30, 0), 0},
        {"turned half round", mirrored(level, 30, 22), 0},
        {"its peak a layer lower", Stacks({"11111..", "12221..", "12221..", "11111.1", "11..111"}), 0},
        {"its peak two layers higher", Stacks({"11111..", "12521..", "12221..", "11111.1", "11..111"}), 1},
        {"a step two layers higher", Stacks({"11111..", "14321..", "12221..", "11111.1", "11..111"}), 1},
        {"its peak flattened", Stacks({"11111..", "12121..", "12221..", "11111.1", "11..111"}), 1},
        {"a floor tile fewer", Stacks({"11111..", "12321..", "12221..", "11111..", "11..111"}), 2},
        {"two floor tiles more", Stacks({"11111..", "12321..", "12221..", "11111.1", "1111111"}), 4},
        {"a floor tile fewer, its peak flattened", Stacks({"11111..", "12121..", "12221..", "11111..", "11..111"}), 3},
    };
    for (const auto& [what, other, expected] : cases) {
        EXPECT_EQ(viewDifference(level, other), expected) << what;
        EXPECT_EQ(viewDifference(other, level), expected) << what << ", asked the other way";
        // A count that stops at a limit stops at or above it, never below.
        EXPECT_EQ(viewDifference(level, other, expected + 1), expected) << what << ", with a limit just over";
        EXPECT_GE(viewDifference(level, other, expected), expected) << what << ", with a limit at the count";
    }
    EXPECT_EQ(LevelView(level).floorPlaces(), 26);

    // On one floor, a ridge three high a column over: at each end of each
    // row of it a stack meets one two layers off, mirrored or not.
    const RoomLevel ridge = Stacks({"1111111", "1333111", "1333111", "1111111"});
    const RoomLevel ridgeMoved = Stacks({"1111111", "1133311", "1133311", "1111111"});
    EXPECT_EQ(viewDifference(ridge, ridgeMoved), 4);
}

// Two levels read as one design when their views differ by less than
// LeastViewDifference; two on one floor outline, told apart by their stacks
// alone, need LeastDifferenceOnOneFloor. The plates differ in their raised
// places, each counting 1, and in the places missing from the second plate's
// floor, each counting 2.
TEST(LevelView, LevelsOnOneFloorMustDifferMoreInTheirStacks)
{
    static_assert(FloorSlack < 5 && LeastViewDifference + 10 < LeastDifferenceOnOneFloor &&
                  LeastDifferenceOnOneFloor < 96);
    const struct {
        const char* what;
        int raised, missing;
        bool alike;
    } cases[] = {
        {"one floor, stacks apart in too few places for any two levels", LeastViewDifference - 1, 0, true},
        {"one floor, stacks apart in too few places for one floor", LeastDifferenceOnOneFloor - 1, 0, true},
        {"one floor, stacks apart in enough places", LeastDifferenceOnOneFloor, 0, false},
        {"floors a few places apart, the stacks as far apart", LeastDifferenceOnOneFloor - 1 - 2 * 3, 3, true},
        // Five places missing: another floor outline, whose own places
        // count; stacks apart in as few places as two levels may be.
        {"floors five places apart, stacks apart in the least", LeastViewDifference - 10, 5, false},
        {"floors five places apart, stacks a place closer", LeastViewDifference - 11, 5, true},
    };
    const LevelView flat(Plate(0));
    for (const auto& [what, raised, missing, alike] : cases) {
        const LevelView other(Plate(raised, missing));
        EXPECT_EQ(flat.difference(other), raised + 2 * missing) << what;
        EXPECT_EQ(flat.looksLike(other), alike) << what;
        EXPECT_EQ(other.looksLike(flat), alike) << what << ", asked the other way";
    }
    const std::vector<LevelView> levels = {flat, LevelView(Plate(LeastDifferenceOnOneFloor)),
                                           LevelView(Plate(LeastDifferenceOnOneFloor + 5))};
    // The third stands apart from the first, not from the second.
    EXPECT_EQ(FindLookAlikes(levels), (std::vector<std::pair<int, int>>{{1, 2}}));
}
