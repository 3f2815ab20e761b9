/*
 * Feeds damaged and edge-case expansion pack lists to LoadExpansionPacks. A damaged list must
 * still install the pack with names free of line breaks, copied into the shared tile-set name
 * table and, through sharePacksWithLayouts, into the layout names. Pack files whose numbers do not
 * fit the tables, or a folder in place of a file, are skipped.
 */
#include "damaged_inputs.h"

#include "game/shell/expansion_packs.h"

namespace quilmar::robustness
{
namespace
{

// A pack list: 24 tile-set names then 120 layout names.
QByteArray validPackList()
{
    // Lines end in CR LF. There are 24 tile-set names, then 120 layout names.
    QByteArray text;
    for (int i = 1; i <= 24; ++i)
        text += "Tiles " + QByteArray::number(i) + "\r\n";
    for (int i = 1; i <= 120; ++i)
        text += "Pack layout " + QByteArray::number(i) + "\r\n";
    return text;
}

class ExpansionPacksRobustnessTest : public DamagedFolderTest
{
  protected:
    // The shared table that LoadExpansionPacks fills with the installed packs' tile-set names.
    std::array<std::string, ShellState::TileSetNameCount> TileSetName{};
};

TEST_F(ExpansionPacksRobustnessTest, DamagedListInstallsThePackWithPlainNames)
{
    std::vector<DamagedInput> inputs =
        damagedVersions(validPackList(), {.truncationStride = 23, .randomCases = 120, .flippedCases = 40});
    inputs.push_back({"one long line", QByteArray(200000, 'x')});
    inputs.push_back({"line ends only", QByteArray(500, '\n')});
    inputs.push_back({"carriage returns only", QByteArray(500, '\r')});
    for (const DamagedInput& input : inputs) {
        SCOPED_TRACE(input.what);
        // Pack number 4 is rewritten for each damaged version, so each load sees only that
        // version.
        writeFile(dataFileName(QStringLiteral("XP"), 4), input.bytes);
        ExpansionPacks packs;
        LoadExpansionPacks(folder, packs, TileSetName);
        ASSERT_EQ(packs.packCount(), 1);
        // However damaged the list, even when empty, pack 4 is installed as set 6. 96 tile-set
        // names means four sets of 24.
        EXPECT_EQ(packs.InstalledSet[4], 6);
        EXPECT_EQ(packs.TileSetCount, 96);
        EXPECT_EQ(packs.InstalledCaption, "4");
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(packs.PackTileSetNames[1][i].find('\n'), std::string::npos) << i;
            // Set 6's names start at 6*24 in the shared table.
            EXPECT_EQ(TileSetName[6 * 24 + i], packs.PackTileSetNames[1][i]) << i;
        }
        for (const std::string& name : packs.PackLayoutNames[1])
            EXPECT_EQ(name.find('\n'), std::string::npos);

        LayoutState layout;
        sharePacksWithLayouts(packs, layout);
        EXPECT_EQ(layout.InstalledSetCount, 4);
        // Set 6's last layout is absolute layout 6*120+120, which takes the pack's 120th name.
        EXPECT_EQ(layout.LayoutName[6 * 120 + 120], packs.PackLayoutNames[1][119]);
    }
}

// Pack files at the edges of the numbers looked for: those that do not fit
// the layout tables are ignored, and a folder where a file is expected
// counts as no pack.
TEST_F(ExpansionPacksRobustnessTest, PacksOutsideTheTablesAreIgnored)
{
    writeFile(dataFileName(QStringLiteral("XP"), 1), QByteArray());
    writeFile(dataFileName(QStringLiteral("XP"), 22), validPackList());
    writeFile(dataFileName(QStringLiteral("XP"), 23), validPackList());
    writeFile(dataFileName(QStringLiteral("XP"), 100), validPackList());
    writeFile(QStringLiteral("\\DATA\\XP01000"), validPackList());
    ASSERT_TRUE(QDir().mkpath(folder.path(dataFileName(QStringLiteral("XP"), 7))));

    ExpansionPacks packs;
    LoadExpansionPacks(folder, packs, TileSetName);
    // Pack 1 counts even though its file is empty. Packs 23 and 100 would go past set 24, the file
    // with a five-digit number is not looked for, and pack 7 is a folder.
    EXPECT_EQ(packs.packCount(), 2);
    EXPECT_EQ(packs.InstalledCaption, "1, 22");
    // Pack 22 is installed as set 24, two above its number, as pack 4 went to set 6.
    EXPECT_EQ(packs.InstalledSet[5], 24);
    EXPECT_EQ(TileSetName[24 * 24 + 23], "Tiles 24");
    LayoutState layout;
    sharePacksWithLayouts(packs, layout);
    EXPECT_EQ(layout.LayoutName[MaxAbsoluteLayout], "Pack layout 120");
}

} // namespace
} // namespace quilmar::robustness
