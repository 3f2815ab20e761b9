#include "client/rooms/room_careful_play.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_play.h"
#include "client/rooms/room_level_twins.h"
#include "client_rooms/clearing_replay.h"
#include "common/random_range.h"
#include "platform/program_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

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

TEST_F(ShippedRoomLayouts, EveryLevelFillsEverySlotKeepsTheRulesAndCanBeCleared)
{
    ASSERT_TRUE(read.layoutsWhole());
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const LevelFaults faults = CheckLevel(layouts->level(L));
        ASSERT_TRUE(faults.clean()) << "level " << L << ": " << faults.describe();
        // Only a level of all 288 slots gets every face an even number of
        // times from the deal.
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(RoomLevelSlots)) << L;
        EXPECT_EQ(CountStrayStacks(tiles), 0) << "level " << L;
        const auto order = FindClearingOrder(tiles);
        ASSERT_TRUE(order.has_value()) << "level " << L << " cannot be cleared";
        ASSERT_EQ(ReplayClearingOrder(tiles, *order), "") << "level " << L;
    }
}

// Deals a sample of levels as the room's deal does, with seeds other than the
// generator's, and has the simple player clear each deal with free pairs and
// the Shuffle tool: the faces as dealt, not only the places, let the levels
// be won. (The benchmark plays every level.)
TEST_F(ShippedRoomLayouts, DealtLevelsAreClearedWithFreePairsAndShuffles)
{
    ASSERT_TRUE(read.layoutsWhole());
    constexpr int MaxShuffles = 60;
    int deals = 0, shuffles = 0, mostShuffles = 0;
    for (int L = 1; L <= RoomLevelCount; L += 11)
        for (const std::uint32_t seed : {1u, 2u}) {
            SeededRandom random(seed * 100003u + static_cast<std::uint32_t>(L));
            const PlayedLevel played = PlayDealtLevel(LevelTiles(layouts->level(L)), random, MaxShuffles);
            ASSERT_TRUE(played.cleared) << "level " << L << ", seed " << seed;
            EXPECT_EQ(played.pairs, RoomLevelSlots / 2) << L;
            ++deals;
            shuffles += played.shuffles;
            mostShuffles = std::max(mostShuffles, played.shuffles);
        }
    // A level is a game, not a chore: most deals need only a few Shuffles.
    EXPECT_LT(shuffles, deals * 5) << "most " << mostShuffles;
}

TEST_F(ShippedRoomLayouts, LevelsVaryInHeightAndShapeWithFewLayers)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::map<int, int> layers;
    std::set<std::vector<std::uint8_t>> levels;
    std::map<std::array<std::uint8_t, RoomLevelBytes>, int> shapes;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        int top = 0;
        for (const RoomTile& t : tiles)
            top = std::max(top, t.z);
        ASSERT_LE(top + 1, 6) << "level " << L << " has " << top + 1 << " layers";
        ++layers[top + 1];
        levels.insert({layouts->level(L).begin(), layouts->level(L).end()});
        // No level is another moved or mirrored: a player would meet the same
        // board twice.
        const auto [twin, first] = shapes.emplace(LevelShapeKey(tiles), L);
        EXPECT_TRUE(first) << "levels " << twin->second << " and " << L << " look alike";
    }
    for (int height = 4; height <= 6; ++height)
        EXPECT_GT(layers[height], 100) << height << " layers";
    EXPECT_GT(layers[4] + layers[5], RoomLevelCount / 2) << "five layers or fewer for most levels";
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(RoomLevelCount)) << "levels repeat";
}

namespace
{

// Calls lay(dx, dy) for each move that lays a level's image whose floor's
// centre stands at (x, y) on one whose floor's centre stands at (fixedX,
// fixedY): their boxes' top left corners together and their floors' centres
// together, and from each by up to `shift` across and down.
template <typename Lay> void ForEachLaying(double fixedX, double fixedY, double x, double y, int shift, Lay lay)
{
    for (const auto& [sx, sy] : {std::pair{0L, 0L}, std::pair{std::lround(fixedX - x), std::lround(fixedY - y)}})
        for (long dx = sx - shift; dx <= sx + shift; ++dx)
            for (long dy = sy - shift; dy <= sy + shift; ++dy)
                lay(static_cast<int>(dx), static_cast<int>(dy));
}

// The tiles two levels share, counted the plain way: every mirror image of
// each within its own bounds, laid on the other with their boxes' top left
// corners together and with the centres of their floors together, and moved
// from each by up to TwinShift half-tiles, tile by tile.
int PlainSharedTiles(const RoomLevel& a, const RoomLevel& b)
{
    // A mirror image moved to the top left corner, and its floor's centre.
    auto image = [](const RoomLevel& tiles, bool across, bool down) {
        int left = 99, right = 0, top = 99, bottom = 0;
        for (const RoomTile& t : tiles) {
            left = std::min(left, t.x);
            right = std::max(right, t.x);
            top = std::min(top, t.y);
            bottom = std::max(bottom, t.y);
        }
        RoomLevel out = tiles;
        double x = 0, y = 0;
        int floor = 0;
        for (RoomTile& t : out) {
            t.x = across ? right - t.x : t.x - left;
            t.y = down ? bottom - t.y : t.y - top;
            if (t.z == 0) {
                x += t.x;
                y += t.y;
                ++floor;
            }
        }
        return std::tuple{out, x / floor, y / floor};
    };
    int best = 0;
    for (const auto& [fixed, moving] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const auto [lying, fixedX, fixedY] = image(*fixed, false, false);
        std::set<std::tuple<int, int, int>> places;
        for (const RoomTile& t : lying)
            places.insert({t.x, t.y, t.z});
        for (const bool across : {false, true})
            for (const bool down : {false, true}) {
                const auto [mirrored, x, y] = image(*moving, across, down);
                ForEachLaying(fixedX, fixedY, x, y, TwinShift, [&](int dx, int dy) {
                    int count = 0;
                    for (const RoomTile& t : mirrored)
                        count += static_cast<int>(places.count({t.x + dx, t.y + dy, t.z}));
                    best = std::max(best, count);
                });
            }
    }
    return best;
}

} // namespace

// A player would take two levels that share nearly all their tiles, moved a
// little, mirrored or turned, for one level.
TEST_F(ShippedRoomLayouts, NoTwoLevelsAreNearTwins)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::vector<LevelFootprint> footprints;
    for (int L = 1; L <= RoomLevelCount; ++L)
        footprints.emplace_back(LevelTiles(layouts->level(L)));
    for (const auto& [a, b] : FindNearTwins(footprints))
        ADD_FAILURE() << "levels " << a + 1 << " and " << b + 1 << " share "
                      << footprints[static_cast<std::size_t>(a)].sharedTiles(footprints[static_cast<std::size_t>(b)])
                      << " tiles";
}

// The count that stops early at a limit, on close pairs of shipped levels and
// on pairs taken at random: when the plain count is above the limit, it is
// the plain count; else it is at most the limit. A bound that missed tiles a
// move shares would let a twin through.
TEST_F(ShippedRoomLayouts, TheTwinCountStopsEarlyOnlyWhenItMay)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::vector<RoomLevel> levels;
    std::vector<LevelFootprint> footprints;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        levels.push_back(LevelTiles(layouts->level(L)));
        footprints.emplace_back(levels.back());
    }
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < 600 && pairs.size() < 40; ++a)
        for (int b = a + 1; b < RoomLevelCount && pairs.size() < 40; ++b)
            if (footprints[static_cast<std::size_t>(a)].sharedTiles(footprints[static_cast<std::size_t>(b)], 240) > 240)
                pairs.emplace_back(a, b);
    ASSERT_GE(pairs.size(), 10u) << "too few close pairs to test with";
    SeededRandom random(0x7717u);
    for (int n = 0; n < 40; ++n) {
        const int a = RandomRange(random, 0, RoomLevelCount - 1), b = RandomRange(random, 0, RoomLevelCount - 1);
        if (a != b)
            pairs.emplace_back(a, b);
    }
    for (const auto& [a, b] : pairs) {
        const auto first = static_cast<std::size_t>(a), second = static_cast<std::size_t>(b);
        const int plain = PlainSharedTiles(levels[first], levels[second]);
        EXPECT_EQ(footprints[first].sharedTiles(footprints[second]), plain) << a + 1 << "/" << b + 1;
        for (const int limit : {100, 200, 240, 250, 260, MostSharedTiles}) {
            const int count = footprints[first].sharedTiles(footprints[second], limit);
            if (plain > limit)
                EXPECT_EQ(count, plain) << a + 1 << "/" << b + 1 << ", limit " << limit;
            else
                EXPECT_LE(count, limit) << a + 1 << "/" << b + 1 << ", limit " << limit;
        }
    }
}

namespace
{

// How two levels' views differ, counted the plain way: each level's stack
// heights by place, every mirror image of each within its own bounds laid on
// the other with their boxes' top left corners together and with the centres
// of their floors together, moved from each by up to ViewShift places, place
// by place.
int PlainViewDifference(const RoomLevel& a, const RoomLevel& b)
{
    using Heights = std::map<std::pair<int, int>, int>;
    auto image = [](const RoomLevel& tiles, bool across, bool down) {
        int left = 99, right = 0, top = 99, bottom = 0;
        for (const RoomTile& t : tiles) {
            left = std::min(left, t.x);
            right = std::max(right, t.x);
            top = std::min(top, t.y);
            bottom = std::max(bottom, t.y);
        }
        Heights heights;
        for (const RoomTile& t : tiles) {
            const int i = (t.x - left) / 2, j = (t.y - top) / 2;
            int& h = heights[{across ? (right - left) / 2 - i : i, down ? (bottom - top) / 2 - j : j}];
            h = std::max(h, t.z + 1);
        }
        double x = 0, y = 0;
        for (const auto& [place, h] : heights) {
            x += place.first;
            y += place.second;
        }
        return std::tuple{heights, x / static_cast<double>(heights.size()), y / static_cast<double>(heights.size())};
    };
    int best = 1 << 30;
    for (const auto& [fixed, moving] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const auto [still, stillX, stillY] = image(*fixed, false, false);
        for (const bool across : {false, true})
            for (const bool down : {false, true}) {
                const auto [mirrored, x, y] = image(*moving, across, down);
                ForEachLaying(stillX, stillY, x, y, ViewShift, [&](int dx, int dy) {
                    Heights laid;
                    for (const auto& [place, h] : mirrored)
                        laid[{place.first + dx, place.second + dy}] = h;
                    int difference = 0;
                    for (const auto& [place, h] : still) {
                        const auto other = laid.find(place);
                        difference += other == laid.end() ? 2 : std::abs(other->second - h) >= 2 ? 1 : 0;
                    }
                    for (const auto& [place, h] : laid)
                        difference += still.count(place) ? 0 : 2;
                    best = std::min(best, difference);
                });
            }
    }
    return best;
}

} // namespace

// Two levels that a player reads as one design: the same outline a place or
// two off with stacks a layer or so otherwise, moved, mirrored or turned.
TEST_F(ShippedRoomLayouts, NoTwoLevelsLookAlike)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::vector<LevelView> views;
    for (int L = 1; L <= RoomLevelCount; ++L)
        views.emplace_back(LevelTiles(layouts->level(L)));
    for (const auto& [a, b] : FindLookAlikes(views))
        ADD_FAILURE() << "levels " << a + 1 << " and " << b + 1 << " look alike: their views differ by "
                      << views[static_cast<std::size_t>(a)].difference(views[static_cast<std::size_t>(b)]);
}

// The view's count, which stops at a limit and skips moves its bounds rule
// out, against the plain count, on the closest pairs among the first levels
// and on pairs taken at random: a bound that missed a move would let a
// look-alike through.
TEST_F(ShippedRoomLayouts, TheViewDifferenceStopsEarlyOnlyWhenItMay)
{
    ASSERT_TRUE(read.layoutsWhole());
    std::vector<RoomLevel> levels;
    std::vector<LevelView> views;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        levels.push_back(LevelTiles(layouts->level(L)));
        views.emplace_back(levels.back());
    }
    std::vector<std::pair<int, int>> pairs;
    constexpr int Close = 2 * LeastDifferenceOnOneFloor;
    for (int a = 0; a < 300 && pairs.size() < 30; ++a)
        for (int b = a + 1; b < RoomLevelCount && pairs.size() < 30; ++b)
            if (views[static_cast<std::size_t>(a)].difference(views[static_cast<std::size_t>(b)], Close) < Close)
                pairs.emplace_back(a, b);
    ASSERT_GE(pairs.size(), 10u) << "too few close pairs to test with";
    SeededRandom random(0x71E3u);
    for (int n = 0; n < 30; ++n) {
        const int a = RandomRange(random, 0, RoomLevelCount - 1), b = RandomRange(random, 0, RoomLevelCount - 1);
        if (a != b)
            pairs.emplace_back(a, b);
    }
    for (const auto& [a, b] : pairs) {
        const auto first = static_cast<std::size_t>(a), second = static_cast<std::size_t>(b);
        const int plain = PlainViewDifference(levels[first], levels[second]);
        EXPECT_EQ(views[first].difference(views[second]), plain) << a + 1 << "/" << b + 1;
        for (const int limit : {LeastViewDifference, LeastDifferenceOnOneFloor, Close}) {
            const int count = views[first].difference(views[second], limit);
            if (plain < limit)
                EXPECT_EQ(count, plain) << a + 1 << "/" << b + 1 << ", limit " << limit;
            else
                EXPECT_GE(count, limit) << a + 1 << "/" << b + 1 << ", limit " << limit;
        }
    }
}

// What lets a player who sees only the faces on screen clear a level: the
// floor broad and spread over the board, short rows (a row offers only its two
// ends), and every layer leaving a step of the one under it in view.
TEST_F(ShippedRoomLayouts, EveryLevelStandsBroadAndLowWithShortRows)
{
    ASSERT_TRUE(read.layoutsWhole());
    constexpr int LongestRow = 7;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        std::map<int, int> perLayer;
        std::set<std::tuple<int, int, int>> places;
        int left = 99, right = 0, top = 99, bottom = 0;
        for (const RoomTile& t : tiles) {
            ++perLayer[t.z];
            places.insert({t.x, t.y, t.z});
            if (t.z == 0) {
                left = std::min(left, t.x);
                right = std::max(right, t.x);
                top = std::min(top, t.y);
                bottom = std::max(bottom, t.y);
            }
        }
        // The board holds 13 x 9 tiles on the floor.
        EXPECT_GE((right - left) / 2 + 1, 11) << "level " << L << " is narrow";
        EXPECT_GE((bottom - top) / 2 + 1, 8) << "level " << L << " is low";
        EXPECT_GE(perLayer[0], 72) << "level " << L << " stands on a narrow floor";
        for (const auto& [z, count] : perLayer) {
            if (z == 0)
                continue;
            EXPECT_LE(count, perLayer[z - 1] * 85 / 100 + 1) << "level " << L << ", layer " << z;
        }
        for (const RoomTile& t : tiles) {
            if (places.count({t.x - 2, t.y, t.z}))
                continue;
            int run = 1;
            while (places.count({t.x + 2 * run, t.y, t.z}))
                ++run;
            EXPECT_LE(run, LongestRow) << "level " << L << ": a row of " << run << " at " << t.x << "," << t.y;
        }
    }
}

// A fixed sample of levels, each dealt ten times as the room deals with seeds
// other than the generator's, played by the careful player who sees only the
// faces on screen and never shuffles. (The benchmark plays every level.)
TEST_F(ShippedRoomLayouts, ACarefulPlayerClearsMostDealsWithoutAShuffle)
{
    ASSERT_TRUE(read.layoutsWhole());
    constexpr int Deals = 10;
    int levels = 0, cleared = 0;
    for (int L = 37; L <= RoomLevelCount; L += 101) {
        const LevelClearance clearance =
            MeasureClearance(LevelTiles(layouts->level(L)), Deals, 0x7E570000u + static_cast<std::uint32_t>(L));
        EXPECT_GE(clearance.rate(), 0.3) << "level " << L;
        ++levels;
        cleared += clearance.cleared;
    }
    EXPECT_GE(cleared, levels * Deals * 6 / 10);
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

// Levels on one floor read as one picture, however their upper layers differ.
TEST_F(ShippedRoomLayouts, NoFloorOutlineStandsUnderMoreThanAFewLevels)
{
    ASSERT_TRUE(read.layoutsWhole());
    FloorOutlineTally tally;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const RoomLevel tiles = LevelTiles(layouts->level(L));
        EXPECT_FALSE(tally.usedUp(tiles)) << "level " << L << " stands on a floor other levels used up";
        tally.add(tiles);
    }
    EXPECT_LE(tally.largestFamily(), MostLevelsOfOneFloor);
}

// A name says what the room view shows, or names no shape: a word for parts
// or a hole only where the floor shows them, a letter level's letters cut out
// of its floor, and none of the words of shapes that do not read at the
// board's 13 x 9 tiles or of upper layers that do not read as towers or a
// peak.
TEST_F(ShippedRoomLayouts, NamesSayWhatTheFloorShowsOrNameNoShape)
{
    ASSERT_TRUE(read.layoutsWhole());
    ASSERT_TRUE(read.namesWhole());
    const std::set<std::string> unreadable = {
        "Kite",   "Peak",   "Star",  "Castle", "Maze",    "Timer",   "Towers", "Saltire", "Hive",   "Arena",
        "Summit", "Spires", "Keep",  "Dome",   "Pyramid", "Temple",  "Ridge",  "Crater",  "Waves",  "Heart",
        "Moon",   "Orb",    "Cross", "Spiral", "Arch",    "Serpent", "Block",  "Oval",    "Bridge", "Hourglass",
        "Wedge",  "Delta",  "Nova",  "Tree",   "Fish",    "Bell",    "Crown",  "Shield",  "Anchor", "Key"};
    int outlineNamed = 0, letterLevels = 0;
    for (int L = 1; L <= RoomLevelCount; ++L) {
        const std::string& name = layouts->LevelName[L];
        const auto space = name.find(' ');
        ASSERT_NE(space, std::string::npos) << "level " << L << ": " << name;
        const std::string first = name.substr(0, space), last = name.substr(space + 1);
        EXPECT_NE(first, last) << "level " << L << ": " << name;
        EXPECT_FALSE(unreadable.count(first) || unreadable.count(last)) << "level " << L << ": " << name;
        const FloorOutline outline = DescribeFloor(LevelTiles(layouts->level(L)));
        const std::vector<std::string> fits = LevelOutlineNouns(outline);
        const auto& all = AllOutlineNouns();
        if (std::find(all.begin(), all.end(), last) != all.end()) {
            EXPECT_NE(std::find(fits.begin(), fits.end(), last), fits.end()) << "level " << L << ": " << name;
            ++outlineNamed;
        }
        if (!last.empty() && last.size() <= 2 &&
            std::all_of(last.begin(), last.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            // Each letter is one hole or more (strokes meeting only at a
            // corner part) in a plate of one piece.
            EXPECT_GE(outline.holes.size(), last.size()) << "level " << L << ": " << name;
            EXPECT_EQ(outline.parts.size(), 1u) << "level " << L << ": " << name;
            ++letterLevels;
        }
    }
    // The outline's words name a share of the levels; letters a few.
    EXPECT_GT(outlineNamed, RoomLevelCount / 10);
    EXPECT_GT(letterLevels, 20);
}
