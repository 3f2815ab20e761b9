/*
 * Reads back the layout data the generator writes under the folder named by QUILMAR_TEST_DATA,
 * through the same loaders the game uses. It checks the layout list, the three built-in sets,
 * their thumbnail sheets, and a test pack kept in ../fixtures/layout-pack beside that folder. One
 * ProgramFolder and one LayoutState serve the whole suite, so each test reads the list or loads
 * the set it checks before looking at them. When the layout list file is absent, each test is
 * skipped rather than failed.
 */
#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_check.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace quilmar;

// The shipped layouts, read back the way the game reads them.
class GeneratedLayouts : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<ProgramFolder>(qEnvironmentVariable("QUILMAR_TEST_DATA"));
        state = std::make_unique<LayoutState>();
    }
    static void TearDownTestSuite()
    {
        state.reset();
        folder.reset();
    }
    void SetUp() override
    {
        // Without the list file the data has not been generated, and GTEST_SKIP here skips the
        // test body.
        if (!QFile::exists(folder->path(LayoutListFileName())))
            GTEST_SKIP() << "the data generator has not run";
    }
    static std::unique_ptr<ProgramFolder> folder;
    static std::unique_ptr<LayoutState> state;
};
std::unique_ptr<ProgramFolder> GeneratedLayouts::folder;
std::unique_ptr<LayoutState> GeneratedLayouts::state;

TEST_F(GeneratedLayouts, ListHasAnOriginAndADistinctNameForEveryLayout)
{
    // ReadLayoutList returns how many layouts it read: three built-in sets of 120.
    ASSERT_EQ(ReadLayoutList(*state, *folder), 360);
    std::set<std::string> names;
    for (int n = 1; n <= 360; ++n) {
        const std::string& origin = state->LayoutOrigin[n];
        // An origin is four digits, the board offset that LayoutBoardOrigin reads.
        ASSERT_EQ(origin.size(), 4u) << n;
        EXPECT_TRUE(std::all_of(origin.begin(), origin.end(), [](char c) { return c >= '0' && c <= '9'; })) << n;
        EXPECT_FALSE(state->LayoutName[n].empty()) << n;
        EXPECT_LE(state->LayoutName[n].size(), 14u) << state->LayoutName[n];
        EXPECT_TRUE(names.insert(state->LayoutName[n]).second) << "repeated name " << state->LayoutName[n];
    }
}

TEST_F(GeneratedLayouts, EveryLayoutIsDealtWholeOnTheBoard)
{
    ASSERT_EQ(ReadLayoutList(*state, *folder), 360);
    for (int set = 0; set < 3; ++set) {
        state->LayoutSet = static_cast<std::int16_t>(set);
        // LoadLayoutSetData loads the set named by state->LayoutSet; refusedLayouts counts the
        // layouts it turned down, which must be none.
        const TableLoadResult result = LoadLayoutSetData(*state, *folder);
        ASSERT_TRUE(result.loaded()) << set;
        EXPECT_EQ(result.refusedLayouts, 0) << set;
        for (int layout = 1; layout <= 120; ++layout) {
            state->LayoutNumber = layout;
            ASSERT_TRUE(IsLayoutPlayable(*state)) << set << "/" << layout;
            const std::vector<LayoutRun> runs = CurrentLayoutRuns(*state);
            const LayoutPlaces places = ExpandRuns(runs);
            // CheckLayout measures the expanded places against the layout's board origin and tile
            // count, and describe() names any fault found.
            const LayoutFaults faults = CheckLayout(places, LayoutBoardOrigin(*state), LayoutTileCount(*state));
            EXPECT_TRUE(faults.clean()) << "set " << set << " layout " << layout << ": " << faults.describe();

            // Built onto a board, it fills exactly its tile count of grid cells.
            auto board = std::make_unique<BoardModel>();
            // Faces are dealt before building; a full build leaves TilesLeft at the tile count and
            // NextSlot one past it, since slots count from 1.
            ResetTileFaces(*board);
            ASSERT_TRUE(BuildLayout(*board, *state));
            EXPECT_EQ(board->TilesLeft, LayoutTileCount(*state));
            EXPECT_EQ(board->NextSlot, LayoutTileCount(*state) + 1);
        }
    }
}

TEST_F(GeneratedLayouts, ThumbnailSheetsHaveTheSheetSize)
{
    // Groups 0 and 9 are the first and last groups of each built-in set.
    for (int set = 0; set < 3; ++set)
        for (int group : {0, 9}) {
            const QImage sheet = loadPicture(folder->path(ThumbnailSheetFileName(set, group)));
            EXPECT_EQ(sheet.size(), QSize(752, 448)) << set << "/" << group;
        }
}

TEST_F(GeneratedLayouts, TestPackInstallsAsSetThree)
{
    // The pack fixture lies beside the data folder and is reached from its root.
    const ProgramFolder pack(QDir(folder->root()).absoluteFilePath(QStringLiteral("../fixtures/layout-pack")));
    ASSERT_TRUE(QFile::exists(pack.path(QStringLiteral("\\DATA\\XP0001"))));
    LayoutState packState;
    // Pack 1 takes layout names 361 to 480, the slots of set 3, and 120 names are read.
    EXPECT_EQ(ReadPackLayoutNames(packState, 1, readRecordFile(pack.path(QStringLiteral("\\DATA\\XP0001")))), 120);
    EXPECT_FALSE(packState.LayoutName[361].empty());
    EXPECT_FALSE(packState.LayoutName[480].empty());
    EXPECT_TRUE(packState.LayoutName[360].empty()) << "set C's names stay as they were";

    packState.LayoutSet = 3;
    const TableLoadResult result = LoadLayoutSetData(packState, pack);
    ASSERT_TRUE(result.loaded());
    EXPECT_EQ(result.refusedLayouts, 0);
    for (int layout = 1; layout <= 120; ++layout) {
        packState.LayoutNumber = layout;
        const LayoutPlaces places = ExpandRuns(CurrentLayoutRuns(packState));
        // Every pack layout has 216 tiles, whatever its group.
        const LayoutFaults faults = CheckLayout(places, LayoutBoardOrigin(packState), 216);
        EXPECT_TRUE(faults.clean()) << "pack layout " << layout << ": " << faults.describe();
    }
}

// The test pack carries every picture a pack brings: its 24 tile sheets,
// its tile-set chooser page and a thumbnail sheet for each of its groups.
TEST_F(GeneratedLayouts, TestPackHasItsPictures)
{
    const ProgramFolder pack(QDir(folder->root()).absoluteFilePath(QStringLiteral("../fixtures/layout-pack")));
    std::set<size_t> distinct;
    for (int tileSet = 73; tileSet <= 96; ++tileSet) {
        const QImage sheet = loadPicture(pack.path(dataFileName(QStringLiteral("TS"), tileSet)));
        ASSERT_EQ(sheet.size(), QSize(720, 540)) << tileSet;
        // Hashing each sheet's pixel bytes lets the set count distinct pictures; 24 different
        // hashes means no two sheets are the same.
        distinct.insert(qHashBits(sheet.constBits(), size_t(sheet.sizeInBytes())));
    }
    EXPECT_EQ(distinct.size(), 24u) << "every pack tile set has its own look";
    // TS9003 is the pack's tile-set chooser page, 720 by 120.
    EXPECT_EQ(loadPicture(pack.path(QStringLiteral("\\DATA\\TS9003"))).size(), QSize(720, 120));
    for (int group = 0; group < LayoutGroups; ++group)
        EXPECT_EQ(loadPicture(pack.path(ThumbnailSheetFileName(3, group))).size(), QSize(752, 448)) << group;
}
