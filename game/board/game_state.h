#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace quilmar
{

// Values the game rules name.
inline constexpr std::int16_t AgilityStart = 7500; // the countdown at every new game
inline constexpr std::int16_t ToolUses = 2;        // uses of each tool per game
inline constexpr std::int16_t PairArmed = 32000;   // PairFace while Pair waits for its tile
inline constexpr int UndoCapacity = 288;           // undo arrays hold entries 1..288
inline constexpr int WordCapacity = 100;           // a Wisdom word holds at most 100 letters
inline constexpr int PairTilesCapacity = 8;        // the deal puts a face on at most 8 tiles

enum GameTypes : std::int16_t { Finesse = 1, Agility = 2, Wisdom = 3 };

// The state of one game, as the play rules own it: selection, undo stack,
// score, countdown, tools and the Wisdom word. The names are the system's own.
// The game type lives in Options, the layout in CurrentLayout, the tiles in
// BoardModel.
struct GameState {
    // Life cycle.
    std::int16_t GameInProgress = 0;
    std::int16_t PanelResetPending = 0;
    std::int16_t OpenLayoutsAfterEnd = 0;

    // Selection and the short-lived note.
    std::int16_t IsTileSelected = 0;
    std::int16_t SelectedTile = 0;
    std::int16_t SelectedFace = 0;
    std::int16_t NoteShown = 0;
    std::int16_t HoverTile = 0;

    // The undo stack: entry k (1..UndoDepth) is the k-th removed pair still kept.
    using UndoArray = std::array<std::int16_t, UndoCapacity + 1>;
    UndoArray UndoTile{}, UndoTileX{}, UndoTileY{}, UndoTileZ{};
    UndoArray UndoPartner{}, UndoPartnerX{}, UndoPartnerY{}, UndoPartnerZ{};
    std::int16_t UndoDepth = 0;

    // Move analysis.
    std::int16_t MovesAvailable = 0;

    // Scoring.
    std::int16_t Score = 0;
    std::array<std::int16_t, 5> ComboFaces{}; // 1 = the most recent pair's face
    std::int16_t AgilityCountdown = AgilityStart;

    // Tools.
    std::int16_t MixLeft = ToolUses, UndoLeft = ToolUses, PairLeft = ToolUses;
    std::int16_t PeekLeft = ToolUses, PauseLeft = ToolUses, PushLeft = ToolUses;
    std::int16_t PairFace = 0;                                   // 0 idle, PairArmed, or the highlighted face
    std::array<std::int16_t, PairTilesCapacity + 1> PairTiles{}; // [0] counts
    std::int16_t PeekArmed = 0;
    std::int16_t PushArmed = 0;
    std::int16_t PauseCountdown = 0;
    // Mix's list of the tiles still on the board: entries 1..n, in increasing order.
    std::array<std::int16_t, 289> VisibleTiles{};

    // The Wisdom word: [0] counts the letters, 1..[0] the tiles in letter order.
    std::array<std::int16_t, WordCapacity + 1> WordTiles{};
    std::int16_t WordBonus = 0;

    // What crosses to the records: the place of the finished game's score in
    // the layout's list (0 none) and the last name entered in this run.
    std::int16_t NewScoreRank = 0;
    QString PlayerName;
    // 1 from Enter in the name box until the score is entered: the OK that
    // Enter runs skips the press check.
    std::int16_t NameEnteredByKey = 0;

    // Set by start-up: how many tile sets and backgrounds can be drawn.
    std::int16_t TileSetCount = 72;
    std::int16_t BackgroundCount = 72;
};

} // namespace quilmar
