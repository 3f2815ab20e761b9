/*
 * Tests LoadExpansionPacks on a temporary program folder. It scans DATA for pack list files, fills
 * the installed-set table, counts and caption, and writes each pack's tile-set names into the
 * shell's name array. Every test writes its files before calling load(), since loading reads the
 * folder at that moment. storePackLayoutNames then hands each stored pack layout name to a
 * callback with its absolute layout number.
 */
#include "game/shell/expansion_packs.h"
#include "shell_test_support.h"

#include <QDir>

using namespace quilmar;
using quilmar::test::packListFile;
using quilmar::test::TempProgramFolder;

class Packs : public testing::Test
{
  protected:
    TempProgramFolder dir;
    ExpansionPacks packs;
    ShellState shell;

    // The tile-set names go into the shell state's array, not into packs.
    void load() { LoadExpansionPacks(dir.folder(), packs, shell.TileSetName); }
};

TEST_F(Packs, NoPack)
{
    load();
    // With no pack, positions 1 to 3 hold the base sets 0, 1 and 2, and position 4 holds 0 for no
    // set.
    EXPECT_EQ(packs.InstalledSet[1], 0);
    EXPECT_EQ(packs.InstalledSet[2], 1);
    EXPECT_EQ(packs.InstalledSet[3], 2);
    EXPECT_EQ(packs.InstalledSet[4], 0);
    EXPECT_EQ(packs.InstalledSetCount, 3);
    EXPECT_EQ(packs.TileSetCount, 72);
    EXPECT_EQ(packs.InstalledCaption, "None");
    EXPECT_EQ(packs.positionOf(0), 1);
    // positionOf gives 0 for a set that is not installed.
    EXPECT_EQ(packs.positionOf(3), 0);
}

TEST_F(Packs, PacksOneAndThree)
{
    dir.write("\\DATA\\XP0001", packListFile(1));
    dir.write("\\DATA\\XP0003", packListFile(3));
    load();
    // A pack's set number is its pack number plus 2, so pack 1 is set 3 and pack 3 is set 5,
    // following the base sets.
    const std::int16_t expected[] = {0, 1, 2, 3, 5, 0};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(packs.InstalledSet[p], expected[p - 1]) << "position " << p;
    EXPECT_EQ(packs.InstalledSetCount, 5);
    // Each pack adds 24 tile sets: 72 + 2 × 24 = 120.
    EXPECT_EQ(packs.TileSetCount, 120);
    EXPECT_EQ(packs.InstalledCaption, "1, 3");
    EXPECT_EQ(packs.PackFile[1], QByteArray("XP0001"));
    EXPECT_EQ(packs.PackFile[2], QByteArray("XP0003"));
    // Pack 3's tile-set names at 120 to 143, its layouts at 601 to 720.
    EXPECT_EQ(shell.TileSetName[120], "Pack3 Tiles 1");
    EXPECT_EQ(shell.TileSetName[143], "Pack3 Tiles 24");
    EXPECT_EQ(shell.TileSetName[72], "Pack1 Tiles 1");
    std::map<int, std::string> layoutName;
    storePackLayoutNames(packs, [&](int absolute, const std::string& name) { layoutName[absolute] = name; });
    // Two packs of 120 layout names each give 240.
    EXPECT_EQ(layoutName.size(), 240u);
    EXPECT_EQ(layoutName[601], "Pack3 Layout 1");
    EXPECT_EQ(layoutName[720], "Pack3 Layout 120");
    EXPECT_EQ(layoutName[361], "Pack1 Layout 1");
}

TEST_F(Packs, HighestFittingPackFillsTheLastEntries)
{
    dir.write("\\DATA\\XP0022", packListFile(22));
    load();
    // Pack 22 takes set 24, the last entry that fits.
    EXPECT_EQ(packs.InstalledSet[4], 24);
    EXPECT_EQ(packs.InstalledCaption, "22");
    EXPECT_EQ(shell.TileSetName[576], "Pack22 Tiles 1");
    EXPECT_EQ(shell.TileSetName[599], "Pack22 Tiles 24");
    int last = 0;
    storePackLayoutNames(packs, [&](int absolute, const std::string&) { last = std::max(last, absolute); });
    // Pack 22's layouts end at 360 + 22 × 120 = 3000.
    EXPECT_EQ(last, 3000);
}

TEST_F(Packs, PacksThatDoNotFitAreIgnored)
{
    dir.write("\\DATA\\XP0002", packListFile(2));
    dir.write("\\DATA\\XP0023", packListFile(23));
    dir.write("\\DATA\\XP0100", packListFile(100));
    load();
    // Only pack 2 counts; packs 23 and 100 lie beyond the highest fitting pack, 22.
    EXPECT_EQ(packs.InstalledSetCount, 4);
    EXPECT_EQ(packs.TileSetCount, 96);
    EXPECT_EQ(packs.InstalledCaption, "2");
    // Pack 23 would be set 25, which was not loaded, so its position is 0.
    EXPECT_EQ(packs.positionOf(25), 0);
}

TEST_F(Packs, FoldersAndOtherNamesAreNotPacks)
{
    // A folder named like a pack, a name with an extension and a short number are all left out.
    QDir(dir.path("\\DATA")).mkdir("XP0004");
    dir.write("\\DATA\\XP0005.txt", packListFile(5));
    dir.write("\\DATA\\XP5", packListFile(5));
    load();
    EXPECT_EQ(packs.InstalledSetCount, 3);
}

TEST_F(Packs, ShortListFileLeavesMissingNamesEmpty)
{
    // A list of 30 names holds the 24 tile names and only 6 layout names. Every layout name after
    // those stays empty.
    dir.write("\\DATA\\XP0001", packListFile(1, 30));
    load();
    EXPECT_EQ(packs.InstalledSetCount, 4);
    EXPECT_EQ(shell.TileSetName[95], "Pack1 Tiles 24");
    EXPECT_EQ(packs.PackLayoutNames[1][5], "Pack1 Layout 6");
    EXPECT_EQ(packs.PackLayoutNames[1][6], "");
}

TEST_F(Packs, NamesKeepTheirSpaces)
{
    QByteArray text = packListFile(1);
    // Pads the first tile name with spaces. The loaded name must keep them, not trim them.
    text.replace("Pack1 Tiles 1\r\n", "  Spaced Out  \r\n");
    dir.write("\\DATA\\XP0001", text);
    load();
    EXPECT_EQ(shell.TileSetName[72], "  Spaced Out  ");
}
