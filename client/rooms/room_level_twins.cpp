#include "client/rooms/room_level_twins.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace quilmar
{

void LevelFootprint::Image::add(int x, int y, int z)
{
    const auto layer = static_cast<std::size_t>(z);
    rows[layer * Rows + static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
    ++rowCounts[layer][static_cast<std::size_t>(y + TwinShift)];
    ++columnCounts[layer][static_cast<std::size_t>(x + TwinShift)];
}

LevelFootprint::LevelFootprint(const RoomLevel& tiles)
{
    int left = Columns, right = 0, top = Rows, bottom = 0;
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z))
            continue;
        left = std::min(left, t.x);
        right = std::max(right, t.x);
        top = std::min(top, t.y);
        bottom = std::max(bottom, t.y);
        layers_ = std::max(layers_, t.z + 1);
    }
    for (Image& image : images_)
        image.rows.assign(static_cast<std::size_t>(layers_ * Rows), 0);
    // Each mirror image stays within the level's own bounds: the mirror of a
    // tile at the left edge stands at the right edge.
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z) ||
            (images_[0].rows[static_cast<std::size_t>(t.z * Rows + t.y)] >> t.x & 1) != 0)
            continue;
        for (const bool across : {false, true})
            for (const bool down : {false, true})
                images_[imageIndex(across, down)].add(across ? left + right - t.x : t.x,
                                                      down ? top + bottom - t.y : t.y, t.z);
        ++perLayer_[static_cast<std::size_t>(t.z)];
        ++tileCount_;
    }
    for (std::size_t z = 0; z < static_cast<std::size_t>(layers_); ++z) {
        for (const std::uint8_t n : images_[0].rowCounts[z])
            if (n != 0)
                sortedRows_[z].push_back(n);
        for (const std::uint8_t n : images_[0].columnCounts[z])
            if (n != 0)
                sortedColumns_[z].push_back(n);
        std::sort(sortedRows_[z].begin(), sortedRows_[z].end(), std::greater<>());
        std::sort(sortedColumns_[z].begin(), sortedColumns_[z].end(), std::greater<>());
    }
}

// What any move of `moving`'s image (mirrored down or not) by dy rows can
// share with this level, whatever the move across: on each row, no more than
// the fewer tiles of the two rows.
int LevelFootprint::rowBound(const LevelFootprint& moving, bool down, int dy) const
{
    const Image& mine = images_[0];
    const Image& theirs = moving.images_[imageIndex(false, down)];
    const int layers = std::min(layers_, moving.layers_);
    int bound = 0;
    for (int z = 0; z < layers; ++z) {
        const RowCounts& a = mine.rowCounts[static_cast<std::size_t>(z)];
        const RowCounts& b = theirs.rowCounts[static_cast<std::size_t>(z)];
        for (int y = TwinShift; y < TwinShift + Rows; ++y)
            bound += std::min(a[static_cast<std::size_t>(y)], b[static_cast<std::size_t>(y - dy)]);
    }
    return bound;
}

// The same by columns, for a move by dx columns, whatever the move down.
int LevelFootprint::columnBound(const LevelFootprint& moving, bool across, int dx) const
{
    const Image& mine = images_[0];
    const Image& theirs = moving.images_[imageIndex(across, false)];
    const int layers = std::min(layers_, moving.layers_);
    int bound = 0;
    for (int z = 0; z < layers; ++z) {
        const ColumnCounts& a = mine.columnCounts[static_cast<std::size_t>(z)];
        const ColumnCounts& b = theirs.columnCounts[static_cast<std::size_t>(z)];
        for (int x = TwinShift; x < TwinShift + Columns; ++x)
            bound += std::min(a[static_cast<std::size_t>(x)], b[static_cast<std::size_t>(x - dx)]);
    }
    return bound;
}

// The tiles this level shares with `moved` shifted dx columns right and dy
// rows down.
int LevelFootprint::shared(const Image& moved, int dx, int dy) const
{
    const Image& mine = images_[0];
    const int layers = std::min(layers_, static_cast<int>(moved.rows.size() / Rows));
    int count = 0;
    for (int z = 0; z < layers; ++z)
        for (int y = std::max(0, dy); y < std::min(Rows, Rows + dy); ++y) {
            const std::uint64_t theirs = moved.rows[static_cast<std::size_t>(z * Rows + y - dy)];
            const std::uint64_t shifted = dx >= 0 ? theirs << dx : theirs >> -dx;
            count += std::popcount(mine.rows[static_cast<std::size_t>(z * Rows + y)] & shifted);
        }
    return count;
}

int LevelFootprint::sharedTiles(const LevelFootprint& other, int limit) const
{
    // No move can share more tiles on a layer than the fewer of the two
    // levels hold there.
    int byLayer = 0;
    for (std::size_t z = 0; z < Layers; ++z)
        byLayer += std::min(perLayer_[z], other.perLayer_[z]);
    if (byLayer <= limit)
        return byLayer;
    const int layers = std::min(layers_, other.layers_);

    // Whatever the move or mirror, each row of a layer of one level meets at
    // most one row of the other's, and no such pairing shares more than the
    // fullest row with the fullest, the second with the second and so on;
    // the same holds for the columns. Levels alike in how many tiles each
    // layer holds are common (the layers' sizes follow from the floor's),
    // and this parts nearly all of them.
    auto pairedDown = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int sum = 0;
        for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
            sum += std::min(a[k], b[k]);
        return sum;
    };
    int paired = 0;
    for (std::size_t z = 0; z < static_cast<std::size_t>(layers); ++z)
        paired += std::min(pairedDown(sortedRows_[z], other.sortedRows_[z]),
                           pairedDown(sortedColumns_[z], other.sortedColumns_[z]));
    if (paired <= limit)
        return paired;

    // Each level is mirrored within its own bounds, so the other's mirror
    // image laid on this one is not quite this one's laid on the other when
    // their bounds differ: both ways are tried. (Moving the other level as
    // it stands is moving this one the opposite way: that is tried once.)
    struct Way {
        const LevelFootprint* fixed;
        const LevelFootprint* moving;
        bool reversed;
    };
    const std::array<Way, 2> ways = {Way{this, &other, false}, Way{&other, this, true}};

    struct Move {
        int bound;
        const Way* way;
        std::size_t image;
        int dx, dy;
    };
    std::array<Move, 2 * 4 * Shifts * Shifts> moves{};
    std::size_t count = 0;
    for (const Way& way : ways) {
        std::array<std::array<int, Shifts>, 2> byRow{}, byColumn{};
        for (const bool mirrored : {false, true})
            for (int d = -TwinShift; d <= TwinShift; ++d) {
                const auto m = static_cast<std::size_t>(mirrored), s = static_cast<std::size_t>(d + TwinShift);
                byRow[m][s] = way.fixed->rowBound(*way.moving, mirrored, d);
                byColumn[m][s] = way.fixed->columnBound(*way.moving, mirrored, d);
            }
        for (const bool across : {false, true})
            for (const bool down : {false, true}) {
                if (way.reversed && !across && !down)
                    continue;
                for (int dy = -TwinShift; dy <= TwinShift; ++dy)
                    for (int dx = -TwinShift; dx <= TwinShift; ++dx) {
                        const int bound = std::min({paired, byRow[down][static_cast<std::size_t>(dy + TwinShift)],
                                                    byColumn[across][static_cast<std::size_t>(dx + TwinShift)]});
                        if (bound > limit)
                            moves[count++] = {bound, &way, imageIndex(across, down), dx, dy};
                    }
            }
    }
    // The likeliest moves first: once a move shares as many tiles as the
    // bound of every move left, the count is known.
    std::stable_sort(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const Move& a, const Move& b) { return a.bound > b.bound; });
    int best = -1;
    for (std::size_t n = 0; n < count && moves[n].bound > std::max(best, limit); ++n) {
        const Move& move = moves[n];
        best = std::max(best, move.way->fixed->shared(move.way->moving->images_[move.image], move.dx, move.dy));
    }
    return best > limit ? best : std::max(0, std::min(best, limit));
}

std::vector<std::pair<int, int>> FindNearTwins(const std::vector<LevelFootprint>& levels, int most)
{
    std::vector<std::pair<int, int>> twins;
    for (std::size_t a = 0; a < levels.size(); ++a)
        for (std::size_t b = a + 1; b < levels.size(); ++b)
            if (levels[a].sharedTiles(levels[b], most) > most)
                twins.emplace_back(static_cast<int>(a), static_cast<int>(b));
    return twins;
}

} // namespace quilmar
