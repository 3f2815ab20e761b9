// The simple player that the data generator and the tests clear dealt room
// levels with, on small hand-made boards.
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"

#include <gtest/gtest.h>

#include <map>

using namespace quilmar;

TEST(DealtFaces, AFullLevelGetsEveryFaceEightTimesAndAShortOneTheFirstOfTheDeck)
{
    SeededRandom random(11);
    const std::vector<int> full = DealtFaces(RoomLevelSlots, random);
    std::map<int, int> perFace;
    for (const int face : full)
        ++perFace[face];
    EXPECT_EQ(perFace.size(), 36u);
    for (const auto& [face, count] : perFace)
        EXPECT_EQ(count, 8) << face;

    // The same seed deals the same deck; a shorter level takes its start.
    SeededRandom again(11);
    const std::vector<int> shorter = DealtFaces(40, again);
    EXPECT_EQ(shorter, std::vector<int>(full.begin(), full.begin() + 40));
}

TEST(SimpleRoomPlayer, TakesThePairHighUpBeforeAPairAtTheFloorsEdge)
{
    // A row of three with a tile on its middle, and two tiles apart.
    const RoomLevel tiles = {{4, 8, 0}, {6, 8, 0}, {8, 8, 0}, {14, 8, 0}, {16, 8, 0}, {6, 8, 1}};
    const std::vector<int> faces = {5, 7, 7, 3, 5, 3};
    SimpleRoomPlayer player(tiles, faces);
    const auto pair = player.nextPair();
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(std::minmax(pair->first, pair->second), std::minmax(3, 5));
}

TEST(SimpleRoomPlayer, NearTheEndShufflesRatherThanLeaveAStackOfOneFace)
{
    // Taking the free pair of face 2 would leave face 1 on face 1: no Shuffle
    // could part them then.
    const RoomLevel tiles = {{4, 8, 0}, {4, 8, 1}, {10, 8, 0}, {14, 8, 0}};
    SimpleRoomPlayer player(tiles, {1, 1, 2, 2});
    EXPECT_FALSE(player.nextPair().has_value());

    SeededRandom random(3);
    int shuffles = 0;
    while (player.tilesLeft() > 0 && shuffles < 20) {
        if (const auto pair = player.nextPair())
            player.take(pair->first, pair->second);
        else {
            player.shuffle(random);
            ++shuffles;
        }
    }
    EXPECT_EQ(player.tilesLeft(), 0);
    EXPECT_GE(shuffles, 1);
}

TEST(SimpleRoomPlayer, TakesOnlyTilesStillOnTheBoard)
{
    const RoomLevel tiles = {{4, 8, 0}, {8, 8, 0}, {12, 8, 0}, {16, 8, 0}};
    SimpleRoomPlayer player(tiles, {1, 1, 1, 1}, {1, 0, 1, 0});
    EXPECT_EQ(player.tilesLeft(), 2);
    EXPECT_EQ(player.tilesOnBoard(), (RoomLevel{{4, 8, 0}, {12, 8, 0}}));
    const auto pair = player.nextPair();
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(std::minmax(pair->first, pair->second), std::minmax(0, 2));
}

TEST(PlayDealtLevel, ClearsAFullPyramidAndGivesUpOnAShapeThatCannotBeCleared)
{
    // Two layers of 12 x 8 tiles, then 10 x 6, 8 x 4 and 2 x 2, each centred
    // on the one below: 288.
    RoomLevel pyramid;
    const int widths[] = {12, 12, 10, 8, 2}, heights[] = {8, 8, 6, 4, 2};
    for (int z = 0; z < 5; ++z)
        for (int j = 0; j < heights[z]; ++j)
            for (int i = 0; i < widths[z]; ++i)
                pyramid.push_back({2 + 12 - widths[z] + 2 * i, 1 + 8 - heights[z] + 2 * j, z});
    ASSERT_TRUE(CheckLevel(EncodeLevel(pyramid)).clean()) << CheckLevel(EncodeLevel(pyramid)).describe();
    ASSERT_EQ(pyramid.size(), static_cast<std::size_t>(RoomLevelSlots));
    SeededRandom random(5);
    const PlayedLevel played = PlayDealtLevel(pyramid, random, 40);
    EXPECT_TRUE(played.cleared);
    EXPECT_EQ(played.pairs, RoomLevelSlots / 2);

    // A tower: only its top is ever free.
    RoomLevel tower;
    for (int z = 0; z < 4; ++z)
        tower.push_back({8, 8, z});
    SeededRandom other(5);
    const PlayedLevel stuck = PlayDealtLevel(tower, other, 3);
    EXPECT_FALSE(stuck.cleared);
    EXPECT_EQ(stuck.shuffles, 3);
    EXPECT_EQ(stuck.pairs, 0);
}
