#include "room_level_designs.h"

#include "art.h"
#include "shapes.h"

#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_careful_play.h"
#include "client/rooms/room_level_play.h"
#include "client/rooms/room_level_twins.h"
#include "common/board_grid.h"
#include "common/random_range.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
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
// A level is designed in a box of w x h tiles that spans most of the room's
// board (at most 13 x 9, what its board area holds on one layer), in
// half-tile units from the box's top left: a base tile of column i and row j
// sits at (2i, 2j). Every layer keeps to that one lattice and stands straight
// on the layer below, so a player sees at a glance which tiles are free.
//
// What decides whether a player who sees only the faces in view can clear a
// deal without a Shuffle is mostly how many tiles are free late in the game,
// when the floor is all that is left: a long row of the floor offers only its
// two ends. So no row of any layer runs longer than MaxRowRun tiles (a longer
// one is parted by a gap one tile wide), the base is broad, and each layer
// above it holds the highest places of the layer under it by a relief, at
// most StepShare of them, so that a step of every layer stays in view. Every
// level is then played by the careful player at generation, and a design it
// clears too seldom is refused.
constexpr int LevelTiles = quilmar::RoomLevelSlots;
constexpr int MaxWidthTiles = 13;
constexpr int MaxHeightTiles = 9;
constexpr int MinWidthTiles = 11;
constexpr int MinHeightTiles = 8;
constexpr int MaxLayers = 6; // the canvas's
// Few layers read best; a peaked shape may climb one higher.
constexpr int PlainLayers = 5;
constexpr int PeakLayers = 6;
constexpr int MaxRowRun = 7;
// The fewest tiles of a base: with fewer, most of the 288 would stand in
// tall stacks out of view. A shape whose base is narrower gets an apron.
constexpr int MinBaseTiles = 72;
constexpr int ApronRounds = 1;
// Each layer holds at most this share of the tiles of the layer under it, so
// that a step of every layer stays in view.
constexpr double StepShare = 0.85;
// Shuffles the check of a deal allows before it calls a level too hard.
constexpr int CheckShuffles = 6;
// The careful player's deals of a level at generation, and the share of them
// it must clear without a Shuffle. The floor stands well above the lowest
// share we promise over other deals, so that chance in ten deals cannot let
// a weak level through.
constexpr int ClearanceDeals = 10;
constexpr int ClearanceFloor = 7;
// How often a level is designed anew, with another salt, before a level that
// stays a repeat or a near twin of another stops the generator.
constexpr std::uint32_t MaxRedesigns = 40;
// The seed of the deal that checks a level at generation.
std::uint32_t LevelCheckSeed(int level)
{
    return 0x5EED2000u + static_cast<std::uint32_t>(level);
}
// The seed of the careful player's deals of a level at generation.
std::uint32_t LevelClearanceSeed(int level)
{
    return 0x5EED3000u + static_cast<std::uint32_t>(level);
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
// How high a place of the base stands against the others: the layers above
// the base hold the places of the highest values, each layer fewer of them.
// Its cell and its depth inside the base outline (1 at the edge).
using Field = std::function<double(const Cell&, int depth)>;

struct Plan {
    std::string design;             // what the level is, for the summary
    std::vector<std::string> nouns; // a letter level's name: one of these before its letters
    std::string mark;               // a letter level's letters ("K", "GO")
    Mask mask;
    double aspect = 1.0; // preferred width / height in tiles
    int copies = 1;      // the shape stands this many times side by side
    Field field;
    int fixedHeight = 0;          // a box of exactly this many rows
    int minWidth = MinWidthTiles; // the narrowest box
    int maxWidth = MaxWidthTiles; // the widest
    int maxLayers = PlainLayers;
    int extraLayers = 0; // layers beyond the fewest that hold the tiles: steeper steps
    // Where a row too long parts, across the box (-1 to 1), row by row (the
    // rows take the entries in turn): the gaps line up in channels or
    // stagger, which reads as part of the design.
    std::vector<std::vector<double>> cuts = {{0.0}};
    // Letters cut out of the base, one tile a stroke, in the middle of the
    // box's width and a row below its top.
    std::string stencil;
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

bool textPixel(const std::string& text, int i, int j, int left, int top);
constexpr int LetterWidth = 5, LetterHeight = 7;

// Where the letters of a stencil stand in a box w tiles wide: centred across,
// a row below the top.
int stencilLeft(const std::string& text, int w)
{
    return (w - (static_cast<int>(text.size()) * (LetterWidth + 1) - 1)) / 2;
}
constexpr int StencilTop = 1;

Cell cellAt(int c, int r, int w, int h)
{
    return {-1.0 + (c + 1.0) / w, -1.0 + (r + 1.0) / h, c / 2.0, r / 2.0, w, h};
}

// The base layer of a design at a size, with each tile's depth, from which
// its layers rise.
struct Base {
    int w = 0, h = 0;
    Canvas canvas;
    std::vector<std::pair<int, int>> places;
    // Places of the apron laid around a slender shape.
    std::set<std::pair<int, int>> apron;
};

// Whether a base reaches across at least MinWidthTiles columns and down at
// least MinHeightTiles rows: a shape may leave its box's edges empty.
bool spansTheBoard(const Base& base)
{
    int left = 2 * MaxWidthTiles, right = -1, top = 2 * MaxHeightTiles, bottom = -1;
    for (const auto& [c, r] : base.places) {
        left = std::min(left, c);
        right = std::max(right, c);
        top = std::min(top, r);
        bottom = std::max(bottom, r);
    }
    return (right - left) / 2 + 1 >= MinWidthTiles && (bottom - top) / 2 + 1 >= MinHeightTiles;
}

// The fewest base tiles that can carry LevelTiles in `layers` layers, each
// at most StepShare of the one under it.
int fewestBaseTiles(int layers)
{
    double most = 0;
    for (int z = 0; z < layers; ++z)
        most += std::pow(StepShare, z);
    return static_cast<int>(std::ceil(LevelTiles / most));
}

// Forgets the places of a base whose tiles were taken away.
void forgetEmptiedPlaces(Base& base)
{
    const Canvas& canvas = base.canvas;
    std::erase_if(base.places,
                  [&canvas](const std::pair<int, int>& p) { return canvas.at(p.first, p.second, 0) == 0; });
    std::erase_if(base.apron, [&canvas](const std::pair<int, int>& p) { return canvas.at(p.first, p.second, 0) == 0; });
}

// Parts every row of the base longer than MaxRowRun: the gap goes at the
// plan's cut nearest the middle of the run that leaves a part of at most
// MaxRowRun (else in the middle of the run), and again while a part is too
// long.
void partLongRows(const Plan& plan, Base& base)
{
    Canvas& canvas = base.canvas;
    for (int r = 0; r < 2 * base.h; r += 2)
        for (bool parted = true; parted;) {
            parted = false;
            for (int c = 0; c < 2 * base.w && !parted; c += 2) {
                if (!canvas.at(c, r, 0) || canvas.at(c - 2, r, 0))
                    continue;
                int run = 0;
                while (canvas.at(c + 2 * run, r, 0))
                    ++run;
                if (run <= MaxRowRun)
                    continue;
                int gap = run / 2;
                double nearest = 1e9;
                for (const double cut : plan.cuts[static_cast<std::size_t>(r / 2) % plan.cuts.size()]) {
                    const int at = static_cast<int>(std::lround((cut + 1) / 2 * (base.w - 1))) - c / 2;
                    const double off = std::abs(at - (run - 1) / 2.0);
                    if (at >= 1 && at <= run - 2 && (at <= MaxRowRun || run - 1 - at <= MaxRowRun) && off < nearest) {
                        nearest = off;
                        gap = at;
                    }
                }
                canvas.set(c + 2 * gap, r, 0, 0);
                parted = true;
            }
        }
    forgetEmptiedPlaces(base);
}

// Drops the tiles of a base with no other tile beside them in any direction:
// each would stand as a stray stack.
void dropStrays(Base& base)
{
    Canvas& canvas = base.canvas;
    for (const auto& [c, r] : base.places) {
        bool alone = canvas.at(c, r, 0) != 0;
        for (int dr = -2; dr <= 2 && alone; dr += 2)
            for (int dc = -2; dc <= 2 && alone; dc += 2)
                if ((dc != 0 || dr != 0) && canvas.at(c + dc, r + dr, 0))
                    alone = false;
        if (alone)
            canvas.set(c, r, 0, 0);
    }
    forgetEmptiedPlaces(base);
}

// The base of a plan in a box of w x h tiles: a tile is laid where most of
// its square lies inside the shape. A shape too slender to give a broad base
// stands on an apron: the places beside it all round, as far as the box
// reaches.
Base makeBase(const Plan& plan, int w, int h)
{
    Base base{w, h, {}, {}, {}};
    Canvas& canvas = base.canvas;
    const int stencilAt = stencilLeft(plan.stencil, w);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int c = 2 * i, r = 2 * j;
            if (textPixel(plan.stencil, i, j, stencilAt, StencilTop))
                continue;
            const Cell cell = cellAt(c, r, w, h);
            int hits = 0;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b)
                    hits += plan.mask(cell.u + a * 0.6 / w, cell.v + b * 0.6 / h) ? 1 : 0;
            if (hits >= 5) {
                canvas.set(c, r, 0, 255);
                base.places.push_back({c, r});
            }
        }
    const int broad = std::max(MinBaseTiles, fewestBaseTiles(plan.maxLayers));
    for (int round = 0; round < ApronRounds && static_cast<int>(base.places.size()) < broad; ++round) {
        std::vector<std::pair<int, int>> around;
        for (int r = 0; r < 2 * h; r += 2)
            for (int c = 0; c < 2 * w; c += 2) {
                if (canvas.at(c, r, 0))
                    continue;
                bool beside = false;
                for (int dr = -2; dr <= 2 && !beside; dr += 2)
                    for (int dc = -2; dc <= 2 && !beside; dc += 2)
                        beside = canvas.at(c + dc, r + dr, 0) != 0;
                if (beside)
                    around.push_back({c, r});
            }
        for (const auto& place : around) {
            canvas.set(place.first, place.second, 0, 255);
            base.places.push_back(place);
            base.apron.insert(place);
        }
    }
    // Depth: 1 for a tile with an empty place around it (the eight places of
    // the lattice beside it), else one more than its shallowest neighbour, so
    // each step of a pyramid is one tile in from the step below on every side.
    // The gaps that part long rows come after: they cut straight down through
    // every layer.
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
    partLongRows(plan, base);
    dropStrays(base);
    return base;
}

// The sizes of the layers of a level on a base of `baseTiles`: the fewest
// layers (and `extra` more, up to `maxLayers`) whose sizes fall by one ratio
// of at most StepShare from the base up and add up to LevelTiles. Empty when
// no such sizes exist.
std::vector<int> layerSizes(int baseTiles, int maxLayers, int extra)
{
    for (int layers = 2; layers <= maxLayers; ++layers) {
        if (baseTiles < fewestBaseTiles(layers))
            continue;
        const int use = std::min(maxLayers, layers + extra);
        auto total = [&](double ratio) {
            double sum = 0;
            for (int z = 0; z < use; ++z)
                sum += baseTiles * std::pow(ratio, z);
            return sum;
        };
        double low = 0, high = StepShare;
        for (int step = 0; step < 60; ++step)
            (total((low + high) / 2) < LevelTiles ? low : high) = (low + high) / 2;
        std::vector<int> sizes = {baseTiles};
        int placed = baseTiles;
        for (int z = 1; z + 1 < use; ++z) {
            const int size = std::min(static_cast<int>(std::lround(baseTiles * std::pow(high, z))),
                                      static_cast<int>(StepShare * sizes.back()));
            sizes.push_back(size);
            placed += size;
        }
        const int top = LevelTiles - placed;
        if (top < 1 || top > StepShare * sizes.back())
            continue;
        sizes.push_back(top);
        return sizes;
    }
    return {};
}

// Raises a base to the layer sizes: layer z holds the sizes[z] places of the
// base that stand highest in the plan's field (ties: nearer the middle of the
// box first), so every layer rests straight on the one under it. An apron
// rises only where the shape itself has no place left.
RoomLevel build(const Plan& plan, const Base& base, const std::vector<int>& sizes)
{
    struct Ranked {
        double value, centre;
        int c, r;
    };
    std::vector<Ranked> ranked;
    for (const auto& [c, r] : base.places) {
        Cell cell = cellAt(c, r, base.w, base.h);
        if (plan.copies > 1) {
            const double across = (cell.u + 1) / 2 * plan.copies;
            cell.u = fract(across) * 2 - 1;
        }
        const double value = plan.field(cell, base.canvas.at(c, r, 0)) - (base.apron.count({c, r}) ? 1e6 : 0);
        ranked.push_back({value, sq(c - (base.w - 1.0)) + sq(r - (base.h - 1.0)), c, r});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.value != b.value)
            return a.value > b.value;
        return a.centre < b.centre;
    });
    Canvas canvas = base.canvas;
    for (std::size_t z = 1; z < sizes.size(); ++z)
        for (int n = 0; n < sizes[z] && n < static_cast<int>(ranked.size()); ++n)
            canvas.set(ranked[static_cast<std::size_t>(n)].c, ranked[static_cast<std::size_t>(n)].r,
                       static_cast<int>(z), 1);
    return canvas.tiles();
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
    Field field;
    int maxLayers = PlainLayers;
};

Field pyramid()
{
    return [](const Cell&, int depth) { return static_cast<double>(depth); };
}
Field dome()
{
    return [](const Cell& c, int) { return -(sq(c.u) + sq(c.v)); };
}
Field ridge()
{
    return [](const Cell& c, int) { return -std::abs(c.u); };
}
Field terrace()
{
    return [](const Cell& c, int) { return -std::abs(c.v); };
}
Field rim()
{
    return [](const Cell& c, int) { return std::max(std::abs(c.u), std::abs(c.v)); };
}
Field waves(double frequency)
{
    return [frequency](const Cell& c, int) { return std::cos(M_PI * frequency * c.u); };
}
// A slope rising from one corner of the box to the opposite one.
Field slope(double across, double down)
{
    return [across, down](const Cell& c, int) { return across * c.u + down * c.v; };
}
// Towers at a few spots (given in the box's -1..1 measure).
Field towers(std::vector<std::pair<double, double>> spots)
{
    return [spots = std::move(spots)](const Cell& c, int) {
        double nearest = 1e9;
        for (const auto& [su, sv] : spots)
            nearest = std::min(nearest, std::hypot((c.u - su) * c.w / 2, (c.v - sv) * c.h / 2));
        return -nearest;
    };
}
// Rolling hills of smooth noise.
Field hills(std::uint32_t seed)
{
    return [seed](const Cell& c, int) { return art::fbm(float(c.u * 1.6) + 7, float(c.v * 1.6) + 3, 3, seed); };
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
    const double across = rng.unit() < 0.5 ? -1 : 1, down = rng.between(-0.7, 0.7);
    const std::vector<Relief> reliefs = {
        {"step pyramid", pyramid(), PeakLayers},
        {"dome", dome(), PeakLayers},
        {"ridge", ridge()},
        {"terraces", terrace()},
        {"crater", rim()},
        {"towers", towers(towerSpots(rng)), PeakLayers},
        {"waves", waves(rng.between(1.5, 3.0))},
        {"slope", slope(across, down)},
        {"hills", hills(rng.next())},
    };
    const Relief& relief = reliefs[rng.range(0, static_cast<int>(reliefs.size()) - 1)];
    plan.field = relief.field;
    plan.maxLayers = relief.maxLayers;
    plan.extraLayers = rng.unit() < 0.3 ? 1 : 0;
    plan.design += std::string(", ") + relief.label;
}

// ---------------------------------------------------------------- masks

// A filled outline sampled once on a fine grid over its bounding box.
struct Silhouette {
    art::Shape shape;
    const char* label;
};

const std::vector<Silhouette>& silhouettes()
{
    using S = art::Shape;
    static const std::vector<Silhouette> all = {
        {S::Circle, "moon"},
        {S::Square, "plaza"},
        {S::Triangle, "peak"},
        {S::Diamond, "gem"},
        {S::Pentagon, "fort"},
        {S::Hexagon, "hive"},
        {S::Octagon, "pavilion"},
        {S::Star5, "star"},
        {S::Star6, "star"},
        {S::Star8, "compass"},
        {S::Heart, "heart"},
        {S::Spade, "spade"},
        {S::Club, "club"},
        {S::Cross, "cross"},
        {S::Saltire, "saltire"},
        {S::Crescent, "crescent"},
        {S::Ring, "ring"},
        {S::Drop, "drop"},
        {S::Leaf, "leaf"},
        {S::Flower, "flower"},
        {S::Clover, "clover"},
        {S::Sun, "sun"},
        {S::Cloud, "cloud"},
        {S::Lightning, "bolt"},
        {S::Snowflake, "snowflake"},
        {S::Arrow, "arrow"},
        {S::Crown, "crown"},
        {S::Bell, "bell"},
        {S::House, "house"},
        {S::Tree, "tree"},
        {S::Fish, "fish"},
        {S::Butterfly, "butterfly"},
        {S::Egg, "egg"},
        {S::Shield, "shield"},
        {S::Note, "note"},
        {S::Eye, "eye"},
        {S::Spiral, "spiral"},
        {S::Hourglass, "hourglass"},
        {S::Chevron, "chevron"},
        {S::Planet, "planet"},
        {S::Mushroom, "mushroom"},
        {S::Key, "key"},
        {S::Anchor, "anchor"},
        {S::Wave, "wave"},
        {S::Cup, "cup"},
        {S::Shell, "shell"},
        {S::Dome, "dome"},
        {S::Tulip, "tulip"},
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
    plan.design = std::string(silhouettes()[n].label) + " picture";
}

struct Figure {
    const char* label;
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
        {"block", 1.4, [](double, double) { return true; }},
        {"oval", 1.4, [](double u, double v) { return sq(u) + sq(v) <= 1.0; }},
        {"rhombus", 1.3, [](double u, double v) { return std::abs(u) + std::abs(v) <= 1.05; }},
        {"ring", 1.3, [inner](double u, double v) { return sq(u) + sq(v) >= inner && sq(u) + sq(v) <= 1.02; }},
        {"rings", 1.3,
         [](double u, double v) {
             const double r = std::sqrt(sq(u) + sq(v));
             return r <= 1.02 && fract(r * 1.6 + 0.1) < 0.62;
         }},
        {"frame", 1.4, [band](double u, double v) { return std::max(std::abs(u), std::abs(v)) >= 1 - band; }},
        {"plus", 1.2, [](double u, double v) { return std::abs(u) <= 0.34 || std::abs(v) <= 0.34; }},
        {"saltire", 1.3, [](double u, double v) { return std::abs(std::abs(u) - std::abs(v)) <= 0.4; }},
        {"stripes", 1.4, [bars](double, double v) { return fract((v + 1) * bars / 2) < 0.55; }},
        {"columns", 1.4, [bars](double u, double) { return fract((u + 1) * (bars + 1) / 2) < 0.55; }},
        {"checkers", 1.4,
         [](double u, double v) {
             return (static_cast<int>(std::floor((u + 1) * 2.5)) + static_cast<int>(std::floor((v + 1) * 2.5))) % 2 ==
                    0;
         }},
        {"triangle", 1.3, [](double u, double v) { return v >= 2 * std::abs(u) - 1.05; }},
        {"hourglass", 1.0, [](double u, double v) { return std::abs(u) <= 0.2 + 0.85 * std::abs(v); }},
        {"mesa", 1.5, [](double u, double v) { return std::abs(u) <= 0.55 + 0.45 * (v + 1) / 2; }},
        {"zigzag", 1.5,
         [](double u, double v) {
             const double tri = 2 * std::abs(fract(u * 1.25 + 0.25) - 0.5) * 2 - 1;
             return std::abs(v - 0.55 * tri) <= 0.38;
         }},
        {"spiral", 1.2,
         [twist](double u, double v) {
             const double r = std::sqrt(sq(u) + sq(v));
             const double turn = std::atan2(v, u) / (2 * M_PI);
             return r <= 1.02 && fract(r * twist - turn) < 0.55;
         }},
        {"arch", 1.3, [](double u, double v) { return !(v > -0.1 && sq(u / 0.55) + sq((v - 1.05) / 1.05) <= 1); }},
        {"islands", 1.4,
         [](double u, double v) {
             return sq(std::abs(u) - 0.55) + sq(std::abs(v) - 0.5) <= 0.18 || sq(u) + sq(v) <= 0.1;
         }},
        {"bridge", 1.8, [](double u, double v) { return std::abs(u) >= 0.55 || std::abs(v) <= 0.3; }},
        {"twins", 1.8, [](double u, double v) { return sq(std::abs(u) - 0.5) + sq(v) * 0.3 <= 0.26; }},
        {"village", 1.4, [](double u, double v) { return fract((u + 1) * 1.5) < 0.7 && fract((v + 1) * 1.0) < 0.72; }},
    };
    const Figure& f = figures[rng.range(0, static_cast<int>(figures.size()) - 1)];
    plan.mask = f.mask;
    plan.aspect = f.aspect * rng.between(0.85, 1.15);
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
        plan.design = "blob";
        break;
    case 1:
        plan.mask = [=](double u, double v) {
            const double x = mirrored ? std::abs(u) : u;
            return art::fbm(float(x * 2.3) + ox, float(v * 2.3) + oy, 2, seed) - 0.15 * (sq(u) + sq(v)) > 0.47;
        };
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

// Words of two letters a player knows at a glance; those with a letter that
// does not read as holes (readsAsHoles) are never chosen.
constexpr std::array TwoLetterWords = {
    "GO", "UP", "HI", "OK", "OX", "IF", "IT", "NO", "ON", "SO", "WE", "ME", "MY", "BE", "DO", "AT",
    "AN", "AM", "AS", "BY", "HE", "IN", "IS", "OF", "OR", "TO", "US", "AH", "OH", "HA", "LO", "YO",
    "AD", "AW", "AY", "EH", "HO", "MA", "OW", "PA", "PI", "UH", "UM", "YE", "ID", "LA",
};

// How high a place of a letter plate stands: the farther from the letters'
// strokes, the higher. A stack is drawn a layer's shift to the right of and
// above the stack under it, so a stack just left of or below a stroke lies
// over part of the hole, a layer's shift more for every layer: those places
// rise only when every other place has.
Field awayFromLetters(const std::string& text)
{
    return [text](const Cell& c, int) {
        const int left = stencilLeft(text, c.w);
        double nearest = 1e9;
        bool overHole = false;
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i) {
                if (!textPixel(text, i, j, left, StencilTop))
                    continue;
                nearest = std::min(nearest, std::hypot(c.i - i, c.j - j));
                const double di = i - c.i, dj = c.j - j;
                overHole = overHole || (di >= 0 && di <= 1 && dj >= 0 && dj <= 1);
            }
        return overHole ? nearest - 100 : nearest;
    };
}

// Stencilled letters: a plate with the letters cut out of it through every
// layer, so the board shows through them. Raised letters would show only as
// a step of six pixels between tiles of faces alike in colour; a hole reads
// at a glance. The plate's stacks rise away from the letters, and no gap but
// the letters' own strokes comes near them: a gap parting a long row beside
// a letter reads as one more stroke ("L|").
//
// Two letters fill a plate of the board's width to a column of its sides: a
// long row parts between them, where a gap reads as the space between two
// words' letters. One letter stands on a plate of SingleLetterPlate columns,
// three on either side of it: a row through the letter then holds at most
// three tiles and four beside a stroke, seven in all, and needs no gap. The
// plate's rows above and below the letter lose their two end tiles at each
// side (the plate's corners round off) and hold seven.
constexpr int SingleLetterPlate = LetterWidth + 6;
static_assert(SingleLetterPlate - 4 <= MaxRowRun && 3 + LetterWidth - 1 <= MaxRowRun);
void letterPlan(Plan& plan, const std::string& text)
{
    plan.mark = text;
    plan.fixedHeight = LetterHeight + 2;
    const bool single = text.size() == 1;
    plan.minWidth = plan.maxWidth = single ? SingleLetterPlate : MaxWidthTiles;
    plan.aspect = static_cast<double>(plan.minWidth) / plan.fixedHeight;
    if (single)
        plan.mask = [](double u, double v) {
            // The two end places of the top and the bottom row: u and v are
            // tested at nine points over a place, each within 0.6 of a
            // place's half-width of its centre.
            return !(std::abs(v) > 1 - 2.0 / (LetterHeight + 2) && std::abs(u) > 1 - 4.0 / SingleLetterPlate);
        };
    else
        plan.mask = [](double, double) { return true; };
    plan.stencil = text;
    plan.field = awayFromLetters(text);
    plan.maxLayers = PeakLayers;
    plan.extraLayers = 1;
    plan.cuts = {{0.0}};
    plan.design = "stencilled letters " + text;
    plan.nouns = text.size() > 1 ? std::vector<std::string>{"Word", "Motto", "Call", "Echo", "Cry"}
                                 : std::vector<std::string>{"Letter", "Rune",   "Glyph", "Sign",  "Seal",
                                                            "Mark",   "Emblem", "Crest", "Badge", "Token"};
}

// Whether a capital reads when its strokes are holes one tile wide. Where a
// stroke meets the rest of the letter only at a corner, the tiles beside the
// hole are drawn over that corner (a layer's shift to the right and up for
// every layer), so a letter drawn in diagonal steps (K, X) falls apart into
// loose holes; a rounded corner or the tip of a stroke or two still reads.
bool readsAsHoles(char letter)
{
    int cornerOnly = 0;
    for (int y = 0; y < LetterHeight; ++y)
        for (int x = 0; x < LetterWidth; ++x)
            if (letterPixel(letter, x, y) && !letterPixel(letter, x - 1, y) && !letterPixel(letter, x + 1, y) &&
                !letterPixel(letter, x, y - 1) && !letterPixel(letter, x, y + 1))
                ++cornerOnly;
    return cornerOnly <= 2;
}

void letterPlan(Plan& plan, Xorshift& rng)
{
    static const auto [letters, words] = [] {
        std::vector<std::string> single, pairs;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (readsAsHoles(letter))
                single.emplace_back(1, letter);
        for (const char* word : TwoLetterWords)
            if (readsAsHoles(word[0]) && readsAsHoles(word[1]))
                pairs.emplace_back(word);
        return std::pair{single, pairs};
    }();
    const std::vector<std::string>& choice = rng.unit() < 0.45 ? words : letters;
    letterPlan(plan, choice[static_cast<std::size_t>(rng.range(0, static_cast<int>(choice.size()) - 1))]);
}

// Whether the letters of a stencil read on a built plate (in box places, as
// build gives them): every stroke is a hole through every layer, every place
// beside a stroke holds a tile (no other gap runs into the letters), and no
// stack that is drawn over a hole, left of it, below it or both, stands more
// than MostLayersOverALetter high.
constexpr int MostLayersOverALetter = 3;
bool stencilReads(const Plan& plan, int w, int h, const RoomLevel& tiles)
{
    std::map<std::pair<int, int>, int> height;
    for (const RoomTile& t : tiles) {
        int& stack = height[{t.x / 2, t.y / 2}];
        stack = std::max(stack, t.z + 1);
    }
    const int left = stencilLeft(plan.stencil, w);
    auto stroke = [&](int i, int j) { return textPixel(plan.stencil, i, j, left, StencilTop); };
    auto stack = [&](int i, int j) {
        const auto at = height.find({i, j});
        return at == height.end() ? 0 : at->second;
    };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!stroke(i, j))
                continue;
            if (stack(i, j) != 0)
                return false;
            for (const auto& [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                if (!stroke(i + di, j + dj) && stack(i + di, j + dj) == 0)
                    return false;
            for (const auto& [di, dj] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{-1, 1}})
                if (!stroke(i + di, j + dj) && stack(i + di, j + dj) > MostLayersOverALetter)
                    return false;
        }
    return true;
}

// A little turn, stretch and shift of a shape, so that no two plans of one
// shape come out alike.
void jitter(Plan& plan, Xorshift& rng)
{
    const double turn = rng.between(-0.2, 0.2), scale = rng.between(0.88, 1.12);
    const double du = rng.between(-0.1, 0.1), dv = rng.between(-0.1, 0.1);
    const double c = std::cos(turn) / scale, s = std::sin(turn) / scale;
    plan.mask = [shape = plan.mask, c, s, du, dv](double u, double v) {
        const double x = u - du, y = v - dv;
        return shape(c * x - s * y, s * x + c * y);
    };
}

// How the long rows part: one channel down the middle, two at the thirds,
// gaps staggered from row to row, or a channel slanting across. A channel
// down the middle parts a broad shape into two halves alike, and a player
// who meets two halves level after level sees one design whatever the
// halves hold: it is the rarest.
void chooseCuts(Plan& plan, Xorshift& rng)
{
    switch (rng.range(0, 9)) {
    case 0:
        plan.cuts = {{0.0}};
        break;
    case 1:
    case 2:
    case 3:
        plan.cuts = {{-0.34, 0.34}};
        break;
    case 4:
    case 5:
    case 6:
        plan.cuts = {{-0.34}, {0.34}};
        break;
    default: {
        const double slant = rng.unit() < 0.5 ? -1 : 1;
        plan.cuts.clear();
        for (int row = 0; row < MaxHeightTiles; ++row)
            plan.cuts.push_back({slant * (0.6 - 1.2 * row / (MaxHeightTiles - 1))});
        break;
    }
    }
}

// The board is wider than high (13 x 9 tiles): a shape taller than wide
// stands there two or three times side by side rather than squeezed. Two
// halves alike read as one design however the halves are drawn, so a shape
// stands twice only when it is at most four fifths as wide as high: a
// squarer shape stretched to the board's width is spoilt less than by
// standing twice.
void fillTheBoard(Plan& plan)
{
    constexpr double BoardAspect = static_cast<double>(MaxWidthTiles) / MaxHeightTiles;
    const int copies = std::clamp(static_cast<int>(std::floor(BoardAspect / plan.aspect + 0.2)), 1, 3);
    if (copies == 1)
        return;
    plan.mask = [shape = plan.mask, copies](double u, double v) {
        const double across = (u + 1) / 2 * copies;
        return shape((across - std::floor(across)) * 2 - 1, v);
    };
    plan.aspect *= copies;
    plan.copies = copies;
    plan.design = std::to_string(copies) + " x " + plan.design;
    // The copies stand apart, so the rows part between them.
    std::vector<double> between;
    for (int n = 1; n < copies; ++n)
        between.push_back(2.0 * n / copies - 1);
    plan.cuts = {between};
}

// A plan of a family (0 to 1: letters, pictures, figures or organic
// shapes): which shape of the family, how it is turned, stretched and
// shifted, where its long rows part and how its layers rise.
Plan choosePlan(double family, Xorshift& rng)
{
    Plan plan;
    if (family < 0.04) {
        letterPlan(plan, rng);
        return plan;
    }
    if (family < 0.45)
        silhouettePlan(plan, rng);
    else if (family < 0.8)
        figurePlan(plan, rng);
    else
        organicPlan(plan, rng);
    jitter(plan, rng);
    chooseCuts(plan, rng);
    fillTheBoard(plan);
    chooseRelief(plan, rng);
    return plan;
}

// ---------------------------------------------------------------- design

struct Candidate {
    double score;
    int w, h;
};

// What generation found out about a level by playing it.
struct LevelTrial {
    int checkShuffles = 0; // the simple player's Shuffles on the check deal
    int cleared = 0;       // careful deals cleared of ClearanceDeals
    int facesInView = 0;   // faces showing at the deal
};

// Whether the simple player clears the level as dealt with a seed of its own
// (using the Shuffle tool a few times at most): the faces, not only the
// places, let the level be won.
quilmar::PlayedLevel playCheckDeal(const RoomLevel& tiles, int level)
{
    quilmar::SeededRandom random(LevelCheckSeed(level));
    return quilmar::PlayDealtLevel(tiles, random, CheckShuffles);
}

// The checks of a finished design, cheapest first: the level's rules, no
// stray stack, a clearing order, the simple player's check deal, and the
// careful player's deals without a Shuffle.
std::optional<LevelTrial> tryLevel(const RoomLevel& tiles, int level)
{
    if (tiles.size() != LevelTiles || !quilmar::CheckLevel(quilmar::EncodeLevel(tiles)).clean() ||
        quilmar::CountStrayStacks(tiles) != 0 || !quilmar::FindClearingOrder(tiles))
        return std::nullopt;
    const quilmar::PlayedLevel check = playCheckDeal(tiles, level);
    if (!check.cleared)
        return std::nullopt;
    const quilmar::LevelClearance clearance =
        quilmar::MeasureClearance(tiles, ClearanceDeals, LevelClearanceSeed(level));
    if (clearance.cleared < ClearanceFloor)
        return std::nullopt;
    return LevelTrial{check.shuffles, clearance.cleared, clearance.facesInView};
}

// Whether a finished shape, drawn from a plan, may stand beside the levels
// kept so far: asked before the level is played, the dearest of the checks.
using Admissible = std::function<bool(const RoomLevel&, const Plan&)>;

// The shape a plan was drawn from, however many times it stands side by side
// ("crown picture", "zigzag"); empty for the organic shapes and the letters,
// whose every plan is a shape of its own.
std::string ShapeOfPlan(const Plan& plan)
{
    if (!plan.mark.empty())
        return {};
    std::string shape = plan.design.substr(0, plan.design.find(','));
    if (shape.size() > 4 && shape[1] == ' ' && shape[2] == 'x' && shape[3] == ' ')
        shape = shape.substr(4);
    if (shape == "blob" || shape == "scattered islands" || shape == "winding trail")
        return {};
    return shape;
}

// The shapes a plan gives on the board: every box spans most of the board
// and the shape is stretched to it. The broadest bases first, then those
// closest to the shape's own proportions; a few at most.
std::vector<RoomLevel> buildPlan(const Plan& plan)
{
    std::vector<Candidate> candidates;
    for (int w = std::max(plan.minWidth, MinWidthTiles); w <= std::min(plan.maxWidth, MaxWidthTiles); ++w)
        for (int h = MinHeightTiles; h <= MaxHeightTiles; ++h) {
            if (plan.fixedHeight != 0 && h != plan.fixedHeight)
                continue;
            const Base base = makeBase(plan, w, h);
            const int baseTiles = static_cast<int>(base.places.size());
            if (baseTiles < MinBaseTiles || !spansTheBoard(base) ||
                layerSizes(baseTiles, plan.maxLayers, plan.extraLayers).empty())
                continue;
            const double stretch = std::abs(std::log(static_cast<double>(w) / h / plan.aspect));
            candidates.push_back({20 * stretch - baseTiles, w, h});
        }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    std::vector<RoomLevel> shapes;
    for (std::size_t n = 0; n < candidates.size() && n < 3; ++n) {
        const Candidate& c = candidates[n];
        const Base base = makeBase(plan, c.w, c.h);
        RoomLevel tiles =
            build(plan, base, layerSizes(static_cast<int>(base.places.size()), plan.maxLayers, plan.extraLayers));
        if ((plan.stencil.empty() || stencilReads(plan, c.w, c.h, tiles)) && placeOnBoard(tiles))
            shapes.push_back(std::move(tiles));
    }
    return shapes;
}

struct LevelDesign {
    RoomLevel tiles;
    Plan plan;
    LevelTrial trial;
};

// How many plans of one family a level is chosen from. A design on a floor
// outline the levels kept so far used up gives way, and the floors used up
// first are the broadest: the plain blocks and ovals that so many plans come
// out as. What decides how often a player who sees only the faces in view
// clears a level without a Shuffle is above all how many faces are in view
// at the deal (a level with 70 in view is cleared about 83 times in 100, one
// with 100 about 93), so of a few plans the level takes the one that leaves
// the most faces in view, as far as it passes the checks. The plans are of
// one family (letters, pictures, figures or organic shapes), so each family
// keeps its share of the levels. The broad designs with the most faces in
// view are also the ones that read alike, so many give way to a look-alike
// kept before them: sixteen plans leave enough to choose from.
constexpr int PlansToChooseFrom = 16;
constexpr int MostChoices = 200;

LevelDesign designLevel(int level, std::uint32_t salt, const Admissible& admissible)
{
    Xorshift rng(0x5EED1000u + static_cast<std::uint32_t>(level) * 7919u + salt * 0x9E3779B9u);
    struct Built {
        RoomLevel tiles;
        int facesInView;
        std::size_t plan;
    };
    for (int choice = 0; choice < MostChoices; ++choice) {
        const double family = rng.unit();
        std::vector<Plan> plans;
        std::vector<Built> built;
        for (int n = 0; n < PlansToChooseFrom; ++n) {
            plans.push_back(choosePlan(family, rng));
            for (RoomLevel& tiles : buildPlan(plans.back())) {
                const int inView = quilmar::RoomLevelSight(tiles).facesInViewAtDeal();
                built.push_back({std::move(tiles), inView, plans.size() - 1});
            }
        }
        std::stable_sort(built.begin(), built.end(),
                         [](const Built& a, const Built& b) { return a.facesInView > b.facesInView; });
        for (Built& shape : built) {
            if (!admissible(shape.tiles, plans[shape.plan]))
                continue;
            if (const auto trial = tryLevel(shape.tiles, level))
                return {std::move(shape.tiles), plans[shape.plan], *trial};
        }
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

// A name says what the room view shows, or names no shape at all. What reads
// at a glance of a level is its floor's outline in parts and holes: those
// have words of their own (LevelOutlineNouns). The shape a level was
// designed from mostly does not read at 13 x 9 tiles (a star, a kite or a
// castle comes out a blob), nor do its upper layers, a few tiles apart and
// six pixels a step, read as towers or a peak; such a level takes a word
// that names no shape.
const std::vector<std::string>& PlainNouns()
{
    static const std::vector<std::string> nouns = {
        "Garden", "Realm",   "Vale",    "Nook",    "Glade",   "Acre",    "Haven",  "Corner",  "Lodge",   "Manor",
        "Hall",   "Fair",    "Feast",   "Dream",   "Tale",    "Story",   "Game",   "Puzzle",  "Riddle",  "Charm",
        "Wish",   "Journey", "Visit",   "Party",   "Quest",   "Voyage",  "Legend", "Fable",   "Ballad",  "Waltz",
        "Dance",  "Delight", "Harmony", "Mystery", "Promise", "Welcome", "Memory", "Morning", "Evening", "Holiday",
        "Picnic", "Market",  "Parade",  "Field",   "Retreat", "Refuge",  "Rest",   "Song",    "Play",    "Spell",
    };
    return nouns;
}

// Names the levels in order: a first word with a noun of what the floor
// shows (on most levels whose floor has such a noun) or a plain noun, or for
// a letter level a noun before its letters; the first combination not
// taken whose two words differ.
void nameLevels(std::vector<LevelDesign>& designs, std::vector<DesignedLevel>& levels)
{
    std::set<std::string> taken;
    for (std::size_t n = 0; n < designs.size(); ++n) {
        Xorshift rng(0xBEEF0000u + static_cast<std::uint32_t>(n) * 104729u);
        // The first draws of seeds this close follow one another closely:
        // without a few draws dropped, one noun would lead most names.
        for (int k = 0; k < 4; ++k)
            rng.next();
        const Plan& plan = designs[n].plan;
        std::string name;
        if (!plan.mark.empty()) {
            std::vector<std::string> nouns = plan.nouns;
            std::rotate(nouns.begin(), nouns.begin() + rng.range(0, static_cast<int>(nouns.size()) - 1), nouns.end());
            for (const std::string& noun : nouns) {
                const std::string candidate = noun + " " + plan.mark;
                if (candidate.size() <= MaxNameLength && !taken.count(candidate)) {
                    name = candidate;
                    break;
                }
            }
        }
        std::vector<std::string> outline = quilmar::LevelOutlineNouns(quilmar::DescribeFloor(designs[n].tiles));
        const bool sayOutline = !outline.empty() && rng.unit() < 0.75;
        std::vector<std::string> nouns = sayOutline ? outline : PlainNouns();
        std::rotate(nouns.begin(), nouns.begin() + rng.range(0, static_cast<int>(nouns.size()) - 1), nouns.end());
        const int start = rng.range(0, static_cast<int>(FirstWords.size()) - 1);
        // A noun met often may use up its first words: the plain nouns
        // follow.
        for (const std::vector<std::string>& words : {nouns, PlainNouns()}) {
            for (std::size_t a = 0; a < words.size() * FirstWords.size() && name.empty(); ++a) {
                const std::string first = FirstWords[(start + a / words.size()) % FirstWords.size()];
                const std::string& noun = words[a % words.size()];
                const std::string candidate = first + " " + noun;
                if (first != noun && candidate.size() <= MaxNameLength && !taken.count(candidate))
                    name = candidate;
            }
        }
        if (name.empty())
            throw std::runtime_error("no name left for room level " + std::to_string(n + 1));
        taken.insert(name);
        levels[n].name = name;
        levels[n].design = plan.design;
        levels[n].tiles = std::move(designs[n].tiles);
        levels[n].checkShuffles = designs[n].trial.checkShuffles;
        levels[n].carefulDealsCleared = designs[n].trial.cleared;
        levels[n].carefulDeals = ClearanceDeals;
        levels[n].facesInView = designs[n].trial.facesInView;
    }
}

} // namespace

RoomLevelSet DesignRoomLevels()
{
    silhouetteBitmaps(); // sampled once, before the threads share them
    RoomLevelSet result;
    const auto count = static_cast<std::size_t>(quilmar::RoomLevelCount);
    std::vector<LevelDesign> designs(count);
    std::vector<std::optional<quilmar::LevelFootprint>> footprints(count);
    std::vector<std::optional<quilmar::LevelView>> views(count);
    auto lookAlike = [](const quilmar::LevelView& a, const quilmar::LevelView& b) { return a.looksLike(b); };
    std::vector<std::uint32_t> salts(count, 0);
    std::vector<char> accepted(count, 0);
    std::vector<int> kept;
    // No level repeats another, moved or mirrored, no two are near twins
    // (LevelFootprint::sharedTiles above MostSharedTiles), no two read as
    // one design (LevelView::looksLike), no floor outline stands under more
    // than MostLevelsOfOneFloor levels and no shape under more than
    // MostLevelsOfOneShape. A design
    // that fails this beside the levels kept so far gives way to the next
    // plan before it is played; one that fails it beside a design of a lower
    // level of its own batch (designed at the same time) is designed again
    // with another salt. The levels are designed in batches, so that few
    // designs of a batch meet another of it. The first levels of a shape keep
    // it.
    std::set<std::array<std::uint8_t, quilmar::RoomLevelBytes>> seen;
    quilmar::FloorOutlineTally floors;
    double comparing = 0;
    std::mutex comparingLock;
    // Read only while a batch is designed: `kept`, `seen`, `floors` and the
    // kept levels' footprints change between the rounds.
    std::map<std::string, int> shapeUses;
    auto shapeUsedUp = [&shapeUses](const Plan& plan) {
        const std::string shape = ShapeOfPlan(plan);
        const auto uses = shapeUses.find(shape);
        return !shape.empty() && uses != shapeUses.end() && uses->second >= MostLevelsOfOneShape;
    };
    auto standsApart = [&](const RoomLevel& tiles, const Plan& plan) {
        if (shapeUsedUp(plan))
            return false;
        const auto start = std::chrono::steady_clock::now();
        bool apart = !seen.count(quilmar::LevelShapeKey(tiles)) && !floors.usedUp(tiles);
        if (apart) {
            const quilmar::LevelFootprint footprint(tiles);
            apart = std::none_of(kept.begin(), kept.end(), [&](int m) {
                return footprint.sharedTiles(*footprints[static_cast<std::size_t>(m)], quilmar::MostSharedTiles) >
                       quilmar::MostSharedTiles;
            });
        }
        if (apart) {
            const quilmar::LevelView view(tiles);
            apart = std::none_of(kept.begin(), kept.end(),
                                 [&](int m) { return lookAlike(view, *views[static_cast<std::size_t>(m)]); });
        }
        const std::lock_guard lock(comparingLock);
        comparing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return apart;
    };
    constexpr int Batch = 200;
    for (int batchStart = 0; batchStart < quilmar::RoomLevelCount; batchStart += Batch) {
        std::vector<int> toDesign;
        for (int n = batchStart; n < std::min(quilmar::RoomLevelCount, batchStart + Batch); ++n)
            toDesign.push_back(n);
        while (!toDesign.empty()) {
            std::mutex failureLock;
            std::string failure;
            art::parallelFor(static_cast<int>(toDesign.size()), [&](int k) {
                const auto n = static_cast<std::size_t>(toDesign[static_cast<std::size_t>(k)]);
                try {
                    designs[n] = designLevel(static_cast<int>(n) + 1, salts[n], standsApart);
                    footprints[n].emplace(designs[n].tiles);
                    views[n].emplace(designs[n].tiles);
                    return true;
                } catch (const std::exception& error) {
                    const std::lock_guard lock(failureLock);
                    failure = error.what();
                    return false;
                }
            });
            if (!failure.empty())
                throw std::runtime_error(failure);

            // Each new design against the new designs of lower levels, kept
            // in level order.
            const auto checkStart = std::chrono::steady_clock::now();
            std::vector<int> again;
            for (std::size_t k = 0; k < toDesign.size(); ++k) {
                const auto n = static_cast<std::size_t>(toDesign[k]);
                const RoomLevel& tiles = designs[n].tiles;
                int twin = -1;
                bool twinLooksAlike = false;
                for (std::size_t j = 0; j < k && twin < 0; ++j) {
                    const auto m = static_cast<std::size_t>(toDesign[j]);
                    if (!accepted[m])
                        continue;
                    if (footprints[n]->sharedTiles(*footprints[m], quilmar::MostSharedTiles) > quilmar::MostSharedTiles)
                        twin = static_cast<int>(m);
                    else if (lookAlike(*views[n], *views[m])) {
                        twin = static_cast<int>(m);
                        twinLooksAlike = true;
                    }
                }
                const bool repeat = twin < 0 && seen.count(quilmar::LevelShapeKey(tiles)) != 0;
                const bool floorUsedUp = twin < 0 && !repeat && floors.usedUp(tiles);
                const bool shapeUsedUpHere = twin < 0 && !repeat && !floorUsedUp && shapeUsedUp(designs[n].plan);
                if (twin < 0 && !repeat && !floorUsedUp && !shapeUsedUpHere) {
                    accepted[n] = 1;
                    seen.insert(quilmar::LevelShapeKey(tiles));
                    floors.add(tiles);
                    ++shapeUses[ShapeOfPlan(designs[n].plan)];
                    continue;
                }
                if (++salts[n] > MaxRedesigns)
                    throw std::runtime_error(
                        "room level " + std::to_string(n + 1) + " stays " +
                        (repeat            ? std::string("a repeat")
                         : floorUsedUp     ? std::string("on a floor that other levels used up")
                         : shapeUsedUpHere ? "of the shape " + ShapeOfPlan(designs[n].plan) + " that others used up"
                         : twinLooksAlike  ? "a look-alike of level " + std::to_string(twin + 1)
                                           : "a near twin of level " + std::to_string(twin + 1)));
                again.push_back(static_cast<int>(n));
            }
            for (const int n : toDesign)
                if (accepted[static_cast<std::size_t>(n)])
                    kept.push_back(n);
            toDesign = std::move(again);
            comparing += std::chrono::duration<double>(std::chrono::steady_clock::now() - checkStart).count();
        }
    }
    result.twinCheckSeconds = comparing;
    result.levels.resize(count);
    nameLevels(designs, result.levels);
    for (std::size_t n = 0; n < count; ++n)
        result.levels[n].redesigns = static_cast<int>(salts[n]);
    return result;
}

} // namespace datagen::rooms
