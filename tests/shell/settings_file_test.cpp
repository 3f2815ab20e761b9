/*
 * Tests the fixed-size settings file: encodeSettings lays each field at a set byte offset,
 * decodeSettings reads it back, and LoadSettings reads the file from a program folder and mends
 * out-of-range values against the installed expansion packs. The helpers read single values out of
 * an encoded buffer and build pack state, and sampleRecord gives every field a distinct in-range
 * value, so a field written at the wrong offset shows up. Later tests cover short and damaged
 * files, startup defaults, saving over an old file, and moving fields between the record and
 * Options, ShellState and LayoutState with takeSettings and gatherSettings.
 */
#include "game/shell/settings_file.h"
#include "shell_test_support.h"

#include "platform/record_file.h"

using namespace quilmar;
using quilmar::test::TempProgramFolder;

namespace
{

// Uses a fresh RecordReader for each lookup, so no read position carries over from one check to
// the next.
std::int16_t int16At(const QByteArray& bytes, int offset)
{
    RecordReader reader(bytes);
    reader.seek(offset);
    return reader.int16();
}

// Same as int16At for a 32-bit field. The window position and the layout number are stored this
// wide, as the offsets 2, 6 and 42 in the first test show.
std::int32_t int32At(const QByteArray& bytes, int offset)
{
    RecordReader reader(bytes);
    reader.seek(offset);
    return reader.int32();
}

// Builds pack state as if the listed packs were installed. Each pack k is stored from
// InstalledSet[4] on as k + 2, the count starts at 3, and each pack adds 24 tile sets to 72.
// Example: {1, 3} gives InstalledSet[4] = 3, InstalledSet[5] = 5, InstalledSetCount 5 and
// TileSetCount 120.
ExpansionPacks packsWith(std::initializer_list<int> packNumbers)
{
    ExpansionPacks packs;
    int n = 0;
    for (int k : packNumbers)
        packs.InstalledSet[4 + n++] = static_cast<std::int16_t>(k + 2);
    packs.InstalledSetCount = static_cast<std::int16_t>(3 + n);
    packs.TileSetCount = static_cast<std::int16_t>(72 + 24 * n);
    return packs;
}

// A record with a distinct value in every field, all within range.
SettingsRecord sampleRecord()
{
    SettingsRecord r;
    r.WindowMode = 1;
    r.WindowLeft = 1920;
    r.WindowTop = -30;
    r.GameType = 2;
    r.MusicOn = 1;
    r.SoundEffects = 1;
    r.HelpBalloonsOn = 1;
    r.TileSet = 17;
    r.TileSetCycle = 18;
    r.TileSetRandom = 1;
    r.Background = 40;
    r.BackgroundCycle = 41;
    r.BackgroundRandom = 1;
    r.MusicTrack = 12;
    r.TileSetGroup = 1;
    r.BackgroundGroup = 1;
    r.LayoutSet = 2;
    r.TileSetGroupPos = 2;
    r.LayoutSetPos = 3;
    r.LayoutNumber = 77;
    r.RandomLayoutMode = 5;
    // ChosenGroup[g] lies at byte 48 + 2g. The alternating 0 and 1 values are what the first test
    // expects at offsets 48, 50 and 66.
    for (int g = 0; g < 10; ++g)
        r.ChosenGroup[g] = g % 2;
    r.HistoryView = 3;
    r.GraphType = 2;
    // Only entries 1 to 3 have a place in the file, at offsets 72, 74 and 76. Entry 0 stays 0, so
    // the round trip still matches.
    r.LowScoreRange = {0, 2, 3, 4};
    // The names cover a short name, one exactly twelve characters long, and one with a space
    // inside.
    r.PlayerSel[1][1] = "ann";
    r.PlayerSel[2][7] = "exactlytwelv";
    r.PlayerSel[3][12] = "bob smith";
    return r;
}

} // namespace

TEST(SettingsFile, FieldsLieAtTheirByteOffsets)
{
    const QByteArray bytes = encodeSettings(sampleRecord());
    ASSERT_EQ(bytes.size(), SettingsFileSize);

    struct Int16Field {
        int offset;
        int value;
    };
    // Offsets 2 to 9 and 42 to 45 are missing from this list because WindowLeft, WindowTop and
    // LayoutNumber are 32-bit fields, checked separately below.
    const Int16Field fields16[] = {{0, 1},   {10, 2}, {12, 1},  {14, 1}, {16, 1}, {18, 17}, {20, 18}, {22, 1}, {24, 40},
                                   {26, 41}, {28, 1}, {30, 12}, {32, 1}, {34, 1}, {36, 2},  {38, 2},  {40, 3}, {46, 5},
                                   {48, 0},  {50, 1}, {66, 1},  {68, 3}, {70, 2}, {72, 2},  {74, 3},  {76, 4}};
    for (const auto& f : fields16)
        EXPECT_EQ(int16At(bytes, f.offset), f.value) << "offset " << f.offset;
    EXPECT_EQ(int32At(bytes, 2), 1920);
    EXPECT_EQ(int32At(bytes, 6), -30);
    EXPECT_EQ(int32At(bytes, 42), 77);

    // PlayerSel(t, s) at 78 + ((t - 1) x 12 + s - 1) x 12, right-aligned.
    EXPECT_EQ(bytes.mid(78, 12), QByteArray("         ann"));
    // Type 2, slot 7 gives (1 x 12 + 7 - 1) = 18 twelve-byte names past 78. A name of exactly
    // twelve characters needs no padding.
    EXPECT_EQ(bytes.mid(78 + (12 + 6) * 12, 12), QByteArray("exactlytwelv"));
    // Type 3, slot 12 gives 2 x 12 + 11 = 35 names past 78.
    EXPECT_EQ(bytes.mid(78 + 35 * 12, 12), QByteArray("   bob smith"));
    // Slot (1, 2) was never set, so it encodes as twelve spaces.
    EXPECT_EQ(bytes.mid(78 + 12, 12), QByteArray(12, ' '));
}

TEST(SettingsFile, RoundTripKeepsEveryField)
{
    const SettingsRecord record = sampleRecord();
    // Relies on SettingsRecord equality across all fields, so any field that encode or decode
    // drops makes this fail.
    EXPECT_EQ(decodeSettings(encodeSettings(record)), record);
}

TEST(SettingsFile, LongerNameKeepsItsLastTwelveCharacters)
{
    SettingsRecord record;
    // Sixteen characters: the first four are dropped, which matches the right alignment used for
    // shorter names.
    record.PlayerSel[1][2] = "abcdefghijklmnop";
    const QByteArray bytes = encodeSettings(record);
    EXPECT_EQ(bytes.mid(78 + 12, 12), QByteArray("efghijklmnop"));
    EXPECT_EQ(decodeSettings(bytes).PlayerSel[1][2], QByteArray("efghijklmnop"));
}

TEST(SettingsFile, NewFileGivesTheDefaults)
{
    TempProgramFolder dir;
    // With no Settings.dat in the folder, the values below are what applyStartupDefaults leaves on
    // the loaded record.
    SettingsRecord r = LoadSettings(dir.folder(), ExpansionPacks{});
    applyStartupDefaults(r);
    EXPECT_EQ(r.WindowMode, 0);
    EXPECT_EQ(r.GameType, 1);
    EXPECT_EQ(r.SoundEffects, 2);
    EXPECT_EQ(r.MusicOn, 0);
    EXPECT_EQ(r.HelpBalloonsOn, 0);
    EXPECT_EQ(r.TileSet, 1);
    EXPECT_EQ(r.Background, 1);
    EXPECT_EQ(r.LayoutSet, 0);
    EXPECT_EQ(r.LayoutNumber, 19);
    EXPECT_EQ(r.HistoryView, 1);
    EXPECT_EQ(r.GraphType, 1);
    EXPECT_EQ(r.LowScoreRange[1], 1);
    EXPECT_EQ(r.TileSetGroupPos, 1);
    EXPECT_EQ(r.LayoutSetPos, 1);
    EXPECT_FALSE(QFile::exists(dir.path("\\Settings.dat"))) << "reading creates no file";
}

TEST(SettingsFile, StartupDefaultsLeaveChosenValues)
{
    SettingsRecord r;
    r.TileSetCycle = 5; // cycling: the tile set stays 0 until the next game
    r.BackgroundRandom = 1;
    r.RandomLayoutMode = 2; // random: no layout number
    r.LowScoreRange[3] = 2;
    // Each value set above stands for a choice that the defaults must not override, so all four
    // fields checked below stay 0.
    applyStartupDefaults(r);
    EXPECT_EQ(r.TileSet, 0);
    EXPECT_EQ(r.Background, 0);
    EXPECT_EQ(r.LayoutNumber, 0);
    EXPECT_EQ(r.LowScoreRange[1], 0);
}

TEST(SettingsFile, ShortFileReadsItsPresentPartAndZeros)
{
    TempProgramFolder dir;
    const QByteArray full = encodeSettings(sampleRecord());
    dir.write("\\Settings.dat", full.left(45)); // ends inside LayoutNumber
    const SettingsRecord r = LoadSettings(dir.folder(), ExpansionPacks{});
    EXPECT_EQ(r.WindowMode, 1);
    EXPECT_EQ(r.GameType, 2);
    EXPECT_EQ(r.LayoutSet, 2);
    EXPECT_EQ(r.LayoutNumber, 77 & 0xffffff); // three of its four bytes
    // Bytes past the 45 that were written read as zero. Zero is in range for these fields, so
    // LoadSettings does not replace them.
    EXPECT_EQ(r.RandomLayoutMode, 0);
    EXPECT_EQ(r.HistoryView, 0);
    EXPECT_TRUE(r.PlayerSel[1][1].isEmpty());
}

TEST(SettingsFile, ReadWindowModeTakesTheFirstFieldOnly)
{
    TempProgramFolder dir;
    // With no file at all, the mode is 0, which is full screen.
    EXPECT_EQ(readWindowMode(dir.folder()), 0);
    // Only the first two bytes are written; readWindowMode needs nothing past them.
    dir.write("\\Settings.dat", QByteArray("\x01\x00", 2));
    EXPECT_EQ(readWindowMode(dir.folder()), 1);
    dir.write("\\Settings.dat", QByteArray("\x07\x00", 2));
    EXPECT_EQ(readWindowMode(dir.folder()), 0) << "a damaged mode takes full screen";
}

TEST(SettingsFile, DamagedValuesTakeTheirDefaults)
{
    struct Case {
        const char* name;
        void (*damage)(SettingsRecord&);
        bool (*mended)(const SettingsRecord&);
    };
    const Case cases[] = {
        {"window mode", [](SettingsRecord& r) { r.WindowMode = 5; },
         [](const SettingsRecord& r) { return r.WindowMode == 0; }},
        {"game type", [](SettingsRecord& r) { r.GameType = 4; },
         [](const SettingsRecord& r) { return r.GameType == 1; }},
        {"negative game type", [](SettingsRecord& r) { r.GameType = -1; },
         [](const SettingsRecord& r) { return r.GameType == 1; }},
        {"sound", [](SettingsRecord& r) { r.SoundEffects = 9; },
         [](const SettingsRecord& r) { return r.SoundEffects == 2; }},
        {"tile set past the count", [](SettingsRecord& r) { r.TileSet = 73; },
         [](const SettingsRecord& r) { return r.TileSet == 1; }},
        {"tile-set cycle", [](SettingsRecord& r) { r.TileSetCycle = 500; },
         [](const SettingsRecord& r) { return r.TileSetCycle == 0; }},
        {"background", [](SettingsRecord& r) { r.Background = 73; },
         [](const SettingsRecord& r) { return r.Background == 1; }},
        {"background random", [](SettingsRecord& r) { r.BackgroundRandom = 3; },
         [](const SettingsRecord& r) { return r.BackgroundRandom == 0; }},
        {"music track", [](SettingsRecord& r) { r.MusicTrack = 31; },
         [](const SettingsRecord& r) { return r.MusicTrack == 0; }},
        {"tile-set page not installed", [](SettingsRecord& r) { r.TileSetGroup = 7; },
         [](const SettingsRecord& r) { return r.TileSetGroup == 0 && r.TileSetGroupPos == 1; }},
        {"background page", [](SettingsRecord& r) { r.BackgroundGroup = 2; },
         [](const SettingsRecord& r) { return r.BackgroundGroup == 0; }},
        {"layout set of a removed pack",
         [](SettingsRecord& r) {
             // Set 5 belongs to a pack, and no packs are passed to LoadSettings, so both the set
             // and its position fall back.
             r.LayoutSet = 5;
             r.LayoutSetPos = 4;
         },
         [](const SettingsRecord& r) { return r.LayoutSet == 0 && r.LayoutSetPos == 1; }},
        {"layout number", [](SettingsRecord& r) { r.LayoutNumber = 121; },
         [](const SettingsRecord& r) { return r.LayoutNumber == 19; }},
        {"random mode", [](SettingsRecord& r) { r.RandomLayoutMode = 7; },
         [](const SettingsRecord& r) { return r.RandomLayoutMode == 0; }},
        {"chosen group", [](SettingsRecord& r) { r.ChosenGroup[9] = 2; },
         [](const SettingsRecord& r) { return r.ChosenGroup[9] == 0; }},
        {"history view", [](SettingsRecord& r) { r.HistoryView = 4; },
         [](const SettingsRecord& r) { return r.HistoryView == 1; }},
        {"graph type", [](SettingsRecord& r) { r.GraphType = 3; },
         [](const SettingsRecord& r) { return r.GraphType == 1; }},
        {"low-score range", [](SettingsRecord& r) { r.LowScoreRange[2] = 5; },
         [](const SettingsRecord& r) { return r.LowScoreRange[2] == 0; }},
        {"position", [](SettingsRecord& r) { r.LayoutSetPos = 300; },
         [](const SettingsRecord& r) { return r.LayoutSetPos == 1; }},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no case reads a file left by another.
        TempProgramFolder dir;
        SettingsRecord damaged;
        // Damages one field of an otherwise default record, which is then written, loaded with no
        // packs installed, and checked for the value LoadSettings put back.
        c.damage(damaged);
        dir.write("\\Settings.dat", encodeSettings(damaged));
        const SettingsRecord r = LoadSettings(dir.folder(), ExpansionPacks{});
        EXPECT_TRUE(c.mended(r)) << c.name;
    }
}

TEST(SettingsFile, InstalledPackSetsAndPositionsAreKept)
{
    TempProgramFolder dir;
    SettingsRecord saved;
    saved.LayoutSet = 5;    // pack 3
    saved.TileSetGroup = 3; // pack 1
    saved.TileSet = 120;
    dir.write("\\Settings.dat", encodeSettings(saved));
    // Pack 1 is stored as InstalledSet[4] = 3 and pack 3 as InstalledSet[5] = 5. The saved sets 3
    // and 5 are found there, so their positions become 4 and 5, and tile set 120 is within the 72
    // + 2 x 24 sets.
    const SettingsRecord r = LoadSettings(dir.folder(), packsWith({1, 3}));
    EXPECT_EQ(r.LayoutSet, 5);
    EXPECT_EQ(r.LayoutSetPos, 5);
    EXPECT_EQ(r.TileSetGroup, 3);
    EXPECT_EQ(r.TileSetGroupPos, 4);
    EXPECT_EQ(r.TileSet, 120);
}

TEST(SettingsFile, SaveWritesTheWholeFileAndLoadsBack)
{
    TempProgramFolder dir;
    dir.write("\\Settings.dat", QByteArray(600, 'x')); // a longer, damaged file is replaced whole
    const SettingsRecord record = sampleRecord();
    ASSERT_TRUE(SaveSettings(dir.folder(), record));
    const QByteArray bytes = dir.read("\\Settings.dat");
    EXPECT_EQ(bytes, encodeSettings(record));
    EXPECT_EQ(LoadSettings(dir.folder(), ExpansionPacks{}), record);
}

TEST(SettingsFile, TakeAndGatherMoveTheOwnedFields)
{
    const SettingsRecord record = sampleRecord();
    Options options;
    ShellState shell;
    LayoutState layout;
    // takeSettings spreads the record over the three state objects, and gatherSettings copies them
    // back. A round trip through both returns the record, apart from HistoryView, which the back
    // record has to be given by hand.
    takeSettings(record, options, shell, layout);
    EXPECT_EQ(options.GameType, 2);
    EXPECT_EQ(options.Background, 40);
    EXPECT_EQ(shell.WindowLeft, 1920);
    EXPECT_EQ(shell.MusicTrack, 12);
    EXPECT_EQ(layout.LayoutNumber, 77);

    EXPECT_EQ(layout.RandomLayoutMode, 5);
    EXPECT_EQ(shell.PlayerSel[3][12], QByteArray("bob smith"));

    SettingsRecord back;
    back.HistoryView = record.HistoryView; // the records' own field
    gatherSettings(back, options, shell, layout);
    EXPECT_EQ(back, record);
}
