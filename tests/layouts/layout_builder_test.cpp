/*
 * Tests how tiles are placed onto a BoardModel: dealing faces, placing rows with their pixel
 * positions, grid cells and draw order, board origins, and whole layouts built from a loaded table
 * set or from set A's coded runs. LayoutBuild loads the fixture's grid tables as set 1, so a
 * table-built layout there starts at column 1, row 0, layer 1. A Tag reads as two digits each of
 * face, column and row, then one digit of layer: "0304062" is face 3 at column 4, row 6, layer 2.
 */
#include "game/layouts/coded_layouts.h"
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_check.h"
#include "game/layouts/layout_tables.h"
#include "layout_fixture.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace quilmar;
using quilmar::testing::gridLayout;
using quilmar::testing::gridSet;

namespace
{

// A board ready for a deal: faces dealt, NextSlot 1, grid cleared.
std::unique_ptr<BoardModel> freshBoard()
{
    auto board = std::make_unique<BoardModel>();
    ResetTileFaces(*board);
    // Slots count from 1: the first tile placed is the one named by TileOrder[1].
    board->NextSlot = 1;
    board->Grid.clear();
    return board;
}

// Counts grid cells marked 1, one per placed tile, over layers 0 to 10 and columns and rows -1 to
// 40.
int gridCellsSet(const BoardModel& board)
{
    int cells = 0;
    for (int z = 0; z <= 10; ++z)
        for (int y = -1; y <= 40; ++y)
            for (int x = -1; x <= 40; ++x)
                cells += board.Grid.at(x, y, z) == 1 ? 1 : 0;
    return cells;
}

class LayoutBuild : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        state = std::make_unique<LayoutState>();
        // Set 1, set B, gets the fixture's grid layouts as its tables, encoded the way the
        // built-in tables are.
        ASSERT_TRUE(LoadLayoutTables(*state, 1, EncodeBuiltInTables(gridSet(false))).loaded());
    }
    std::unique_ptr<LayoutState> state;
};

} // namespace

TEST(TileFaces, ResetDealsFacesInOrder)
{
    BoardModel board;
    board.TileOrder[5] = 77;
    // Faces repeat every 36 tiles: tile 37 has (37 - 1) % 36 + 1 = 1, so Tag "01", and its
    // PictureCell is that face minus 1; TileOrder goes back to 1 to 288 even after it was changed.
    ResetTileFaces(board);
    EXPECT_EQ(board.imgTile[1].Tag, "0100000");
    EXPECT_EQ(board.imgTile[36].Tag, "3600000");
    EXPECT_EQ(board.imgTile[37].Tag, "0100000");
    EXPECT_EQ(board.imgTile[288].Tag, "3600000");
    EXPECT_EQ(board.imgTile[1].PictureCell, 0);
    EXPECT_EQ(board.imgTile[72].PictureCell, 35);
    for (int i = 1; i <= 288; ++i)
        ASSERT_EQ(board.TileOrder[i], i);
    EXPECT_EQ(board.imgTile[0].Tag, "0000000"); // the scratch image is no tile
}

TEST(Geometry, TilesPlacedAloneAndInRuns)
{
    LayoutState state;
    state.LayoutOrigin[1] = "0000";
    auto board = freshBoard();

    int col = 1, row = 1, layer = 1, count = 1;
    // col is passed by reference and left past the row, two columns per tile, so one tile at
    // column 1 leaves it at 3.
    PlaceTileRow(*board, state, col, row, layer, count);
    EXPECT_FLOAT_EQ(board->imgTile[1].Left, 105.49f);
    EXPECT_FLOAT_EQ(board->imgTile[1].Top, 85.49f);
    EXPECT_EQ(col, 3);

    col = 1, row = 1, layer = 3;
    // Layer 3 moves the tile 14 pixels right and 14 up from layer 1 (105.49 to 119.49, 85.49 to
    // 71.49); count is still 1.
    PlaceTileRow(*board, state, col, row, layer, count);
    EXPECT_FLOAT_EQ(board->imgTile[2].Left, 119.49f);
    EXPECT_FLOAT_EQ(board->imgTile[2].Top, 71.49f);
    EXPECT_EQ(board->imgTile[2].Tag.substr(2), "01013");

    col = 5, row = 4, layer = 1, count = 8;
    PlaceTileRow(*board, state, col, row, layer, count);
    EXPECT_EQ(col, 21);
    for (int k = 0; k < 8; ++k) {
        const Tile& tile = board->imgTile[3 + k];
        EXPECT_FLOAT_EQ(tile.Left, static_cast<float>(227.45 + 60 * k)) << k;
        EXPECT_EQ(std::stoi(tile.Tag.substr(2, 2)), 5 + 2 * k);
    }
    EXPECT_FLOAT_EQ(board->imgTile[10].Left, 647.45f);
    // A run steps exactly 60 pixels a tile from its first tile, putting its eighth tile, column
    // 19, at 227.45 + 7 * 60 = 647.45, while a lone tile at column 19 lies at 654.31.
    EXPECT_FLOAT_EQ(static_cast<float>(TileLeft({105, 85}, 19, 1)), 654.31f); // alone, not in a run
    EXPECT_EQ(board->NextSlot, 11);
    EXPECT_EQ(board->TilesLeft, 10);
    EXPECT_EQ(board->Grid.at(5, 4, 1), 1);
    EXPECT_EQ(board->Grid.at(19, 4, 1), 1);
}

TEST(Geometry, OriginCodesAndPackOrigin)
{
    LayoutState state;
    state.LayoutNumber = 7;
    state.LayoutOrigin[7] = "0512";
    // The first two origin digits add to x and the next two to y: "0512" moves 105, 85 to 110, 97;
    // "ab" keeps 105, 85; and " 3x7" moves only x, to 108.
    EXPECT_EQ(LayoutBoardOrigin(state).x, 110);
    EXPECT_EQ(LayoutBoardOrigin(state).y, 97);
    state.LayoutOrigin[7] = "ab";
    EXPECT_EQ(LayoutBoardOrigin(state).x, 105);
    EXPECT_EQ(LayoutBoardOrigin(state).y, 85);
    state.LayoutOrigin[7] = " 3x7";
    EXPECT_EQ(LayoutBoardOrigin(state).x, 108);
    EXPECT_EQ(LayoutBoardOrigin(state).y, 85);

    // In a pack set the first tile lands at 56.49, 23.49 for layout 5 and layout 115 alike.
    for (int layout : {5, 115}) {
        state.LayoutSet = 3;
        state.LayoutNumber = layout;
        auto board = freshBoard();
        int col = 1, row = 1, layer = 1, count = 1;
        PlaceTileRow(*board, state, col, row, layer, count);
        EXPECT_FLOAT_EQ(board->imgTile[1].Left, 56.49f);
        EXPECT_FLOAT_EQ(board->imgTile[1].Top, 23.49f);
    }
}

TEST(Geometry, PlaceTileRowTakesShuffledSlotsAndDrawsLaterTilesOver)
{
    LayoutState state;
    auto board = freshBoard();
    board->TileOrder[1] = 200;
    board->TileOrder[2] = 3;
    int col = 2, row = 6, layer = 2, count = 2;
    PlaceTileRow(*board, state, col, row, layer, count);
    // TileOrder[1] is 200, so the first place goes to tile 200, which keeps its dealt face 20; the
    // second goes to tile 3, two columns on, and is drawn above it.
    EXPECT_EQ(board->imgTile[200].Tag, "2002062"); // face 20 of tile 200 stays
    EXPECT_EQ(board->imgTile[3].Tag, "0304062");
    EXPECT_GT(board->imgTile[3].DrawOrder, board->imgTile[200].DrawOrder);
}

TEST(Geometry, PlacesOutsideTheBoardAreNotPlaced)
{
    LayoutState state;
    auto board = freshBoard();
    int col = 37, row = 39, layer = 9, count = 2; // 37 fits, 39 does not
    // The second tile, at column 39, is skipped without using a slot, yet col still moves past it
    // to 41.
    PlaceTileRow(*board, state, col, row, layer, count);
    EXPECT_EQ(board->TilesLeft, 1);
    EXPECT_EQ(board->NextSlot, 2);
    EXPECT_EQ(col, 41);

    board->NextSlot = 289; // no TileOrder entry left
    col = 1, row = 1, layer = 1, count = 1;
    // With NextSlot past 288 there is no tile left to place, so nothing changes.
    PlaceTileRow(*board, state, col, row, layer, count);
    EXPECT_EQ(board->TilesLeft, 1);
}

TEST_F(LayoutBuild, EveryGroupPlacesItsTileCount)
{
    state->LayoutSet = 1;
    // These layouts sit at the edges of groups 0, 1, 5, 6, 8 and 9, so every tile count from 72 to
    // 288 gets built.
    for (int layout : {1, 12, 13, 72, 73, 108, 109, 120}) {
        state->LayoutNumber = layout;
        auto board = freshBoard();
        ASSERT_TRUE(BuildLayout(*board, *state)) << layout;
        const int tiles = LayoutTileCount(*state);
        EXPECT_EQ(board->TilesLeft, tiles) << layout;
        EXPECT_EQ(board->NextSlot, tiles + 1) << layout;
        EXPECT_EQ(gridCellsSet(*board), tiles) << layout;

        // ShowLayoutTiles makes tiles 1 up to the tile count visible and leaves the next one
        // hidden.
        ShowLayoutTiles(*board, *state);
        EXPECT_TRUE(board->imgTile[tiles].Visible);
        if (tiles < 288) {
            EXPECT_FALSE(board->imgTile[tiles + 1].Visible);
        }
    }
}

TEST_F(LayoutBuild, LastTilePlacedIsDrawnOverAllOthers)
{
    state->LayoutSet = 1;
    state->LayoutNumber = 80;
    auto board = freshBoard();
    ASSERT_TRUE(BuildLayout(*board, *state));
    const int last = board->TileOrder[216];
    for (int i = 1; i <= 216; ++i)
        if (i != last) {
            ASSERT_LT(board->imgTile[i].DrawOrder, board->imgTile[last].DrawOrder);
        }
}

TEST_F(LayoutBuild, CodedLayoutOfSetAWinsOverItsTableEntry)
{
    // Set B's layout 14 comes from Layout144 at entry 433.
    state->LayoutSet = 1;
    state->LayoutNumber = 14;
    EXPECT_EQ(state->Layout144[433], 1);
    auto fromTable = freshBoard();
    ASSERT_TRUE(BuildLayout(*fromTable, *state));
    // "01001" is the fixture's first place: column 1, row 0, layer 1.
    EXPECT_EQ(fromTable->imgTile[1].Tag.substr(2), "01001");

    // Set A's layout 14 comes from its runs; the table is not read.
    state->LayoutSet = 0;
    auto coded = freshBoard();
    ASSERT_TRUE(BuildLayout(*coded, *state));
    // Set A's layout 14 opens with four lone tiles, then its first run from column 1, and ends
    // with tile 144 on layer 5 at column 23, row 12.
    EXPECT_EQ(coded->imgTile[1].Tag.substr(2), "12031");
    EXPECT_EQ(coded->imgTile[2].Tag.substr(2), "12061");
    EXPECT_EQ(coded->imgTile[3].Tag.substr(2), "11081");
    EXPECT_EQ(coded->imgTile[4].Tag.substr(2), "13081");
    const char* firstRun[] = {"01021", "03021", "05021", "07021", "09021"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(coded->imgTile[5 + k].Tag.substr(2), firstRun[k]);
    EXPECT_EQ(coded->imgTile[144].Tag.substr(2), "23125");
    EXPECT_EQ(coded->TilesLeft, 144);
    EXPECT_EQ(coded->NextSlot, 145);
}

TEST(CodedLayouts, RunsAndTilesPerLayer)
{
    // Each entry gives a coded layout's run count and its tiles per layer from layer 1 up; for
    // layout 14, 56 + 40 + 28 + 16 + 4 make 144 tiles.
    const std::map<int, std::pair<int, std::vector<int>>> expected = {
        {14, {56, {56, 40, 28, 16, 4}}}, {15, {56, {52, 52, 28, 12}}},      {19, {96, {51, 47, 31, 9, 3, 3}}},
        {25, {78, {60, 60, 24}}},        {36, {84, {48, 48, 34, 6, 6, 2}}}, {39, {109, {40, 39, 39, 15, 7, 3, 1}}},
        {40, {75, {44, 44, 46, 6, 4}}},  {43, {72, {43, 33, 33, 33, 2}}},   {49, {92, {53, 39, 31, 19, 2}}},
        {53, {100, {39, 37, 35, 33}}},   {54, {99, {44, 42, 42, 16}}},      {60, {94, {38, 38, 38, 30}}},
    };
    for (const auto& [number, shape] : expected) {
        ASSERT_TRUE(IsCodedLayout(0, number));
        EXPECT_FALSE(IsCodedLayout(1, number));
        const auto runs = CodedLayoutRuns(number);
        EXPECT_EQ(static_cast<int>(runs.size()), shape.first) << number;
        std::vector<int> perLayer;
        int lastLayer = 1, minRow = 99, maxRow = 0;
        for (const LayoutRun& run : runs) {
            EXPECT_GE(run.Layer, lastLayer) << number << ": runs go layer by layer upwards";
            lastLayer = run.Layer;
            // perLayer grows to the highest layer seen, so a layer without runs would show as 0.
            if (static_cast<int>(perLayer.size()) < run.Layer)
                perLayer.resize(run.Layer);
            perLayer[run.Layer - 1] += run.Count;
            // A run of Count tiles spans columns Col to Col + 2 * (Count - 1), which must stay
            // within 1 to 23.
            EXPECT_LE(run.Col + 2 * (run.Count - 1), 23) << number;
            EXPECT_GE(run.Col, 1) << number;
            minRow = std::min<int>(minRow, run.Row);
            maxRow = std::max<int>(maxRow, run.Row);
        }
        EXPECT_EQ(perLayer, shape.second) << number;
        // Layouts 40, 43 and 53 use rows 1 to 13; the rest use rows 2 to 12.
        const bool fullHeight = number == 40 || number == 43 || number == 53;
        EXPECT_EQ(minRow, fullHeight ? 1 : 2) << number;
        EXPECT_EQ(maxRow, fullHeight ? 13 : 12) << number;
    }
    EXPECT_FALSE(IsCodedLayout(0, 13));
    EXPECT_TRUE(CodedLayoutRuns(41).empty());
}

TEST(CodedLayouts, Layout39EndsWithItsOnlyLayerSevenTile)
{
    LayoutState state;
    state.LayoutNumber = 39;
    state.LayoutOrigin[39] = "0000";
    auto board = freshBoard();
    // Layout 39 ends on its single layer-7 tile, placed last at column 8, row 7.
    ASSERT_TRUE(BuildLayout(*board, state)); // no table is needed for a coded layout
    EXPECT_EQ(board->imgTile[board->TileOrder[144]].Tag.substr(2), "08077");

    // Run 5,4x8 of layout 40 lies 60 pixels apart.
    state.LayoutNumber = 40;
    state.LayoutOrigin[40] = "0000";
    board = freshBoard();
    ASSERT_TRUE(BuildLayout(*board, state));
    int found = 0;
    // The Tag from position 4 holds row and layer, so "041" picks the tiles on row 4, layer 1,
    // taken in slot order.
    for (int i = 1; i <= 144; ++i)
        if (board->imgTile[i].Tag.substr(4) == "041") {
            EXPECT_FLOAT_EQ(board->imgTile[i].Left, static_cast<float>(227.45 + 60 * found++));
        }
    EXPECT_EQ(found, 8);
}

TEST(CodedLayouts, NoOverlapsAndEveryUpperTileRests)
{
    for (int number : {14, 15, 19, 25, 36, 39, 40, 43, 49, 53, 54, 60}) {
        const LayoutFaults faults = CheckLayout(ExpandRuns(CodedLayoutRuns(number)), {105, 85}, 144);
        EXPECT_TRUE(faults.clean()) << number << ": " << faults.describe();
    }
}
