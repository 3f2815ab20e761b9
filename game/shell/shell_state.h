#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <string>

namespace quilmar
{

// PlayerSel(game type 0..3, slot 0..12); entries (1..3, 1..12) are used.
using PlayerSelTable = std::array<std::array<QByteArray, 13>, 4>;

// The installed layout sets and tile sets, found once at start-up from the
// pack list files "\DATA\XP" + four digits. Position p (from 1) of
// InstalledSet holds a layout set id; the first position past the last
// installed set holds 0, which the chooser arrows rely on to wrap.
struct ExpansionPacks {
    static constexpr int MaxPackNumber = 100;     // the pack numbers looked for
    static constexpr int HighestFittingPack = 22; // the last pack whose 120 layouts fit the 3000 layout entries
    static constexpr int BuiltInSets = 3;

    std::array<std::int16_t, 102> InstalledSet{0, 0, 1, 2};
    std::int16_t InstalledSetCount = BuiltInSets;
    std::int16_t TileSetCount = 72;
    std::array<QByteArray, 102> PackFile{}; // "XP" and four digits, j from 1

    // Names read from each pack's list file, by pack position j (from 1):
    // its 24 tile-set names and its 120 layout names.
    std::array<std::array<std::string, 24>, 102> PackTileSetNames{};
    std::array<std::array<std::string, 120>, 102> PackLayoutNames{};

    // The caption of lblxpack_Installed: "None" or "1, 3".
    std::string InstalledCaption = "None";

    int packCount() const { return InstalledSetCount - BuiltInSets; }
    // The first position p (1 to 100) whose entry is `set`, or 0 when none.
    int positionOf(int set) const;
    bool isInstalled(int set) const { return positionOf(set) > 0; }
};

// The game program's shell state: the start-up measurements, the window
// flags, the chooser pages and positions that "Settings.dat" keeps, and the
// name tables of tile sets and backgrounds.
struct ShellState {
    static constexpr int TileSetNameCount = 901;
    static constexpr int BackgroundNameCount = 73;

    // Start-up (frmSplash and InitGame).
    std::int32_t DesktopWidth = 0; // pixels at 96 dots per inch
    std::int32_t DesktopHeight = 0;
    std::int16_t IsNormalDpi = 1; // 1 when the screen has 96 dots per inch
    std::int16_t BackgroundCount = 72;
    std::int16_t MusicTrackCount = 30;
    std::int16_t MusicPlaying = 0;

    // Kept only for "Settings.dat": the main window's place in twips at the last save.
    std::int32_t WindowLeft = 0;
    std::int32_t WindowTop = 0;

    std::int16_t MusicTrack = 0;
    std::int16_t TileSetGroup = 0;    // layout set whose 24 tile sets the chooser shows
    std::int16_t BackgroundGroup = 0; // 0 or 1
    std::int16_t TileSetGroupPos = 1; // position of TileSetGroup in InstalledSet
    // The chooser pages as they stood when the options panel opened.
    std::int16_t SavedTileSetGroup = 0;
    std::int16_t SavedBackgroundGroup = 0;

    // The profile panel's stored choices: the graph type (1 every entry, 2
    // the best per layout), the low-score range per game type (entries 1..3)
    // and the players chosen in its twelve slots per game type.
    std::int16_t GraphType = 1;
    std::array<std::int16_t, 4> LowScoreRange{0, 1, 0, 0};
    PlayerSelTable PlayerSel{};

    // Window handling.
    std::int16_t IsMinimized = 0;

    ExpansionPacks packs;

    // TileSetName(t - 1) names tile set t; BackgroundName(b - 1) background b.
    std::array<std::string, TileSetNameCount> TileSetName{};
    std::array<std::string, BackgroundNameCount> BackgroundName{};
};

} // namespace quilmar
