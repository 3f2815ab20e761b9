#include "room_level_designs.h"

#include "art.h"
#include "shapes.h"

#include "client/rooms/room_board_geometry.h"
#include "common/board_grid.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

namespace datagen::rooms {

using art::Xorshift;
using quilmar::RoomLevel;
using quilmar::RoomTile;

namespace {

// A level is designed in a box of w x h tiles (at most 13 x 9, what the
// room's board area holds on one layer), in half-tile units from the box's
// top left: a base tile of column i and row j sits at (2i, 2j), or at
// (2i + 1, 2j) in the offset rows of a brick base. Upper layers either stack
// on the tiles below, bridge four of them at a half-tile offset both ways,
// or shelve across two side by side.
constexpr int MinTiles = 72;
constexpr int MaxTiles = quilmar::RoomLevelSlots;
constexpr int MaxWidthTiles = 13;
constexpr int MaxHeightTiles = 9;
constexpr int MaxLayers = 8;

// A point of the design box: u across and v down, -1 to 1 over the box.
using Mask = std::function<bool(double u, double v)>;

// Where a tile stands in the box: its centre (u, v), its place in tiles
// (i, j; halves on bridging layers) and the box size.
struct Cell {
    double u, v;
    double i, j;
    int w, h;
};
// How many layers stand at a tile: its cell, its depth inside the base
// outline (1 at the edge) and the height level k of the design.
using Height = std::function<int(const Cell&, int depth, int k)>;

enum class Stack { Stacked, Bridged, Shelved };

struct Plan {
    std::string design;             // what the level is, for the summary
    std::vector<std::string> nouns; // the name's second word is one of these
    std::string mark;               // a letter level's letters ("K", "GO")
    Mask mask;
    double aspect = 1.0; // preferred width / height in tiles
    Height height;
    Stack stack = Stack::Stacked;
    bool brick = false;
    int fixedWidth = 0, fixedHeight = 0; // a box of exactly this size
    int minK = 2, maxK = 5;
};

double sq(double v)
{
    return v * v;
}
double fract(double v)
{
    return v - std::floor(v);
}

// ---------------------------------------------------------------- canvas

constexpr int CanvasColumns = 2 * MaxWidthTiles + 1;
constexpr int CanvasRows = 2 * MaxHeightTiles + 1;

// The tiles of a design in the making; each placed tile keeps its depth.
class Canvas
{
  public:
    int at(int c, int r, int z) const { return inside(c, r, z) ? cells_[index(c, r, z)] : 0; }
    void set(int c, int r, int z, int depth)
    {
        if (inside(c, r, z))
            cells_[index(c, r, z)] = static_cast<std::uint8_t>(std::clamp(depth, 0, 255));
    }
    // Whether a tile of layer z covers any part of a tile area at (c, r).
    bool overlaps(int c, int r, int z) const
    {
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (at(c + dc, r + dr, z))
                    return true;
        return false;
    }

    // The placed tiles, lower layers first, then by row and column.
    RoomLevel tiles() const
    {
        RoomLevel all;
        for (int n = 0; n < static_cast<int>(cells_.size()); ++n)
            if (cells_[n])
                all.push_back({n % CanvasColumns, n / CanvasColumns % CanvasRows, n / (CanvasColumns * CanvasRows)});
        return all;
    }

  private:
    static bool inside(int c, int r, int z)
    {
        return c >= 0 && c < CanvasColumns && r >= 0 && r < CanvasRows && z >= 0 && z < MaxLayers;
    }
    static int index(int c, int r, int z) { return (z * CanvasRows + r) * CanvasColumns + c; }
    std::array<std::uint8_t, MaxLayers * CanvasRows * CanvasColumns> cells_{};
};

Cell cellAt(int c, int r, int w, int h)
{
    return {-1.0 + (c + 1.0) / w, -1.0 + (r + 1.0) / h, c / 2.0, r / 2.0, w, h};
}

// Whether (c, r) is a base place of the unbounded lattice.
bool latticePlace(int c, int r, bool brick)
{
    if (r % 2 != 0)
        return false;
    const int offset = brick && (r / 2) % 2 == 1 ? 1 : 0;
    return (c - offset) % 2 == 0;
}

// The base layer of a design at a size, with each tile's depth: what every
// height level of the design shares.
struct Base {
    int w = 0, h = 0;
    Canvas canvas;
    std::vector<std::pair<int, int>> places;
};

Base makeBase(const Plan& plan, int w, int h)
{
    Base base{w, h, {}, {}};
    Canvas& canvas = base.canvas;
    for (int j = 0; j < h; ++j) {
        const bool offsetRow = plan.brick && j % 2 == 1;
        for (int i = 0; i < (offsetRow ? w - 1 : w); ++i) {
            const int c = 2 * i + (offsetRow ? 1 : 0), r = 2 * j;
            const Cell cell = cellAt(c, r, w, h);
            // A tile is laid where most of its square lies inside the shape.
            int hits = 0;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    hits += plan.mask(cell.u + a * 0.6 / w, cell.v + b * 0.6 / h) ? 1 : 0;
            if (hits >= 5) {
                canvas.set(c, r, 0, 255);
                base.places.push_back({c, r});
            }
        }
    }
    // Depth: 1 for a tile with an empty place around it, else one more than
    // its shallowest neighbour.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [c, r] : base.places) {
            int shallowest = 255;
            for (int dr = -2; dr <= 2; dr += 2)
                for (int dc = -2; dc <= 2; ++dc)
                    if ((dc != 0 || dr != 0) && latticePlace(c + dc, r + dr, plan.brick))
                        shallowest = std::min(shallowest, canvas.at(c + dc, r + dr, 0));
            const int depth = std::min(255, shallowest + 1);
            if (depth != canvas.at(c, r, 0)) {
                canvas.set(c, r, 0, depth);
                changed = true;
            }
        }
    }
    return base;
}

// Raises a base to height level k: the whole design in box coordinates,
// lower layers first.
RoomLevel build(const Plan& plan, const Base& base, int k)
{
    Canvas canvas = base.canvas;
    const int w = base.w, h = base.h;
    auto layersAt = [&](int c, int r, int depth) {
        return std::clamp(plan.height(cellAt(c, r, w, h), depth, k), 1, MaxLayers);
    };
    switch (plan.stack) {
    case Stack::Stacked:
        for (const auto& [c, r] : base.places) {
            const int depth = canvas.at(c, r, 0);
            for (int z = 1; z < layersAt(c, r, depth); ++z)
                canvas.set(c, r, z, depth);
        }
        break;
    case Stack::Bridged:
        for (int z = 1; z < MaxLayers; ++z)
            for (int r = z % 2; r < CanvasRows; r += 2)
                for (int c = z % 2; c < CanvasColumns; c += 2) {
                    int depth = 255;
                    for (int dc = -1; dc <= 1; dc += 2)
                        for (int dr = -1; dr <= 1; dr += 2)
                            depth = std::min(depth, canvas.at(c + dc, r + dr, z - 1));
                    if (depth > 0 && layersAt(c, r, depth) > z)
                        canvas.set(c, r, z, depth);
                }
        break;
    case Stack::Shelved:
        for (int z = 1; z < MaxLayers; ++z)
            for (int r = 0; r < CanvasRows; r += 2)
                for (int c = 1; c + 1 < CanvasColumns; ++c) {
                    const int depth = std::min(canvas.at(c - 1, r, z - 1), canvas.at(c + 1, r, z - 1));
                    if (depth > 0 && !canvas.at(c, r, z - 1) && !canvas.overlaps(c, r, z) && layersAt(c, r, depth) > z)
                        canvas.set(c, r, z, depth);
                }
        break;
    }

    return canvas.tiles();
}

// Takes tiles off the top until `target` are left: highest layer first, the
// outermost first, a tile together with its mirror image across the box's
// middle so a symmetric design stays symmetric; a single tile on the middle
// line when one is to go.
void trimTo(RoomLevel& tiles, std::size_t target, int w, int h)
{
    Canvas placed;
    for (const RoomTile& t : tiles)
        placed.set(t.x, t.y, t.z, 1);
    auto covered = [&](const RoomTile& t) { return placed.overlaps(t.x, t.y, t.z + 1); };
    auto outward = [&](const RoomTile& t) { return std::abs(t.x - (w - 1)) + std::abs(t.y - (h - 1)); };
    auto remove = [&](RoomLevel::iterator at) {
        placed.set(at->x, at->y, at->z, 0);
        tiles.erase(at);
    };
    while (tiles.size() > target) {
        const std::size_t need = tiles.size() - target;
        int best = -1, bestMiddle = -1;
        for (int n = 0; n < static_cast<int>(tiles.size()); ++n) {
            const RoomTile& t = tiles[n];
            if (covered(t))
                continue;
            auto better = [&](int current) {
                if (current < 0)
                    return true;
                const RoomTile& o = tiles[current];
                return t.z != o.z ? t.z > o.z : outward(t) > outward(o);
            };
            if (better(best))
                best = n;
            if (t.x == w - 1 && better(bestMiddle))
                bestMiddle = n;
        }
        if (best < 0)
            return;
        if (need == 1 && bestMiddle >= 0) {
            remove(tiles.begin() + bestMiddle);
            continue;
        }
        const RoomTile chosen = tiles[best];
        const RoomTile mirror{2 * (w - 1) - chosen.x, chosen.y, chosen.z};
        remove(tiles.begin() + best);
        const auto twin = std::find(tiles.begin(), tiles.end(), mirror);
        if (need >= 2 && twin != tiles.end() && !covered(*twin))
            remove(twin);
    }
}

// Moves a design from box coordinates onto the board, centred in the room
// view's board area; false when it does not fit.
bool placeOnBoard(RoomLevel& tiles)
{
    double minLeft = 1e9, maxRight = -1e9, minTop = 1e9, maxBottom = -1e9;
    for (const RoomTile& t : tiles) {
        minLeft = std::min(minLeft, quilmar::RoomTileLeft(t.x, t.z));
        maxRight = std::max(maxRight, quilmar::RoomTileLeft(t.x, t.z) + quilmar::RoomTilePicture);
        minTop = std::min(minTop, quilmar::RoomTileTop(t.y, t.z));
        maxBottom = std::max(maxBottom, quilmar::RoomTileTop(t.y, t.z) + quilmar::RoomTilePicture);
    }
    const int shiftX =
        static_cast<int>(std::lround((quilmar::RoomBoardWidth - minLeft - maxRight) / 2 / quilmar::RoomGridUnitPixels));
    const int shiftY = static_cast<int>(
        std::lround((quilmar::RoomBoardHeight - minTop - maxBottom) / 2 / quilmar::RoomGridUnitPixels));
    for (const int dy : {0, -1, 1})
        for (const int dx : {0, -1, 1}) {
            const bool fits = std::all_of(tiles.begin(), tiles.end(), [&](const RoomTile& t) {
                const int x = t.x + shiftX + dx, y = t.y + shiftY + dy;
                return quilmar::BoardGrid::isAnchorPlace(x, y, t.z) && quilmar::RoomTileOnBoard(x, y, t.z);
            });
            if (!fits)
                continue;
            for (RoomTile& t : tiles) {
                t.x += shiftX + dx;
                t.y += shiftY + dy;
            }
            std::stable_sort(tiles.begin(), tiles.end(), [](const RoomTile& a, const RoomTile& b) {
                return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
            });
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- heights

struct Relief {
    const char* label;
    std::vector<std::string> nouns;
    Height height;
};

Height flat()
{
    return [](const Cell&, int, int k) { return k; };
}
Height pyramid()
{
    return [](const Cell&, int depth, int k) { return std::min(depth, k); };
}
Height dome()
{
    return [](const Cell& c, int, int k) {
        return 1 + static_cast<int>(std::lround((k - 1) * std::max(0.0, 1 - (sq(c.u) + sq(c.v)) / 1.5)));
    };
}
Height ridge()
{
    return [](const Cell& c, int, int k) { return 1 + static_cast<int>(std::lround((k - 1) * (1 - std::abs(c.u)))); };
}
Height terrace()
{
    return [](const Cell& c, int, int k) { return 1 + static_cast<int>(std::lround((k - 1) * (1 - std::abs(c.v)))); };
}
Height rim()
{
    return [](const Cell& c, int, int k) {
        return 1 + static_cast<int>(std::lround((k - 1) * std::pow(std::max(std::abs(c.u), std::abs(c.v)), 1.5)));
    };
}
Height waves(double frequency)
{
    return [frequency](const Cell& c, int, int k) {
        return 1 + static_cast<int>(std::lround((k - 1) * (0.5 + 0.5 * std::cos(M_PI * frequency * c.u))));
    };
}
Height stairs(bool mirrored)
{
    return [mirrored](const Cell& c, int, int k) {
        const double t = mirrored ? std::abs(c.u) : (c.u + 1) / 2;
        return 1 + std::min(k - 1, static_cast<int>(std::floor(k * t)));
    };
}
Height hills(std::uint32_t seed)
{
    return [seed](const Cell& c, int, int k) {
        const float n = art::fbm(float(c.u * 1.3 + 3.1), float(c.v * 1.3 + 7.7), 3, seed);
        return 1 + std::min(k - 1, static_cast<int>(std::floor(k * n * 1.25)));
    };
}
Height studs()
{
    return [](const Cell& c, int, int k) { return (std::lround(c.i) + std::lround(c.j)) % 2 == 0 ? k : 1; };
}
// Towers of k layers at a few spots (given in the box's -1..1 measure), on
// a floor of one or two layers.
Height towers(std::vector<std::pair<double, double>> spots, double radius, int floor)
{
    return [spots = std::move(spots), radius, floor](const Cell& c, int, int k) {
        for (const auto& [su, sv] : spots)
            if (std::hypot((c.u - su) * c.w / 2, (c.v - sv) * c.h / 2) <= radius)
                return k;
        return std::min(floor, k);
    };
}

std::vector<std::pair<double, double>> towerSpots(Xorshift& rng)
{
    switch (rng.range(0, 4)) {
    case 0:
        return {{-0.7, -0.6}, {0.7, -0.6}, {-0.7, 0.6}, {0.7, 0.6}};
    case 1:
        return {{-0.6, 0}, {0.6, 0}};
    case 2:
        return {{0, 0}};
    case 3:
        return {{-0.7, -0.6}, {0.7, -0.6}, {-0.7, 0.6}, {0.7, 0.6}, {0, 0}};
    default:
        return {{-0.65, 0}, {0, 0}, {0.65, 0}};
    }
}

// The relief of a design: how its layers rise over the base.
void chooseRelief(Plan& plan, Xorshift& rng)
{
    const double s = rng.unit();
    plan.stack = s < 0.45 ? Stack::Stacked : s < 0.8 ? Stack::Bridged : Stack::Shelved;
    if (plan.brick && plan.stack == Stack::Bridged)
        plan.stack = Stack::Shelved;

    std::vector<Relief> reliefs;
    if (plan.stack == Stack::Stacked) {
        reliefs = {
            {"step pyramid", {"Pyramid", "Temple", "Summit", "Peak"}, pyramid()},
            {"dome", {"Dome", "Mound", "Hill"}, dome()},
            {"ridge", {"Ridge", "Roof", "Gable"}, ridge()},
            {"terraces", {"Terraces", "Ledges"}, terrace()},
            {"crater", {"Crater", "Basin", "Bowl"}, rim()},
            {"towers",
             {"Towers", "Spires", "Keep", "Castle", "Turrets"},
             towers(towerSpots(rng), rng.unit() < 0.5 ? 0.7 : 1.2, rng.range(1, 2))},
            {"waves", {"Waves", "Ripples", "Swell"}, waves(rng.between(1.5, 3.5))},
            {"stairs", {"Stairs", "Steps", "Ladder"}, stairs(rng.unit() < 0.5)},
            {"hills", {"Hills", "Crags", "Dunes"}, hills(rng.next())},
            {"studs", {"Studs", "Pegs", "Stones"}, studs()},
            {"slab", {"Slab", "Block", "Plinth"}, flat()},
        };
        plan.minK = 2;
        plan.maxK = 6;
    } else {
        reliefs = {
            {"pyramid", {"Pyramid", "Temple", "Summit", "Peak"}, flat()},
            {"dome", {"Dome", "Mound", "Hill"}, dome()},
            {"ridge", {"Ridge", "Roof", "Gable"}, ridge()},
            {"terraces", {"Terraces", "Ledges"}, terrace()},
            {"waves", {"Waves", "Ripples", "Swell"}, waves(rng.between(1.5, 3.0))},
            {"hills", {"Hills", "Crags", "Dunes"}, hills(rng.next())},
        };
        plan.minK = 2;
        plan.maxK = 7;
    }
    const Relief& relief = reliefs[rng.range(0, static_cast<int>(reliefs.size()) - 1)];
    plan.height = relief.height;
    const char* stack = plan.stack == Stack::Stacked ? "stacked" : plan.stack == Stack::Bridged ? "bridged" : "shelved";
    plan.design += std::string(", ") + stack + " " + relief.label;
    // The relief's own words name a third of the levels.
    for (const std::string& noun : relief.nouns)
        if (rng.unit() < 0.35)
            plan.nouns.push_back(noun);
}

// ---------------------------------------------------------------- masks

// A filled outline sampled once on a fine grid over its bounding box.
struct Silhouette {
    art::Shape shape;
    std::vector<std::string> nouns;
};

const std::vector<Silhouette>& silhouettes()
{
    using S = art::Shape;
    static const std::vector<Silhouette> all = {
        {S::Circle, {"Moon", "Orb", "Pond"}},
        {S::Square, {"Plaza", "Court", "Square"}},
        {S::Triangle, {"Peak", "Delta", "Wedge"}},
        {S::Diamond, {"Gem", "Jewel", "Diamond"}},
        {S::Pentagon, {"Fort", "Bastion"}},
        {S::Hexagon, {"Hive", "Honeycomb"}},
        {S::Octagon, {"Pavilion", "Gazebo"}},
        {S::Star5, {"Star", "Nova"}},
        {S::Star6, {"Star", "Spark"}},
        {S::Star8, {"Compass", "Beacon"}},
        {S::Heart, {"Heart", "Locket"}},
        {S::Spade, {"Spade", "Lance"}},
        {S::Club, {"Club", "Trefoil"}},
        {S::Cross, {"Cross", "Crossing"}},
        {S::Saltire, {"Saltire", "Kite"}},
        {S::Crescent, {"Crescent", "Moon"}},
        {S::Ring, {"Ring", "Halo", "Wreath"}},
        {S::Drop, {"Drop", "Dew", "Rain"}},
        {S::Leaf, {"Leaf", "Grove"}},
        {S::Flower, {"Flower", "Bloom", "Blossom"}},
        {S::Clover, {"Clover", "Shamrock"}},
        {S::Sun, {"Sun", "Sunburst"}},
        {S::Cloud, {"Cloud", "Nimbus"}},
        {S::Lightning, {"Bolt", "Storm"}},
        {S::Snowflake, {"Snowflake", "Frost"}},
        {S::Arrow, {"Arrow", "Signpost"}},
        {S::Crown, {"Crown", "Tiara"}},
        {S::Bell, {"Bell", "Chime"}},
        {S::House, {"House", "Cottage", "Cabin"}},
        {S::Tree, {"Tree", "Pine", "Forest"}},
        {S::Fish, {"Fish", "Carp", "Trout"}},
        {S::Butterfly, {"Butterfly", "Moth", "Wings"}},
        {S::Egg, {"Egg", "Nest"}},
        {S::Shield, {"Shield", "Crest"}},
        {S::Note, {"Note", "Melody", "Song"}},
        {S::Eye, {"Eye", "Gaze"}},
        {S::Spiral, {"Spiral", "Whorl"}},
        {S::Hourglass, {"Hourglass", "Timer"}},
        {S::Chevron, {"Chevron", "Rank"}},
        {S::Planet, {"Planet", "Saturn", "Orbit"}},
        {S::Mushroom, {"Mushroom", "Toadstool"}},
        {S::Key, {"Key", "Lock"}},
        {S::Anchor, {"Anchor", "Harbor"}},
        {S::Wave, {"Wave", "Surf", "Tide"}},
        {S::Cup, {"Cup", "Goblet", "Chalice"}},
        {S::Shell, {"Shell", "Conch"}},
        {S::Dome, {"Dome", "Temple"}},
        {S::Tulip, {"Tulip", "Lily"}},
    };
    return all;
}

// A silhouette's outline as a bitmap over its bounding box, with the box's
// width to height: sampling the path itself for every tile would be slow.
struct Bitmap {
    static constexpr int Size = 64;
    std::vector<std::uint8_t> bits = std::vector<std::uint8_t>(Size * Size, 0);
    double aspect = 1;
    bool at(double u, double v) const
    {
        const int px = static_cast<int>(std::floor((u + 1) / 2 * Size));
        const int py = static_cast<int>(std::floor((v + 1) / 2 * Size));
        return px >= 0 && px < Size && py >= 0 && py < Size && bits[py * Size + px];
    }
};

const std::vector<Bitmap>& silhouetteBitmaps()
{
    static const std::vector<Bitmap> all = [] {
        std::vector<Bitmap> maps;
        for (const Silhouette& s : silhouettes()) {
            const QPainterPath path = art::shapePath(s.shape);
            const QRectF box = path.boundingRect();
            Bitmap map;
            map.aspect = box.width() / box.height();
            for (int y = 0; y < Bitmap::Size; ++y)
                for (int x = 0; x < Bitmap::Size; ++x) {
                    const QPointF p(box.left() + (x + 0.5) / Bitmap::Size * box.width(),
                                    box.top() + (y + 0.5) / Bitmap::Size * box.height());
                    map.bits[y * Bitmap::Size + x] = path.contains(p) ? 1 : 0;
                }
            maps.push_back(std::move(map));
        }
        return maps;
    }();
    return all;
}

void silhouettePlan(Plan& plan, Xorshift& rng)
{
    const int n = rng.range(0, static_cast<int>(silhouettes().size()) - 1);
    const Bitmap* map = &silhouetteBitmaps()[n];
    plan.mask = [map](double u, double v) { return map->at(u, v); };
    plan.aspect = std::clamp(map->aspect * rng.between(0.9, 1.25), 0.6, 2.2);
    plan.nouns = silhouettes()[n].nouns;
    plan.design = silhouettes()[n].nouns.front() + " picture";
    plan.brick = rng.unit() < 0.3;
}

struct Figure {
    const char* label;
    std::vector<std::string> nouns;
    double aspect;
    Mask mask;
};

void figurePlan(Plan& plan, Xorshift& rng)
{
    const double inner = rng.between(0.25, 0.45);
    const double band = rng.between(0.3, 0.45);
    const int bars = rng.range(3, 5);
    const double twist = rng.between(1.6, 2.4);
    const std::vector<Figure> figures = {
        {"block", {"Block", "Plaza", "Field"}, 1.4, [](double, double) { return true; }},
        {"oval", {"Oval", "Lagoon", "Arena"}, 1.4, [](double u, double v) { return sq(u) + sq(v) <= 1.0; }},
        {"rhombus", {"Rhombus", "Kite"}, 1.3, [](double u, double v) { return std::abs(u) + std::abs(v) <= 1.05; }},
        {"ring",
         {"Ring", "Halo", "Loop", "Wreath"},
         1.3,
         [inner](double u, double v) { return sq(u) + sq(v) >= inner && sq(u) + sq(v) <= 1.02; }},
        {"rings",
         {"Rings", "Ripples", "Target"},
         1.3,
         [](double u, double v) {
             const double r = std::sqrt(sq(u) + sq(v));
             return r <= 1.02 && fract(r * 1.6 + 0.1) < 0.62;
         }},
        {"frame",
         {"Frame", "Cloister", "Courtyard"},
         1.4,
         [band](double u, double v) { return std::max(std::abs(u), std::abs(v)) >= 1 - band; }},
        {"plus",
         {"Cross", "Plus", "Junction"},
         1.2,
         [](double u, double v) { return std::abs(u) <= 0.34 || std::abs(v) <= 0.34; }},
        {"saltire",
         {"Saltire", "Crossing"},
         1.3,
         [](double u, double v) { return std::abs(std::abs(u) - std::abs(v)) <= 0.4; }},
        {"stripes",
         {"Stripes", "Rows", "Furrows"},
         1.4,
         [bars](double, double v) { return fract((v + 1) * bars / 2) < 0.55; }},
        {"columns",
         {"Columns", "Pillars", "Colonnade"},
         1.4,
         [bars](double u, double) { return fract((u + 1) * (bars + 1) / 2) < 0.55; }},
        {"checkers",
         {"Checkers", "Blocks", "Quilt"},
         1.4,
         [](double u, double v) {
             return (static_cast<int>(std::floor((u + 1) * 2.5)) + static_cast<int>(std::floor((v + 1) * 2.5))) % 2 ==
                    0;
         }},
        {"triangle", {"Delta", "Wedge", "Gable"}, 1.3, [](double u, double v) { return v >= 2 * std::abs(u) - 1.05; }},
        {"hourglass",
         {"Hourglass", "Vase"},
         1.0,
         [](double u, double v) { return std::abs(u) <= 0.2 + 0.85 * std::abs(v); }},
        {"mesa",
         {"Mesa", "Plateau", "Dam"},
         1.5,
         [](double u, double v) { return std::abs(u) <= 0.55 + 0.45 * (v + 1) / 2; }},
        {"zigzag",
         {"Zigzag", "Serpent", "Lightning"},
         1.5,
         [](double u, double v) {
             const double tri = 2 * std::abs(fract(u * 1.25 + 0.25) - 0.5) * 2 - 1;
             return std::abs(v - 0.55 * tri) <= 0.38;
         }},
        {"spiral",
         {"Spiral", "Maze", "Vortex"},
         1.2,
         [twist](double u, double v) {
             const double r = std::sqrt(sq(u) + sq(v));
             const double turn = std::atan2(v, u) / (2 * M_PI);
             return r <= 1.02 && fract(r * twist - turn) < 0.55;
         }},
        {"arch",
         {"Arch", "Gateway", "Portal"},
         1.3,
         [](double u, double v) { return !(v > -0.1 && sq(u / 0.55) + sq((v - 1.05) / 1.05) <= 1); }},
        {"islands",
         {"Islands", "Atoll", "Archipelago"},
         1.4,
         [](double u, double v) {
             return sq(std::abs(u) - 0.55) + sq(std::abs(v) - 0.5) <= 0.18 || sq(u) + sq(v) <= 0.1;
         }},
        {"bridge",
         {"Bridge", "Span", "Viaduct", "Causeway"},
         1.8,
         [](double u, double v) { return std::abs(u) >= 0.55 || std::abs(v) <= 0.3; }},
        {"twins",
         {"Twins", "Gemini", "Pair"},
         1.8,
         [](double u, double v) { return sq(std::abs(u) - 0.5) + sq(v) * 0.3 <= 0.26; }},
        {"village",
         {"Village", "Hamlet", "Blocks"},
         1.4,
         [](double u, double v) { return fract((u + 1) * 1.5) < 0.7 && fract((v + 1) * 1.0) < 0.72; }},
    };
    const Figure& f = figures[rng.range(0, static_cast<int>(figures.size()) - 1)];
    plan.mask = f.mask;
    plan.aspect = f.aspect * rng.between(0.85, 1.15);
    plan.nouns = f.nouns;
    plan.design = f.label;
    plan.brick = rng.unit() < 0.2;
}

void organicPlan(Plan& plan, Xorshift& rng)
{
    const std::uint32_t seed = rng.next();
    const float ox = float(rng.between(0, 50)), oy = float(rng.between(0, 50));
    const bool mirrored = rng.unit() < 0.4;
    switch (rng.range(0, 2)) {
    case 0:
        plan.mask = [=](double u, double v) {
            const double x = mirrored ? std::abs(u) : u;
            return art::fbm(float(x * 1.4) + ox, float(v * 1.4) + oy, 3, seed) - 0.5 * (sq(u) + sq(v)) > 0.22;
        };
        plan.nouns = {"Isle", "Island", "Grove", "Marsh", "Cove", "Glade", "Meadow", "Hollow"};
        plan.design = "blob";
        break;
    case 1:
        plan.mask = [=](double u, double v) {
            const double x = mirrored ? std::abs(u) : u;
            return art::fbm(float(x * 2.3) + ox, float(v * 2.3) + oy, 2, seed) - 0.15 * (sq(u) + sq(v)) > 0.47;
        };
        plan.nouns = {"Reef", "Shoals", "Islets", "Lakes", "Bay", "Fens"};
        plan.design = "scattered islands";
        break;
    default: {
        std::vector<std::pair<double, double>> path;
        for (int p = 0; p < 6; ++p)
            path.push_back({-0.85 + p * 0.34, rng.between(-0.7, 0.7)});
        const double width = rng.between(0.22, 0.34);
        plan.mask = [path, width](double u, double v) {
            for (std::size_t p = 0; p + 1 < path.size(); ++p) {
                const auto [ax, ay] = path[p];
                const auto [bx, by] = path[p + 1];
                const double t =
                    std::clamp(((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / (sq(bx - ax) + sq(by - ay)), 0.0, 1.0);
                if (sq(u - ax - t * (bx - ax)) + sq(v - ay - t * (by - ay)) <= sq(width))
                    return true;
            }
            return false;
        };
        plan.nouns = {"Trail", "River", "Serpent", "Path", "Stream", "Creek"};
        plan.design = "winding trail";
        break;
    }
    }
    plan.aspect = rng.between(1.1, 1.6);
    plan.brick = rng.unit() < 0.3;
}

// ---------------------------------------------------------------- letters

// Capital letters of five by seven tiles.
constexpr std::array<const char*, 26> LetterRows = {
    ".###.#...##...#######...##...##...#", "####.#...##...#####.#...##...#####.", ".###.#...##....#....#....#...#.###.",
    "####.#...##...##...##...##...#####.", "######....#....####.#....#....#####", "######....#....####.#....#....#....",
    ".###.#...##....#.####...##...#.###.", "#...##...##...#######...##...##...#", ".###...#....#....#....#....#...###.",
    "..###...#....#....#.#..#.#..#..##..", "#...##..#.#.#..##...#.#..#..#.#...#", "#....#....#....#....#....#....#####",
    "#...###.###.#.##.#.##...##...##...#", "#...###..###..##.#.##..###..###...#", ".###.#...##...##...##...##...#.###.",
    "####.#...##...#####.#....#....#....", ".###.#...##...##...##.#.##..#..##.#", "####.#...##...#####.#.#..#..#.#...#",
    ".#####....#.....###.....#....#####.", "#####..#....#....#....#....#....#..", "#...##...##...##...##...##...#.###.",
    "#...##...##...##...##...#.#.#...#..", "#...##...##...##.#.##.#.##.#.#.#.#.", "#...##...#.#.#...#...#.#.#...##...#",
    "#...##...#.#.#...#....#....#....#..", "#####....#...#...#...#...#....#####",
};
constexpr int LetterWidth = 5, LetterHeight = 7;

bool letterPixel(char letter, int x, int y)
{
    if (letter < 'A' || letter > 'Z' || x < 0 || x >= LetterWidth || y < 0 || y >= LetterHeight)
        return false;
    return LetterRows[letter - 'A'][y * LetterWidth + x] == '#';
}

// Whether tile (i, j) of a box shows a stroke of `text`, the letters one
// tile apart and `border` tiles in from the box's edge.
bool textPixel(const std::string& text, int i, int j, int border)
{
    const int x = i - border, y = j - border;
    if (x < 0 || y < 0)
        return false;
    const int letter = x / (LetterWidth + 1), column = x % (LetterWidth + 1);
    return letter < static_cast<int>(text.size()) && column < LetterWidth && letterPixel(text[letter], column, y);
}

constexpr std::array<const char*, 32> TwoLetterWords = {
    "GO", "UP", "HI", "OK", "OX", "IF", "IT", "NO", "ON", "SO", "WE", "ME", "MY", "BE", "DO", "AT",
    "AN", "AM", "AS", "BY", "HE", "IN", "IS", "OF", "OR", "TO", "US", "AH", "OH", "HA", "LO", "YO",
};

void letterPlan(Plan& plan, Xorshift& rng)
{
    const bool pair = rng.unit() < 0.45;
    const std::string text =
        pair ? std::string(TwoLetterWords[rng.range(0, static_cast<int>(TwoLetterWords.size()) - 1)])
             : std::string(1, char('A' + rng.range(0, 25)));
    const int textWidth = static_cast<int>(text.size()) * (LetterWidth + 1) - 1;
    plan.mark = text;
    plan.stack = Stack::Stacked;
    if (rng.unit() < 0.5) {
        // Raised: the letters alone, stacked.
        plan.fixedWidth = textWidth;
        plan.fixedHeight = LetterHeight;
        plan.mask = [text, textWidth](double u, double v) {
            const int i = static_cast<int>(std::floor((u + 1) / 2 * textWidth));
            const int j = static_cast<int>(std::floor((v + 1) / 2 * LetterHeight));
            return textPixel(text, i, j, 0);
        };
        plan.height = flat();
        plan.minK = 2;
        plan.maxK = 6;
        plan.design = "raised letters " + text;
    } else {
        // Embossed: a plate with the letters standing on it.
        plan.fixedWidth = textWidth + 2;
        plan.fixedHeight = LetterHeight + 2;
        plan.mask = [](double, double) { return true; };
        plan.height = [text](const Cell& c, int, int k) {
            return textPixel(text, static_cast<int>(std::lround(c.i)), static_cast<int>(std::lround(c.j)), 1) ? k : 1;
        };
        plan.minK = 2;
        plan.maxK = 5;
        plan.design = "embossed letters " + text;
    }
    plan.nouns = pair ? std::vector<std::string>{"Word", "Motto", "Call", "Echo", "Cry"}
                      : std::vector<std::string>{"Letter", "Rune",   "Glyph", "Sign",  "Seal",
                                                 "Mark",   "Emblem", "Crest", "Badge", "Token"};
}

Plan choosePlan(Xorshift& rng)
{
    Plan plan;
    const double family = rng.unit();
    if (family < 0.08) {
        letterPlan(plan, rng);
        return plan;
    }
    if (family < 0.45)
        silhouettePlan(plan, rng);
    else if (family < 0.78)
        figurePlan(plan, rng);
    else
        organicPlan(plan, rng);
    chooseRelief(plan, rng);
    return plan;
}

// ---------------------------------------------------------------- design

int targetCount(Xorshift& rng)
{
    const double r = rng.unit();
    const int target = r < 0.12 ? rng.range(MinTiles, 118) : r < 0.86 ? rng.range(120, 200) : rng.range(202, MaxTiles);
    return target & ~1;
}

// The count a built design ends with: trimmed down to the target when a
// quarter or less of it has to go, else whole; always even.
int finalCount(int built, int target)
{
    int count = built > target && built - target <= built / 4 ? target : built;
    count = std::min(count, MaxTiles);
    return count & ~1;
}

struct Candidate {
    double score;
    int w, h, k;
};

bool tryPlan(const Plan& plan, int target, RoomLevel& out)
{
    std::vector<std::pair<int, int>> sizes;
    if (plan.fixedWidth > 0) {
        sizes.push_back({plan.fixedWidth, plan.fixedHeight});
    } else {
        for (int w = 3; w <= MaxWidthTiles; ++w) {
            const int h = std::clamp(static_cast<int>(std::lround(w / plan.aspect)), 2, MaxHeightTiles);
            const double ratio = static_cast<double>(w) / h / plan.aspect;
            if (ratio >= 0.75 && ratio <= 1.33)
                sizes.push_back({w, h});
        }
    }
    std::vector<Candidate> candidates;
    for (const auto& [w, h] : sizes) {
        const Base base = makeBase(plan, w, h);
        for (int k = plan.minK; k <= plan.maxK; ++k) {
            const int built = static_cast<int>(build(plan, base, k).size());
            const int count = finalCount(built, target);
            if (count < MinTiles || built > MaxTiles * 5 / 4)
                continue;
            candidates.push_back({std::abs(count - target) + 0.1 * std::max(0, built - target), w, h, k});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    for (std::size_t n = 0; n < candidates.size() && n < 6; ++n) {
        const Candidate& c = candidates[n];
        RoomLevel tiles = build(plan, makeBase(plan, c.w, c.h), c.k);
        trimTo(tiles, static_cast<std::size_t>(finalCount(static_cast<int>(tiles.size()), target)), c.w, c.h);
        if (static_cast<int>(tiles.size()) < MinTiles || !placeOnBoard(tiles))
            continue;
        if (!quilmar::CheckLevel(quilmar::EncodeLevel(tiles)).clean() || !quilmar::FindClearingOrder(tiles))
            continue;
        out = std::move(tiles);
        return true;
    }
    return false;
}

struct LevelDesign {
    RoomLevel tiles;
    Plan plan;
};

LevelDesign designLevel(int level, std::uint32_t salt)
{
    // A sparse outline cannot reach a large count: a few plans are tried and
    // the one closest to the level's count is kept.
    constexpr int CloseEnough = 10;
    constexpr int Plans = 8;
    Xorshift rng(0x5EED1000u + static_cast<std::uint32_t>(level) * 7919u + salt * 0x9E3779B9u);
    const int target = targetCount(rng);
    std::optional<LevelDesign> best;
    int bestGap = 0;
    for (int attempt = 0; attempt < 60 && (!best || (bestGap > CloseEnough && attempt < Plans)); ++attempt) {
        LevelDesign design;
        design.plan = choosePlan(rng);
        if (!tryPlan(design.plan, target, design.tiles))
            continue;
        const int gap = std::abs(static_cast<int>(design.tiles.size()) - target);
        if (!best || gap < bestGap) {
            best = std::move(design);
            bestGap = gap;
        }
    }
    if (!best)
        throw std::runtime_error("room level " + std::to_string(level) + " could not be designed");
    return std::move(*best);
}

// ---------------------------------------------------------------- names

// First words of the names: pleasant, short and varied.
constexpr std::array<const char*, 122> FirstWords = {
    "Amber",   "Owl",     "Misty",  "Silver",  "Cedar",  "Willow",  "Coral",  "Jade",    "Ivory",   "Golden", "Velvet",
    "Frost",   "Ember",   "Moss",   "Maple",   "Pearl",  "Sunny",   "Quiet",  "Hidden",  "Lucky",   "Royal",  "Autumn",
    "Winter",  "Spring",  "Summer", "Dawn",    "Dusk",   "Night",   "River",  "Lake",    "Stone",   "Iron",   "Copper",
    "Bronze",  "Ruby",    "Opal",   "Lotus",   "Rose",   "Fern",    "Pine",   "Oak",     "Birch",   "Aspen",  "Heron",
    "Swan",    "Fox",     "Wren",   "Robin",   "Lark",   "Finch",   "Otter",  "Badger",  "Deer",    "Hare",   "Bear",
    "Wolf",    "Lynx",    "Tiger",  "Dragon",  "Comet",  "Lunar",   "Solar",  "Cloud",   "Rain",    "Snow",   "Storm",
    "Breeze",  "Echo",    "Meadow", "Valley",  "Glen",   "Cliff",   "Sky",    "Sea",     "Tide",    "Sand",   "Dune",
    "Forest",  "Garden",  "Honey",  "Saffron", "Indigo", "Scarlet", "Azure",  "Crimson", "Emerald", "Topaz",  "Onyx",
    "Marble",  "Lantern", "Candle", "Happy",   "Gentle", "Bright",  "Mellow", "Sleepy",  "Merry",   "Brave",  "Noble",
    "Old",     "Little",  "Grand",  "High",    "Far",    "Lost",    "Secret", "Ancient", "Wild",    "Calm",   "Silent",
    "Harvest", "Plum",    "Cherry", "Peach",   "Lemon",  "Olive",   "Mint",   "Sage",    "Thistle", "Poppy",  "Daisy",
    "Iris",
};
constexpr std::size_t MaxNameLength = 12;

// Names the levels in order: the plan's nouns with a first word, or for a
// letter level a noun before its letters; the first combination not taken.
void nameLevels(std::vector<LevelDesign>& designs, std::vector<DesignedLevel>& levels)
{
    std::set<std::string> taken;
    for (std::size_t n = 0; n < designs.size(); ++n) {
        Xorshift rng(0xBEEF0000u + static_cast<std::uint32_t>(n) * 104729u);
        const Plan& plan = designs[n].plan;
        std::vector<std::string> nouns = plan.nouns;
        const int first = rng.range(0, static_cast<int>(nouns.size()) - 1);
        std::rotate(nouns.begin(), nouns.begin() + first, nouns.end());
        std::string name;
        if (!plan.mark.empty())
            for (const std::string& noun : nouns) {
                const std::string candidate = noun + " " + plan.mark;
                if (candidate.size() <= MaxNameLength && !taken.count(candidate)) {
                    name = candidate;
                    break;
                }
            }
        if (plan.mark.empty() || name.empty()) {
            const int start = rng.range(0, static_cast<int>(FirstWords.size()) - 1);
            for (std::size_t a = 0; a < nouns.size() * FirstWords.size() && name.empty(); ++a) {
                const std::string candidate = std::string(FirstWords[(start + a / nouns.size()) % FirstWords.size()]) +
                                              " " + nouns[a % nouns.size()];
                if (candidate.size() <= MaxNameLength && !taken.count(candidate))
                    name = candidate;
            }
        }
        if (name.empty())
            throw std::runtime_error("no name left for room level " + std::to_string(n + 1));
        taken.insert(name);
        levels[n].name = name;
        levels[n].design = plan.design;
        levels[n].tiles = std::move(designs[n].tiles);
    }
}

} // namespace

std::vector<DesignedLevel> DesignRoomLevels()
{
    silhouetteBitmaps(); // sampled once, before the threads share them
    std::vector<LevelDesign> designs(quilmar::RoomLevelCount);
    std::mutex failureLock;
    std::string failure;
    art::parallelFor(quilmar::RoomLevelCount, [&](int n) {
        try {
            designs[n] = designLevel(n + 1, 0);
            return true;
        } catch (const std::exception& error) {
            const std::lock_guard lock(failureLock);
            failure = error.what();
            return false;
        }
    });
    if (!failure.empty())
        throw std::runtime_error(failure);
    // No level repeats another: a repeat (a plain block can come out of more
    // than one plan) is designed again until it differs.
    std::set<std::array<std::uint8_t, quilmar::RoomLevelBytes>> seen;
    for (int n = 0; n < quilmar::RoomLevelCount; ++n)
        for (std::uint32_t salt = 1; !seen.insert(quilmar::EncodeLevel(designs[n].tiles)).second; ++salt)
            designs[n] = designLevel(n + 1, salt);
    std::vector<DesignedLevel> levels(quilmar::RoomLevelCount);
    nameLevels(designs, levels);
    return levels;
}

} // namespace datagen::rooms
