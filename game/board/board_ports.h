#pragma once

#include "game/board/board_model.h"
#include "game/board/current_layout.h"

#include <QString>

#include <cstdint>

namespace quilmar
{

class RandomSource;

// What the play rules need of the player records. The records subsystem
// answers through an adapter; tests use MemoryRecords (tests/support).
class RecordsPort
{
  public:
    virtual ~RecordsPort() = default;

    // Won(n) or Lost(n) grows by 1 and "Won-Lost.dat" is rewritten (SaveWonLost).
    // n is the absolute layout number LayoutSet x 120 + LayoutNumber, 1..3000;
    // a number outside that range changes and writes nothing.
    virtual void raiseWon(int absoluteLayout) = 0;
    virtual void raiseLost(int absoluteLayout) = 0;

    // AddHistoryEntry: kind 2 a game without a high-score place (name and rank
    // "-"), kind 3 one with a place. Does nothing for a score of 0.
    virtual void AddHistoryEntry(int kind, const QString& name, const QString& rankText, int layoutNumber,
                                 int score) = 0;

    // The stored score at place 1..10 of the list of a game type and layout of
    // the current set; 0 for an empty place.
    virtual int highScore(int gameType, int layoutNumber, int place) const = 0;

    // Inserts the name and score at `rank` of the layout's list (the tenth
    // drops out) and rewrites the high-score file (AddHighScoreAndShow, SaveScores).
    virtual void addHighScore(int gameType, int layoutNumber, int rank, const QString& name, int score) = 0;
};

// The word dictionary's one entry: SpellCheck(Text, Command). Command 2 checks
// a word and answers -1 (accepted) or 0 (not accepted); without a usable word
// file it answers 53 (no dictionary).
class DictionaryPort
{
  public:
    static constexpr int CommandCheck = 2;
    static constexpr int Accepted = -1;
    static constexpr int NotAccepted = 0;
    static constexpr int NoDictionary = 53;

    virtual ~DictionaryPort() = default;
    virtual int SpellCheck(const QString& text, int command) = 0;
    // Whether the word is one of the dictionary's built-in common words, which
    // need no word file. Accept Word falls back on it when no word file is open.
    virtual bool isCommonWord(const QString& /*word*/) const { return false; }
};

// What a new deal needs of the layouts: the random layout modes, the deal of
// faces, the build of the board and the showing of its tiles. The layouts
// subsystem answers through an adapter over its own state, whose identity is
// the CurrentLayout the board holds and passes here; tests use
// StandInLayouts and HandLayouts (tests/support).
class LayoutBuilder
{
  public:
    virtual ~LayoutBuilder() = default;

    // RandomLayoutMode: 0 keeps the layout chosen on the layouts panel.
    virtual int RandomLayoutMode() const = 0;
    // Draws LayoutNumber of the current set for the random mode (mode 0 keeps it).
    virtual void chooseLayout(CurrentLayout& layout, RandomSource& random) = 0;
    // LayoutName of an absolute layout number, for the layout caption.
    virtual QString LayoutName(int absoluteLayout) const = 0;
    // GetLayoutGroup: the class 0..9 of a layout number 1..120.
    virtual int GetLayoutGroup(int layoutNumber) const = 0;
    // The tile count of the current layout (72, 144, 216, 288; 216 in a pack set).
    virtual int layoutTileCount(const CurrentLayout& layout) const = 0;

    // ResetTileFaces: tile image i gets face ((i - 1) mod 36) + 1 in its normal
    // look, tag face & "00000", TileOrder(i) = i.
    virtual void ResetTileFaces(BoardModel& board) = 0;
    // BuildLayout: places the current layout's tiles through TileOrder from
    // NextSlot = 1 on a cleared grid; TilesLeft ends at the tile count. False
    // when the layout cannot be dealt (nothing placed); no game is dealt then.
    virtual bool BuildLayout(BoardModel& board, const CurrentLayout& layout) = 0;
    // ShowLayoutTiles: tile images 1..n become visible.
    virtual void ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout) = 0;
};

} // namespace quilmar
