/*
 * Checks how BoardGrid decides whether a tile is free, mostly through one parameterised test on a
 * tile at (10, 10, 1) with different neighbours around it. The cases show the rule. Side
 * neighbours count only at x ± 2 within one row up or down on the same layer, and the tile is
 * blocked only with neighbours on both sides. A tile on the next layer blocks it when it lies
 * within one step in x and y. The plain tests cover cell values other than 1, removing a tile, the
 * bounds of the grid and clearing it.
 */
#include "common/board_grid.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quilmar;

namespace
{

// Grid column x, row y and layer z.
struct Place {
    int x, y, z;
};

struct FreeCase {
    const char* name;
    // Only cells set to 1 are placed.
    std::vector<Place> others; // tiles around the one tested at (10, 10, 1)
    bool free;
};

class FreeRule : public testing::TestWithParam<FreeCase>
{
};

// Only the tested tile and the case's tiles are set, each with the value 1.
TEST_P(FreeRule, Decides)
{
    const FreeCase& c = GetParam();
    BoardGrid grid;
    grid.set(10, 10, 1, 1);
    for (const Place& p : c.others)
        grid.set(p.x, p.y, p.z, 1);
    EXPECT_EQ(grid.isFree(10, 10, 1), c.free);
}

// The name generator turns each case's name into the test name, so case names must be unique and
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeRule,
    testing::Values(FreeCase{"alone", {}, true}, FreeCase{"left_only", {{8, 10, 1}}, true},
                    FreeCase{"left_only_row_above", {{8, 9, 1}}, true},
                    FreeCase{"right_only_row_below", {{12, 11, 1}}, true},
                    FreeCase{"both_sides", {{8, 10, 1}, {12, 10, 1}}, false},
                    FreeCase{"both_sides_rows_apart", {{8, 9, 1}, {12, 11, 1}}, false},
                    FreeCase{"both_sides_other_rows_apart", {{8, 11, 1}, {12, 9, 1}}, false},
                    FreeCase{"side_two_rows_away_does_not_count", {{8, 12, 1}, {12, 10, 1}}, true},
                    FreeCase{"left_neighbour_at_half_step_ignored", {{9, 10, 1}, {11, 10, 1}}, true},
                    FreeCase{"both_sides_other_layer", {{8, 10, 0}, {12, 10, 0}}, true},
                    FreeCase{"above_exact", {{10, 10, 2}}, false}, FreeCase{"above_down_right", {{11, 11, 2}}, false},
                    FreeCase{"above_up_left", {{9, 9, 2}}, false}, FreeCase{"above_two_right", {{12, 10, 2}}, true},
                    FreeCase{"above_two_down", {{10, 12, 2}}, true},
                    FreeCase{"below_does_not_block", {{10, 10, 0}}, true},
                    FreeCase{"two_layers_up_does_not_block", {{10, 10, 3}}, true}),
    [](const testing::TestParamInfo<FreeCase>& info) { return std::string(info.param.name); });

} // namespace

TEST(BoardGrid, OnlyCellsHoldingOneCount)
{
    BoardGrid grid;
    grid.set(10, 10, 1, 1);
    grid.set(8, 10, 1, 1);
    // The value 2 on the right side does not count, so the tile has only a left neighbour and
    // stays free.
    grid.set(12, 10, 1, 2); // a stray value is not a tile
    EXPECT_TRUE(grid.isFree(10, 10, 1));
}

TEST(BoardGrid, RemovingTheRightNeighbourFreesATile)
{
    BoardGrid grid;
    grid.set(8, 10, 0, 1);
    grid.set(10, 10, 0, 1);
    grid.set(12, 10, 0, 1);
    EXPECT_FALSE(grid.isFree(10, 10, 0));
    grid.set(12, 10, 0, 0);
    EXPECT_TRUE(grid.isFree(10, 10, 0));
}

// By these checks, anchor places start at x 1, y 0 and z 0 and stop before x 39, y 40 and z 10.
TEST(BoardGrid, EdgesOfTheAnchorRangeStayInside)
{
    BoardGrid grid;
    grid.set(1, 0, 0, 1);
    grid.set(38, 39, 9, 1);
    EXPECT_TRUE(grid.isFree(1, 0, 0));
    EXPECT_TRUE(grid.isFree(38, 39, 9));
    // Writes and reads outside the grid do nothing and read 0.
    grid.set(41, 0, 0, 1);
    grid.set(0, -2, 0, 1);
    grid.set(0, 0, 11, 1);
    EXPECT_EQ(grid.at(41, 0, 0), 0);
    EXPECT_EQ(grid.at(0, 0, 11), 0);
    EXPECT_EQ(grid.at(-1, -1, 0), 0);
    EXPECT_TRUE(BoardGrid::isAnchorPlace(1, 0, 0));
    EXPECT_FALSE(BoardGrid::isAnchorPlace(0, 0, 0));
    EXPECT_FALSE(BoardGrid::isAnchorPlace(39, 0, 0));
    EXPECT_FALSE(BoardGrid::isAnchorPlace(1, 40, 0));
    EXPECT_FALSE(BoardGrid::isAnchorPlace(1, 0, 10));
}

TEST(BoardGrid, ClearEmptiesEveryCell)
{
    BoardGrid grid;
    grid.set(-1, -1, 0, 1);
    grid.set(40, 40, 10, 1);
    // Writes just past the anchor range at both corners, followed by clear(), must leave those
    // cells reading 0.
    grid.clear();
    EXPECT_EQ(grid.at(-1, -1, 0), 0);
    EXPECT_EQ(grid.at(40, 40, 10), 0);
}
