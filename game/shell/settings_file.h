#pragma once

#include "game/board/options.h"
#include "game/layouts/layout_state.h"
#include "game/shell/shell_state.h"
#include "platform/program_folder.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace quilmar
{

// "Settings.dat": 510 bytes, no header, little-endian signed integers and
// 12-character text fields, in this order:
//   0 WindowMode, 2 WindowLeft (4), 6 WindowTop (4), 10 GameType, 12 MusicOn,
//   14 SoundEffects, 16 HelpBalloonsOn, 18 TileSet, 20 TileSetCycle,
//   22 TileSetRandom, 24 Background, 26 BackgroundCycle, 28 BackgroundRandom,
//   30 MusicTrack, 32 TileSetGroup, 34 BackgroundGroup, 36 LayoutSet,
//   38 TileSetGroupPos, 40 LayoutSetPos, 42 LayoutNumber (4),
//   46 RandomLayoutMode, 48 ChosenGroup(0..9), 68 HistoryView, 70 GraphType,
//   72 LowScoreRange(1..3), 78 PlayerSel(1..3, 1..12) as 36 fields of 12.
inline constexpr int SettingsFileSize = 510;
inline constexpr int PlayerSelWidth = 12;
inline constexpr char SettingsFileName[] = "\\Settings.dat";

// Every field of the file, as plain values. A default-built record is what
// an empty file reads as: all zeros and empty names.
struct SettingsRecord {
    std::int16_t WindowMode = 0;
    std::int32_t WindowLeft = 0;
    std::int32_t WindowTop = 0;
    std::int16_t GameType = 0;
    std::int16_t MusicOn = 0;
    std::int16_t SoundEffects = 0;
    std::int16_t HelpBalloonsOn = 0;
    std::int16_t TileSet = 0;
    std::int16_t TileSetCycle = 0;
    std::int16_t TileSetRandom = 0;
    std::int16_t Background = 0;
    std::int16_t BackgroundCycle = 0;
    std::int16_t BackgroundRandom = 0;
    std::int16_t MusicTrack = 0;
    std::int16_t TileSetGroup = 0;
    std::int16_t BackgroundGroup = 0;
    std::int16_t LayoutSet = 0;
    std::int16_t TileSetGroupPos = 0;
    std::int16_t LayoutSetPos = 0;
    std::int32_t LayoutNumber = 0;
    std::int16_t RandomLayoutMode = 0;
    std::array<std::int16_t, 10> ChosenGroup{};
    std::int16_t HistoryView = 0;
    std::int16_t GraphType = 0;
    std::array<std::int16_t, 4> LowScoreRange{}; // entries 1..3, one per game type
    PlayerSelTable PlayerSel{};

    bool operator==(const SettingsRecord&) const = default;
};

// The file's bytes as fields. A short file reads its present part and zeros
// (empty names) for the rest; bytes past 510 are ignored.
SettingsRecord decodeSettings(const QByteArray& bytes);

// The 510 bytes of the file. A name is right-aligned in 12 characters; a
// longer one keeps its last 12.
QByteArray encodeSettings(const SettingsRecord& record);

// What the splash reads before anything else: the first field, WindowMode
// (0 for a missing or empty file, and for a value other than 0 and 1). A
// missing file is created empty here, as the splash's open does; nothing
// but the two bytes of the field is read.
std::int16_t readWindowMode(const ProgramFolder& folder);

// Brings values of a damaged file back into their ranges: each value outside
// its range takes the value a new file gives it (game type 1, tile set 1,
// background 1, layout 19, ...). A layout set or tile-set page that is not
// installed falls back to set 0. Returns how many fields were mended.
int mendSettings(SettingsRecord& record, const ExpansionPacks& packs);

// LoadSettings: reads "Settings.dat", mends it, applies the load defaults
// (SoundEffects 0 becomes 2, both list positions 0 become 1) and recomputes
// TileSetGroupPos and LayoutSetPos from InstalledSet. The file is opened
// read-only and only its 510 bytes are read; a missing one, or one that is
// not a regular file (a FIFO, a link to a device), reads as empty.
SettingsRecord LoadSettings(const ProgramFolder& folder, const ExpansionPacks& packs);

// The defaults that start-up gives unset values after the high scores are
// loaded: GameType 0 becomes 1; TileSet 1 when it, its cycle and its random
// flag are all 0; the same for Background; LayoutNumber 19 when it is 0 and
// no random mode is set; HistoryView and GraphType 0 become 1;
// LowScoreRange(1) 1 when all three are 0.
void applyStartupDefaults(SettingsRecord& record);

// SaveSettings: writes the 510 bytes whole through a temporary file and a
// rename, with the folder's writer. Returns false when the file could not be
// written whole (the old one then stays exactly as it was).
bool SaveSettings(const ProgramFolder& folder, const SettingsRecord& record);

// Copies the fields that live in the options block, the shell state and the
// layout state between them and a record. HistoryView, which the records
// keep, stays in the record for its owner to copy.
void takeSettings(const SettingsRecord& record, Options& options, ShellState& shell, LayoutState& layout);
void gatherSettings(SettingsRecord& record, const Options& options, const ShellState& shell, const LayoutState& layout);

} // namespace quilmar
