#pragma once

// The tile game played in a room: the deal of a room's level onto the board,
// the play on it (select, deselect, pairs, the chain bonus, hover, the count
// of free pairs, the win and its report), the two credit-priced tools
// Pair-it and Shuffle, and the New/End Game button. It works on the room
// board's state and reaches the rest of the client through RoomGameHost;
// the room view calls its handlers and mirrors the state onto its widgets.
// Mouse buttons are numbered as the window's handlers pass them: 1 left,
// 2 right (the description), anything else acts like the left one.

#include "client/rooms/room_board_state.h"
#include "client/rooms/room_game_host.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace quilmar
{
class RandomSource;
}

namespace quilmar::online
{

// The tile looks SetTilePicture draws.
inline constexpr int LookNormal = 0;
inline constexpr int LookHover = 1;
inline constexpr int LookSelected = 2;

inline constexpr int RightButton = 2;

// Scoring and prices.
inline constexpr int PairPoints = 10;
inline constexpr int WinCredits = 3;
inline constexpr int LuckyWinCredits = 9;
inline constexpr int LuckyWinChance = 10; // in 100
inline constexpr int ExperienceStep = 5;
inline constexpr int PairItPrice = 1;
inline constexpr int ShufflePrice = 5;

class RoomGame
{
  public:
    RoomGame(RoomBoardState& state, RoomGameHost& host, RandomSource& random);

    RoomBoardState& state() { return state_; }
    const RoomBoardState& state() const { return state_; }

    // Called once at the end of each outermost call below that may change
    // what the room view shows, whoever made the call (the view's handlers,
    // the lobby entering or leaving a room, a room reset).
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // --- Dealing and the board.
    // DealGame: a new game of CurrentLevel with the tile sheet of
    // TileSetRoom. A level outside 1-3000 deals no tile, and a slot whose
    // place lies outside the grid's anchor places (column 1-38, row 0-39,
    // layer 0-9) is skipped like an empty one, so nothing is written outside
    // the grid.
    void DealGame();
    // PrepareTileSet: asks for the room's sheet when another is loaded, gives
    // tile image i face ((i - 1) mod 36) + 1 in its normal look and the tag
    // face & "00000", and resets TileOrder to 1..288.
    void PrepareTileSet();
    // ShuffleDeck: 1000 swaps of two entries of TileOrder drawn at random
    // (the two may be the same).
    void ShuffleDeck();
    // SetTilePicture: the tile's picture becomes the sheet cell of its face
    // in look 0 normal, 1 hovered or 2 selected. Tile 0, a tile outside
    // 1-288 and any other look change nothing.
    void SetTilePicture(int tile, int look);
    void DisableBoard();
    void EnableBoard();
    // ClearBoard: hides every tile, ends the game, shows imgNew_Game and "O"
    // for the score and the free pairs.
    void ClearBoard();
    bool boardDisabled() const { return !state_.BoardEnabled; }

    // --- Play.
    // The press on tile `index` (any button) and the pointer moving over it.
    // Hidden and disabled tiles take neither.
    void imgTile_MouseDown(int index);
    void imgTile_MouseMove(int index);
    // CountFreePairs: the pairs of free tiles of equal faces (a face with n
    // free tiles gives n / 2), shown on lblFree_Pairs.
    void CountFreePairs();
    // PairChainBonus: records a matched face and returns the bonus for the
    // same face matched two (4-5), three (14-17) or four (34-40) times in a
    // row; 0 otherwise.
    int PairChainBonus(int face);
    // Ends a Pair-it show (every visible tile of PairFace back to normal) and
    // drops an armed Pair-it: PairFace becomes 0.
    void ClearPairItHighlight();
    // Takes the hovered look off HoverTile unless it is the selected tile or
    // Pair-it is armed or showing.
    void ClearHoverTile();
    // The pointer has left tile `index` (onto anything, or off the window):
    // the hovered look goes with it, as ClearHoverTile takes it off.
    void imgTile_PointerLeft(int index);
    // The pointer over any other control of the main window.
    void ClearHover();
    // A click on the board background.
    void picQuilmar_Click();

    // --- Tools and the game button.
    void NewOrEndGame(int button);
    void lblPair_it_MouseDown(int button);
    void lblShuffle_MouseDown(int button);
    // Exchanges the faces of the visible tiles at random; positions, the grid,
    // the chain and the score stay.
    void ShuffleRemainingTiles();
    // A press on one of the room's labels: the right button adds its
    // description; the left one does nothing.
    void roomLabel_MouseDown(std::string_view control, int button);

    // The free rule for tile `index` at the place its tag names.
    bool isFree(int index) const;

  private:
    // Marks one call: the listener hears of it when the outermost one ends.
    class ChangeScope
    {
      public:
        explicit ChangeScope(RoomGame& game) : game_(game) { ++game_.depth_; }
        ~ChangeScope()
        {
            if (--game_.depth_ == 0 && game_.listener_)
                game_.listener_();
        }
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

      private:
        RoomGame& game_;
    };

    void removePair(int index);
    void endOfMoveCheck();
    void winGame();
    void setScoreCaption();
    int visibleTileCount() const;

    RoomBoardState& state_;
    RoomGameHost& host_;
    RandomSource& random_;
    std::function<void()> listener_;
    int depth_ = 0;
};

} // namespace quilmar::online
