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
// place on the same layer, once they are lined up by their outlines. Where a
// level stands on the board tells a player nothing, so each level (as it
// stands, mirrored left to right or top to bottom within its own bounds, or
// turned half round with both mirrors) is laid on the other with their
// bounding boxes' top left corners together, and again with the centres of
// their floors together (which finds a copy trimmed at one edge, whose box
// moved), and from each of those by up to TwinShift half-tile units across
// and down. Two levels that share nearly all of their tiles that way are one
// level to the eye, however they differ in the last few tiles: no two levels
// we ship share more than MostSharedTiles of their 288.
inline constexpr int TwinShift = 2;
inline constexpr int MostSharedTiles = 262;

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
    // levels under 200 moves each would take long, so the count stops as
    // soon as it knows the answer is at most `limit`, and then returns some
    // number no greater than `limit`. The tiles per layer, per row and per
    // column bound what a move can share, and most pairs and moves end there.
    int sharedTiles(const LevelFootprint& other, int limit = -1) const;

    int tileCount() const { return tileCount_; }

  private:
    static constexpr int Layers = BoardGrid::MaxAnchorLayer + 1;
    static constexpr int Rows = BoardGrid::MaxAnchorRow + 1;
    static constexpr int Columns = BoardGrid::MaxAnchorColumn + 1;
    // A row's columns are the bits of one word.
    static_assert(Columns <= 64);
    using RowCounts = std::array<std::uint8_t, Rows>;
    using ColumnCounts = std::array<std::uint8_t, Columns>;

    // The level as it stands or in one of its mirror images, moved so that
    // its bounding box's top left corner is at column 0, row 0: per layer and
    // row the columns held as bits, the tiles per row and per column, and the
    // centre of its floor.
    struct Image {
        std::vector<std::uint64_t> rows;
        std::array<RowCounts, Layers> rowCounts{};
        std::array<ColumnCounts, Layers> columnCounts{};
        double floorX = 0, floorY = 0;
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

// No floor outline (the places of layer 0, wherever they stand, mirrored or
// turned half round) is used by more than this many levels: the floor is
// most of what a player sees of a level, so levels on one floor read as one
// picture however their upper layers differ. Two floors that differ in no
// more than FloorSlack places, lined up as LevelFootprint lines levels up,
// are one outline to the eye.
inline constexpr int MostLevelsOfOneFloor = 3;
inline constexpr int FloorSlack = 4;

// Whether two levels stand on one floor outline, as above.
bool OnOneFloor(const RoomLevel& a, const RoomLevel& b);

// The levels kept so far by their floors: whether one more level would put
// more than MostLevelsOfOneFloor levels on one floor outline, counted around
// every level kept (the new one's floor and each kept floor like it).
class FloorOutlineTally
{
  public:
    bool usedUp(const RoomLevel& tiles) const;
    void add(const RoomLevel& tiles);
    // The most levels on one floor outline around any level kept.
    int largestFamily() const;

  private:
    // The kept floors alike to `floor`, by their index.
    std::vector<std::size_t> alike(const LevelFootprint& floor) const;
    std::vector<LevelFootprint> floors_;
    std::vector<int> family_; // levels on each kept level's floor outline, itself included
};

// How a level reads at a glance in the room view: the floor's outline and
// how high each stack of it stands. Two levels can share few tiles place for
// place and still read as one design: the same outline a tile or two off,
// stacks a layer higher or lower, the same relief a column over. So the view
// compares stack heights, not tiles: laid on each other as LevelFootprint
// lines levels up (each mirror image, box corners together and floor centres
// together, then moved by up to ViewShift places across and down), each
// place of the floor's lattice held by one level only counts 2 (the outline
// is what a player sees first), and each place held by both whose stacks
// differ by 2 layers or more counts 1 (a step of one layer is six pixels, a
// difference no player reads across two boards). No two levels we ship
// differ by less than LeastViewDifference. Two levels on one floor outline
// (as FloorOutlineTally counts them) are told apart by their stacks alone,
// and a few stacks of two layers more or less do not make another design:
// theirs differ by at least LeastDifferenceOnOneFloor.
inline constexpr int ViewShift = 1;
inline constexpr int LeastViewDifference = 28;
inline constexpr int LeastDifferenceOnOneFloor = 48;

class LevelView
{
  public:
    explicit LevelView(const RoomLevel& tiles);

    // The least difference of the two views over the ways of laying one on
    // the other, as above; the same whichever of the two asks. The count
    // stops as soon as it knows the answer is at least `limit` and then
    // returns some number no less than `limit` (-1: no limit).
    int difference(const LevelView& other, int limit = -1) const;

    // Whether the two levels read as one design: views closer than
    // LeastViewDifference, or on one floor outline and closer than
    // LeastDifferenceOnOneFloor.
    bool looksLike(const LevelView& other) const;

    int floorPlaces() const { return floor_; }

  private:
    // Places of a row as bits, Margin bits in from bit 0, so that a move of
    // up to Margin places either way loses none.
    static constexpr int Margin = 16;
    static constexpr int Places = BoardGrid::MaxAnchorRow / 2 + 2;
    static constexpr int Heights = BoardGrid::MaxAnchorLayer + 1;
    struct Image {
        // Per height k (1 to Heights) and row: the places whose stack stands
        // at least k high.
        std::array<std::array<std::uint64_t, Places>, Heights> atLeast{};
        std::array<std::uint8_t, Places> rowCounts{};
        std::array<std::uint8_t, Places> columnCounts{};
        double floorX = 0, floorY = 0;
    };
    int compare(const Image& mine, const Image& theirs, int dx, int dy, int limit) const;

    std::array<Image, 4> images_; // as it stands, mirrored across, down, both
    std::vector<RoomTile> floorTiles_;
    std::vector<std::uint8_t> sortedRows_, sortedColumns_;
    int rows_ = 0, columns_ = 0, heights_ = 0, floor_ = 0;
};

// The pairs of levels (first < second, by index into `levels`, in order)
// that share more than `most` tiles.
std::vector<std::pair<int, int>> FindNearTwins(const std::vector<LevelFootprint>& levels, int most = MostSharedTiles);

// The pairs of levels (first < second, in order) that read as one design
// (LevelView::looksLike).
std::vector<std::pair<int, int>> FindLookAlikes(const std::vector<LevelView>& levels);

} // namespace quilmar
