#pragma once

// The room board's state: the level data, the deal order, the occupancy grid,
// the game's counters, and the tile images and room controls as the rules see
// them. The room view mirrors the controls' fields onto its widgets; the
// rules never touch a widget.

#include "client/rooms/room_layouts.h"
#include "common/board_grid.h"
#include "common/tile_tag.h"

#include <array>
#include <cstdint>
#include <string>

namespace quilmar::online
{

// One element of imgTile(0..288). Element 0 is the Shuffle's scratch image
// and never a tile.
struct RoomTileImage {
    TileTag Tag;          // face, column, row, layer; its text() is the 7-character tag
    bool Visible = false; // on the board
    bool Enabled = true;  // a disabled tile takes no press and no move
    float Left = 0.0f;    // pixels within picQuilmar, as the deal computed them
    float Top = 0.0f;
    int PictureCell = -1; // the tile-sheet cell it shows; -1 none yet
    int ZOrder = 0;       // higher lies over lower

    int face() const { return Tag.face; }
};

// The picture on the New/End Game button.
enum class GameButtonPicture { NewGame, EndGame };

// PairFace while Pair-it is armed: the next tile press chooses the face.
inline constexpr std::int16_t PairItArmed = 32000;
// GameKind of the tile game, the only kind there is.
inline constexpr std::int16_t GameKindTiles = 1;

struct RoomBoardState {
    static constexpr int TileCount = 288;

    // The levels and their names, loaded once at start-up.
    RoomLayouts Layouts;

    std::int16_t CurrentLevel = 0; // 1-3000, set on entering a room and on a room reset
    std::int16_t TileSetRoom = 0;  // room whose tile sheet the next deal needs
    // Entry k: the tile image that takes the k-th placed tile of a level.
    std::array<std::int16_t, TileCount + 1> TileOrder{};
    BoardGrid Grid; // BoardGrid: 1 at the anchor of each tile on the board
    std::int16_t TilesLeft = 0;
    std::int16_t IsTileSelected = 0;
    std::int16_t SelectedTile = 0;
    std::int16_t SelectedFace = 0;
    std::int16_t HoverTile = 0;
    std::int16_t PairFace = 0; // 0 idle, PairItArmed, or 1-36: the face shown highlighted
    // Faces of the last four matched pairs, entry 1 the newest (entry 0 unused).
    std::array<std::int16_t, 5> FaceChain{};
    std::int16_t FreePairs = 0;
    std::int16_t GameScore = 0;
    std::int16_t GameInProgress = 0;
    std::int16_t GameKind = GameKindTiles;

    // --- The room view's controls, as the rules set them.
    std::array<RoomTileImage, TileCount + 1> imgTile{};
    // The Tag of clpTileSet: the room whose sheet is loaded, as text; empty
    // before the first deal. The view loads the sheet when it changes.
    std::string clpTileSetTag;
    // lblShuffle and lblPair_it enabled: the board counts as disabled while
    // they are not (after a room reset).
    bool BoardEnabled = true;
    GameButtonPicture imgNew_End_Game = GameButtonPicture::NewGame;
    std::string lblScore_Quilmar = "O";
    std::string lblFree_Pairs = "O";

    // The z-order counter: bringing a tile to the front gives it the next value.
    int ZCounter = 0;

    static constexpr bool isTileIndex(int index) { return index >= 1 && index <= TileCount; }

    void bringToFront(int index) { imgTile[static_cast<std::size_t>(index)].ZOrder = ++ZCounter; }

    const RoomTileImage& tile(int index) const { return imgTile[static_cast<std::size_t>(index)]; }
    RoomTileImage& tile(int index) { return imgTile[static_cast<std::size_t>(index)]; }
};

} // namespace quilmar::online
