/*
 * Checks how layout table files are read into LayoutState. Built-in sets are blocks of
 * little-endian 16-bit integers, and pack sets are 666-byte layouts of one-byte tile places. Each
 * test encodes a grid set, patches bytes, then loads them through LoadLayoutSetData from the
 * fixture's temporary program folder or through LoadLayoutTables on bytes in memory. A tile place
 * out of range refuses only its own layout, which then fails IsLayoutPlayable and BuildLayout. A
 * missing or short file refuses the whole set and leaves the tables and set markers as they were.
 */
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_tables.h"
#include "layout_fixture.h"
#include "platform/program_folder.h"
#include "tests/support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace quilmar;
using quilmar::testing::gridSet;

namespace
{

// Writes value as a little-endian 16-bit integer, so negatives come out in two's complement: -1
// becomes ff ff and 300 becomes 2c 01.
void setInt16(QByteArray& bytes, int at, int value)
{
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

class TableFiles : public ::testing::Test
{
  protected:
    // Each test gets an empty temporary program folder with its DATA folder and a fresh
    // LayoutState, so no table or set marker carries over between tests.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = std::make_unique<ProgramFolder>(dir.path());
        folder->ensureFolder(QStringLiteral("\\DATA"));
        state = std::make_unique<LayoutState>();
    }
    // Writes bytes as the table file of the given set, at the name LayoutTableFileName gives
    // inside the temporary folder.
    void write(int set, const QByteArray& bytes) { test::putFileBytes(folder->path(LayoutTableFileName(set)), bytes); }
    bool exists(int set) const { return QFile::exists(folder->path(LayoutTableFileName(set))); }

    QTemporaryDir dir;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<LayoutState> state;
};

} // namespace

TEST_F(TableFiles, BuiltInSetLoadsEveryBlockInFileOrder)
{
    QByteArray bytes = EncodeBuiltInTables(gridSet(false));
    ASSERT_EQ(bytes.size(), BuiltInTableBytes);
    setInt16(bytes, Layout144Offset, 7);       // Layout144(1)
    setInt16(bytes, Layout216Offset + 2, 9);   // Layout216(2)
    setInt16(bytes, BuiltInTableBytes - 2, 4); // Layout288(10368)
    write(2, bytes + QByteArray(10, 'x'));     // bytes past the format are ignored
    state->LayoutSet = 2;
    const TableLoadResult result = LoadLayoutSetData(*state, *folder);
    EXPECT_TRUE(result.loaded());
    EXPECT_EQ(result.refusedLayouts, 0);
    // Layout72[1] is not patched, so it keeps the value the grid set encoded.
    EXPECT_EQ(state->Layout72[1], 1);
    EXPECT_EQ(state->Layout144[1], 7);
    EXPECT_EQ(state->Layout216[2], 9);
    EXPECT_EQ(state->Layout288[10368], 4);
    // BuiltInTablesSet records which built-in set the integer tables now hold, and other tests
    // compare it with LayoutSet.
    EXPECT_EQ(state->BuiltInTablesSet, 2);
}

TEST_F(TableFiles, OutOfRangeValuesRefuseOnlyTheirLayout)
{
    QByteArray bytes = EncodeBuiltInTables(gridSet(false));
    const struct {
        int layout, tile, field, value;
    } faults[] = {
        {2, 0, 0, 0},    // column 0
        {20, 5, 0, 39},  // column 39
        {80, 0, 1, -1},  // row -1
        {81, 3, 1, 40},  // row 40
        {110, 7, 2, 0},  // layer 0
        {111, 0, 2, 10}, // layer 10 would break the one-digit tag
        {112, 0, 0, 300},
    };
    // Each tile takes 6 bytes as column, row and layer int16s, so {20, 5, 0, 39} writes the column
    // of tile 5 of layout 20 at TableByteOffset(1, 20) + 30.
    for (const auto& f : faults)
        setInt16(bytes, TableByteOffset(1, f.layout) + 6 * f.tile + 2 * f.field, f.value);
    // The set still loads; the seven faults fall in seven different layouts, so seven layouts are
    // refused.
    ASSERT_TRUE(LoadLayoutTables(*state, 1, bytes).loaded());
    EXPECT_EQ(LoadLayoutTables(*state, 1, bytes).refusedLayouts, 7);

    state->LayoutSet = 1;
    for (const auto& f : faults) {
        state->LayoutNumber = f.layout;
        EXPECT_FALSE(IsLayoutPlayable(*state)) << f.layout;
        // On a refused layout BuildLayout returns false, clears the leftover TilesLeft of 5 and
        // puts NextSlot back to 1, and ShowLayoutTiles then shows no tile.
        BoardModel board;
        ResetTileFaces(board);
        board.TilesLeft = 5;
        EXPECT_FALSE(BuildLayout(board, *state));
        EXPECT_EQ(board.TilesLeft, 0);
        EXPECT_EQ(board.NextSlot, 1);
        ShowLayoutTiles(board, *state);
        EXPECT_FALSE(board.imgTile[1].Visible);
    }
    // Layout 3 has no fault, so refusal is per layout and not per set.
    state->LayoutNumber = 3;
    EXPECT_TRUE(IsLayoutPlayable(*state));
}

TEST_F(TableFiles, ExtremesOfTheRangeAreKept)
{
    QByteArray bytes = EncodeBuiltInTables(gridSet(false));
    // Two tiles of layout 5 in set A sit on the accepted edges (columns 38 and 1, rows 39 and 0,
    // layers 9 and 1), one step inside the values the faults above refuse.
    const int at = TableByteOffset(0, 5);
    setInt16(bytes, at, 38);
    setInt16(bytes, at + 2, 39);
    setInt16(bytes, at + 4, 9);
    setInt16(bytes, at + 6, 1);
    setInt16(bytes, at + 8, 0);
    setInt16(bytes, at + 10, 1);
    EXPECT_EQ(LoadLayoutTables(*state, 0, bytes).refusedLayouts, 0);
}

TEST_F(TableFiles, CodedLayoutsIgnoreTheirTableEntries)
{
    QByteArray bytes = EncodeBuiltInTables(gridSet(false));
    // Set A builds layout 14 in code, so a zero column there is never checked; the same bytes
    // loaded as set B refuse that layout.
    setInt16(bytes, TableByteOffset(0, 14), 0); // never read for set "A"
    EXPECT_EQ(LoadLayoutTables(*state, 0, bytes).refusedLayouts, 0);
    EXPECT_EQ(LoadLayoutTables(*state, 1, bytes).refusedLayouts, 1);
}

TEST_F(TableFiles, MissingOrShortFileRefusesTheSetAndCreatesNothing)
{
    state->LayoutSet = 1;
    state->LayoutNumber = 20;
    EXPECT_EQ(LoadLayoutSetData(*state, *folder).status, TableLoadResult::Missing);
    EXPECT_FALSE(exists(1)) << "the read-only open must not create the file";
    EXPECT_FALSE(IsLayoutPlayable(*state));

    // One byte short of BuiltInTableBytes is enough to refuse the whole set.
    write(1, EncodeBuiltInTables(gridSet(false)).left(BuiltInTableBytes - 1));
    EXPECT_EQ(LoadLayoutSetData(*state, *folder).status, TableLoadResult::Short);
    // BuiltInTablesSet stays at -1, the value a fresh LayoutState has before any set is loaded.
    EXPECT_EQ(state->BuiltInTablesSet, -1);
    EXPECT_EQ(state->Layout72[1], 0) << "a refused set changes no table";

    state->LayoutSet = 4;
    // Set 4 is a pack set, sized against PackLayoutBytes; a file 18 bytes short refuses it and
    // leaves PackTablesSet at -1.
    write(4, QByteArray(PackLayoutBytes - 18, '\1'));
    EXPECT_EQ(LoadLayoutSetData(*state, *folder).status, TableLoadResult::Short);
    EXPECT_EQ(state->PackTablesSet, -1);

    // Set 25 is reported as NoSuchSet, not Missing, although no file exists for it either.
    state->LayoutSet = 25;
    EXPECT_EQ(LoadLayoutSetData(*state, *folder).status, TableLoadResult::NoSuchSet);
}

TEST_F(TableFiles, RefusedSetTablesOfAnotherSetAreNotDealt)
{
    ASSERT_TRUE(LoadLayoutTables(*state, 0, EncodeBuiltInTables(gridSet(false))).loaded());
    state->LayoutSet = 2; // set "C" was never loaded: set "A"'s tables must not stand in for it
    state->LayoutNumber = 1;
    EXPECT_FALSE(IsLayoutPlayable(*state));
}

TEST_F(TableFiles, StartUpFallsBackToSetA)
{
    write(0, EncodeBuiltInTables(gridSet(false)));
    state->LayoutSet = 5; // a pack that is gone
    state->LayoutSetPos = 4;
    // At start-up a set whose file fails to load is replaced by set A at list position 1, and set
    // A's tables are loaded in its place.
    const TableLoadResult result = LoadLayoutSetDataAtStartUp(*state, *folder);
    EXPECT_TRUE(result.loaded());
    EXPECT_EQ(state->LayoutSet, 0);
    EXPECT_EQ(state->LayoutSetPos, 1);
    EXPECT_EQ(state->BuiltInTablesSet, 0);
}

TEST_F(TableFiles, PackAndBuiltInTablesAreKeptApart)
{
    std::vector<LayoutPlaces> pack = gridSet(true, 2);
    // Pack layouts take 666 bytes each and tiles 3 bytes each (column, row, layer). So tile 215 of
    // layout 120 starts at 119 * 666 + 645, and bytes 648 to 665 of a layout hold no tile.
    pack[120][215] = {33, 17, 2};
    QByteArray bytes = EncodePackTables(pack);
    ASSERT_EQ(bytes.size(), PackLayoutBytes);
    EXPECT_EQ(bytes[119 * 666 + 645], 33);
    EXPECT_EQ(bytes[119 * 666 + 647], 2);
    bytes[5 * 666 + 648] = 99; // the reserved bytes are not read
    write(3, bytes);
    write(1, EncodeBuiltInTables(gridSet(false)));

    state->LayoutSet = 1;
    ASSERT_TRUE(LoadLayoutSetData(*state, *folder).loaded());
    state->LayoutSet = 3;
    ASSERT_TRUE(LoadLayoutSetData(*state, *folder).loaded());
    // The integer tables and the pack tables have separate markers, so loading set 3 after set 1
    // leaves set 1 loaded.
    EXPECT_EQ(state->BuiltInTablesSet, 1);
    EXPECT_EQ(state->PackTablesSet, 3);
    EXPECT_EQ(state->Layout72[1], 1) << "a pack load leaves the integer tables alone";
    EXPECT_EQ(state->PackLayoutData[1], 3);

    // Both pack layouts build all 216 tiles from their bytes.
    for (int layout : {5, 115}) {
        state->LayoutNumber = layout;
        BoardModel board;
        ResetTileFaces(board);
        ASSERT_TRUE(BuildLayout(board, *state));
        EXPECT_EQ(board.TilesLeft, 216) << layout;
    }
    state->LayoutSet = 1;
    state->LayoutNumber = 5;
    EXPECT_TRUE(IsLayoutPlayable(*state)) << "a pack load leaves set B's tables usable";

    // Byte 2 of layout 8 is the layer of its tile 0, and a layer of 0 refuses just that layout.
    bytes[7 * 666 + 2] = 0; // layer 0 in pack layout 8
    write(3, bytes);
    state->LayoutSet = 3;
    EXPECT_EQ(LoadLayoutSetData(*state, *folder).refusedLayouts, 1);
    state->LayoutNumber = 8;
    EXPECT_FALSE(IsLayoutPlayable(*state));
}

TEST_F(TableFiles, LayoutListMissingLeavesEmptyNames)
{
    state->LayoutName[5] = "old";
    // With no layout list file, ReadLayoutList reports 0 names, clears names left from before and
    // does not create the file.
    EXPECT_EQ(ReadLayoutList(*state, *folder), 0);
    EXPECT_EQ(state->LayoutName[5], "");
    EXPECT_FALSE(QFile::exists(folder->path(LayoutListFileName())));
}
