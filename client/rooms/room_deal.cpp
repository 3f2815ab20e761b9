// Dealing a room's level onto the board, and the board's pictures and states.
#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_game.h"
#include "client/rooms/room_level_play.h"
#include "client/rooms/room_texts.h"
#include "common/random_range.h"
#include "common/tile_looks.h"

#include <QtDebug>

#include <string>

namespace quilmar::online
{

// Only references are kept, so the board state, host and random source must outlive the game.
RoomGame::RoomGame(RoomBoardState& state, RoomGameHost& host, RandomSource& random)
    : state_(state), host_(host), random_(random)
{
}

void RoomGame::DealGame()
{
    // Nested calls to PrepareTileSet, ShuffleDeck and CountFreePairs open their own scopes, but
    // only this outermost one notifies the listener, and it does so once, at the end of the deal.
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    // The generator is reseeded before ShuffleDeck draws from it.
    random_.reseed();
    s.FaceChain.fill(0);
    s.Grid.clear();
    // k counts the tiles placed so far and is raised before use, so the first placed slot reads
    // TileOrder[1], matching the 1-based order PrepareTileSet writes.
    int k = 0;
    s.TilesLeft = 0;
    s.IsTileSelected = 0;
    s.GameScore = 0;
    PrepareTileSet();
    ShuffleDeck();

    if (s.CurrentLevel >= 1 && s.CurrentLevel <= RoomLevelCount) {
        const RoomLevelBytesView level = s.Layouts.level(s.CurrentLevel);
        int skipped = 0;
        for (int slot = 0; slot < RoomLevelSlots; ++slot) {
            const int x = level[static_cast<std::size_t>(slot * RoomSlotBytes)];
            const int y = level[static_cast<std::size_t>(slot * RoomSlotBytes + 1)];
            const int z = level[static_cast<std::size_t>(slot * RoomSlotBytes + 2)];
            // A zero column marks an empty slot: it is passed over without being counted as
            // skipped.
            if (x == 0)
                continue;
            // A place outside the anchor limits is counted for the warning and never reaches
            // Grid.set, so the grid is written only at valid places.
            if (!BoardGrid::isAnchorPlace(x, y, z)) {
                ++skipped;
                continue;
            }
            ++k;
            ++s.TilesLeft;
            // The shuffled order picks which tile image, and so which face, fills this slot. For
            // example, if TileOrder[3] is 40, the third placed slot shows tile 40's face.
            const int t = s.TileOrder[static_cast<std::size_t>(k)];
            RoomTileImage& image = s.tile(t);
            image.Left = static_cast<float>(RoomTileLeft(x, z));
            image.Top = static_cast<float>(RoomTileTop(y, z));
            image.Tag.column = x;
            image.Tag.row = y;
            image.Tag.layer = z;
            s.Grid.set(x, y, z, 1);
            // Bringing each tile to the front in slot order makes later slots draw over earlier
            // ones.
            s.bringToFront(t);
            image.Visible = true;
        }
        if (skipped > 0)
            qWarning() << "room level" << s.CurrentLevel << ":" << skipped << "slots outside the board skipped";
    } else {
        qWarning() << "room level" << s.CurrentLevel << "does not exist; nothing dealt";
    }

    // Free pairs are counted only after every tile is on the grid, because a tile's freedom
    // depends on its neighbours.
    CountFreePairs();
    setScoreCaption();
}

void RoomGame::PrepareTileSet()
{
    const ChangeScope scope(*this);
    RoomBoardState& s = state_;
    const std::string room = std::to_string(s.TileSetRoom);
    s.clpTileSetTag = room;
    for (int i = 1; i <= RoomBoardState::TileCount; ++i) {
        // Faces cycle through 1 to FaceCount. With 36 faces, tile 37 gives (36 % 36) + 1 = 1.
        const int face = (i - 1) % FaceCount + 1;
        RoomTileImage& image = s.tile(i);
        image.Tag = TileTag::unplaced(face);
        image.PictureCell = tileCell(face, TileLook::Normal);
        // Resetting to the identity order makes each shuffle start from the same sequence.
        s.TileOrder[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    }
}

void RoomGame::ShuffleDeck()
{
    const ChangeScope scope(*this);
    ShuffleDeckOrder(state_.TileOrder, random_);
}

void RoomGame::SetTilePicture(int tile, int look)
{
    const ChangeScope scope(*this);
    if (!RoomBoardState::isTileIndex(tile))
        return;
    RoomTileImage& image = state_.tile(tile);
    const int cell = tileCell(image.face(), look);
    // A negative cell marks a look with no sheet cell, so the picture is left as it was.
    if (cell >= 0)
        image.PictureCell = cell;
}

void RoomGame::DisableBoard()
{
    const ChangeScope scope(*this);
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        state_.tile(i).Enabled = false;
    state_.BoardEnabled = false;
}

void RoomGame::EnableBoard()
{
    const ChangeScope scope(*this);
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        state_.tile(i).Enabled = true;
    state_.BoardEnabled = true;
}

void RoomGame::ClearBoard()
{
    const ChangeScope scope(*this);
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        state_.tile(i).Visible = false;
    state_.GameInProgress = 0;
    state_.imgNew_End_Game = GameButtonPicture::NewGame;
    // The room writes zero as the letter O. (Assigned by count: GCC 12 warns
    // wrongly of overlapping copies on a one-letter string literal here.)
    state_.lblScore_Quilmar.assign(1, 'O');
    state_.lblFree_Pairs.assign(1, 'O');
}

void RoomGame::setScoreCaption()
{
    // The score is written with each zero shown as the letter O.
    state_.lblScore_Quilmar = ZerosAsO(state_.GameScore);
}

} // namespace quilmar::online
