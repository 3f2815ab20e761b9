#include "client/rooms/room_level_rules.h"

#include "client/rooms/room_anchor_index.h"
#include "client/rooms/room_board_geometry.h"
#include "common/board_grid.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace quilmar
{

RoomLevel LevelTiles(RoomLevelBytesView bytes)
{
    RoomLevel tiles;
    for (int s = 0; s < RoomLevelSlots; ++s) {
        const int x = bytes[RoomSlotBytes * s];
        if (x != 0)
            tiles.push_back({x, bytes[RoomSlotBytes * s + 1], bytes[RoomSlotBytes * s + 2]});
    }
    return tiles;
}

std::array<std::uint8_t, RoomLevelBytes> EncodeLevel(const RoomLevel& tiles)
{
    std::array<std::uint8_t, RoomLevelBytes> bytes{};
    const std::size_t count = std::min<std::size_t>(tiles.size(), RoomLevelSlots);
    for (std::size_t s = 0; s < count; ++s) {
        bytes[RoomSlotBytes * s] = static_cast<std::uint8_t>(tiles[s].x);
        bytes[RoomSlotBytes * s + 1] = static_cast<std::uint8_t>(tiles[s].y);
        bytes[RoomSlotBytes * s + 2] = static_cast<std::uint8_t>(tiles[s].z);
    }
    return bytes;
}

std::string LevelFaults::describe() const
{
    std::string text;
    auto add = [&text](int count, const char* what) {
        if (count == 0)
            return;
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + " " + what;
    };
    add(outOfRange, "out of range");
    add(offBoard, "off the board");
    add(overlapping, "overlapping");
    add(unsupported, "unsupported");
    add(misordered, "below the slot before");
    add(gaps, "after an empty slot");
    add(offLattice, "off their layer's lattice");
    add(overhanging, "overhanging");
    if (empty)
        text += text.empty() ? "no tile" : ", no tile";
    if (oddCount)
        text += text.empty() ? "odd tile count" : ", odd tile count";
    return text.empty() ? "clean" : text;
}

LevelFaults CheckLevel(RoomLevelBytesView bytes)
{
    LevelFaults faults;
    bool emptySeen = false;
    for (int s = 0; s < RoomLevelSlots; ++s) {
        if (bytes[RoomSlotBytes * s] == 0)
            emptySeen = true;
        else if (emptySeen)
            ++faults.gaps;
    }

    const RoomLevel tiles = LevelTiles(bytes);
    faults.empty = tiles.empty();
    faults.oddCount = tiles.size() % 2 != 0;
    AnchorIndex placed;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const RoomTile& t = tiles[i];
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z)) {
            ++faults.outOfRange;
            continue;
        }
        if (!RoomTileOnBoard(t.x, t.y, t.z))
            ++faults.offBoard;
        if (i > 0 && t.z < tiles[i - 1].z)
            ++faults.misordered;
        if (placed.overlapsAt(t.x, t.y, t.z))
            ++faults.overlapping;
        placed.set(t.x, t.y, t.z, static_cast<int>(i));
    }
    // A cell of the half-tile grid on layer z is covered when a tile of that
    // layer is anchored on it or one column, one row or both before it.
    auto covered = [&placed](int cx, int cy, int z) {
        for (int dx = -1; dx <= 0; ++dx)
            for (int dy = -1; dy <= 0; ++dy)
                if (placed.at(cx + dx, cy + dy, z) >= 0)
                    return true;
        return false;
    };
    std::array<std::optional<std::pair<int, int>>, BoardGrid::MaxLayer + 1> lattice;
    for (const RoomTile& t : tiles) {
        if (!BoardGrid::isAnchorPlace(t.x, t.y, t.z))
            continue;
        auto& first = lattice[static_cast<std::size_t>(t.z)];
        if (!first)
            first = std::make_pair(t.x % 2, t.y % 2);
        else if (*first != std::make_pair(t.x % 2, t.y % 2))
            ++faults.offLattice;
        if (t.z == 0)
            continue;
        if (!placed.overlapsAt(t.x, t.y, t.z - 1)) {
            ++faults.unsupported;
            continue;
        }
        bool whole = true;
        for (int cx = t.x; cx <= t.x + 1; ++cx)
            for (int cy = t.y; cy <= t.y + 1; ++cy)
                whole = whole && covered(cx, cy, t.z - 1);
        if (!whole)
            ++faults.overhanging;
    }
    return faults;
}

int CountStrayStacks(const RoomLevel& tiles)
{
    int stray = 0;
    for (const RoomTile& t : tiles) {
        if (t.z != 0)
            continue;
        const bool alone = std::none_of(tiles.begin(), tiles.end(), [&t](const RoomTile& other) {
            return other.z == 0 && !(other == t) && std::abs(other.x - t.x) <= 2 && std::abs(other.y - t.y) <= 2;
        });
        if (alone)
            ++stray;
    }
    return stray;
}

FloorOutline DescribeFloor(const RoomLevel& tiles)
{
    FloorOutline outline;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const RoomTile& t : tiles) {
        if (t.z != 0)
            continue;
        left = first ? t.x : std::min(left, t.x);
        right = first ? t.x : std::max(right, t.x);
        top = first ? t.y : std::min(top, t.y);
        bottom = first ? t.y : std::max(bottom, t.y);
        first = false;
    }
    if (first)
        return outline;
    // The lattice places of the floor's box with an empty place all round,
    // so that the empty places outside the floor hold together.
    const int w = (right - left) / 2 + 3, h = (bottom - top) / 2 + 3;
    std::vector<char> held(static_cast<std::size_t>(w * h), 0);
    auto at = [w](int i, int j) { return static_cast<std::size_t>(j * w + i); };
    for (const RoomTile& t : tiles)
        if (t.z == 0)
            held[at((t.x - left) / 2 + 1, (t.y - top) / 2 + 1)] = 1;
    std::vector<char> seen(held.size(), 0);
    // The size of the group of places like (i, j) that holds it, marking it
    // seen; `corners` joins places that meet at a corner too.
    auto group = [&](int i, int j, bool corners) {
        const char kind = held[at(i, j)];
        std::vector<std::pair<int, int>> todo = {{i, j}};
        seen[at(i, j)] = 1;
        int size = 0;
        while (!todo.empty()) {
            const auto [a, b] = todo.back();
            todo.pop_back();
            ++size;
            for (int db = -1; db <= 1; ++db)
                for (int da = -1; da <= 1; ++da) {
                    const int c = a + da, d = b + db;
                    if ((da == 0 && db == 0) || (!corners && da != 0 && db != 0) || c < 0 || d < 0 || c >= w ||
                        d >= h || seen[at(c, d)] || held[at(c, d)] != kind)
                        continue;
                    seen[at(c, d)] = 1;
                    todo.push_back({c, d});
                }
        }
        return size;
    };
    group(0, 0, false); // the outside
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (!seen[at(i, j)])
                (held[at(i, j)] ? outline.parts : outline.holes).push_back(group(i, j, held[at(i, j)] != 0));
    // A square of four empty places is wholly in one hole or outside: the
    // places of a hole meet side by side. The box's empty rim is outside.
    std::vector<char> roomy(held.size(), 0);
    for (int j = 1; j + 2 < h; ++j)
        for (int i = 1; i + 2 < w; ++i)
            if (!held[at(i, j)] && !held[at(i + 1, j)] && !held[at(i, j + 1)] && !held[at(i + 1, j + 1)])
                roomy[at(i, j)] = 1;
    std::fill(seen.begin(), seen.end(), 0);
    group(0, 0, false);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (!seen[at(i, j)] && !held[at(i, j)]) {
                // The hole's places are marked seen as a group; whether any
                // of them is a roomy square's corner.
                const std::vector<char> before = seen;
                group(i, j, false);
                bool any = false;
                for (std::size_t k = 0; k < seen.size() && !any; ++k)
                    any = seen[k] && !before[k] && roomy[k];
                outline.roomyHoles += any ? 1 : 0;
            }
    std::sort(outline.parts.begin(), outline.parts.end(), std::greater<>());
    std::sort(outline.holes.begin(), outline.holes.end(), std::greater<>());
    return outline;
}

std::vector<std::string> LevelOutlineNouns(const FloorOutline& outline)
{
    const std::vector<int>& parts = outline.parts;
    if (parts.size() >= 2 && parts.back() >= MinNamedPartTiles) {
        if (parts.size() >= 4)
            return {"Islands", "Isles", "Islets"};
        if (parts.size() == 3)
            return {"Trio", "Triad"};
        if (3 * parts[1] >= 2 * parts[0])
            return {"Twins", "Pair", "Duo"};
        return {"Pair", "Duo"};
    }
    if (parts.size() == 1 && outline.holes.size() == 1 && outline.roomyHoles == 1)
        return {"Loop", "Lagoon"};
    return {};
}

const std::vector<std::string>& AllOutlineNouns()
{
    static const std::vector<std::string> all = {"Islands", "Isles", "Islets", "Trio", "Triad",
                                                 "Twins",   "Pair",  "Duo",    "Loop", "Lagoon"};
    return all;
}

std::array<std::uint8_t, RoomLevelBytes> LevelShapeKey(const RoomLevel& tiles)
{
    std::array<std::uint8_t, RoomLevelBytes> best{};
    bool first = true;
    for (const bool acrossMirror : {false, true})
        for (const bool downMirror : {false, true}) {
            RoomLevel image = tiles;
            for (RoomTile& t : image) {
                // Mirrored about a line on the half-tile grid, a tile's
                // anchor is its far corner: one unit less than the mirror of
                // its near corner.
                if (acrossMirror)
                    t.x = -t.x - 2;
                if (downMirror)
                    t.y = -t.y - 2;
            }
            int minX = 0, minY = 0;
            if (!image.empty()) {
                minX = std::min_element(image.begin(), image.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
                minY = std::min_element(image.begin(), image.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
            }
            for (RoomTile& t : image) {
                t.x -= minX - 2;
                t.y -= minY - 2;
            }
            std::sort(image.begin(), image.end(), [](const RoomTile& a, const RoomTile& b) {
                return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
            });
            const auto key = EncodeLevel(image);
            if (first || key < best)
                best = key;
            first = false;
        }
    return best;
}

namespace
{

// A depth-first search for a clearing order. The board is the shared
// BoardGrid, and a tile counts as free exactly when BoardGrid::isFree says so.
// The free flags are kept up to date around each removed or restored tile
// (only its side neighbours and the tiles under it can change), so a step
// costs a few cell reads instead of a test of every tile.
class ClearingSearch
{
  public:
    explicit ClearingSearch(const RoomLevel& tiles) : tiles_(tiles)
    {
        const int n = static_cast<int>(tiles.size());
        valid_ = n % 2 == 0;
        for (int i = 0; i < n && valid_; ++i) {
            const RoomTile& t = tiles[i];
            valid_ = BoardGrid::isAnchorPlace(t.x, t.y, t.z) && anchors_.at(t.x, t.y, t.z) < 0;
            anchors_.set(t.x, t.y, t.z, i);
            grid_.set(t.x, t.y, t.z, 1);
        }
        if (!valid_)
            return;
        alive_.assign(n, 1);
        free_.assign(n, 0);
        aliveCount_ = n;
        priority_.resize(n);
        for (int i = 0; i < n; ++i) {
            updateFree(i);
            priority_[i] = staticPriority(tiles[i]);
        }
    }

    std::optional<ClearingOrder> run()
    {
        if (!valid_)
            return std::nullopt;
        ClearingOrder order;
        if (!search(order))
            return std::nullopt;
        return order;
    }

  private:
    // Tiles higher up, on many tiles and between many neighbours go first:
    // taking them opens the board, while keeping them for last is how a
    // single stack ends up holding the last two tiles.
    int staticPriority(const RoomTile& t) const
    {
        int under = 0, beside = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                under += anchors_.at(t.x + dx, t.y + dy, t.z - 1) >= 0 ? 1 : 0;
        for (int dy = -1; dy <= 1; ++dy)
            beside += (anchors_.at(t.x - 2, t.y + dy, t.z) >= 0) + (anchors_.at(t.x + 2, t.y + dy, t.z) >= 0);
        return t.z * 100 + under * 10 + beside;
    }

    void updateFree(int i)
    {
        const RoomTile& t = tiles_[i];
        const char now = alive_[i] && grid_.isFree(t.x, t.y, t.z) ? 1 : 0;
        freeCount_ += now - free_[i];
        free_[i] = now;
    }

    void updateAround(const RoomTile& t)
    {
        auto refresh = [this](int x, int y, int z) {
            const int j = anchors_.at(x, y, z);
            if (j >= 0 && alive_[j])
                updateFree(j);
        };
        for (int dy = -1; dy <= 1; ++dy) {
            refresh(t.x - 2, t.y + dy, t.z);
            refresh(t.x + 2, t.y + dy, t.z);
            for (int dx = -1; dx <= 1; ++dx)
                refresh(t.x + dx, t.y + dy, t.z - 1);
        }
    }

    void take(int i)
    {
        const RoomTile& t = tiles_[i];
        grid_.set(t.x, t.y, t.z, 0);
        alive_[i] = 0;
        --aliveCount_;
        updateFree(i);
        updateAround(t);
    }

    void putBack(int i)
    {
        const RoomTile& t = tiles_[i];
        grid_.set(t.x, t.y, t.z, 1);
        alive_[i] = 1;
        ++aliveCount_;
        updateFree(i);
        updateAround(t);
    }

    bool search(ClearingOrder& order)
    {
        if (aliveCount_ == 0)
            return true;
        if (--budget_ < 0)
            return false;
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(tiles_.size()); ++i)
            if (free_[i])
                open.push_back(i);
        std::stable_sort(open.begin(), open.end(), [this](int a, int b) { return priority_[a] > priority_[b]; });
        const int reach = std::min<int>(static_cast<int>(open.size()), CandidateTiles);
        int tried = 0;
        for (int p = 0; p < reach; ++p)
            for (int q = p + 1; q < reach && tried < PairsPerStep; ++q) {
                const int a = open[p], b = open[q];
                take(a);
                take(b);
                // A single free tile among several left is a dead end: the
                // next pair could never be taken.
                if (aliveCount_ == 0 || freeCount_ >= 2) {
                    ++tried;
                    order.emplace_back(a, b);
                    if (search(order))
                        return true;
                    order.pop_back();
                }
                putBack(b);
                putBack(a);
            }
        return false;
    }

    static constexpr int CandidateTiles = 6;
    static constexpr int PairsPerStep = 4;

    const RoomLevel& tiles_;
    BoardGrid grid_;
    AnchorIndex anchors_;
    std::vector<char> alive_;
    std::vector<char> free_;
    std::vector<int> priority_;
    int aliveCount_ = 0;
    int freeCount_ = 0;
    int budget_ = 20000;
    bool valid_ = false;
};

} // namespace

std::optional<ClearingOrder> FindClearingOrder(const RoomLevel& tiles)
{
    return ClearingSearch(tiles).run();
}

} // namespace quilmar
