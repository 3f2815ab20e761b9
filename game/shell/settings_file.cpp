/*
 * Turns the 510-byte settings file into a SettingsRecord and back, and moves the record's fields
 * to and from the options, shell and layout state. decodeSettings and encodeSettings both run
 * walkNumbers, so one list fixes the field order for reading and writing; the 36 player-selection
 * names follow it. LoadSettings reads the file, passes it through mendSettings, then applies its
 * own load defaults and position lookups. applyStartupDefaults is a separate step that the caller
 * runs later. takeSettings and gatherSettings are mirror copies and must list the same fields.
 */
#include "settings_file.h"

#include "platform/record_file.h"

#include <QtDebug>

namespace quilmar
{

namespace
{

// The layout number that mendSettings and applyStartupDefaults fall back to.
constexpr std::int16_t DefaultLayoutNumber = 19;
constexpr int RandomModeCount = 6; // random layout modes 1 to 6

// Runs `int16(field)` or `int32(field)` over every number in file order, so
// reading and writing share one list of the layout.
template <class Record, class Int16, class Int32> void walkNumbers(Record& r, Int16 int16, Int32 int32)
{
    int16(r.WindowMode);
    int32(r.WindowLeft);
    int32(r.WindowTop);
    int16(r.GameType);
    int16(r.MusicOn);
    int16(r.SoundEffects);
    int16(r.HelpBalloonsOn);
    int16(r.TileSet);
    int16(r.TileSetCycle);
    int16(r.TileSetRandom);
    int16(r.Background);
    int16(r.BackgroundCycle);
    int16(r.BackgroundRandom);
    int16(r.MusicTrack);
    int16(r.TileSetGroup);
    int16(r.BackgroundGroup);
    int16(r.LayoutSet);
    int16(r.TileSetGroupPos);
    int16(r.LayoutSetPos);
    int32(r.LayoutNumber);
    int16(r.RandomLayoutMode);
    // All ten ChosenGroup entries go in array order, 20 bytes from offset 48.
    for (auto& group : r.ChosenGroup)
        int16(group);
    int16(r.HistoryView);
    int16(r.GraphType);
    // Entry 0 of LowScoreRange is skipped: only entries 1 to 3 are stored, 6 bytes from offset 72.
    for (int t = 1; t <= 3; ++t)
        int16(r.LowScoreRange[t]);
}

// Puts `value` back to `fallback` when it lies outside [low, high]; counts it.
template <class Int> void keepInRange(Int& value, int low, int high, Int fallback, int& mended)
{
    // Example: GameType 5 with range 0 to 3 becomes the fallback 1 and mended goes from 0 to 1; a
    // value equal to low or high stays.
    if (value < low || value > high) {
        value = fallback;
        ++mended;
    }
}

} // namespace

SettingsRecord decodeSettings(const QByteArray& bytes)
{
    SettingsRecord record;
    RecordReader reader(bytes);
    // Each lambda takes its field by reference and overwrites it with the next number from the
    // reader, so the fields fill in file order.
    walkNumbers(
        record, [&](std::int16_t& v) { v = reader.int16(); }, [&](std::int32_t& v) { v = reader.int32(); });
    // The names follow the numbers, with game type outer and slot inner: PlayerSel[2][1] is the
    // thirteenth name, at offset 78 + 12 * 12 = 222.
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= 12; ++s)
            record.PlayerSel[t][s] = reader.text(PlayerSelWidth);
    return record;
}

QByteArray encodeSettings(const SettingsRecord& record)
{
    RecordWriter writer;
    // Here Record is const, so the lambdas get each field by value and append it in the same order
    // that decodeSettings reads it.
    walkNumbers(
        record, [&](std::int16_t v) { writer.int16(v); }, [&](std::int32_t v) { writer.int32(v); });
    for (int t = 1; t <= 3; ++t)
        for (int s = 1; s <= 12; ++s)
            writer.textKeepingEnd(record.PlayerSel[t][s], PlayerSelWidth);
    // 78 bytes of numbers plus 36 names of 12 bytes make 510. A field added to walkNumbers without
    // a change of size trips this check in debug builds.
    Q_ASSERT(writer.size() == SettingsFileSize);
    return writer.data();
}

std::int16_t readWindowMode(const ProgramFolder& folder)
{
    const QString path = folder.path(QString::fromLatin1(SettingsFileName));
    createEmptyRecordFile(path);
    RecordReader reader(readRecordFile(path, sizeof(std::int16_t)));
    const std::int16_t mode = reader.int16();
    return (mode == 0 || mode == 1) ? mode : std::int16_t{0}; // a damaged value takes full screen, as LoadSettings does
}

int mendSettings(SettingsRecord& r, const ExpansionPacks& packs)
{
    int mended = 0;
    const int tileSets = packs.TileSetCount;
    // Each check is independent, with a fallback of the value a new file gives. mended counts
    // every replacement across the whole record.
    keepInRange(r.WindowMode, 0, 1, std::int16_t{0}, mended);
    keepInRange(r.GameType, 0, 3, std::int16_t{1}, mended);
    keepInRange(r.MusicOn, 0, 1, std::int16_t{0}, mended);
    keepInRange(r.SoundEffects, 0, 2, std::int16_t{2}, mended);
    keepInRange(r.HelpBalloonsOn, 0, 1, std::int16_t{0}, mended);
    // The tile-set bounds follow the installed packs: with TileSetCount 72, TileSet 80 becomes 1
    // and TileSetCycle 80 becomes 0.
    keepInRange(r.TileSet, 0, tileSets, std::int16_t{1}, mended);
    keepInRange(r.TileSetCycle, 0, tileSets, std::int16_t{0}, mended);
    keepInRange(r.TileSetRandom, 0, 1, std::int16_t{0}, mended);
    // Backgrounds have a fixed bound of 72, unlike tile sets.
    keepInRange(r.Background, 0, 72, std::int16_t{1}, mended);
    keepInRange(r.BackgroundCycle, 0, 72, std::int16_t{0}, mended);
    keepInRange(r.BackgroundRandom, 0, 1, std::int16_t{0}, mended);
    // A tile set of 0 would load the letter sheet "TS0000" as a face sheet.
    if (r.TileSet == 0 && (r.TileSetCycle != 0 || r.TileSetRandom != 0)) {
        // These cross checks run after the range checks, so they see values that are already
        // mended. TileSet 0 with TileSetCycle 5 becomes TileSet 1 and adds one more to mended.
        r.TileSet = 1;
        ++mended;
    }
    // The same rule for backgrounds, checked against the mended cycle and random values.
    if (r.Background == 0 && (r.BackgroundCycle != 0 || r.BackgroundRandom != 0)) {
        r.Background = 1;
        ++mended;
    }
    keepInRange(r.MusicTrack, 0, 30, std::int16_t{0}, mended);
    // Pack ids are not a range: a group counts only when positionOf finds it in InstalledSet.
    if (!packs.isInstalled(r.TileSetGroup)) {
        r.TileSetGroup = 0;
        ++mended;
    }
    keepInRange(r.BackgroundGroup, 0, 1, std::int16_t{0}, mended);
    // Only the layout-set fallback is logged on its own, naming the missing set before the overall
    // count.
    if (!packs.isInstalled(r.LayoutSet)) {
        qWarning() << "settings: layout set" << r.LayoutSet << "is not installed; set 0 is used";
        r.LayoutSet = 0;
        ++mended;
    }
    keepInRange(r.RandomLayoutMode, 0, RandomModeCount, std::int16_t{0}, mended);
    // LayoutNumber is 32-bit, so its fallback is built as int32; any value below 0 or above
    // LayoutsPerSet becomes 19.
    keepInRange(r.LayoutNumber, 0, LayoutsPerSet, std::int32_t{DefaultLayoutNumber}, mended);
    for (auto& group : r.ChosenGroup)
        keepInRange(group, 0, 1, std::int16_t{0}, mended);
    keepInRange(r.HistoryView, 0, 3, std::int16_t{1}, mended);
    keepInRange(r.GraphType, 0, 2, std::int16_t{1}, mended);
    for (int t = 1; t <= 3; ++t)
        keepInRange(r.LowScoreRange[t], 0, 4, std::int16_t{0}, mended);
    // The positions are recomputed from InstalledSet after loading; a stored
    // one outside the list only needs a value that the recompute replaces.
    keepInRange(r.TileSetGroupPos, 0, ExpansionPacks::MaxPackNumber, std::int16_t{0}, mended);
    keepInRange(r.LayoutSetPos, 0, ExpansionPacks::MaxPackNumber, std::int16_t{0}, mended);
    // One warning covers all mended fields; a file with every value in range logs nothing.
    if (mended > 0)
        qWarning() << "settings:" << mended << "values out of range took their defaults";
    return mended;
}

SettingsRecord LoadSettings(const ProgramFolder& folder, const ExpansionPacks& packs)
{
    SettingsRecord record =
        decodeSettings(readRecordFile(folder.path(QString::fromLatin1(SettingsFileName)), SettingsFileSize));
    // Mending comes first, so the load defaults and position lookups below work on in-range
    // values. The count it returns is not used here.
    mendSettings(record, packs);
    // After mending, SoundEffects lies between 0 and 2, and a stored 0 never survives a load: it
    // reads as 2, the same value that mendSettings gives an out-of-range one.
    if (record.SoundEffects == 0)
        record.SoundEffects = 2;
    // A position of 0 becomes 1 here. The found position replaces it only when positionOf finds
    // the set; otherwise 1 or the stored position stays.
    if (record.TileSetGroupPos == 0)
        record.TileSetGroupPos = 1;
    if (record.LayoutSetPos == 0)
        record.LayoutSetPos = 1;
    // positionOf returns 0 for a set it does not find, and the if treats that as false.
    if (const int p = packs.positionOf(record.TileSetGroup))
        record.TileSetGroupPos = static_cast<std::int16_t>(p);
    if (const int p = packs.positionOf(record.LayoutSet))
        record.LayoutSetPos = static_cast<std::int16_t>(p);
    return record;
}

void applyStartupDefaults(SettingsRecord& r)
{
    // This changes only fields that are still 0.
    if (r.GameType == 0)
        r.GameType = 1;
    // TileSet stays 0 when its cycle or random flag is set; only a choice that is all zeros gets
    // set 1.
    if (r.TileSet == 0 && r.TileSetCycle == 0 && r.TileSetRandom == 0)
        r.TileSet = 1;
    if (r.Background == 0 && r.BackgroundCycle == 0 && r.BackgroundRandom == 0)
        r.Background = 1;
    // A random layout mode keeps LayoutNumber at 0.
    if (r.LayoutNumber == 0 && r.RandomLayoutMode == 0)
        r.LayoutNumber = DefaultLayoutNumber;
    if (r.HistoryView == 0)
        r.HistoryView = 1;
    if (r.GraphType == 0)
        r.GraphType = 1;
    // Only game type 1 gets a range when all three are 0; entries 2 and 3 stay 0.
    if (r.LowScoreRange[1] == 0 && r.LowScoreRange[2] == 0 && r.LowScoreRange[3] == 0)
        r.LowScoreRange[1] = 1;
}

bool SaveSettings(const ProgramFolder& folder, const SettingsRecord& record)
{
    // Returns the result of writeRecordFile unchanged; the whole record is encoded before the
    // call.
    return writeRecordFile(folder.path(QString::fromLatin1(SettingsFileName)), encodeSettings(record), folder.writer());
}

void takeSettings(const SettingsRecord& r, Options& o, ShellState& shell, LayoutState& layout)
{
    // The record's fields go three ways. Window mode and the game, sound, tile and background
    // choices go to the options. Window place, music, chooser pages and profile choices go to the
    // shell state. Layout choices go to the layout state.
    o.WindowMode = r.WindowMode;
    o.GameType = r.GameType;
    o.MusicOn = r.MusicOn;
    o.SoundEffects = r.SoundEffects;
    o.HelpBalloonsOn = r.HelpBalloonsOn;
    o.TileSet = r.TileSet;
    o.TileSetCycle = r.TileSetCycle;
    o.TileSetRandom = r.TileSetRandom;
    o.Background = r.Background;
    o.BackgroundCycle = r.BackgroundCycle;
    o.BackgroundRandom = r.BackgroundRandom;
    shell.WindowLeft = r.WindowLeft;
    shell.WindowTop = r.WindowTop;
    shell.MusicTrack = r.MusicTrack;
    shell.TileSetGroup = r.TileSetGroup;
    shell.BackgroundGroup = r.BackgroundGroup;
    // TileSetGroupPos goes to the shell state while LayoutSetPos goes to the layout state;
    // gatherSettings must read them back from the same places.
    shell.TileSetGroupPos = r.TileSetGroupPos;
    shell.GraphType = r.GraphType;
    // The arrays and the PlayerSel table are copied whole, including the unused entry 0.
    shell.LowScoreRange = r.LowScoreRange;
    shell.PlayerSel = r.PlayerSel;
    layout.LayoutSet = r.LayoutSet;
    layout.LayoutSetPos = r.LayoutSetPos;
    layout.LayoutNumber = r.LayoutNumber;
    layout.RandomLayoutMode = r.RandomLayoutMode;
    layout.ChosenGroup = r.ChosenGroup;
}

void gatherSettings(SettingsRecord& r, const Options& o, const ShellState& shell, const LayoutState& layout)
{
    // This mirrors takeSettings field for field. HistoryView in r is left as it was, so a record
    // from LoadSettings keeps the stored view unless its owner sets it.
    r.WindowMode = o.WindowMode;
    r.GameType = o.GameType;
    r.MusicOn = o.MusicOn;
    r.SoundEffects = o.SoundEffects;
    r.HelpBalloonsOn = o.HelpBalloonsOn;
    r.TileSet = o.TileSet;
    r.TileSetCycle = o.TileSetCycle;
    r.TileSetRandom = o.TileSetRandom;
    r.Background = o.Background;
    r.BackgroundCycle = o.BackgroundCycle;
    r.BackgroundRandom = o.BackgroundRandom;
    r.WindowLeft = shell.WindowLeft;
    r.WindowTop = shell.WindowTop;
    r.MusicTrack = shell.MusicTrack;
    r.TileSetGroup = shell.TileSetGroup;
    r.BackgroundGroup = shell.BackgroundGroup;
    r.TileSetGroupPos = shell.TileSetGroupPos;
    r.GraphType = shell.GraphType;
    r.LowScoreRange = shell.LowScoreRange;
    r.PlayerSel = shell.PlayerSel;
    r.LayoutSet = layout.LayoutSet;
    r.LayoutSetPos = layout.LayoutSetPos;
    r.LayoutNumber = layout.LayoutNumber;
    r.RandomLayoutMode = layout.RandomLayoutMode;
    r.ChosenGroup = layout.ChosenGroup;
}

} // namespace quilmar
