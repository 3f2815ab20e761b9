#include "damaged_inputs.h"

#include "game/board/board_model.h"
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"

#include <memory>

namespace quilmar::robustness
{
namespace
{

// The layout list: 360 lines of origin code and name.
QByteArray validLayoutList()
{
    QByteArray text;
    for (int i = 1; i <= LayoutListLines; ++i)
        text += QByteArray::number(1000 + i % 9000).right(4) + "Layout " + QByteArray::number(i) + "\r\n";
    return text;
}

class LayoutListRobustnessTest : public DamagedFolderTest
{
};

TEST_F(LayoutListRobustnessTest, DamagedListGivesPlainNamesAndUsableOrigins)
{
    LayoutState state;
    for (const DamagedInput& input :
         damagedVersions(validLayoutList(), {.truncationStride = 17, .randomCases = 200, .flippedCases = 60})) {
        SCOPED_TRACE(input.what);
        writeFile(LayoutListFileName(), input.bytes);
        const int lines = ReadLayoutList(state, folder);
        ASSERT_GE(lines, 0);
        ASSERT_LE(lines, LayoutListLines);
        for (int i = 1; i <= LayoutListLines; ++i) {
            EXPECT_LE(state.LayoutOrigin[i].size(), 4u) << i;
            EXPECT_EQ(state.LayoutName[i].find('\n'), std::string::npos) << i;
            if (i > lines) {
                EXPECT_TRUE(state.LayoutOrigin[i].empty() && state.LayoutName[i].empty()) << i;
            }
        }
        // Every origin code, however damaged, gives a place for the board.
        for (int set = 0; set < BuiltInSets; ++set)
            for (int number = 1; number <= LayoutsPerSet; ++number) {
                state.LayoutSet = static_cast<std::int16_t>(set);
                state.LayoutNumber = number;
                LayoutBoardOrigin(state);
            }
    }
}

// One table file type: a built-in set or an expansion pack's set.
struct TableCase {
    const char* label;
    int layoutSet;
    QByteArray (*encode)(const std::vector<LayoutPlaces>&);
    int fileSize;
};

std::vector<LayoutPlaces> placesOf(bool pack, const LayoutPlace& place)
{
    std::vector<LayoutPlaces> layouts(LayoutsPerSet + 1);
    for (int layout = 1; layout <= LayoutsPerSet; ++layout)
        layouts[layout] = LayoutPlaces(pack ? 216 : GroupTileCount(GetLayoutGroup(layout)), place);
    return layouts;
}

// Distinct in-range places: rows of fourteen, ten rows a layer.
std::vector<LayoutPlaces> gridPlaces(bool pack)
{
    std::vector<LayoutPlaces> layouts(LayoutsPerSet + 1);
    for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
        const int tiles = pack ? 216 : GroupTileCount(GetLayoutGroup(layout));
        for (int i = 0; i < tiles; ++i)
            layouts[layout].push_back({1 + 2 * (i % 14), 2 * ((i / 14) % 10), 1 + i / 140});
    }
    return layouts;
}

class LayoutTablesRobustnessTest : public DamagedFolderTest, public ::testing::WithParamInterface<TableCase>
{
  protected:
    // Deals every layout the load let through onto a fresh board: the tiles
    // stay within the board's places and their count.
    static void dealEveryPlayableLayout(LayoutState& state)
    {
        for (int number = 1; number <= LayoutsPerSet; ++number) {
            state.LayoutNumber = number;
            if (!IsLayoutPlayable(state))
                continue;
            auto board = std::make_unique<BoardModel>();
            ResetTileFaces(*board);
            board->NextSlot = 1;
            board->Grid.clear();
            ASSERT_TRUE(BuildLayout(*board, state)) << number;
            ASSERT_GE(board->TilesLeft, 0);
            ASSERT_LE(board->TilesLeft, 288);
        }
    }
};

TEST_P(LayoutTablesRobustnessTest, DamagedTableIsRefusedOrDealsWithinTheBoard)
{
    const TableCase& c = GetParam();
    const bool pack = IsPackSet(c.layoutSet);
    const QByteArray valid = c.encode(gridPlaces(pack));
    ASSERT_EQ(valid.size(), c.fileSize);

    std::vector<DamagedInput> inputs =
        damagedVersions(valid, {.truncationStride = c.fileSize / 40, .randomCases = 16, .flippedCases = 16});
    // Extremes: every place at the lowest and at the highest in-range values
    // (all tiles on one spot), and every place one past them.
    for (const LayoutPlace place : {LayoutPlace{1, 0, 1}, LayoutPlace{38, 39, 9}, LayoutPlace{0, 0, 1},
                                    LayoutPlace{39, 40, 10}, LayoutPlace{-1, -1, -1}})
        inputs.push_back({"every place " + std::to_string(place.Col) + "," + std::to_string(place.Row) + "," +
                              std::to_string(place.Layer),
                          c.encode(placesOf(pack, place))});

    for (const DamagedInput& input : inputs) {
        SCOPED_TRACE(input.what);
        LayoutState state;
        state.LayoutSet = static_cast<std::int16_t>(c.layoutSet);
        ASSERT_TRUE(LoadLayoutTables(state, c.layoutSet, valid).loaded());

        writeFile(LayoutTableFileName(c.layoutSet), input.bytes);
        const TableLoadResult result = LoadLayoutSetData(state, folder);
        if (input.bytes.size() < c.fileSize) {
            // Refused whole: the tables loaded before stay and still deal.
            EXPECT_FALSE(result.loaded());
            EXPECT_EQ(result.refusedLayouts, 0);
        } else {
            EXPECT_TRUE(result.loaded());
        }
        dealEveryPlayableLayout(state);
    }
}

INSTANTIATE_TEST_SUITE_P(LayoutTables, LayoutTablesRobustnessTest,
                         ::testing::Values(TableCase{"BuiltIn", 1, EncodeBuiltInTables, BuiltInTableBytes},
                                           TableCase{"Pack", 3, EncodePackTables, PackLayoutBytes}),
                         [](const auto& info) { return std::string(info.param.label); });

// A missing or refused table of a saved set falls back to set "A" at start-up.
TEST_F(LayoutListRobustnessTest, RefusedTableAtStartUpFallsBackToSetA)
{
    writeFile(LayoutTableFileName(0), EncodeBuiltInTables(gridPlaces(false)));
    for (const QByteArray& damaged : {QByteArray(), QByteArray(1, '\xFF'), QByteArray(PackLayoutBytes - 1, '\0')}) {
        writeFile(LayoutTableFileName(5), damaged);
        LayoutState state;
        state.LayoutSet = 5;
        state.LayoutSetPos = 4;
        EXPECT_TRUE(LoadLayoutSetDataAtStartUp(state, folder).loaded());
        EXPECT_EQ(state.LayoutSet, 0);
        EXPECT_EQ(state.LayoutSetPos, 1);
    }
}

} // namespace
} // namespace quilmar::robustness
