#pragma once

#include "client/rooms/room_level_rules.h"
#include "common/board_grid.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace quilmar
{

// How alike two levels look to a player: the most tiles they share, place for
// place on the same layer, when one of them is moved by up to TwinShift
// half-tile units across and down, mirrored left to right or top to bottom
// within its own bounds, or turned half round (both mirrors). Two levels that
// share nearly all of their tiles that way are one level to the eye, however
// they differ in the last few tiles: no two levels we ship share more than
// MostSharedTiles of their 288.
inline constexpr int TwinShift = 2;
inline constexpr int MostSharedTiles = 270;

// One level's tiles in a form that compares quickly with another's. Only the
// places within BoardGrid's anchor limits are compared, each once however
// many slots hold it (every level we ship keeps to the limits and holds a
// place once).
class LevelFootprint
{
  public:
    explicit LevelFootprint(const RoomLevel& tiles);

    // The most tiles this level and `other` share, as above; the same
    // whichever of the two asks. Comparing all 4.5 million pairs of 3000
    // levels under 100 moves each would take long, so the count stops as
    // soon as it knows the answer is at most `limit`, and then returns some
    // number no greater than `limit`. The tiles per layer, per row and per
    // column bound what a move can share, and most pairs and moves end there.
    int sharedTiles(const LevelFootprint& other, int limit = -1) const;

    int tileCount() const { return tileCount_; }

  private:
    static constexpr int Layers = BoardGrid::MaxAnchorLayer + 1;
    static constexpr int Rows = BoardGrid::MaxAnchorRow + 1;
    static constexpr int Columns = BoardGrid::MaxAnchorColumn + 1;
    static constexpr int Shifts = 2 * TwinShift + 1;
    // A row's columns are the bits of one word, with room to move either way.
    static_assert(Columns + TwinShift <= 64);
    // The counts per row and per column keep TwinShift empty entries at
    // both ends, so a moved count is read without a test of its bounds.
    static constexpr int PaddedRows = Rows + 2 * TwinShift;
    static constexpr int PaddedColumns = Columns + 2 * TwinShift;
    using RowCounts = std::array<std::uint8_t, PaddedRows>;
    using ColumnCounts = std::array<std::uint8_t, PaddedColumns>;

    // The level as it stands or in one of its mirror images: per layer and
    // row the columns held as bits, and the tiles per row and per column.
    struct Image {
        std::vector<std::uint64_t> rows;
        std::array<RowCounts, Layers> rowCounts{};
        std::array<ColumnCounts, Layers> columnCounts{};
        void add(int x, int y, int z);
    };
    // Across: whether the image is mirrored left to right; down: top to
    // bottom. Mirroring across keeps the tiles per row and mirroring down
    // the tiles per column, so the bounds need two images of each.
    static std::size_t imageIndex(bool across, bool down) { return (across ? 1u : 0u) + (down ? 2u : 0u); }
    int rowBound(const LevelFootprint& moving, bool down, int dy) const;
    int columnBound(const LevelFootprint& moving, bool across, int dx) const;
    int shared(const Image& moved, int dx, int dy) const;

    // Per layer, the tiles of its rows and of its columns from the most down
    // (rows and columns without a tile left out): the same for every mirror
    // image and every move.
    std::array<std::vector<std::uint8_t>, Layers> sortedRows_, sortedColumns_;
    std::array<Image, 4> images_;
    std::array<int, Layers> perLayer_{};
    int layers_ = 0;
    int tileCount_ = 0;
};

// The pairs of levels (first < second, by index into `levels`, in order)
// that share more than `most` tiles.
std::vector<std::pair<int, int>> FindNearTwins(const std::vector<LevelFootprint>& levels, int most = MostSharedTiles);

} // namespace quilmar
