#include "client/rooms/room_level_twins.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

namespace quilmar
{

void LevelFootprint::Image::add(int x, int y, int z)
{
    const auto layer = static_cast<std::size_t>(z);
    rows[layer * Rows + static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
    ++rowCounts[layer][static_cast<std::size_t>(y)];
    ++columnCounts[layer][static_cast<std::size_t>(x)];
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
    // Each mirror image stays within the level's own bounds (the mirror of a
    // tile at the left edge stands at the right edge), moved to the top left
    // corner.
    std::vector<std::uint64_t> held(static_cast<std::size_t>(layers_ * Rows), 0);
    std::array<double, 4> floorX{}, floorY{};
    int floorTiles = 0;
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z))
            continue;
        std::uint64_t& row = held[static_cast<std::size_t>(t.z * Rows + t.y)];
        if ((row >> t.x & 1) != 0)
            continue;
        row |= std::uint64_t{1} << t.x;
        for (const bool across : {false, true})
            for (const bool down : {false, true}) {
                const std::size_t k = imageIndex(across, down);
                const int x = across ? right - t.x : t.x - left, y = down ? bottom - t.y : t.y - top;
                images_[k].add(x, y, t.z);
                if (t.z == 0) {
                    floorX[k] += x;
                    floorY[k] += y;
                }
            }
        floorTiles += t.z == 0 ? 1 : 0;
        ++perLayer_[static_cast<std::size_t>(t.z)];
        ++tileCount_;
    }
    for (std::size_t k = 0; k < images_.size() && floorTiles > 0; ++k) {
        images_[k].floorX = floorX[k] / floorTiles;
        images_[k].floorY = floorY[k] / floorTiles;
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

namespace
{

// Sum over the entries of a of the fewer of a[i] and b[i - d], for the i
// where both exist.
template <std::size_t N>
int pairedCounts(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b, int d)
{
    int sum = 0;
    for (int i = std::max(0, d); i < std::min(static_cast<int>(N), static_cast<int>(N) + d); ++i)
        sum += std::min(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i - d)]);
    return sum;
}

// Sum over the places of the difference of a[i] and b[i - d] (0 where a
// list has no entry).
template <std::size_t N>
int unpairedCounts(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b, int d)
{
    const int n = static_cast<int>(N);
    int sum = 0;
    for (int i = std::min(0, d); i < std::max(n, n + d); ++i) {
        const int mine = i >= 0 && i < n ? a[static_cast<std::size_t>(i)] : 0;
        const int theirs = i - d >= 0 && i - d < n ? b[static_cast<std::size_t>(i - d)] : 0;
        sum += std::abs(mine - theirs);
    }
    return sum;
}

// The moves that lay one level's image on another's: their boxes' corners
// together and their floors' centres together (from the floors' centres
// given), and from each by up to `shift` across and down; each once, none
// further than `reachX` across or `reachY` down.
std::vector<std::pair<int, int>> layingMoves(double fixedX, double fixedY, double movingX, double movingY, int shift,
                                             int reachX, int reachY)
{
    const std::array<std::pair<int, int>, 2> starts = {
        std::pair{0, 0},
        std::pair{static_cast<int>(std::lround(fixedX - movingX)), static_cast<int>(std::lround(fixedY - movingY))}};
    std::vector<std::pair<int, int>> moves;
    for (const auto& [sx, sy] : starts)
        for (int dy = sy - shift; dy <= sy + shift; ++dy)
            for (int dx = sx - shift; dx <= sx + shift; ++dx)
                if (std::abs(dx) <= reachX && std::abs(dy) <= reachY &&
                    std::find(moves.begin(), moves.end(), std::pair{dx, dy}) == moves.end())
                    moves.emplace_back(dx, dy);
    return moves;
}

} // namespace

// What any move of `moving`'s image (mirrored down or not) by dy rows can
// share with this level, whatever the move across: on each row, no more than
// the fewer tiles of the two rows.
int LevelFootprint::rowBound(const LevelFootprint& moving, bool down, int dy) const
{
    const Image& theirs = moving.images_[imageIndex(false, down)];
    const int layers = std::min(layers_, moving.layers_);
    int bound = 0;
    for (int z = 0; z < layers; ++z)
        bound += pairedCounts(images_[0].rowCounts[static_cast<std::size_t>(z)],
                              theirs.rowCounts[static_cast<std::size_t>(z)], dy);
    return bound;
}

// The same by columns, for a move by dx columns, whatever the move down.
int LevelFootprint::columnBound(const LevelFootprint& moving, bool across, int dx) const
{
    const Image& theirs = moving.images_[imageIndex(across, false)];
    const int layers = std::min(layers_, moving.layers_);
    int bound = 0;
    for (int z = 0; z < layers; ++z)
        bound += pairedCounts(images_[0].columnCounts[static_cast<std::size_t>(z)],
                              theirs.columnCounts[static_cast<std::size_t>(z)], dx);
    return bound;
}

// The tiles this level shares with `moved` shifted dx columns right and dy
// rows down.
int LevelFootprint::shared(const Image& moved, int dx, int dy) const
{
    const Image& mine = images_[0];
    const int layers = std::min(layers_, static_cast<int>(moved.rows.size() / Rows));
    if (dx >= Columns || dx <= -Columns)
        return 0;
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
    // their bounds differ: both ways are tried. (The other level as it
    // stands laid on this one is this one laid on the other: that is tried
    // once.)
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
    constexpr int Window = 2 * TwinShift + 1;
    std::vector<Move> moves;
    moves.reserve(2 * 4 * 2 * Window * Window);
    for (const Way& way : ways) {
        // The bounds by rows and by columns of each move, worked out once
        // for each distance a move takes.
        constexpr int Reach = Rows + Columns;
        std::array<std::array<int, 2 * Reach + 1>, 2> byRow, byColumn;
        for (auto& bounds : byRow)
            bounds.fill(-1);
        for (auto& bounds : byColumn)
            bounds.fill(-1);
        for (const bool across : {false, true})
            for (const bool down : {false, true}) {
                if (way.reversed && !across && !down)
                    continue;
                const Image& image = way.moving->images_[imageIndex(across, down)];
                const Image& fixed = way.fixed->images_[0];
                for (const auto& [dx, dy] :
                     layingMoves(fixed.floorX, fixed.floorY, image.floorX, image.floorY, TwinShift, Reach, Reach)) {
                    int& rowBound = byRow[down ? 1 : 0][static_cast<std::size_t>(dy + Reach)];
                    if (rowBound < 0)
                        rowBound = way.fixed->rowBound(*way.moving, down, dy);
                    int& columnBound = byColumn[across ? 1 : 0][static_cast<std::size_t>(dx + Reach)];
                    if (columnBound < 0)
                        columnBound = way.fixed->columnBound(*way.moving, across, dx);
                    // Entered even when the bound is at the limit, so that a
                    // move is tried once per image.
                    moves.push_back(
                        {std::min({paired, rowBound, columnBound}), &way, imageIndex(across, down), dx, dy});
                }
            }
    }
    // The likeliest moves first: once a move shares as many tiles as the
    // bound of every move left, the count is known.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.bound > b.bound; });
    int best = -1;
    for (std::size_t n = 0; n < moves.size() && moves[n].bound > std::max(best, limit); ++n) {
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

LevelView::LevelView(const RoomLevel& tiles)
{
    int left = BoardGrid::MaxAnchorColumn, right = 0, top = BoardGrid::MaxAnchorRow, bottom = 0;
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z))
            continue;
        left = std::min(left, t.x);
        right = std::max(right, t.x);
        top = std::min(top, t.y);
        bottom = std::max(bottom, t.y);
    }
    if (right < left)
        return;
    columns_ = (right - left) / 2 + 1;
    rows_ = (bottom - top) / 2 + 1;
    // The height of each place, counted from the tiles on it: a stack is as
    // high as its top tile.
    std::vector<int> height(static_cast<std::size_t>(rows_ * columns_), 0);
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z))
            continue;
        if (t.z == 0)
            floorTiles_.push_back(t);
        int& h = height[static_cast<std::size_t>((t.y - top) / 2 * columns_ + (t.x - left) / 2)];
        h = std::max(h, std::min(t.z + 1, Heights));
    }
    std::array<int, Places> rowCounts{}, columnCounts{};
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            const int h = height[static_cast<std::size_t>(j * columns_ + i)];
            if (h == 0)
                continue;
            heights_ = std::max(heights_, h);
            ++floor_;
            ++rowCounts[static_cast<std::size_t>(j)];
            ++columnCounts[static_cast<std::size_t>(i)];
            for (const bool across : {false, true})
                for (const bool down : {false, true}) {
                    Image& image = images_[(across ? 1u : 0u) + (down ? 2u : 0u)];
                    const int x = across ? columns_ - 1 - i : i, y = down ? rows_ - 1 - j : j;
                    for (int k = 0; k < h; ++k)
                        image.atLeast[static_cast<std::size_t>(k)][static_cast<std::size_t>(y)] |= std::uint64_t{1}
                                                                                                   << (x + Margin);
                    ++image.rowCounts[static_cast<std::size_t>(y)];
                    ++image.columnCounts[static_cast<std::size_t>(x)];
                    image.floorX += x;
                    image.floorY += y;
                }
        }
    for (Image& image : images_) {
        image.floorX /= std::max(1, floor_);
        image.floorY /= std::max(1, floor_);
    }
    for (int j = 0; j < rows_; ++j)
        sortedRows_.push_back(static_cast<std::uint8_t>(rowCounts[static_cast<std::size_t>(j)]));
    for (int i = 0; i < columns_; ++i)
        sortedColumns_.push_back(static_cast<std::uint8_t>(columnCounts[static_cast<std::size_t>(i)]));
    std::sort(sortedRows_.begin(), sortedRows_.end(), std::greater<>());
    std::sort(sortedColumns_.begin(), sortedColumns_.end(), std::greater<>());
}

// The difference of `theirs` moved dx places right and dy down from `mine`,
// counted row by row until it reaches `limit`.
int LevelView::compare(const Image& mine, const Image& theirs, int dx, int dy, int limit) const
{
    const int heights = Heights;
    int difference = 0;
    for (int y = std::min(0, dy); y < std::max(Places, Places + dy); ++y) {
        auto row = [](const Image& image, int k, int at) {
            return at >= 0 && at < Places ? image.atLeast[static_cast<std::size_t>(k)][static_cast<std::size_t>(at)]
                                          : std::uint64_t{0};
        };
        auto moved = [&](int k) {
            const std::uint64_t bits = row(theirs, k, y - dy);
            return dx >= 0 ? bits << dx : bits >> -dx;
        };
        const std::uint64_t a0 = row(mine, 0, y), b0 = moved(0);
        if ((a0 | b0) == 0)
            continue;
        difference += 2 * std::popcount(a0 ^ b0);
        // A stack at least two higher than the other: at least k + 2 high
        // over one at most k high.
        std::uint64_t steep = 0;
        for (int k = 1; k + 1 < heights; ++k) {
            const std::uint64_t aBelow = row(mine, k, y), bBelow = moved(k);
            const std::uint64_t aAbove = row(mine, k + 1, y), bAbove = moved(k + 1);
            if ((aAbove | bAbove) == 0)
                break;
            steep |= (aAbove & ~bBelow) | (bAbove & ~aBelow);
        }
        difference += std::popcount(steep & a0 & b0);
        if (limit >= 0 && difference >= limit)
            return difference;
    }
    return difference;
}

int LevelView::difference(const LevelView& other, int limit) const
{
    // Whatever the move or mirror, each row of one level meets at most one
    // row of the other's, and a row held in a places and one held in b leave
    // at least |a - b| places held by one only; the least over every pairing
    // pairs the fullest with the fullest. The same holds for the columns.
    auto pairedDown = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int sum = 0;
        for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k)
            sum += std::abs((k < a.size() ? a[k] : 0) - (k < b.size() ? b[k] : 0));
        return sum;
    };
    const int least =
        2 * std::max(pairedDown(sortedRows_, other.sortedRows_), pairedDown(sortedColumns_, other.sortedColumns_));
    if (limit >= 0 && least >= limit)
        return least;

    struct Move {
        int bound;
        const LevelView* fixed;
        const Image* moving;
        int dx, dy;
    };
    std::vector<Move> moves;
    // Each level is mirrored within its own bounds, so both ways are tried
    // (as it stands, once).
    for (const auto& [fixed, moving] : {std::pair{this, &other}, std::pair{&other, this}})
        for (std::size_t k = 0; k < moving->images_.size(); ++k) {
            if (fixed == &other && k == 0)
                continue;
            const Image& image = moving->images_[k];
            const Image& still = fixed->images_[0];
            for (const auto& [dx, dy] :
                 layingMoves(still.floorX, still.floorY, image.floorX, image.floorY, ViewShift, Margin, Places)) {
                // Rows and columns paired by the move.
                const int byRows = unpairedCounts(still.rowCounts, image.rowCounts, dy);
                const int byColumns = unpairedCounts(still.columnCounts, image.columnCounts, dx);
                moves.push_back({std::max(least, 2 * std::max(byRows, byColumns)), fixed, &image, dx, dy});
            }
        }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.bound < b.bound; });
    int best = std::numeric_limits<int>::max();
    for (const Move& move : moves) {
        const int cap = limit >= 0 ? std::min(best, limit) : best;
        if (move.bound >= cap)
            break;
        best = std::min(best, compare(move.fixed->images_[0], *move.moving, move.dx, move.dy, cap));
    }
    if (best == std::numeric_limits<int>::max())
        best = moves.empty() ? least : std::max(least, moves.front().bound);
    return best;
}

bool LevelView::looksLike(const LevelView& other) const
{
    const int d = difference(other, LeastDifferenceOnOneFloor);
    return d < LeastViewDifference || (d < LeastDifferenceOnOneFloor && OnOneFloor(floorTiles_, other.floorTiles_));
}

std::vector<std::pair<int, int>> FindLookAlikes(const std::vector<LevelView>& levels)
{
    std::vector<std::pair<int, int>> alike;
    for (std::size_t a = 0; a < levels.size(); ++a)
        for (std::size_t b = a + 1; b < levels.size(); ++b)
            if (levels[a].looksLike(levels[b]))
                alike.emplace_back(static_cast<int>(a), static_cast<int>(b));
    return alike;
}

namespace
{

RoomLevel floorOf(const RoomLevel& tiles)
{
    RoomLevel floor;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(floor), [](const RoomTile& t) { return t.z == 0; });
    return floor;
}

// Two floors are one outline when the places they do not share are no more
// than FloorSlack: a + b - 2 * shared <= FloorSlack.
bool floorsAlike(const LevelFootprint& a, const LevelFootprint& b)
{
    const int least = (a.tileCount() + b.tileCount() - FloorSlack + 1) / 2;
    return a.sharedTiles(b, least - 1) >= least;
}

} // namespace

bool OnOneFloor(const RoomLevel& a, const RoomLevel& b)
{
    return floorsAlike(LevelFootprint(floorOf(a)), LevelFootprint(floorOf(b)));
}

std::vector<std::size_t> FloorOutlineTally::alike(const LevelFootprint& floor) const
{
    std::vector<std::size_t> found;
    for (std::size_t n = 0; n < floors_.size(); ++n)
        if (floorsAlike(floor, floors_[n]))
            found.push_back(n);
    return found;
}

bool FloorOutlineTally::usedUp(const RoomLevel& tiles) const
{
    const std::vector<std::size_t> others = alike(LevelFootprint(floorOf(tiles)));
    if (static_cast<int>(others.size()) + 1 > MostLevelsOfOneFloor)
        return true;
    return std::any_of(others.begin(), others.end(),
                       [this](std::size_t n) { return family_[n] + 1 > MostLevelsOfOneFloor; });
}

void FloorOutlineTally::add(const RoomLevel& tiles)
{
    LevelFootprint floor(floorOf(tiles));
    const std::vector<std::size_t> others = alike(floor);
    for (const std::size_t n : others)
        ++family_[n];
    floors_.push_back(std::move(floor));
    family_.push_back(static_cast<int>(others.size()) + 1);
}

int FloorOutlineTally::largestFamily() const
{
    return family_.empty() ? 0 : *std::max_element(family_.begin(), family_.end());
}

} // namespace quilmar
