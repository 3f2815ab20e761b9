/*
 * Generates tile layouts from silhouettes rather than storing them. Each shape is a test on
 * coordinates from -1 to 1; basePlaces lays rows of ground tiles inside it on a canvas mirrored
 * about one or both axes, and naturalLayout stacks upper layers by a height profile. adjustCount
 * then adds or removes whole mirror orbits until the tile count is exact, and centre shifts the
 * result onto the board and checks it. BuiltInLayouts fills three sets and TestPackLayouts one
 * pack of 216-tile layouts; each is built once on first call and cached in a static.
 */
#include "layout_designs.h"

#include "game/layouts/coded_layouts.h"
#include "game/layouts/layout_builder.h"
#include "game/layouts/layout_check.h"
#include "game/layouts/layout_group.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace datagen::layouts
{

using quilmar::LayoutPlace;
using quilmar::LayoutPlaces;

namespace
{

// Layouts are designed on a canvas mirrored about column 12 and row 8: rows
// 0-16 (nine tile rows), columns 1-23 (twelve tiles), layers up to 7. The
// origin code then centres the finished layout on the 976 x 650 board.
constexpr int AxisCol = 12;
constexpr int AxisRow = 8;
// A tile spans two columns, so twelve tiles centred on column 12 start at 12 - 11 = 1 and end at 1
// + 2 * 11 = 23, the canvas's outer columns.
constexpr int MaxWidthTiles = 12;
// Nine rows of tiles, two rows apart, run from 8 - 8 = 0 to 16.
constexpr int MaxRowsTiles = 9;
constexpr int MaxLayers = 7;

// X mirrors left to right only; XY also mirrors top to bottom, so orbits have up to four members.
enum class Mirror { X, XY };
enum class Rows { Grid, Brick };
// The profile passed to stackHeight. Bridged over grid rows is built separately in naturalLayout;
// over brick rows it stacks like Pyramid.
enum class Height { Flat, Pyramid, Dome, Ridge, Terrace, Towers, Bridged, Rim };

// A silhouette plus the width-to-height ratio that designLayout's size score favours.
struct Shape {
    const char* name;
    Mirror mirror;
    double aspect; // preferred width / height in tiles
    // Takes coordinates scaled so the outermost tile of a full row or column sits at -1 or 1. The
    // shape list only defines the half the mirror keeps, because orbit copies every placed tile.
    std::function<bool(double x, double y)> inside;
};

double sq(double v)
{
    return v * v;
}
bool inCircle(double x, double y, double cx, double cy, double r)
{
    return sq(x - cx) + sq(y - cy) <= r * r;
}
// The result always lies in [0, 1), also for negative input: fract(-0.25) is 0.75. Several shapes
// use it to repeat bands.
double fract(double v)
{
    return v - std::floor(v);
}

// The silhouettes. x runs -1 (left) to 1 (right), y -1 (top) to 1 (bottom);
// every shape is mirrored left to right, most also top to bottom.
const std::vector<Shape>& shapes()
{
    // Built once. The position in this list is Design::shape: designOrder walks it, and designName
    // picks adjectives from it, so reordering changes every generated layout and its name.
    static const std::vector<Shape> all = {
        {"Diamond", Mirror::XY, 1.2, [](double x, double y) { return std::abs(x) + std::abs(y) <= 1.05; }},
        {"Full Moon", Mirror::XY, 1.3, [](double x, double y) { return sq(x) + sq(y) <= 1.1; }},
        {"Ring", Mirror::XY, 1.3,
         [](double x, double y) {
             const double r = sq(x) + sq(y);
             return r >= 0.3 && r <= 1.1;
         }},
        {"Cross", Mirror::XY, 1.2, [](double x, double y) { return std::abs(x) <= 0.36 || std::abs(y) <= 0.36; }},
        {"Saltire", Mirror::XY, 1.3, [](double x, double y) { return std::abs(std::abs(x) - std::abs(y)) <= 0.42; }},
        {"Hourglass", Mirror::XY, 1.0, [](double x, double y) { return std::abs(x) <= 0.22 + 0.85 * std::abs(y); }},
        {"Butterfly", Mirror::XY, 1.5, [](double x, double y) { return std::abs(y) <= 0.28 + 0.8 * std::abs(x); }},
        {"Courtyard", Mirror::XY, 1.3, [](double x, double y) { return std::max(std::abs(x), std::abs(y)) >= 0.5; }},
        {"Star", Mirror::XY, 1.2,
         [](double x, double y) { return std::sqrt(std::abs(x)) + std::sqrt(std::abs(y)) <= 1.12; }},
        {"Gateway", Mirror::XY, 1.2, [](double x, double y) { return std::abs(x) >= 0.5 || std::abs(y) <= 0.3; }},
        {"Heart", Mirror::X, 1.1,
         [](double x, double y) {
             // Stretches x, flips y and lowers it by 0.25 so the heart curve (x² + y² - 1)³ - x²y³
             // ≤ 0 points down, because y grows downward.
             const double X = x * 1.15, Y = -y * 1.25 + 0.25;
             return std::pow(X * X + Y * Y - 1, 3) - X * X * Y * Y * Y <= 0;
         }},
        {"Arrow", Mirror::X, 0.9,
         [](double x, double y) { return (y <= 0.1 && std::abs(x) <= (y + 1.05) / 1.1) || std::abs(x) <= 0.3; }},
        {"Crown", Mirror::X, 1.4,
         [](double x, double y) {
             if (y >= 0.15)
                 return std::abs(x) <= 0.95;
             const double d = std::min(std::abs(x), std::abs(std::abs(x) - 0.8));
             return d <= 0.3 * (y + 1.1);
         }},
        {"Pine", Mirror::X, 0.9,
         [](double x, double y) {
             if (y > 0.6)
                 return std::abs(x) <= 0.2;
             // The tier repeats every 0.55 in y and grows from 0 to 1 inside each band. That
             // widens each band toward its foot, giving stacked triangles; a trunk is kept below y
             // 0.6.
             const double tier = fract((y + 1.0) / 0.55);
             return std::abs(x) <= 0.2 + 0.8 * tier * (0.6 + 0.4 * (y + 1) / 1.6);
         }},
        {"Castle", Mirror::X, 1.3,
         [](double x, double y) {
             const double ax = std::abs(x);
             if (ax >= 0.62)
                 return y >= -1.0 || ax <= 1.0;
             if (y >= -0.35)
                 return true;
             return y >= -0.7 && fract((ax + 0.1) / 0.4) < 0.5;
         }},
        {"Pagoda", Mirror::X, 1.0,
         [](double x, double y) {
             // Four levels, each 0.5 tall and 0.2 wider than the one above. The lowest 40% of each
             // level gets another 0.25 as an eave.
             const double level = std::floor((y + 1.0) / 0.5);
             const double inTier = fract((y + 1.0) / 0.5);
             const double width = 0.3 + 0.2 * level + (inTier > 0.6 ? 0.25 : 0.0);
             return std::abs(x) <= width;
         }},
        {"Crab", Mirror::X, 1.6,
         [](double x, double y) {
             const double ax = std::abs(x);
             return sq(x / 0.55) + sq((y - 0.2) / 0.55) <= 1 || inCircle(ax, y, 0.82, -0.62, 0.32) ||
                    (ax >= 0.5 && std::abs(y - 0.3 - 0.5 * (ax - 0.5)) <= 0.16);
         }},
        {"Spider", Mirror::XY, 1.4,
         [](double x, double y) {
             const double ax = std::abs(x), ay = std::abs(y);
             return inCircle(x, y, 0, 0, 0.42) || (ax >= 0.3 && std::abs(ay - 0.9 * (ax - 0.25)) <= 0.2) ||
                    (ax >= 0.3 && ay <= 0.15);
         }},
        {"Flower", Mirror::XY, 1.1,
         [](double x, double y) {
             return inCircle(x, y, 0, 0, 0.36) || inCircle(std::abs(x), y, 0.66, 0, 0.38) ||
                    inCircle(x, std::abs(y), 0, 0.66, 0.38);
         }},
        {"Owl", Mirror::X, 0.9,
         [](double x, double y) {
             const double ax = std::abs(x);
             const bool body = sq(x / 0.85) + sq((y - 0.1) / 0.95) <= 1;
             const bool ears = y < -0.55 && ax >= 0.35 && ax <= 0.8 && y >= -1.0 - (0.8 - ax);
             const bool eye = inCircle(ax, y, 0.38, -0.25, 0.16);
             return (body || ears) && !eye;
         }},
        {"Lantern", Mirror::XY, 0.9,
         [](double x, double y) { return sq(x / 0.85) + sq(y / 0.85) <= 1 || std::abs(x) <= 0.35; }},
        {"Arch", Mirror::X, 1.3,
         [](double x, double y) { return !(y > -0.1 && sq(x / 0.55) + sq((y - 1.05) / 1.05) <= 1); }},
        {"Islands", Mirror::XY, 1.4,
         [](double x, double y) {
             return inCircle(std::abs(x), std::abs(y), 0.65, 0.6, 0.42) || inCircle(x, y, 0, 0, 0.34);
         }},
        {"Chevrons", Mirror::X, 1.2,
         [](double x, double y) { return fract((y + 0.9 * std::abs(x) + 1.0) / 0.8) < 0.5; }},
        {"Ziggurat", Mirror::X, 1.5,
         [](double x, double y) { return std::abs(x) <= 0.28 + 0.24 * std::floor((y + 1.0) / 0.42); }},
        {"Palace", Mirror::X, 1.4,
         [](double x, double y) {
             const double ax = std::abs(x);
             return (y >= 0.15 && ax <= 0.8) || (sq(x / 0.5) + sq((y - 0.15) / 0.8) <= 1) || (ax >= 0.82);
         }},
        {"Rocket", Mirror::X, 0.8,
         [](double x, double y) {
             const double ax = std::abs(x);
             const bool body = ax <= 0.32 && y >= -1.0 + ax * 1.6;
             const bool fins = y >= 0.35 && ax <= 0.35 + (y - 0.35) * 1.2;
             return body || fins;
         }},
        {"Cat", Mirror::X, 1.0,
         [](double x, double y) {
             const double ax = std::abs(x);
             return inCircle(x, y, 0, 0.2, 0.82) ||
                    (y < -0.3 && ax >= 0.3 && ax <= 0.9 && y >= -1.05 + (ax - 0.3) * 1.0);
         }},
        {"Bell", Mirror::X, 0.9,
         [](double x, double y) {
             return (y <= 0.75 && std::abs(x) <= 0.3 + 0.65 * sq((y + 1) / 1.75)) || inCircle(x, y, 0, 0.9, 0.2);
         }},
        {"Shield", Mirror::X, 0.9,
         [](double x, double y) {
             return y <= 0 ? std::abs(x) <= 1 : std::abs(x) <= std::sqrt(std::max(0.0, 1 - y * y));
         }},
        {"Wave", Mirror::X, 1.6, [](double x, double y) { return std::abs(y - 0.5 * std::cos(3.14159 * x)) <= 0.42; }},
        {"Chain", Mirror::XY, 1.8,
         [](double x, double y) {
             const double r = sq((std::abs(x) - 0.5) / 0.5) + sq(y);
             return r >= 0.3 && r <= 1.1;
         }},
        {"Pyramid", Mirror::X, 1.3, [](double x, double y) { return y >= 2 * std::abs(x) - 1.05; }},
        {"Hexagon", Mirror::XY, 1.1, [](double x, double y) { return std::abs(x) <= 1.02 - 0.5 * std::abs(y); }},
        {"Octagon", Mirror::XY, 1.2, [](double x, double y) { return std::abs(x) + std::abs(y) <= 1.45; }},
        {"Lattice", Mirror::XY, 1.3,
         [](double x, double y) { return !(fract((x + 1) * 1.75) > 0.55 && fract((y + 1) * 1.75) > 0.55); }},
        {"Terraces", Mirror::XY, 1.4, [](double, double y) { return fract((std::abs(y) + 0.15) * 1.6) < 0.62; }},
        {"Colonnade", Mirror::XY, 1.4, [](double x, double) { return fract((std::abs(x) + 0.1) * 1.7) < 0.6; }},
        {"Moth", Mirror::X, 1.5,
         [](double x, double y) {
             const double ax = std::abs(x);
             return std::abs(x) <= 0.14 || sq((ax - 0.5) / 0.48) + sq((y + 0.25) / 0.62) <= 1 ||
                    sq((ax - 0.42) / 0.34) + sq((y - 0.6) / 0.4) <= 1;
         }},
        {"Tulip", Mirror::X, 0.9,
         [](double x, double y) {
             const double ax = std::abs(x);
             const bool cup =
                 y <= 0.2 && sq(x / 0.7) + sq((y + 0.2) / 0.8) <= 1 && !(y < -0.6 && fract((ax + 0.2) / 0.46) > 0.6);
             const bool leaves = y > 0.3 && std::abs(y - 0.3 - (0.7 - ax)) <= 0.25 && ax <= 0.75;
             return cup || ax <= 0.12 || leaves;
         }},
        {"Keyhole", Mirror::X, 0.9,
         [](double x, double y) {
             return inCircle(x, y, 0, -0.4, 0.6) || (y >= -0.3 && std::abs(x) <= 0.25 + 0.45 * (y + 0.3));
         }},
        {"Comb", Mirror::X, 1.5,
         [](double x, double y) { return y <= -0.45 || fract((std::abs(x) + 0.08) * 1.9) < 0.55; }},
        {"Bridge", Mirror::X, 1.7,
         [](double x, double y) {
             const double ax = std::abs(x);
             return std::abs(y - 0.25) <= 0.22 || (ax >= 0.4 && ax <= 0.62) ||
                    (y < 0.2 && std::abs(y - (-0.9 + 1.6 * sq(ax - 0.51) * 3.2)) <= 0.14);
         }},
        {"Fan", Mirror::X, 1.5,
         [](double x, double y) {
             const double r = std::sqrt(sq(x) + sq((y - 1.0) / 1.9 * 1.0));
             return r <= 1.0 && (1.0 - y) >= std::abs(x) * 0.55;
         }},
        {"Peaks", Mirror::X, 1.5,
         [](double x, double y) {
             return std::abs(std::abs(x) - 0.5) * 2.0 + std::abs(y) * 0.9 <= 1.0 || std::abs(y - 0.7) <= 0.3;
         }},
        {"Mask", Mirror::X, 1.3,
         [](double x, double y) {
             const double ax = std::abs(x);
             return sq(x) + sq(y * 1.1) <= 1.05 && !inCircle(ax, y, 0.42, -0.2, 0.2) && !(ax <= 0.12 && y > 0.45);
         }},
        {"Kite", Mirror::X, 0.9,
         [](double x, double y) {
             return y <= -0.3 ? std::abs(x) <= (y + 1.05) / 0.75 : std::abs(x) <= (1.02 - y) / 1.3;
         }},
        {"Fortress", Mirror::XY, 1.3,
         [](double x, double y) {
             const double ax = std::abs(x), ay = std::abs(y);
             return (ax <= 0.72 && ay <= 0.72) || inCircle(ax, ay, 0.85, 0.8, 0.3);
         }},
    };
    return all;
}

// How the upper layers rise over the base, from the tile's depth (its
// erosion step, 1 at the edge), its place and the height level k.
int stackHeight(Height height, int depth, double x, double y, int k)
{
    // Returns the number of layers at a ground tile; naturalLayout clamps it to 1..MaxLayers.
    // Depth is only read by Pyramid and Bridged.
    const double ax = std::abs(x), ay = std::abs(y);
    switch (height) {
    case Height::Flat:
        return k;
    case Height::Pyramid:
    case Height::Bridged:
        return std::min(depth, k);
    case Height::Dome:
        // Full height k at the centre, falling to 1 where x² + y² reaches 2. With k = 5 at x = 1,
        // y = 0: 1 + lround(4 * 0.5) = 3.
        return 1 + static_cast<int>(std::lround((k - 1) * std::max(0.0, 1 - (x * x + y * y) / 2)));
    case Height::Ridge:
        // Highest along the vertical middle line, 1 at the left and right edges.
        return 1 + static_cast<int>(std::lround((k - 1) * (1 - ax)));
    case Height::Terrace:
        return 1 + static_cast<int>(std::lround((k - 1) * (1 - ay)));
    case Height::Towers:
        // Full height k at the outer corners and in a small centre block; everywhere else at most
        // 2 layers.
        return (ax >= 0.6 && (ay >= 0.5 || y <= -0.5)) || (ax <= 0.2 && ay <= 0.25) ? k : std::min(2, k);
    case Height::Rim:
        // The opposite of Dome: 1 at the centre, rising to k at the edges.
        return std::min(k, 1 + static_cast<int>(std::lround((k - 1) * std::max(ax, ay))));
    }
    // Only reached if height holds a value outside the listed enumerators.
    return 1;
}

// shape is an index into shapes().
struct Design {
    int shape;
    Height height;
    Rows rows;
};

// A layout under construction: tile places with fast look-ups per layer.
class Board
{
  public:
    explicit Board(Mirror mirror) : mirror_(mirror) {}

    // Grid units are shifted by one into cells_, so column and row -1 land on index 0. inGrid
    // keeps neighbour probes from reading outside the array.
    bool has(int c, int r, int l) const { return inGrid(c, r, l) && cells_[l][r + 1][c + 1]; }
    // A tile covers 2 x 2 grid units, so any tile on the same layer within one unit in both column
    // and row overlaps it.
    bool overlaps(int c, int r, int l) const
    {
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (has(c + dc, r + dr, l))
                    return true;
        return false;
    }
    // True if any tile on the next layer overlaps p, even one lying half a tile aside.
    bool coveredFromAbove(const LayoutPlace& p) const { return overlaps(p.Col, p.Row, p.Layer + 1); }
    // Ground tiles need no support. A higher tile counts as supported if any tile below overlaps
    // it, even partly.
    bool supported(int c, int r, int l) const { return l == 1 || overlaps(c, r, l - 1); }

    // Adds p without checks; callers check with canAdd or build places that cannot clash.
    void add(const LayoutPlace& p)
    {
        cells_[p.Layer][p.Row + 1][p.Col + 1] = true;
        places_.push_back(p);
    }
    // p must be in places_: the erase uses the result of find, so an absent place is not allowed.
    void remove(const LayoutPlace& p)
    {
        cells_[p.Layer][p.Row + 1][p.Col + 1] = false;
        places_.erase(std::find(places_.begin(), places_.end(), p));
    }

    // The place with its mirror images.
    std::vector<LayoutPlace> orbit(const LayoutPlace& p) const
    {
        // Holds 1, 2 or 4 places. Places on an axis mirror onto themselves and are dropped as
        // duplicates: under X, column 12 mirrors to 24 - 12 = 12, giving an orbit of one.
        std::vector<LayoutPlace> members{p};
        auto push = [&](LayoutPlace q) {
            if (std::find(members.begin(), members.end(), q) == members.end())
                members.push_back(q);
        };
        push({2 * AxisCol - p.Col, p.Row, p.Layer});
        if (mirror_ == Mirror::XY) {
            push({p.Col, 2 * AxisRow - p.Row, p.Layer});
            push({2 * AxisCol - p.Col, 2 * AxisRow - p.Row, p.Layer});
        }
        return members;
    }

    // Whether every member of an orbit can be added together.
    bool canAdd(const std::vector<LayoutPlace>& members) const
    {
        // Every member must fit the canvas, leave existing tiles clear and be supported. Members
        // must also not overlap each other: a place at column 11 mirrors to 13, two units apart,
        // so the pair may touch but not overlap.
        for (std::size_t i = 0; i < members.size(); ++i) {
            const LayoutPlace& p = members[i];
            if (p.Col < 1 || p.Col > 2 * AxisCol - 1 || p.Row < 0 || p.Row > 2 * AxisRow || p.Layer > MaxLayers)
                return false;
            if (overlaps(p.Col, p.Row, p.Layer) || !supported(p.Col, p.Row, p.Layer))
                return false;
            for (std::size_t j = 0; j < i; ++j)
                if (std::abs(members[j].Col - p.Col) < 2 && std::abs(members[j].Row - p.Row) < 2)
                    return false;
        }
        return true;
    }

    const LayoutPlaces& places() const { return places_; }
    int size() const { return static_cast<int>(places_.size()); }

  private:
    // The bounds of cells_: columns and rows -1..40, layers 1..10. Layer index 0 is never used.
    static bool inGrid(int c, int r, int l) { return c >= -1 && c <= 40 && r >= -1 && r <= 40 && l >= 1 && l <= 10; }

    Mirror mirror_;
    LayoutPlaces places_;
    // Indexed by layer, row + 1 and column + 1. Zero-initialised, so a new board is empty.
    std::array<std::array<std::array<bool, 42>, 42>, 11> cells_{};
};

double centreDistance(const LayoutPlace& p)
{
    // Grid offsets are halved, so the distance is in tiles.
    return std::sqrt(sq((p.Col - AxisCol) / 2.0) + sq((p.Row - AxisRow) / 2.0));
}

// The base tiles of a shape at a size: rows of tiles mirrored about the axes,
// either in a grid or in brick rows that alternate by half a tile.
std::vector<LayoutPlace> basePlaces(const Shape& shape, Rows rows, int width, int height)
{
    std::vector<LayoutPlace> base;
    for (int j = 0; j < height; ++j) {
        // Rows are centred on AxisRow and two units apart: a height of 3 gives rows 6, 8 and 10.
        const int row = AxisRow - (height - 1) + 2 * j;
        // In brick rows every odd row has one tile fewer. Its columns then start one unit later,
        // which shifts it half a tile against its neighbours.
        const int tiles = (rows == Rows::Brick && j % 2 == 1) ? width - 1 : width;
        for (int i = 0; i < tiles; ++i) {
            const int col = AxisCol - (tiles - 1) + 2 * i;
            // Scaled by the full row width, also for a short brick row, so its tiles are tested at
            // the same scale. max(…, 1) keeps the division defined.
            const double x = (col - AxisCol) / static_cast<double>(std::max(width - 1, 1));
            const double y = (row - AxisRow) / static_cast<double>(std::max(height - 1, 1));
            if (shape.inside(x, y))
                base.push_back({col, row, 1});
        }
    }
    return base;
}

// The natural layout of a design at a size: the base, then the stacks.
Board naturalLayout(const Shape& shape, const Design& design, int width, int height, int k)
{
    Board board(shape.mirror);
    const std::vector<LayoutPlace> base = basePlaces(shape, design.rows, width, height);
    for (const LayoutPlace& p : base)
        board.add(p);
    // Depth by erosion: a tile survives a step while it has neighbours on its
    // four sides (a tile one row up or down may lie half a tile aside).
    std::map<std::pair<int, int>, int> depth;
    std::set<std::pair<int, int>> alive;
    for (const LayoutPlace& p : base)
        alive.insert({p.Col, p.Row});
    for (int step = 1; !alive.empty(); ++step) {
        std::set<std::pair<int, int>> next;
        for (const auto& [c, r] : alive) {
            depth[{c, r}] = step;
            // Above and below, it also accepts a tile one unit to either side, which is how brick
            // rows touch. Sideways, s adds nothing.
            auto near = [&](int dc, int dr) {
                for (int s = -1; s <= 1; ++s)
                    if (alive.count({c + dc + (dr != 0 ? s : 0), r + dr}))
                        return true;
                return false;
            };
            if (near(-2, 0) && near(2, 0) && near(0, -2) && near(0, 2))
                next.insert({c, r});
        }
        alive = std::move(next);
    }
    // Only grid rows form whole 2 x 2 blocks; brick rows fall through, and there stackHeight
    // treats Bridged like Pyramid.
    if (design.height == Height::Bridged && design.rows == Rows::Grid) {
        // Each layer bridges the 2 x 2 blocks of the one below, half a tile in.
        std::vector<LayoutPlace> layer = base;
        for (int l = 2; l <= k; ++l) {
            std::vector<LayoutPlace> upper;
            // Each tile that is the top-left corner of a full 2 x 2 block on the layer below gets
            // one tile centred over the block, at column + 1 and row + 1. When no block is left,
            // upper is empty and the later layers stay empty too.
            for (const LayoutPlace& p : layer)
                if (board.has(p.Col + 2, p.Row, l - 1) && board.has(p.Col, p.Row + 2, l - 1) &&
                    board.has(p.Col + 2, p.Row + 2, l - 1))
                    upper.push_back({p.Col + 1, p.Row + 1, l});
            for (const LayoutPlace& p : upper)
                board.add(p);
            layer = upper;
        }
        return board;
    }
    for (const LayoutPlace& p : base) {
        const double x = (p.Col - AxisCol) / static_cast<double>(std::max(width - 1, 1));
        const double y = (p.Row - AxisRow) / static_cast<double>(std::max(height - 1, 1));
        // depth was filled for every base place by the erosion, so the lookup never adds a zero
        // entry.
        const int h = std::clamp(stackHeight(design.height, depth[{p.Col, p.Row}], x, y, k), 1, MaxLayers);
        for (int l = 2; l <= h; ++l)
            board.add({p.Col, p.Row, l});
    }
    return board;
}

// Brings a layout to exactly `target` tiles by whole mirror orbits: extra
// tiles come off the top, highest and outermost first; missing tiles are
// stacked on top, lowest and innermost first, and only then added around
// the base. False when no orbit fits what is left to do.
bool adjustCount(Board& board, int target)
{
    // Each round adds or removes one whole orbit. The guard of 400 rounds bounds the loop if the
    // count never settles.
    for (int guard = 0; guard < 400 && board.size() != target; ++guard) {
        const int need = target - board.size();
        bool done = false;
        // Removes only uncovered tiles, highest layer first and then farthest from the centre, so
        // the stack keeps its middle. The 1e-9 lets equal distances keep their stable order.
        if (need < 0) {
            std::vector<LayoutPlace> tops;
            for (const LayoutPlace& p : board.places())
                if (!board.coveredFromAbove(p))
                    tops.push_back(p);
            std::stable_sort(tops.begin(), tops.end(), [](const LayoutPlace& a, const LayoutPlace& b) {
                if (a.Layer != b.Layer)
                    return a.Layer > b.Layer;
                return centreDistance(a) > centreDistance(b) + 1e-9;
            });
            for (const LayoutPlace& p : tops) {
                const auto members = board.orbit(p);
                // The orbit must not exceed the surplus: with 3 tiles too many, an orbit of 4 is
                // skipped, but one of 1 or 2 is taken.
                if (static_cast<int>(members.size()) > -need)
                    continue;
                bool allTop = true;
                for (const LayoutPlace& m : members)
                    allTop = allTop && board.has(m.Col, m.Row, m.Layer) && !board.coveredFromAbove(m);
                if (!allTop)
                    continue;
                for (const LayoutPlace& m : members)
                    board.remove(m);
                done = true;
                break;
            }
        } else {
            // Stacking candidates score (layer + 1) * 100 plus distance, so lower layers fill
            // first and inner places before outer ones. Ground extensions score from 10000, so
            // they are tried only after every stacking place fails canAdd or is too large.
            std::vector<std::pair<double, LayoutPlace>> candidates;
            for (const LayoutPlace& p : board.places())
                if (!board.coveredFromAbove(p))
                    candidates.push_back({(p.Layer + 1) * 100.0 + centreDistance(p), {p.Col, p.Row, p.Layer + 1}});
            for (const LayoutPlace& p : board.places()) {
                if (p.Layer != 1)
                    continue;
                // Offsets reach side by side (±2, 0), straight above and below (0, ±2), and half a
                // tile aside in the rows above and below (±1, ±2).
                for (const auto& [dc, dr] :
                     {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}})
                    candidates.push_back({10000.0 + centreDistance(p), {p.Col + dc, p.Row + dr, 1}});
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [score, p] : candidates) {
                const auto members = board.orbit(p);
                if (static_cast<int>(members.size()) > need || !board.canAdd(members))
                    continue;
                for (const LayoutPlace& m : members)
                    board.add(m);
                done = true;
                break;
            }
        }
        // Happens, for example, when one tile is missing and every candidate orbit has two or four
        // members.
        if (!done)
            return false;
    }
    return board.size() == target;
}

// xx and yy are the two halves of the origin code, each 0..99.
struct Placed {
    LayoutPlaces places;
    int xx = 0;
    int yy = 0;
};

// Moves a layout so that it stands centred on the board: whole grid units by
// shifting its columns and rows, the rest by the origin code (built-in sets)
// or not at all (packs, whose origin is fixed).
bool centre(LayoutPlaces places, bool pack, bool mayShift, Placed& out)
{
    // Pixel extents with the board origin at zero. TileLeft and TileTop also take the layer, so
    // raised tiles count where they are drawn.
    double minLeft = 1e9, maxRight = -1e9, minTop = 1e9, maxBottom = -1e9;
    const quilmar::BoardOrigin zero{0, 0};
    for (const LayoutPlace& p : places) {
        minLeft = std::min(minLeft, quilmar::TileLeft(zero, p.Col, p.Layer));
        maxRight = std::max(maxRight, quilmar::TileLeft(zero, p.Col, p.Layer) + quilmar::TileExtent);
        minTop = std::min(minTop, quilmar::TileTop(zero, p.Row, p.Layer));
        maxBottom = std::max(maxBottom, quilmar::TileTop(zero, p.Row, p.Layer) + quilmar::TileExtent);
    }
    int minCol = 99, minRow = 99;
    for (const LayoutPlace& p : places) {
        minCol = std::min(minCol, p.Col);
        minRow = std::min(minRow, p.Row);
    }
    // The origin offset that puts the extents' midpoint at the board's midpoint: origin + (minLeft
    // + maxRight) / 2 = BoardWidth / 2.
    const double wantX = (quilmar::BoardWidth - (minLeft + maxRight)) / 2;
    const double wantY = (quilmar::BoardHeight - (minTop + maxBottom)) / 2;
    // Packs move only by whole grid units, rounded to the nearest. Built-in sets that may shift
    // take the floor, so the remainder in pixels is at least 0 and goes into the code. Without
    // shifting, the whole offset goes into the code.
    auto split = [&](double want, int base, int minCell, int minAllowed, int& shift, int& code) {
        if (pack) {
            shift = static_cast<int>(std::lround((want - base) / quilmar::GridUnitPixels));
            code = 0;
        } else if (mayShift) {
            shift = static_cast<int>(std::floor((want - base) / quilmar::GridUnitPixels));
            code = static_cast<int>(std::lround(want - base - shift * quilmar::GridUnitPixels));
        } else {
            shift = 0;
            code = static_cast<int>(std::lround(want - base));
        }
        // A shift may not push the layout's first column or row below the board's minimum. In that
        // case the layout is moved just far enough and the code is set to 0.
        if (minCell + shift < minAllowed) {
            shift = minAllowed - minCell;
            code = 0;
        }
        // Clamped to two digits, since originCode writes two per axis.
        code = std::clamp(code, 0, 99);
    };
    int colShift = 0, rowShift = 0;
    const int baseX = pack ? quilmar::PackOriginX : quilmar::BuiltInOriginX;
    const int baseY = pack ? quilmar::PackOriginY : quilmar::BuiltInOriginY;
    split(wantX, baseX, minCol, quilmar::MinLayoutColumn, colShift, out.xx);
    split(wantY, baseY, minRow, quilmar::MinLayoutRow, rowShift, out.yy);
    for (LayoutPlace& p : places) {
        p.Col += colShift;
        p.Row += rowShift;
    }
    // Orders places by layer, then row, then column, so equal layouts always come out in the same
    // order.
    std::stable_sort(places.begin(), places.end(), [](const LayoutPlace& a, const LayoutPlace& b) {
        return std::tie(a.Layer, a.Row, a.Col) < std::tie(b.Layer, b.Row, b.Col);
    });
    out.places = std::move(places);
    const quilmar::BoardOrigin origin{baseX + out.xx, baseY + out.yy};
    // The result counts as placed only if CheckLayout finds the layout clean at its final origin.
    return quilmar::CheckLayout(out.places, origin, static_cast<int>(out.places.size())).clean();
}

std::string originCode(int xx, int yy)
{
    char text[8];
    // Two digits per axis with leading zeros: xx 7 and yy 42 give "0742". The 8-byte buffer holds
    // the four digits and the terminator.
    std::snprintf(text, sizeof text, "%02d%02d", xx, yy);
    return text;
}

// Designs a layout of `target` tiles: every size of the shape is tried, the
// sizes closest to the target (and to the shape's proportions) first, until
// one can be brought to the exact count and stands on the board.
bool designLayout(const Design& design, int target, bool pack, DesignedLayout& out)
{
    // Scores every width, height and layer count, builds the 60 best, and takes the first one that
    // adjustCount and centre both accept.
    const Shape& shape = shapes()[design.shape];
    struct Size {
        double score;
        int width, height, k;
    };
    std::vector<Size> sizes;
    for (int width = 4; width <= MaxWidthTiles; ++width)
        for (int height = 3; height <= MaxRowsTiles; ++height)
            for (int k = 2; k <= MaxLayers; ++k) {
                // Flat puts k layers on every tile, so it is kept to at most four.
                if (design.height == Height::Flat && k > 4)
                    continue;
                const Board natural = naturalLayout(shape, design, width, height, k);
                if (natural.size() == 0)
                    continue;
                int base = 0, top = 1;
                for (const LayoutPlace& p : natural.places()) {
                    base += p.Layer == 1 ? 1 : 0;
                    top = std::max(top, p.Layer);
                }
                // The natural layout must already have a second layer, so sizes with no stacking
                // are skipped.
                if (top < 2)
                    continue;
                const double aspect = std::log(static_cast<double>(width) / height / shape.aspect);
                const double mean = static_cast<double>(target) / base;
                // Target 144, natural 150, exact aspect, base 40 (mean 3.6, no penalty), k 3:
                // 6/144 * 100 + 0 + 0 + 1.5 ≈ 5.67. Aspect is a logarithm, so twice too wide and
                // twice too narrow each add 12 * ln 2 ≈ 8.3.
                const double score = std::abs(natural.size() - target) * 1.0 / target * 100 + std::abs(aspect) * 12 +
                                     std::max(0.0, mean - 4.0) * 25 + k * 0.5;
                sizes.push_back({score, width, height, k});
            }
    std::stable_sort(sizes.begin(), sizes.end(), [](const Size& a, const Size& b) { return a.score < b.score; });
    for (std::size_t i = 0; i < sizes.size() && i < 60; ++i) {
        Board board = naturalLayout(shape, design, sizes[i].width, sizes[i].height, sizes[i].k);
        if (!adjustCount(board, target))
            continue;
        int top = 1;
        for (const LayoutPlace& p : board.places())
            top = std::max(top, p.Layer);
        // Removing tiles to reach the target can strip the upper layers, so the layer check is
        // repeated.
        if (top < 2)
            continue;
        Placed placed;
        if (!centre(board.places(), pack, true, placed))
            continue;
        out.places = placed.places;
        // Pack origins are fixed, so packs carry no code.
        out.origin = pack ? std::string() : originCode(placed.xx, placed.yy);
        return true;
    }
    return false;
}

// Short words that tell two layouts of one silhouette apart.
constexpr const char* Adjectives[] = {"Grand", "Jade",  "Amber", "Ivory", "Stone", "High", "Old",  "Red",
                                      "Gold",  "Misty", "Small", "Sunny", "Royal", "Blue", "Wild", "Deep",
                                      "Tall",  "Quiet", "Lucky", "Iron",  "Green", "Silk", "Sky",  "Moss"};
// Longest allowed name: "Grand Diamond" (13) fits, "Grand Full Moon" (15) does not.
constexpr std::size_t MaxNameLength = 14;

// Names of set "A"'s coded layouts.
const std::map<int, const char*> CodedNames = {
    {14, "Four Wings"}, {15, "Great Hall"}, {19, "Windmill"}, {25, "Ten Stacks"}, {36, "The Eye"}, {39, "Lighthouse"},
    {40, "Battlement"}, {43, "Three Rows"}, {49, "Trellis"},  {53, "The Gates"},  {54, "Harbour"}, {60, "Garden Maze"},
};

// Makes shapes × 8 designs. Round r gives shape s the height (r + s) % 8, so over eight rounds
// each shape meets every height once, and neighbouring shapes in a round differ.
std::vector<Design> designOrder()
{
    // Every shape with every height in a fixed interleaved order, so that the
    // twelve layouts of a page differ in shape and neighbouring pages in style.
    const Height heights[] = {Height::Pyramid, Height::Dome,    Height::Flat,   Height::Ridge,
                              Height::Bridged, Height::Terrace, Height::Towers, Height::Rim};
    std::vector<Design> order;
    const int count = static_cast<int>(shapes().size());
    for (int round = 0; round < 8; ++round)
        for (int s = 0; s < count; ++s) {
            const Height height = heights[(round + s) % 8];
            // Brick rows only under smooth stacks: towers and rims over
            // half-offset rows break up into scattered tiles.
            const bool smooth = height != Height::Bridged && height != Height::Towers && height != Height::Rim;
            // Brick rows are used for about one design in three among the smooth heights.
            const Rows rows = (smooth && (s + round) % 3 == 1) ? Rows::Brick : Rows::Grid;
            order.push_back({s, height, rows});
        }
    return order;
}

// The shape's name the first time it is used, then the shape with the
// first adjective that keeps the name short and unused.
std::string designName(const Design& design, int use, const std::set<std::string>& taken)
{
    // The plain shape name is used only on its first use, and only while no other layout holds it.
    const std::string base = shapes()[design.shape].name;
    if (use == 0 && !taken.count(base))
        return base;
    const std::size_t count = std::size(Adjectives);
    for (std::size_t k = 0; k < count; ++k) {
        // The starting adjective depends on shape and use, and k steps through all 24. Shape 0,
        // use 1, k 0 gives (0 + 5 + 0) % 24 = 5, "High", so "High Diamond".
        const std::string adjective = Adjectives[(design.shape * 7 + use * 5 + k) % count];
        const std::string name = adjective + " " + base;
        if (name.size() <= MaxNameLength && base.find(adjective) == std::string::npos && !taken.count(name))
            return name;
    }
    // Thrown when every adjective gives a name that is too long, already taken, or contained in
    // the shape's name.
    throw std::runtime_error("no name left for " + base);
}

} // namespace

// Built once on the first call and kept. Each set has LayoutsPerSet + 1 entries because layouts
// count from 1, so index 0 stays empty.
const std::vector<std::vector<DesignedLayout>>& BuiltInLayouts()
{
    static const std::vector<std::vector<DesignedLayout>> sets = [] {
        std::vector<std::vector<DesignedLayout>> all(3, std::vector<DesignedLayout>(quilmar::LayoutsPerSet + 1));
        const std::vector<Design> order = designOrder();
        // used is shared by all three sets, so each design appears at most once among the built-in
        // layouts. names is shared too, so names never repeat across sets.
        std::vector<bool> used(order.size(), false);
        std::map<int, int> uses;
        std::set<std::string> names;
        std::vector<std::vector<int>> shapeOf(3, std::vector<int>(quilmar::LayoutsPerSet + 1, -1));
        for (int set = 0; set < 3; ++set)
            for (int layout = 1; layout <= quilmar::LayoutsPerSet; ++layout) {
                DesignedLayout& out = all[set][layout];
                // Coded layouts keep their runs as they are. With mayShift false, centre places
                // them through the origin code alone.
                if (quilmar::IsCodedLayout(set, layout)) {
                    Placed placed;
                    centre(quilmar::ExpandRuns(quilmar::CodedLayoutRuns(layout)), false, false, placed);
                    out.places = quilmar::ExpandRuns(quilmar::CodedLayoutRuns(layout));
                    out.origin = originCode(placed.xx, placed.yy);
                    out.name = CodedNames.at(layout);
                    names.insert(out.name);
                    continue;
                }
                const int target = quilmar::LayoutTileCount(set, layout);
                const int group = quilmar::GetLayoutGroup(layout);
                bool made = false;
                for (std::size_t d = 0; d < order.size() && !made; ++d) {
                    if (used[d])
                        continue;
                    // A page shows twelve different silhouettes.
                    bool samePage = false;
                    // Checks the earlier layouts of the same twelve-layout page: with group 2 and
                    // layout 30, layouts 25 to 29.
                    for (int other = group * 12 + 1; other < layout; ++other)
                        samePage = samePage || shapeOf[set][other] == order[d].shape;
                    if (samePage || !designLayout(order[d], target, false, out))
                        continue;
                    used[d] = true;
                    shapeOf[set][layout] = order[d].shape;
                    // uses counts earlier layouts of this shape, so only its first gets the bare
                    // name.
                    out.name = designName(order[d], uses[order[d].shape]++, names);
                    names.insert(out.name);
                    made = true;
                }
                // Thrown when no unused design fits this tile count, or each one that fits repeats
                // a silhouette already on the page.
                if (!made)
                    throw std::runtime_error("no design fits layout " + std::to_string(layout));
            }
        return all;
    }();
    return sets;
}

// Pack layouts all have 216 tiles and use the pack origin. Designs are taken in order, starting
// halfway through designOrder and wrapping around.
const std::vector<DesignedLayout>& TestPackLayouts()
{
    static const std::vector<DesignedLayout> pack = [] {
        std::vector<DesignedLayout> all(quilmar::LayoutsPerSet + 1);
        const std::vector<Design> order = designOrder();
        std::size_t next = order.size() / 2;
        for (int layout = 1; layout <= quilmar::LayoutsPerSet; ++layout) {
            DesignedLayout& out = all[layout];
            for (;; next = (next + 1) % order.size())
                if (designLayout(order[next], 216, true, out))
                    break;
            // The layout number makes each pack name unique, even when a design comes round again.
            out.name = "Pack " + std::string(shapes()[order[next].shape].name) + " " + std::to_string(layout);
            // Moves past the design just used, so the next layout starts with the following one.
            next = (next + 1) % order.size();
        }
        return all;
    }();
    return pack;
}

} // namespace datagen::layouts
