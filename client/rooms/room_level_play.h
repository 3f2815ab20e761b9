#pragma once

#include "client/rooms/room_level_rules.h"
#include "common/board_grid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quilmar
{

class RandomSource;

// The deal order of the room board: entry k (1 to 288) is the tile image that
// receives the k-th placed tile; entry 0 is not used.
using RoomDeckOrder = std::array<std::int16_t, RoomLevelSlots + 1>;

// Shuffles the deal order as the deal does: 1000 times two entries drawn
// with RandomRange(1, 288) change places (the same entry may come twice).
void ShuffleDeckOrder(RoomDeckOrder& order, RandomSource& random);

// The faces a deal gives a level of `tileCount` tiles, in slot order: image i
// carries face ((i - 1) mod 36) + 1, the deal order starts as 1, 2, ..., 288
// and is shuffled with `random`, and the k-th placed tile takes image k of
// the order. A level of 288 tiles gets every face 8 times.
std::vector<int> DealtFaces(int tileCount, RandomSource& random);

// How many tiles stand in a row beside tile `t` on its layer, on its longer
// side: a long row left to the end offers only its two ends.
int RowBeside(const BoardGrid& grid, const RoomTile& t);

// A simple player of a dealt level: it takes free pairs of equal faces, the
// most useful first, and when no free pair is left it shuffles the faces of
// the remaining tiles, as a player with the Shuffle tool may. It looks no
// further ahead than the board in front of it.
class SimpleRoomPlayer
{
  public:
    // `faces[i]` is the face of `tiles[i]`; `onBoard[i]` (all when empty)
    // whether the tile is still on the board.
    SimpleRoomPlayer(const RoomLevel& tiles, std::vector<int> faces, std::vector<char> onBoard = {});

    // The pair to take next (two tile numbers), or nullopt when no two free
    // tiles have the same face.
    std::optional<std::pair<int, int>> nextPair() const;
    void take(int a, int b);
    // The Shuffle tool: every tile left trades faces with a partner drawn at
    // another place of the list, as the room's Shuffle draws them.
    void shuffle(RandomSource& random);
    int tilesLeft() const { return left_; }
    // The tiles still on the board, in their order.
    RoomLevel tilesOnBoard() const;

  private:
    int usefulness(int tile) const;

    RoomLevel tiles_;
    std::vector<int> faces_;
    std::vector<char> onBoard_;
    BoardGrid grid_;
    int left_ = 0;
};

// How a level went for the simple player.
struct PlayedLevel {
    bool cleared = false;
    int pairs = 0;
    int shuffles = 0;
};

// Deals `tiles` with `random` as the deal does and plays the deal with the
// simple player, shuffling with the same `random` at most `maxShuffles`
// times.
PlayedLevel PlayDealtLevel(const RoomLevel& tiles, RandomSource& random, int maxShuffles);

} // namespace quilmar
