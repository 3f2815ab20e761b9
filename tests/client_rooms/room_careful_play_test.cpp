// The careful player, who knows only the faces the room view shows, on small
// hand-made boards: what it counts as in view, that the faces out of view
// never sway it, the stacks it will not strand, and its clearance of whole
// levels dealt as the room deals.
#include "client/rooms/room_careful_play.h"
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace quilmar;

namespace
{

// Plays a board to its end with the careful player; true when it cleared it.
bool playOut(CarefulRoomPlayer& player, std::vector<std::pair<int, int>>* taken = nullptr)
{
    while (player.tilesLeft() > 0) {
        const auto pair = player.nextPair();
        if (!pair)
            return false;
        if (taken)
            taken->push_back(*pair);
        player.take(pair->first, pair->second);
    }
    return true;
}

// A whole level of 288 tiles: `rows` rows of `columns` places, a gap every
// `run` places, on as many layers as it takes (four for parted rows).
RoomLevel rowsOfRuns(int rows, int columns, int run)
{
    std::vector<std::pair<int, int>> places;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            if ((i + 1) % (run + 1) != 0)
                places.push_back({2 + 2 * i, 1 + 2 * j});
    RoomLevel tiles;
    for (int z = 0; tiles.size() < static_cast<std::size_t>(RoomLevelSlots); ++z)
        for (const auto& [x, y] : places)
            if (tiles.size() < static_cast<std::size_t>(RoomLevelSlots))
                tiles.push_back({x, y, z});
    return tiles;
}

} // namespace

TEST(RoomLevelSight, AFaceIsSeenWhileAtLeastHalfOfItShows)
{
    // The view draws later slots over earlier ones, each a 55 x 55 block
    // whose face lies above and right of a 6-pixel edge.
    // 0 under 1: a straight stack hides all of 0's face. 4 across 2 and 3:
    // 56 % of 2 shows, 44 % of 3. 9 on four tiles: a quarter or so of each
    // is hidden. 11 under halves of 13 and 14, 10 and 12 like 2 and 3. 15
    // and 16 side by side on one layer.
    const RoomLevel tiles = {{2, 4, 0},  {2, 4, 1},  {6, 4, 0},  {8, 4, 0},  {7, 4, 1},  {12, 4, 0},
                             {14, 4, 0}, {12, 6, 0}, {14, 6, 0}, {13, 5, 1}, {18, 4, 0}, {20, 4, 0},
                             {22, 4, 0}, {19, 4, 1}, {21, 4, 1}, {2, 12, 0}, {4, 12, 0}};
    const RoomLevelSight sight(tiles);
    CarefulRoomPlayer player(sight, std::vector<int>(tiles.size(), 1));
    const std::vector<int> hidden = {0, 3, 11, 12};
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        const bool shown = std::find(hidden.begin(), hidden.end(), i) == hidden.end();
        EXPECT_EQ(player.seen(i), shown) << "tile " << i;
        EXPECT_EQ(player.knownFace(i), shown ? 1 : 0) << "tile " << i;
    }
    EXPECT_EQ(sight.facesInViewAtDeal(), static_cast<int>(tiles.size() - hidden.size()));

    // Taking the stack's top brings the face under it into view.
    player.take(1, 4);
    EXPECT_TRUE(player.seen(0));
    EXPECT_EQ(player.knownFace(0), 1);
}

TEST(CarefulRoomPlayer, FacesOutOfViewNeverSwayItsPick)
{
    // The same deal with the faces out of view shuffled among themselves
    // looks the same on screen: the player picks the same pair, whatever the
    // faces underneath.
    const RoomLevel tiles = rowsOfRuns(8, 13, 4);
    const RoomLevelSight sight(tiles);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        const std::vector<int> faces = DealtFaces(RoomLevelSlots, random);
        CarefulRoomPlayer player(sight, faces);
        std::vector<int> hidden;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            if (!player.seen(i))
                hidden.push_back(i);
        ASSERT_GT(hidden.size(), 100u);
        std::vector<int> other = faces;
        for (std::size_t k = 0; k < hidden.size(); ++k)
            other[static_cast<std::size_t>(hidden[k])] =
                faces[static_cast<std::size_t>(hidden[(k + seed) % hidden.size()])];
        CarefulRoomPlayer looksAlike(sight, other);
        EXPECT_EQ(player.nextPair(), looksAlike.nextPair()) << "seed " << seed;
    }
}

TEST(CarefulRoomPlayer, DoesNotStrandTheLastTileOfAFaceUnderAnother)
{
    // Face 1 on four tiles: A at the end of a row, B on a stack, C in view
    // on top of a stack but held in on both sides, and D out of view under
    // C. Taking A and B looks best (it frees the row, brings a face into
    // view, takes a tile high up), but would leave C on D, which can never
    // part. The player cannot see D; it sees that one tile of face 1 is out
    // of view and that one in four of the tiles out of view lies under C,
    // and takes L' (freeing C) first.
    const RoomLevel tiles = {
        {4, 8, 0},  {6, 8, 0},   {8, 8, 0},   {10, 8, 0},  {12, 8, 0},  // A and the row
        {20, 8, 0}, {26, 8, 0},  {28, 8, 0},  {30, 8, 0},               // G, L, D, R under the stacks
        {4, 16, 0}, {10, 16, 0}, {16, 16, 0}, {22, 16, 0}, {28, 16, 0}, // E, F, H, I, K alone
        {20, 8, 1}, {26, 8, 1},  {28, 8, 1},  {30, 8, 1},               // B, L', C, R'
    };
    const std::vector<int> faces = {1, 5, 6, 6, 5, 7, 4, 1, 8, 2, 2, 7, 3, 8, 1, 3, 1, 4};
    constexpr int A = 0, B = 14, D = 7;
    const RoomLevelSight sight(tiles);
    CarefulRoomPlayer player(sight, faces);
    ASSERT_FALSE(player.seen(D));
    std::vector<std::pair<int, int>> taken;
    EXPECT_TRUE(playOut(player, &taken));
    ASSERT_FALSE(taken.empty());
    EXPECT_NE(std::minmax(taken.front().first, taken.front().second), std::minmax(A, B));
}

TEST(CarefulRoomPlayer, PrefersPairsThatBringFacesIntoViewAndShortenLongRows)
{
    // Two pairs to choose from, each time alike but for one thing.
    struct Case {
        const char* what;
        RoomLevel tiles;
        std::vector<int> faces;
        std::pair<int, int> pick;
    } cases[] = {
        // Face 3 on two stacks (each over a face out of view), face 4 on two
        // tiles alone.
        {"faces brought into view",
         {{4, 8, 0}, {10, 8, 0}, {16, 8, 0}, {22, 8, 0}, {4, 8, 1}, {10, 8, 1}},
         {5, 6, 4, 4, 3, 3},
         {4, 5}},
        // Face 4 at the end of a row of seven and alone, face 3 at the end of
        // a row of three and alone: each pair frees one tile, but a long row
        // left to the end offers only its two ends.
        {"the longer row shortened",
         {{4, 8, 0},
          {6, 8, 0},
          {8, 8, 0},
          {10, 8, 0},
          {12, 8, 0},
          {14, 8, 0},
          {16, 8, 0},
          {4, 16, 0},
          {6, 16, 0},
          {8, 16, 0},
          {16, 16, 0},
          {22, 16, 0}},
         {4, 5, 6, 7, 8, 9, 10, 3, 11, 12, 4, 3},
         {0, 10}},
    };
    for (const Case& c : cases) {
        const RoomLevelSight sight(c.tiles);
        CarefulRoomPlayer player(sight, c.faces);
        const auto pair = player.nextPair();
        ASSERT_TRUE(pair.has_value()) << c.what;
        EXPECT_EQ(std::minmax(pair->first, pair->second), std::minmax(c.pick.first, c.pick.second)) << c.what;
    }
}

TEST(CarefulRoomPlayer, ClearsEveryBoardOfFacesAllInViewThatCanBeCleared)
{
    // Two rows of six on one layer, three faces on four tiles each: every
    // face is in view, and which two tiles of a face go first can decide
    // whether the rows still end in pairs. Against a search of every order,
    // the player clears each board that some order clears.
    RoomLevel tiles;
    for (const int y : {4, 8})
        for (int x = 4; x <= 14; x += 2)
            tiles.push_back({x, y, 0});
    const RoomLevelSight sight(tiles);
    auto freeTiles = [&tiles](unsigned left) {
        BoardGrid grid;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (left & (1u << i))
                grid.set(tiles[i].x, tiles[i].y, tiles[i].z, 1);
        std::vector<int> free;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if ((left & (1u << i)) && grid.isFree(tiles[i].x, tiles[i].y, tiles[i].z))
                free.push_back(static_cast<int>(i));
        return free;
    };
    int clearable = 0, trapsForTheFirstPair = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        std::vector<int> faces = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
        SeededRandom random(seed);
        for (std::size_t i = faces.size(); i > 1; --i)
            std::swap(faces[i - 1], faces[static_cast<std::size_t>(RandomRange(random, 0, static_cast<int>(i) - 1))]);
        // Every order, and the order of always the first free pair.
        const std::function<bool(unsigned)> anyOrder = [&](unsigned left) {
            if (left == 0)
                return true;
            const std::vector<int> free = freeTiles(left);
            for (std::size_t p = 0; p < free.size(); ++p)
                for (std::size_t q = p + 1; q < free.size(); ++q)
                    if (faces[static_cast<std::size_t>(free[p])] == faces[static_cast<std::size_t>(free[q])] &&
                        anyOrder(left & ~(1u << free[p]) & ~(1u << free[q])))
                        return true;
            return false;
        };
        auto firstPairs = [&](unsigned left) {
            for (bool took = true; left != 0 && took;) {
                took = false;
                const std::vector<int> free = freeTiles(left);
                for (std::size_t p = 0; p < free.size() && !took; ++p)
                    for (std::size_t q = p + 1; q < free.size() && !took; ++q)
                        if (faces[static_cast<std::size_t>(free[p])] == faces[static_cast<std::size_t>(free[q])]) {
                            left &= ~(1u << free[p]) & ~(1u << free[q]);
                            took = true;
                        }
            }
            return left == 0;
        };
        const unsigned all = (1u << tiles.size()) - 1;
        if (!anyOrder(all))
            continue;
        ++clearable;
        if (!firstPairs(all))
            ++trapsForTheFirstPair;
        CarefulRoomPlayer player(sight, faces);
        EXPECT_TRUE(playOut(player)) << "seed " << seed;
    }
    EXPECT_GT(clearable, 20);
    EXPECT_GT(trapsForTheFirstPair, 0) << "no board here tests the choice of pairs";
}

TEST(MeasureClearance, ShortRowsAreClearedMostlyAndLongRowsSeldom)
{
    // 288 tiles: eight rows parted into runs of five (four layers), and
    // eight full rows of thirteen (three). A long row offers only its two ends.
    const LevelClearance shortRows = MeasureClearance(rowsOfRuns(8, 13, 5), 20, 7);
    const LevelClearance longRows = MeasureClearance(rowsOfRuns(8, 13, 13), 20, 7);
    EXPECT_EQ(shortRows.deals, 20);
    EXPECT_GE(shortRows.rate(), 0.8);
    EXPECT_LE(longRows.rate(), 0.3);

    // The deals are seeded: the same seed gives the same count, and a
    // tower, whose top alone is ever free, is never cleared.
    EXPECT_EQ(MeasureClearance(rowsOfRuns(8, 13, 5), 20, 7).cleared, shortRows.cleared);
    RoomLevel tower;
    for (int z = 0; z < 4; ++z)
        tower.push_back({8, 8, z});
    EXPECT_EQ(MeasureClearance(tower, 5, 1).cleared, 0);
}
