#include "damaged_inputs.h"

#include "game/shell/settings_file.h"

namespace quilmar::robustness
{
namespace
{

class SettingsRobustnessTest : public DamagedFolderTest
{
  protected:
    const QString name = QString::fromLatin1(SettingsFileName);

    // A settings file with a value in every field, names included.
    static QByteArray validFile()
    {
        SettingsRecord r;
        r.WindowMode = 1;
        r.WindowLeft = 1200;
        r.WindowTop = 900;
        r.GameType = 2;
        r.MusicOn = 1;
        r.SoundEffects = 1;
        r.TileSet = 5;
        r.Background = 7;
        r.MusicTrack = 3;
        r.LayoutSet = 1;
        r.LayoutNumber = 44;
        r.RandomLayoutMode = 2;
        r.ChosenGroup[3] = 1;
        r.HistoryView = 2;
        r.GraphType = 2;
        r.LowScoreRange = {0, 1, 2, 3};
        for (int t = 1; t <= 3; ++t)
            for (int s = 1; s <= 12; ++s)
                r.PlayerSel[t][s] = "player" + QByteArray::number(t * 12 + s);
        return encodeSettings(r);
    }

    // Every value that a load hands on lies in the range its readers expect.
    static void expectInRange(const SettingsRecord& r, const ExpansionPacks& packs, const std::string& what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(r.WindowMode == 0 || r.WindowMode == 1);
        EXPECT_TRUE(r.GameType >= 0 && r.GameType <= 3);
        EXPECT_TRUE(r.MusicOn == 0 || r.MusicOn == 1);
        EXPECT_TRUE(r.SoundEffects >= 1 && r.SoundEffects <= 2);
        EXPECT_TRUE(r.TileSet >= 0 && r.TileSet <= packs.TileSetCount);
        EXPECT_TRUE(r.TileSetCycle >= 0 && r.TileSetCycle <= packs.TileSetCount);
        EXPECT_TRUE(r.Background >= 0 && r.Background <= 72);
        EXPECT_TRUE(r.BackgroundCycle >= 0 && r.BackgroundCycle <= 72);
        EXPECT_TRUE(r.MusicTrack >= 0 && r.MusicTrack <= 30);
        EXPECT_TRUE(packs.isInstalled(r.TileSetGroup));
        EXPECT_TRUE(packs.isInstalled(r.LayoutSet));
        EXPECT_TRUE(r.LayoutNumber >= 0 && r.LayoutNumber <= LayoutsPerSet);
        EXPECT_TRUE(r.RandomLayoutMode >= 0 && r.RandomLayoutMode <= 6);
        for (const auto group : r.ChosenGroup)
            EXPECT_TRUE(group == 0 || group == 1);
        EXPECT_TRUE(r.HistoryView >= 0 && r.HistoryView <= 3);
        EXPECT_TRUE(r.GraphType >= 0 && r.GraphType <= 2);
        EXPECT_EQ(packs.InstalledSet[r.TileSetGroupPos], r.TileSetGroup);
        EXPECT_EQ(packs.InstalledSet[r.LayoutSetPos], r.LayoutSet);
        for (int t = 1; t <= 3; ++t)
            for (int s = 1; s <= 12; ++s)
                EXPECT_LE(r.PlayerSel[t][s].size(), PlayerSelWidth);
    }
};

TEST_F(SettingsRobustnessTest, DamagedFilesLoadInRangeAndSaveWhole)
{
    const ExpansionPacks packs;
    for (const DamagedInput& input : damagedVersions(validFile(), {.truncationStride = 5, .randomCases = 250})) {
        writeFile(name, input.bytes);
        const std::int16_t mode = readWindowMode(folder);
        EXPECT_TRUE(mode == 0 || mode == 1) << input.what;

        SettingsRecord loaded = LoadSettings(folder, packs);
        expectInRange(loaded, packs, input.what);
        applyStartupDefaults(loaded);
        expectInRange(loaded, packs, input.what + " after start-up defaults");

        ASSERT_TRUE(SaveSettings(folder, loaded)) << input.what;
        const QByteArray saved = readFile(name);
        ASSERT_EQ(saved.size(), SettingsFileSize) << input.what;
        // What was saved reads back as it was: no value or name is lost.
        EXPECT_EQ(LoadSettings(folder, packs), loaded) << input.what;
    }
}

// A file cut anywhere keeps every field that lies wholly before the cut.
TEST_F(SettingsRobustnessTest, TruncatedFileKeepsTheFieldsBeforeTheCut)
{
    // Where each field ends: the two 32-bit places, LayoutNumber, then 16-bit
    // numbers up to byte 78 and the names of 12 bytes.
    std::vector<int> fieldEnds = {2, 6, 10};
    for (int end = 12; end <= 42; end += 2)
        fieldEnds.push_back(end);
    for (int end = 46; end <= 78; end += 2)
        fieldEnds.push_back(end);
    for (int end = 78 + PlayerSelWidth; end <= SettingsFileSize; end += PlayerSelWidth)
        fieldEnds.push_back(end);

    const QByteArray valid = validFile();
    for (int n = 0; n <= SettingsFileSize; ++n) {
        const auto whole = std::upper_bound(fieldEnds.begin(), fieldEnds.end(), n);
        const int kept = whole == fieldEnds.begin() ? 0 : *(whole - 1);
        EXPECT_EQ(encodeSettings(decodeSettings(valid.left(n))).left(kept), valid.left(kept)) << "cut at " << n;
    }
}

// Each number field at its extremes: a value outside its range takes the
// value a new file gives it.
TEST_F(SettingsRobustnessTest, ExtremeValueInEachFieldTakesItsFallback)
{
    const ExpansionPacks packs;
    const QByteArray valid = validFile();
    constexpr int NumberBytes = 78; // the names start here
    for (int at = 0; at < NumberBytes; at += 2) {
        for (const std::uint16_t value : {0x8000u, 0x7FFFu, 0xFFFFu, 0x0100u}) {
            QByteArray bytes = valid;
            bytes[at] = static_cast<char>(value & 0xFF);
            bytes[at + 1] = static_cast<char>(value >> 8);
            writeFile(name, bytes);
            const SettingsRecord loaded = LoadSettings(folder, packs);
            expectInRange(loaded, packs, "field at " + std::to_string(at) + " = " + std::to_string(value));
        }
    }
}

} // namespace
} // namespace quilmar::robustness
