/*
 * Checks the fixed tables built at startup: tile-set and background names, rank points by layout
 * and place, month abbreviations and graph colours.
 */
#include "game/shell/startup_tables.h"

#include <gtest/gtest.h>

using namespace quilmar;

TEST(StartupTables, NameTables)
{
    ShellState shell;
    shell.TileSetName[72] = "pack entry";
    // The first 72 entries of each name table are filled; index 72 and above are left as they
    // were.
    InitNameTables(shell.TileSetName, shell.BackgroundName);
    EXPECT_EQ(shell.TileSetName[0], "Classic");
    EXPECT_EQ(shell.TileSetName[23], "Warning Signs");
    EXPECT_EQ(shell.TileSetName[24], "Dogs");
    EXPECT_EQ(shell.TileSetName[71], "Vehicles");
    EXPECT_EQ(shell.TileSetName[72], "pack entry");
    EXPECT_EQ(shell.BackgroundName[0], "Brown Granite (1)");
    EXPECT_EQ(shell.BackgroundName[29], "Black (30)");
    EXPECT_EQ(shell.BackgroundName[71], "Warm Wall (72)");
    EXPECT_EQ(shell.BackgroundName[72], "");
}

TEST(StartupTables, RankPoints)
{
    const RankPointTable points = makeRankPoints();
    struct Case {
        int layout, place, value;
    };
    const Case cases[] = {{80, 10, 7},  {12, 1, 45},   {120, 10, 9}, {13, 1, 75}, {72, 2, 45}, {73, 1, 105},
                          {108, 5, 42}, {109, 1, 135}, {1, 10, 3},   {0, 1, 0},   {50, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(points[c.layout][c.place], c.value) << c.layout << "/" << c.place;
    for (int layout = 1; layout <= 120; ++layout)
        for (int place = 1; place <= 10; ++place)
            EXPECT_GT(points[layout][place], 0);
}

TEST(StartupTables, MonthsAndGraphColours)
{
    const MonthNameTable months = makeMonthNames();
    // Months are indexed from 1, and entry 0 is empty.
    EXPECT_EQ(months[0], "");
    EXPECT_EQ(months[1], "Jan");
    EXPECT_EQ(months[12], "Dec");
    const GraphColorTable colours = makeGraphColors();
    EXPECT_EQ(colours[0], 0x4d4d4du);
    EXPECT_EQ(colours[6], 0xff7300u);
    EXPECT_EQ(colours[10], 0xa0a0a0u);
}
