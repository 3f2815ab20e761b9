#include "room_level_designs.h"

#include "art.h"
#include "shapes.h"

#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_level_play.h"
#include "common/board_grid.h"
#include "common/random_range.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

namespace datagen::rooms
{

using art::Xorshift;
using quilmar::RoomLevel;
using quilmar::RoomTile;

namespace
{

// Every level fills all 288 slots: the deal puts the first n tiles of a
// deck of 8 of each of the 36 faces on the board, so only a level of all
// 288 has every face an even number of times and can be cleared.
//
// A level is designed in a box of w x h tiles (at most 13 x 9, what the
// room's board area holds on one layer), in half-tile units from the box's
// top left: a base tile of column i and row j sits at (2i, 2j). Every layer
// keeps to that one lattice and stands straight on the layer below, each
// upper layer an inset of the one under it, so a player sees at a glance
// which tiles are free.
constexpr int LevelTiles = quilmar::RoomLevelSlots;
constexpr int MaxWidthTiles = 13;
constexpr int MaxHeightTiles = 9;
constexpr int MaxLayers = 7;
// Few layers read best; a peaked shape may climb one higher.
constexpr int PlainLayers = 5;
constexpr int PeakLayers = 6;
// Shuffles the check of a deal allows before it calls a level too hard.
constexpr int CheckShuffles = 6;
// The seed of the deal that checks a level at generation.
std::uint32_t LevelCheckSeed(int level)
{
    return 0x5EED2000u + static_cast<std::uint32_t>(level);
}

// A point of the design box: u across and v down, -1 to 1 over the box.
using Mask = std::function<bool(double u, double v)>;

// Where a tile stands in the box: its centre (u, v), its place in tiles
// (i, j) and the box size.
struct Cell {
    double u, v;
    double i, j;
    int w, h;
};
// How many layers stand at a tile: its cell, its depth inside the base
// outline (1 at the edge) and the height level k of the design.
using Height = std::function<int(const Cell&, int depth, int k)>;

struct Plan {
    std::string design;             // what the level is, for the summary
    std::vector<std::string> nouns; // the name's second word is one of these
    std::string mark;               // a letter level's letters ("K", "GO")
    Mask mask;
    double aspect = 1.0; // preferred width / height in tiles
    Height height;
    int fixedHeight = 0; // a box of exactly this many rows
    int minWidth = 4;    // the narrowest box
    int maxLayers = PlainLayers;
    bool trimOutsideFirst = false; // take surplus tiles from the outline, not the top
    int minK = 2, maxK = 7;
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
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int c = 2 * i, r = 2 * j;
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
    // Depth: 1 for a tile with an empty place around it (the eight places of
    // the lattice beside it), else one more than its shallowest neighbour, so
    // each step of a pyramid is one tile in from the step below on every side.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [c, r] : base.places) {
            int shallowest = 255;
            for (int dr = -2; dr <= 2; dr += 2)
                for (int dc = -2; dc <= 2; dc += 2)
                    if (dc != 0 || dr != 0)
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

// Raises a base to height level k: every base tile becomes a straight stack
// of the height the design gives it.
RoomLevel build(const Plan& plan, const Base& base, int k)
{
    Canvas canvas = base.canvas;
    for (const auto& [c, r] : base.places) {
        const int depth = canvas.at(c, r, 0);
        const int layers = std::clamp(plan.height(cellAt(c, r, base.w, base.h), depth, k), 1, plan.maxLayers);
        for (int z = 1; z < layers; ++z)
            canvas.set(c, r, z, depth);
    }
    return canvas.tiles();
}

// Takes uncovered tiles off until `target` are left, each together with its
// mirror images across the box's middle lines so a symmetric design stays
// symmetric: from the top layer, the tiles farthest from the middle first
// (or, for `outsideFirst`, the outermost tiles of any layer first, so the
// top of a design keeps its shape). False when the count cannot be met.
bool trimTo(RoomLevel& tiles, std::size_t target, int w, int h, bool outsideFirst)
{
    Canvas placed;
    for (const RoomTile& t : tiles)
        placed.set(t.x, t.y, t.z, 1);
    std::size_t count = tiles.size();
    auto has = [&](int x, int y, int z) { return placed.at(x, y, z) != 0; };
    auto outward = [&](int x, int y) {
        return sq((x - (w - 1)) / double(std::max(1, w - 1))) + sq((y - (h - 1)) / double(std::max(1, h - 1)));
    };
    while (count > target) {
        const std::size_t need = count - target;
        // The best group of mirror images of uncovered tiles that fits.
        double bestRank = -1;
        std::vector<RoomTile> best;
        for (const RoomTile& t : tiles) {
            if (!has(t.x, t.y, t.z) || has(t.x, t.y, t.z + 1))
                continue;
            std::vector<RoomTile> group;
            for (const int mx : {t.x, 2 * (w - 1) - t.x})
                for (const int my : {t.y, 2 * (h - 1) - t.y}) {
                    const RoomTile m{mx, my, t.z};
                    if (has(mx, my, t.z) && !has(mx, my, t.z + 1) &&
                        std::find(group.begin(), group.end(), m) == group.end())
                        group.push_back(m);
                }
            const double rank = outsideFirst ? outward(t.x, t.y) * 100 + t.z : t.z * 100 + outward(t.x, t.y);
            if (group.size() <= need && rank > bestRank) {
                bestRank = rank;
                best = std::move(group);
            }
        }
        if (best.empty())
            return false;
        for (const RoomTile& t : best)
            placed.set(t.x, t.y, t.z, 0);
        count -= best.size();
    }
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [&](const RoomTile& t) { return !has(t.x, t.y, t.z); }),
                tiles.end());
    return tiles.size() == target;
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
    int maxLayers = PlainLayers;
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
// Steps rising from both ends towards the middle.
Height stairs()
{
    return [](const Cell& c, int, int k) {
        return 1 + std::min(k - 1, static_cast<int>(std::floor(k * (1 - std::abs(c.u)))));
    };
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
        return {{-0.6, -0.5}, {0.6, -0.5}, {-0.6, 0.5}, {0.6, 0.5}};
    case 1:
        return {{-0.5, 0}, {0.5, 0}};
    case 2:
        return {{0, 0}};
    case 3:
        return {{-0.6, -0.5}, {0.6, -0.5}, {-0.6, 0.5}, {0.6, 0.5}, {0, 0}};
    default:
        return {{-0.6, 0}, {0, 0}, {0.6, 0}};
    }
}

// The relief of a design: how its layers rise over the base.
void chooseRelief(Plan& plan, Xorshift& rng)
{
    const std::vector<Relief> reliefs = {
        {"step pyramid", {"Pyramid", "Temple", "Summit", "Peak"}, pyramid(), PeakLayers},
        {"dome", {"Dome", "Mound", "Hill"}, dome(), PeakLayers},
        {"ridge", {"Ridge", "Roof", "Gable"}, ridge()},
        {"terraces", {"Terraces", "Ledges"}, terrace()},
        {"crater", {"Crater", "Basin", "Bowl"}, rim()},
        {"towers",
         {"Towers", "Spires", "Keep", "Castle", "Turrets"},
         towers(towerSpots(rng), rng.unit() < 0.5 ? 1.2 : 1.6, 1),
         PeakLayers},
        {"waves", {"Waves", "Ripples", "Swell"}, waves(rng.between(1.5, 3.0))},
        {"stairs", {"Stairs", "Steps", "Ziggurat"}, stairs()},
        {"slab", {"Slab", "Block", "Plinth"}, flat()},
    };
    const Relief& relief = reliefs[rng.range(0, static_cast<int>(reliefs.size()) - 1)];
    // The relief stands on a floor of one to three whole layers: 288 tiles
    // need the mass.
    const int floor = rng.range(1, 3);
    plan.height = [shape = relief.height, floor](const Cell& c, int depth, int k) {
        return k <= floor ? k : floor - 1 + shape(c, depth, k - floor + 1);
    };
    plan.minK = floor + 1;
    plan.maxLayers = relief.maxLayers;
    plan.design += std::string(", ") + relief.label;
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
// tile apart, starting `left` tiles in from the box's left edge and `top`
// tiles down from its top.
bool textPixel(const std::string& text, int i, int j, int left, int top)
{
    const int x = i - left, y = j - top;
    if (x < 0 || y < 0)
        return false;
    const int letter = x / (LetterWidth + 1), column = x % (LetterWidth + 1);
    return letter < static_cast<int>(text.size()) && column < LetterWidth && letterPixel(text[letter], column, y);
}

constexpr std::array<const char*, 32> TwoLetterWords = {
    "GO", "UP", "HI", "OK", "OX", "IF", "IT", "NO", "ON", "SO", "WE", "ME", "MY", "BE", "DO", "AT",
    "AN", "AM", "AS", "BY", "HE", "IN", "IS", "OF", "OR", "TO", "US", "AH", "OH", "HA", "LO", "YO",
};

// Embossed letters: a plate with the letters standing one or two layers on
// it, the plate's corners giving way first when the count asks for fewer.
void letterPlan(Plan& plan, Xorshift& rng)
{
    const bool pair = rng.unit() < 0.45;
    const std::string text =
        pair ? std::string(TwoLetterWords[rng.range(0, static_cast<int>(TwoLetterWords.size()) - 1)])
             : std::string(1, char('A' + rng.range(0, 25)));
    const int textWidth = static_cast<int>(text.size()) * (LetterWidth + 1) - 1;
    const int raise = rng.range(1, 2);
    plan.mark = text;
    plan.fixedHeight = LetterHeight + 2;
    plan.minWidth = textWidth + 2;
    plan.aspect = rng.between(1.0, 1.5);
    plan.mask = [](double, double) { return true; };
    plan.height = [text, textWidth, raise](const Cell& c, int, int k) {
        const int left = (c.w - textWidth) / 2;
        const bool stroke =
            textPixel(text, static_cast<int>(std::lround(c.i)), static_cast<int>(std::lround(c.j)), left, 1);
        return stroke ? k : std::max(1, k - raise);
    };
    plan.maxLayers = PeakLayers;
    plan.trimOutsideFirst = true;
    plan.design = "embossed letters " + text;
    plan.nouns = pair ? std::vector<std::string>{"Word", "Motto", "Call", "Echo", "Cry"}
                      : std::vector<std::string>{"Letter", "Rune",   "Glyph", "Sign",  "Seal",
                                                 "Mark",   "Emblem", "Crest", "Badge", "Token"};
}

Plan choosePlan(Xorshift& rng)
{
    Plan plan;
    const double family = rng.unit();
    if (family < 0.06) {
        letterPlan(plan, rng);
        return plan;
    }
    if (family < 0.45)
        silhouettePlan(plan, rng);
    else if (family < 0.8)
        figurePlan(plan, rng);
    else
        organicPlan(plan, rng);
    chooseRelief(plan, rng);
    return plan;
}

// ---------------------------------------------------------------- design

struct Candidate {
    double score;
    int w, h, k;
};

// Whether the simple player clears the level as dealt with a seed of its own
// (using the Shuffle tool a few times at most): the faces, not only the
// places, let the level be won.
quilmar::PlayedLevel playCheckDeal(const RoomLevel& tiles, int level)
{
    quilmar::SeededRandom random(LevelCheckSeed(level));
    return quilmar::PlayDealtLevel(tiles, random, CheckShuffles);
}

bool tryPlan(const Plan& plan, int level, RoomLevel& out)
{
    std::vector<std::pair<int, int>> sizes;
    for (int w = plan.minWidth; w <= MaxWidthTiles; ++w) {
        const int h = plan.fixedHeight > 0
                          ? plan.fixedHeight
                          : std::clamp(static_cast<int>(std::lround(w / plan.aspect)), 2, MaxHeightTiles);
        const double ratio = static_cast<double>(w) / h / plan.aspect;
        if (ratio >= 0.75 && ratio <= 1.33)
            sizes.push_back({w, h});
    }
    // The designs that reach the count with the fewest tiles to take away,
    // then the ones with the broadest base.
    std::vector<Candidate> candidates;
    for (const auto& [w, h] : sizes) {
        if (w * h * plan.maxLayers < LevelTiles)
            continue;
        const Base base = makeBase(plan, w, h);
        if (static_cast<int>(base.places.size()) * plan.maxLayers < LevelTiles)
            continue;
        for (int k = plan.minK; k <= plan.maxK; ++k) {
            const int built = static_cast<int>(build(plan, base, k).size());
            if (built < LevelTiles)
                continue;
            if (built - LevelTiles <= built / 3)
                candidates.push_back({static_cast<double>(built - LevelTiles) - 0.2 * base.places.size(), w, h, k});
            break; // a higher k only adds tiles
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    for (std::size_t n = 0; n < candidates.size() && n < 6; ++n) {
        const Candidate& c = candidates[n];
        RoomLevel tiles = build(plan, makeBase(plan, c.w, c.h), c.k);
        if (!trimTo(tiles, LevelTiles, c.w, c.h, plan.trimOutsideFirst) || !placeOnBoard(tiles))
            continue;
        if (!quilmar::CheckLevel(quilmar::EncodeLevel(tiles)).clean() || !quilmar::FindClearingOrder(tiles) ||
            !playCheckDeal(tiles, level).cleared)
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
    Xorshift rng(0x5EED1000u + static_cast<std::uint32_t>(level) * 7919u + salt * 0x9E3779B9u);
    for (int attempt = 0; attempt < 200; ++attempt) {
        LevelDesign design;
        design.plan = choosePlan(rng);
        if (tryPlan(design.plan, level, design.tiles))
            return design;
    }
    throw std::runtime_error("room level " + std::to_string(level) + " could not be designed");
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
        levels[n].checkShuffles = playCheckDeal(levels[n].tiles, static_cast<int>(n) + 1).shuffles;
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
