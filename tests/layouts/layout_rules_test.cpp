/*
 * Tests the layout rules that need no files: groups and tile counts, absolute numbers into the
 * tables of all sets, table file names and byte offsets, parsing the layout list and a pack's name
 * list, chooser thumbnails and captions, won shares, and the set arrows that wrap over the
 * installed sets.
 */
#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_group.h"
#include "game/layouts/layout_tables.h"

#include <gtest/gtest.h>

using namespace quilmar;

TEST(LayoutGroup, GroupsOfLayoutNumbers)
{
    const struct {
        int layout;
        int group;
    } cases[] = {{1, 0},   {12, 0},  {13, 1},  {24, 1}, {25, 2}, {72, 5},  {73, 6},
                 {108, 8}, {109, 9}, {120, 9}, {0, 0},  {-1, 0}, {121, 0}, {9999, 0}};
    // Groups hold twelve layouts each, (layout - 1) / 12, so 73 is group 6 and 108 is group 8;
    // anything outside 1 to 120 falls to group 0.
    for (const auto& c : cases)
        EXPECT_EQ(GetLayoutGroup(c.layout), c.group) << "layout " << c.layout;
}

TEST(LayoutGroup, TileCountsBySetAndGroup)
{
    // Tiles grow with the group: 72 in group 0, 144 up to layout 72, 216 from layout 73, and 288
    // in group 9.
    EXPECT_EQ(LayoutTileCount(0, 5), 72);
    EXPECT_EQ(LayoutTileCount(1, 14), 144);
    EXPECT_EQ(LayoutTileCount(2, 72), 144);
    EXPECT_EQ(LayoutTileCount(2, 73), 216);
    EXPECT_EQ(LayoutTileCount(0, 115), 288);
    // Every layout of a pack set has 216 tiles, whatever its group.
    EXPECT_EQ(LayoutTileCount(3, 5), 216);
    EXPECT_EQ(LayoutTileCount(12, 115), 216);
}

TEST(LayoutGroup, AbsoluteNumbersStayInsideTheTables)
{
    // Sets 0 to 24 of 120 layouts each fill numbers 1 to 3000; a set or layout outside that range
    // gives 0.
    EXPECT_EQ(AbsoluteLayoutNumber(0, 1), 1);
    EXPECT_EQ(AbsoluteLayoutNumber(2, 120), 360);
    EXPECT_EQ(AbsoluteLayoutNumber(24, 120), 3000);
    EXPECT_EQ(AbsoluteLayoutNumber(25, 1), 0);
    EXPECT_EQ(AbsoluteLayoutNumber(0, 0), 0);
    EXPECT_EQ(AbsoluteLayoutNumber(-1, 5), 0);
}

TEST(LayoutFiles, NamesAndByteOffsets)
{
    EXPECT_EQ(LayoutListFileName(), "\\DATA\\LY0000");
    EXPECT_EQ(LayoutTableFileName(0), "\\DATA\\LY9000");
    EXPECT_EQ(LayoutTableFileName(2), "\\DATA\\LY9002");
    EXPECT_EQ(LayoutTableFileName(3), "\\DATA\\LY9003");
    EXPECT_EQ(LayoutTableFileName(12), "\\DATA\\LY9012");

    // A built-in table file lays out layouts one after another, 432 bytes for 72 tiles, 864 for
    // 144, 1296 for 216 and 1728 for 288, so layout 73 starts at 12 * 432 + 60 * 864 = 57024; a
    // pack layout takes 666 bytes, and a layout outside 1 to 120 gives -1.
    const struct {
        int set, layout, offset;
    } cases[] = {{0, 1, 0},
                 {0, 12, 11 * 432},
                 {1, 13, 5184},
                 {1, 14, 5184 + 864},
                 {2, 72, 5184 + 59 * 864},
                 {0, 73, 57024},
                 {0, 108, 57024 + 35 * 1296},
                 {0, 109, 103680},
                 {0, 120, 103680 + 11 * 1728},
                 {3, 1, 0},
                 {3, 120, 119 * 666},
                 {0, 0, -1},
                 {0, 121, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TableByteOffset(c.set, c.layout), c.offset) << c.set << "/" << c.layout;
    // 5184 + 51840 + 46656 + 20736 = 124416 bytes end the last layout, which must equal
    // BuiltInTableBytes.
    EXPECT_EQ(TableByteOffset(0, 120) + 1728, BuiltInTableBytes);
}

TEST(LayoutFiles, ListLinesGiveOriginAndName)
{
    LayoutState state;
    QByteArray text = "0512Twin Towers\r\n0000\n1003  spaced name  \n";
    // Each line gives a four-character origin and then the name, spaces kept, ending in \r\n or
    // \n; the count returned is the number of lines read.
    EXPECT_EQ(ParseLayoutList(state, text), 3);
    EXPECT_EQ(state.LayoutOrigin[1], "0512");
    EXPECT_EQ(state.LayoutName[1], "Twin Towers");
    EXPECT_EQ(state.LayoutOrigin[2], "0000");
    EXPECT_EQ(state.LayoutName[2], "");
    EXPECT_EQ(state.LayoutName[3], "  spaced name  ");
    EXPECT_EQ(state.LayoutName[4], "");

    // Lines after the 360th are not read.
    QByteArray many;
    for (int i = 1; i <= 365; ++i)
        many += "0000L" + QByteArray::number(i) + "\n";
    // Parsing again overwrites the same state, and lines past the 360th are dropped.
    EXPECT_EQ(ParseLayoutList(state, many), 360);
    EXPECT_EQ(state.LayoutName[360], "L360");
    EXPECT_EQ(state.LayoutName[361], "");
}

TEST(Chooser, SheetsThumbnailsAndSetCaptions)
{
    EXPECT_EQ(ThumbnailSheetFileName(0, 0), "\\DATA\\LY0001");
    EXPECT_EQ(ThumbnailSheetFileName(0, 9), "\\DATA\\LY0010");
    EXPECT_EQ(ThumbnailSheetFileName(1, 0), "\\DATA\\LY0011");
    EXPECT_EQ(ThumbnailSheetFileName(2, 9), "\\DATA\\LY0030");
    EXPECT_EQ(ThumbnailSheetFileName(3, 0), "\\DATA\\LY0031");
    // Sheet files are numbered set * 10 + group + 1, and thumbnail k of group g is layout g * 12 +
    // k + 1, so thumbnail 6 of group 1 is layout 19.
    EXPECT_EQ(LayoutForThumbnail(0, 0), 1);
    EXPECT_EQ(LayoutForThumbnail(1, 6), 19);
    EXPECT_EQ(LayoutForThumbnail(9, 11), 120);
    EXPECT_EQ(ThumbLeft(7), 568);
    EXPECT_EQ(ThumbTop(7), 165);
    EXPECT_EQ(ThumbTop(11), 314);
    // Sets 0 to 2 are captioned A to C, and pack sets by set minus 2.
    EXPECT_EQ(SetCaption(0), "A");
    EXPECT_EQ(SetCaption(2), "C");
    EXPECT_EQ(SetCaption(3), "1");
    EXPECT_EQ(SetCaption(14), "12");
}

TEST(Chooser, PlayedAndWonShares)
{
    const struct {
        int won, lost, played;
        const char* share;
    } cases[] = {
        {0, 0, 0, "0%"},
        {2, 0, 2, "100%"},
        {1, 7, 8, "12%"},
        {3, 5, 8, "38%"},
        {1, 2, 3, "33%"},
        {0, 5, 5, "0%"},
        {1, 1, 2, "50%"},
        // Near the 16-bit limit the sum no longer wraps.
        {32767, 32767, 65534, "50%"},
        // A damaged record with a negative count counts it as 0.
        {3, -5, 3, "100%"},
    };
    for (const auto& c : cases) {
        const auto won = static_cast<std::int16_t>(c.won);
        const auto lost = static_cast<std::int16_t>(c.lost);
        // The share is won over played, with halves going to the even percent: 1 of 8 is 12.5 and
        // shows 12%, while 3 of 8 is 37.5 and shows 38%.
        EXPECT_EQ(PlayedCount(won, lost), c.played) << c.won << "/" << c.lost;
        EXPECT_EQ(WonPercentText(won, lost), c.share) << c.won << "/" << c.lost;
    }
}

TEST(Chooser, SetArrowsWrapOverTheInstalledSets)
{
    LayoutState state; // the built-in sets only
    state.LayoutSetPos = 1;
    // Positions run from 1 to InstalledSetCount, three for the built-in sets alone, and wrap at
    // both ends.
    EXPECT_EQ(PreviousSetPos(state), 3);
    EXPECT_EQ(NextSetPos(state), 2);
    state.LayoutSetPos = 3;
    EXPECT_EQ(NextSetPos(state), 1);
    EXPECT_EQ(PreviousSetPos(state), 2);

    // InstalledSet maps a position to a set number; set 4 is not installed, so its position is 0.
    state.InstalledSet[4] = 3; // packs 1 and 3
    state.InstalledSet[5] = 5;
    state.InstalledSetCount = 5;
    state.LayoutSetPos = 3;
    EXPECT_EQ(NextSetPos(state), 4);
    state.LayoutSetPos = 5;
    EXPECT_EQ(NextSetPos(state), 1);
    state.LayoutSetPos = 1;
    EXPECT_EQ(PreviousSetPos(state), 5);
    EXPECT_EQ(InstalledSetPosition(state, 5), 5);
    EXPECT_EQ(InstalledSetPosition(state, 4), 0);

    state.LayoutSetPos = 77; // a damaged saved position
    // A position out of range sends Next to 1 and Previous to the last position.
    EXPECT_EQ(NextSetPos(state), 1);
    EXPECT_EQ(PreviousSetPos(state), 5);
}

TEST(Chooser, WonLostArraysReadInsideTheirBounds)
{
    std::array<std::int16_t, 3001> won{}, lost{};
    won[3000] = 4;
    lost[1] = 2;
    WonLostArrays counts(won, lost);
    EXPECT_EQ(counts.Won(3000), 4);
    EXPECT_EQ(counts.Lost(1), 2);
    // Indices outside 0 to 3000 read as 0.
    EXPECT_EQ(counts.Won(3001), 0);
    EXPECT_EQ(counts.Lost(-1), 0);
}

TEST(Chooser, PackListNamesLayoutsFromLine25)
{
    LayoutState state;
    QByteArray list;
    for (int line = 1; line <= 24; ++line)
        list += "Tiles " + QByteArray::number(line) + "\r\n";
    list += "First Layout\r\n Second \r\n";
    // The first 24 lines are skipped; pack p's names fill the slots of set p + 2, so pack 3 starts
    // at 5 * 120 + 1 = 601.
    EXPECT_EQ(ReadPackLayoutNames(state, 3, list), 2);
    EXPECT_EQ(state.LayoutName[5 * 120 + 1], "First Layout");
    EXPECT_EQ(state.LayoutName[5 * 120 + 2], " Second ");
    EXPECT_EQ(state.LayoutName[5 * 120 + 3], "");
    EXPECT_EQ(ReadPackLayoutNames(state, 23, list), 0) << "pack 23 has no room in the tables";
}
