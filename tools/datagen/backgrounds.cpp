/*
 * Paints the 72 board backgrounds and their two chooser pages. For each picture, renderBackground
 * takes its row of Backgrounds, asks tone for a value from 0 to 1 at every pixel, blends the row's
 * dark and light colours by it under a vignette, and drawMotif then lays a faint pattern on top.
 * All randomness comes from the picture's number through hashed noise and Xorshift, so runs
 * repeat. writeBackgrounds renders the pictures on several threads and writes the chooser pages
 * only after every picture has saved.
 */
#include "art.h"
#include "choosers.h"
#include "shapes.h"
#include "step.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <vector>

namespace datagen
{

namespace
{

using art::fbm;
using art::hash3;
using art::valueNoise;

// Size of every background in pixels; the Sky, Night, Rings, Kaleidoscope and Plain kinds also use
// these to place their gradients and centres.
constexpr int Width = 976;
constexpr int Height = 650;
// One row of Backgrounds per picture, numbered from 1; at 36 per page the samples exactly fill two
// chooser pages of three rows of twelve.
constexpr int BackgroundCount = 72;
constexpr int BackgroundsPerPage = 36;

// How the texture is made; each takes a place in pixels and gives a tone from
// 0 (the dark colour) to 1 (the light one).
enum class Kind {
    Granite,
    Marble,
    Stone,
    Fine,
    Sky,
    Night,
    Planks,
    Weave,
    Crystal,
    Pebble,
    Streaks,
    Rings,
    Kaleidoscope,
    Plain
};
// What is drawn over the texture, faintly.
enum class Motif { None, SmallFlowers, LargeFlowers, Roses, Stars, Beans, Chevrons };

// A palette and a recipe: the tone at a pixel picks a colour on the straight line from dark (tone
// 0) to light (tone 1).
struct Background {
    Kind kind;
    QColor dark;
    QColor light;
    Motif motif = Motif::None;
    // Divides the size of most kinds' features, so 2.0 doubles grain, cells and planks and 0.5
    // halves them; Night and Plain do not use it.
    float scale = 1; // larger is coarser
};

// In the order of the background names of the options panel ("Brown Granite",
// "Sand", ...), each drawn to suit its name, in dark to middle tones so that
// the tiles stay easy to read.
const std::array<Background, BackgroundCount> Backgrounds{{
    {Kind::Granite, {52, 36, 26}, {140, 104, 78}},                         // Brown Granite
    {Kind::Fine, {112, 88, 54}, {172, 142, 98}},                           // Sand
    {Kind::Stone, {56, 40, 26}, {124, 92, 60}},                            // Earth
    {Kind::Sky, {24, 52, 110}, {126, 164, 210}},                           // Sky
    {Kind::Planks, {66, 40, 22}, {140, 96, 56}},                           // Floor
    {Kind::Night, {3, 5, 18}, {34, 32, 74}, Motif::Stars},                 // Stars
    {Kind::Stone, {66, 28, 12}, {150, 76, 36}, Motif::None, 0.7f},         // Rusty
    {Kind::Fine, {44, 20, 60}, {104, 66, 132}, Motif::SmallFlowers},       // Floral Purple
    {Kind::Crystal, {22, 54, 92}, {124, 170, 210}},                        // Blue Ice
    {Kind::Fine, {14, 16, 20}, {60, 62, 72}, Motif::LargeFlowers},         // Floral Dark
    {Kind::Rings, {10, 28, 66}, {60, 106, 166}},                           // Blue Echo
    {Kind::Fine, {34, 36, 42}, {84, 88, 100}, Motif::Chevrons},            // Cars
    {Kind::Pebble, {48, 26, 14}, {120, 70, 40}, Motif::None, 0.45f},       // Leather
    {Kind::Fine, {48, 48, 50}, {110, 108, 106}},                           // Ash
    {Kind::Granite, {86, 38, 10}, {186, 108, 50}},                         // Orange Granite
    {Kind::Marble, {106, 48, 16}, {196, 128, 70}},                         // Orange Marble
    {Kind::Stone, {36, 48, 36}, {96, 124, 88}, Motif::LargeFlowers, 1.6f}, // Floral Large
    {Kind::Stone, {96, 54, 34}, {166, 108, 78}, Motif::None, 1.4f},        // Clay
    {Kind::Kaleidoscope, {30, 10, 58}, {156, 88, 138}},                    // Kaleidoscope
    {Kind::Fine, {30, 20, 40}, {70, 56, 84}, Motif::Beans},                // Jelly Beans
    {Kind::Stone, {106, 86, 28}, {186, 166, 88}},                          // Yellow Stone
    {Kind::Planks, {48, 48, 52}, {118, 118, 122}, Motif::None, 0.8f},      // Gray Planks
    {Kind::Granite, {10, 10, 12}, {84, 84, 90}},                           // Black Granite
    {Kind::Stone, {68, 6, 16}, {166, 40, 60}},                             // Ruby Stone
    {Kind::Weave, {60, 40, 56}, {140, 104, 124}, Motif::SmallFlowers},     // Floral Textile
    {Kind::Marble, {48, 20, 68}, {148, 108, 178}},                         // Violet Marble
    {Kind::Fine, {58, 28, 38}, {140, 84, 96}, Motif::SmallFlowers},        // Floral Small
    {Kind::Marble, {14, 30, 68}, {98, 138, 196}},                          // Blue Marble
    {Kind::Streaks, {104, 84, 28}, {196, 176, 98}},                        // Straw
    {Kind::Plain, {6, 6, 8}, {30, 30, 34}},                                // Black
    {Kind::Fine, {48, 30, 18}, {126, 92, 62}, Motif::LargeFlowers},        // Floral Brown
    {Kind::Weave, {38, 42, 58}, {108, 114, 138}},                          // Weave
    {Kind::Marble, {48, 48, 52}, {150, 150, 156}},                         // Gray Marble
    {Kind::Granite, {104, 78, 46}, {168, 134, 88}, Motif::None, 2.2f},     // Pressboard
    {Kind::Crystal, {10, 20, 78}, {80, 110, 216}, Motif::None, 0.7f},      // Blue Crystal
    {Kind::Stone, {116, 58, 10}, {206, 128, 50}, Motif::None, 0.8f},       // Orange Stone
    {Kind::Pebble, {58, 54, 48}, {128, 122, 108}, Motif::None, 0.6f},      // Rock Leather
    {Kind::Fine, {116, 48, 78}, {196, 118, 156}, Motif::None, 0.3f},       // Micro Pink
    {Kind::Kaleidoscope, {8, 34, 16}, {60, 150, 70}},                      // Alien
    {Kind::Streaks, {88, 20, 40}, {186, 98, 118}, Motif::None, 1.5f},      // Rose Silk
    {Kind::Stone, {78, 68, 58}, {148, 138, 118}, Motif::None, 0.5f},       // Dust Rock
    {Kind::Weave, {58, 38, 22}, {128, 94, 58}},                            // Brown Fabric
    {Kind::Fine, {10, 16, 58}, {50, 70, 146}, Motif::None, 3.0f},          // Blue Velvet
    {Kind::Streaks, {20, 24, 28}, {70, 76, 84}, Motif::None, 0.6f},        // Black Slate
    {Kind::Kaleidoscope, {38, 10, 58}, {128, 60, 158}, Motif::None, 1.6f}, // Purple Carved
    {Kind::Sky, {8, 16, 56}, {60, 116, 196}, Motif::None, 1.6f},           // Blue Gas
    {Kind::Night, {50, 16, 54}, {120, 60, 120}, Motif::Beans},             // Star Candy
    {Kind::Crystal, {20, 40, 36}, {80, 120, 110}, Motif::None, 1.5f},      // Murky Glass
    {Kind::Streaks, {10, 40, 16}, {70, 130, 60}, Motif::None, 2.5f},       // Melted Forest
    {Kind::Sky, {40, 44, 50}, {130, 136, 146}, Motif::None, 0.8f},         // Rock Clouds
    {Kind::Streaks, {38, 20, 68}, {118, 108, 196}, Motif::None, 3.5f},     // Dream Threads
    {Kind::Fine, {20, 48, 24}, {80, 118, 60}, Motif::None, 2.0f},          // Forest Flats
    {Kind::Rings, {70, 22, 0}, {186, 100, 18}, Motif::None, 1.5f},         // Orange Power
    {Kind::Streaks, {40, 10, 50}, {148, 70, 168}},                         // Purple Streaks
    {Kind::Crystal, {30, 60, 100}, {146, 186, 226}, Motif::None, 1.3f},    // Frozen Blue
    {Kind::Planks, {88, 68, 38}, {166, 138, 88}, Motif::None, 0.5f},       // Dry Stick
    {Kind::Pebble, {24, 24, 24}, {90, 86, 80}, Motif::None, 0.8f},         // Dark Pebble
    {Kind::Pebble, {10, 48, 58}, {60, 138, 148}, Motif::None, 0.35f},      // Marine Skin
    {Kind::Stone, {88, 58, 38}, {158, 118, 88}, Motif::None, 1.2f},        // Old Clay
    {Kind::Stone, {88, 78, 68}, {158, 148, 138}, Motif::None, 2.0f},       // Soft Rock
    {Kind::Streaks, {58, 54, 50}, {138, 128, 118}, Motif::None, 0.4f},     // Scratched Rock
    {Kind::Pebble, {40, 40, 44}, {140, 140, 146}, Motif::None, 1.4f},      // Moon Rock
    {Kind::Streaks, {70, 50, 20}, {168, 138, 80}, Motif::None, 1.2f},      // Ancient Silk
    {Kind::Stone, {48, 48, 60}, {130, 130, 150}, Motif::None, 0.6f},       // Rock Emboss
    {Kind::Granite, {48, 58, 40}, {128, 138, 98}, Motif::None, 3.0f},      // Moldy Wall
    {Kind::Fine, {88, 10, 10}, {200, 90, 30}, Motif::LargeFlowers},        // Hot Flower
    {Kind::Fine, {68, 54, 38}, {156, 128, 98}, Motif::SmallFlowers},       // Dry Flower
    {Kind::Fine, {46, 4, 12}, {130, 24, 44}, Motif::Roses},                // Red Roses
    {Kind::Stone, {10, 36, 16}, {50, 108, 50}, Motif::None, 1.8f},         // Forever Forest
    {Kind::Pebble, {38, 18, 8}, {108, 58, 28}, Motif::None, 0.9f},         // Chocolate Bed
    {Kind::Streaks, {0, 34, 10}, {46, 150, 46}, Motif::None, 0.8f},        // Neon Grass
    {Kind::Stone, {98, 48, 28}, {176, 108, 68}, Motif::None, 2.5f},        // Warm Wall
}};

// Keeps a tone inside [0, 1]; the formulas of several kinds can step past either end.
float clamp01(float v)
{
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
// White noise per pixel or per block: the top 24 bits of the hash divided by 2^24 - 1, so both 0
// and 1 can occur.
float hashUnit(int x, int y, std::uint32_t seed)
{
    return float(hash3(x, y, seed) >> 8) * (1.0f / 16777215.0f);
}

// Distances to the nearest and second nearest of points jittered one per
// cell of `cell` pixels, and an id of the nearest.
struct Cells {
    float first, second;
    std::uint32_t id;
};
// Cellular noise: each lattice cell of `cell` pixels holds one point placed by its hash, and only
// the 3 x 3 block of cells around the pixel is searched.
Cells cells(float x, float y, float cell, std::uint32_t seed)
{
    const int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
    // 1e9 stands for none yet, so the first candidate always becomes the nearest.
    Cells c{1e9f, 1e9f, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const std::uint32_t h = hash3(cx + i, cy + j, seed);
            // The low 16 bits give the point's offset across its cell and the high 16 bits its
            // offset down, each from 0 to 1 of a cell.
            const float px = (cx + i + float(h & 0xffff) / 65535.0f) * cell;
            const float py = (cy + j + float(h >> 16) / 65535.0f) * cell;
            const float d = std::hypot(px - x, py - y);
            // A new nearest pushes the old one to second place, otherwise it may still beat the
            // second; the id is the hash of the nearest point's cell.
            if (d < c.first) {
                c.second = c.first;
                c.first = d;
                c.id = h;
            } else if (d < c.second) {
                c.second = d;
            }
        }
    return c;
}

// Gives the raw tone of one pixel for the row's kind; each noise layer uses the seed plus its own
// offset, so the layers of one picture draw different noise.
float tone(const Background& b, float x, float y, std::uint32_t seed)
{
    const float s = b.scale;
    switch (b.kind) {
    case Kind::Granite: {
        // Broad blotches from four octaves plus a near-pixel mottling from noise with cells of 2.4
        // * scale pixels.
        float t = 0.45f * fbm(x / (110 * s), y / (110 * s), 4, seed) +
                  0.55f * valueNoise(x / (2.4f * s), y / (2.4f * s), seed + 7);
        // One random number per block of scale x scale pixels: about 3% of blocks darken to 35%
        // and 2.5% are lifted halfway toward the light colour, giving specks.
        const float speck = hashUnit(int(x / s), int(y / s), seed + 3);
        if (speck < 0.03f)
            t *= 0.35f;
        else if (speck > 0.975f)
            t = 0.5f + t * 0.5f;
        return t;
    }
    case Kind::Marble: {
        // Soft clouded ground crossed by thin turbulent veins.
        const float n = fbm(x / (220 * s), y / (220 * s), 5, seed);
        // A sine across slanted stripes, bent by the noise n; the vein term (1 - |sin|)^14 is near
        // 1 only where the sine crosses zero, e.g. |sin| = 0.1 gives 0.9^14 ≈ 0.23, so the veins
        // stay thin.
        const float v = std::fabs(std::sin((x * 0.55f + y * 0.83f) / (90 * s) + n * 12));
        const float vein = std::pow(1 - v, 14.0f);
        const float fine = std::pow(1 - std::fabs(std::sin((x * 0.9f - y * 0.4f) / (40 * s) + n * 16)), 30.0f);
        return clamp01(0.2f + 0.5f * fbm(x / (120 * s), y / (120 * s), 4, seed + 9) + 0.45f * vein + 0.2f * fine);
    }
    case Kind::Stone: {
        const float sc = 130 * s;
        // Samples the height again 2 pixels right and up; the difference times 9 acts as side
        // light, lifting slopes that rise toward it and darkening the rest, so the stone looks
        // embossed.
        const float h = fbm(x / sc, y / sc, 5, seed), h2 = fbm((x + 2) / sc, (y - 2) / sc, 5, seed);
        return clamp01(0.25f + h * 0.5f + (h2 - h) * 9.0f + (hashUnit(int(x), int(y), seed + 5) - 0.5f) * 0.06f);
    }
    case Kind::Fine:
        // Half fine noise, a quarter broad patches and a quarter per-pixel grain; the weights sum
        // to 1, so the result already lies in [0, 1].
        return 0.5f * fbm(x / (45 * s), y / (45 * s), 3, seed) +
               0.25f * fbm(x / (300 * s), y / (300 * s), 2, seed + 1) + 0.25f * hashUnit(int(x), int(y), seed + 2);
    case Kind::Sky: {
        // g runs from 0 at the top to 1 at the bottom, so the sky lightens upward; only cloud
        // noise above 0.45 adds, and its 260 by 110 stretch lays the clouds flat.
        const float g = y / Height;
        const float cloud = fbm(x / (260 * s), y / (110 * s), 5, seed);
        return clamp01((1 - g) * 0.55f + std::max(0.0f, cloud - 0.45f) * 1.6f);
    }
    case Kind::Night:
        // A faint glow at the top plus noise raised to the power 2.5, which keeps most of the sky
        // dark and leaves a few brighter hazes.
        return 0.15f * (1 - y / Height) + 0.4f * std::pow(fbm(x / 260, y / 200, 5, seed), 2.5f);
    case Kind::Planks: {
        // Each row of planks, 54 * scale pixels high, gets its own shift, brightness and seam
        // spacing from hashUnit(row, k); at scale 1, y = 110 is row 2 at 2 pixels in, which falls
        // in the lighter bevel.
        const float plank = 54 * s;
        const int row = int(y / plank);
        const float inRow = y - row * plank;
        const float shift = hashUnit(row, 0, seed) * 600;
        // Noise stretched 260 by 7 pixels makes the grain run along the plank; the row enters both
        // the offset and the seed so neighbouring rows do not line up.
        const float grain = fbm((x + shift) / 260, (y + row * 37) / 7, 4, seed + row);
        float t = 0.3f + 0.55f * grain + 0.12f * hashUnit(row, 1, seed);
        // Seams fall every 420 to 500 pixels along a row; within 2 pixels after a seam or below
        // the row's top edge the tone drops to 35%, and the next two pixels down form a lighter
        // bevel.
        const float seam = std::fmod(x + shift, 420 + 80 * hashUnit(row, 2, seed));
        if (inRow < 2 || seam < 2)
            t *= 0.35f;
        else if (inRow < 4)
            t = t * 0.8f + 0.1f;
        return t;
    }
    case Kind::Weave: {
        const float cell = 14 * s;
        const int cx = int(x / cell), cy = int(y / cell);
        // Cells of 14 * scale pixels alternate like a chessboard between threads running across
        // and threads running down.
        const bool across = (cx + cy) % 2 == 0;
        const float u = (across ? y : x) / cell;
        // The thread value is 0.5 at a cell's edges and 1 at its middle, shading each thread as a
        // rounded strand; across cells sit 0.05 lower.
        const float thread = 0.5f + 0.5f * std::sin((u - std::floor(u)) * 3.14159f);
        return 0.2f + 0.5f * thread + 0.3f * fbm(x / 120, y / 120, 3, seed) - (across ? 0.05f : 0);
    }
    case Kind::Crystal: {
        // Each facet gets a flat brightness from the top 8 bits of its cell id; the edge term is 1
        // where nearest and second distances are equal and fades to 0 once they differ by 3.5
        // pixels, lining the facets with bright borders.
        const Cells c = cells(x, y, 80 * s, seed);
        const float facet = 0.3f + 0.35f * float(c.id >> 24) / 255.0f + 0.2f * fbm(x / 60, y / 60, 2, seed + 1);
        const float edge = clamp01(1 - (c.second - c.first) / 3.5f);
        return clamp01(facet + edge * 0.45f);
    }
    case Kind::Pebble: {
        const Cells c = cells(x, y, 40 * s, seed);
        // The gap between the second and nearest distances grows toward a pebble's middle; divided
        // by 14 * scale and square-rooted, it gives a rounded dome that is dark at the cracks.
        const float bump = clamp01((c.second - c.first) / (14 * s));
        return 0.2f + 0.5f * std::sqrt(bump) + 0.15f * float(c.id >> 24) / 255.0f +
               0.1f * valueNoise(x / 3, y / 3, seed + 4);
    }
    case Kind::Streaks: {
        // u runs along a slight diagonal with long periods and v across it with short ones, so the
        // noise becomes long strands; adding broad noise to u bends them.
        const float u = (x + y * 0.35f) / (420 * s), v = (y - x * 0.1f) / (9 * s);
        return 0.25f + 0.6f * fbm(u + fbm(x / 300, y / 300, 2, seed + 3) * 1.5f, v, 4, seed) +
               0.1f * hashUnit(int(x), int(y), seed + 1);
    }
    case Kind::Rings: {
        // Distance from a point a little below the centre; the sine repeats every ≈100 pixels at
        // scale 1, the wobble bends the rings, and the last term fades them outward, to about 0.14
        // at a corner 605 pixels away.
        const float d = std::hypot(x - Width * 0.5f, y - Height * 0.55f);
        const float wobble = fbm(x / 180, y / 180, 3, seed) * 8;
        return 0.3f + 0.35f * (0.5f + 0.5f * std::sin(d / (16 * s) + wobble)) + 0.25f * (1 - d / 700);
    }
    case Kind::Kaleidoscope: {
        const float dx = x - Width * 0.5f, dy = y - Height * 0.5f;
        const float r = std::hypot(dx, dy);
        // The angle is counted in twelfths of a turn; folding each twelfth about its middle gives
        // 0 there and 1 at both sides, e.g. a = 2.25 gives |0.25 - 0.5| * 2 = 0.5.
        float a = std::atan2(dy, dx) / (2 * 3.14159f) * 12;
        a = std::fabs(a - std::floor(a) - 0.5f) * 2; // mirrored in twelve sectors
        // Noise over sector position and radius repeats the same pattern in every sector, with
        // features about 70 * scale pixels deep along the radius.
        const float n = fbm(a * 3.0f / s, r / (70 * s), 4, seed);
        return clamp01(0.15f + 0.75f * n * n * 1.6f);
    }
    case Kind::Plain:
        // Nearly flat: a gentle darkening downward with weak noise, 0.45 at most.
        return 0.3f * (1 - y / Height) + 0.15f * fbm(x / 200, y / 200, 3, seed);
    }
    // Reached only for a Kind value outside the enumerators.
    return 0;
}

// Paints the row's motif over the finished texture with its own Xorshift stream; each picture
// depends on the exact order of the rng calls below, so reordering or adding one changes the
// output.
void drawMotif(QImage& image, const Background& b, std::uint32_t seed)
{
    if (b.motif == Motif::None)
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    art::Xorshift rng(seed);
    // Motifs use the light colour lifted by 15%, drawn mostly transparent so they stay faint.
    QColor faint = art::shade(b.light, 1.15);
    switch (b.motif) {
    case Motif::SmallFlowers:
    case Motif::LargeFlowers:
    case Motif::Roses: {
        // Flowers repeat every 70 pixels when small and 150 otherwise; the loops run one step past
        // each edge so shapes cut by the border still appear.
        const int step = b.motif == Motif::SmallFlowers ? 70 : 150;
        const double size = b.motif == Motif::SmallFlowers ? 26 : b.motif == Motif::Roses ? 64 : 90;
        const QPainterPath shape = art::shapePath(b.motif == Motif::Roses ? art::Shape::Spiral : art::Shape::Flower);
        for (int row = 0; row * step < Height + step; ++row)
            for (int col = 0; col * step < Width + step; ++col) {
                // Odd rows shift by half a step and rows sit 0.9 step apart, giving a staggered
                // grid.
                const double x = col * step + (row % 2) * step / 2.0, y = row * step * 0.9;
                // Roses take a fixed opacity of 70 and draw no random number here; the other
                // flowers pick 42 to 62.
                faint.setAlpha(b.motif == Motif::Roses ? 70 : 42 + rng.range(0, 20));
                p.setBrush(faint);
                QTransform t;
                t.translate(x, y);
                // A random turn in 5° steps, from 0 to 355°.
                t.rotate(rng.range(0, 71) * 5);
                t.scale(size / 2, size / 2);
                p.drawPath(t.map(shape));
                // Each rose gets a green leaf beside it, at half the rose's scale and not turned.
                if (b.motif == Motif::Roses) {
                    p.setBrush(QColor(20, 90, 30, 60));
                    QTransform l;
                    l.translate(x + size * 0.45, y + size * 0.3);
                    l.scale(size / 4, size / 4);
                    p.drawPath(l.map(art::shapePath(art::Shape::Leaf)));
                }
            }
        break;
    }
    case Motif::Stars:
        for (int i = 0; i < 900; ++i) {
            // Radius is 0.4 plus 1.8 times a random number to the sixth power, so most stars stay
            // tiny: 0.5 gives about 0.43 pixels and 0.9 about 1.36.
            const double x = rng.unit() * Width, y = rng.unit() * Height, r = 0.4 + std::pow(rng.unit(), 6) * 1.8;
            const int v = 120 + rng.range(0, 135);
            // Grey-white with a touch of blue, capped at 255, at a random opacity from 120 to 255.
            p.setBrush(QColor(v, v, std::min(255, v + 20), 120 + rng.range(0, 135)));
            p.drawEllipse(QPointF(x, y), r, r);
        }
        break;
    case Motif::Beans:
        for (int i = 0; i < 160; ++i) {
            // A random hue at fixed saturation and value, 70 of 255 opaque.
            const QColor c = QColor::fromHsv(rng.range(0, 359), 150, 150, 70);
            p.setBrush(c);
            // save and restore keep each bean's move and turn from adding onto the next bean's.
            p.save();
            p.translate(rng.unit() * Width, rng.unit() * Height);
            p.rotate(rng.range(0, 179));
            p.drawEllipse(QPointF(0, 0), 14 + rng.unit() * 6, 8 + rng.unit() * 3);
            p.restore();
        }
        break;
    case Motif::Chevrons: {
        faint.setAlpha(60);
        p.setBrush(faint);
        const QPainterPath chevron = art::shapePath(art::Shape::Chevron);
        // Chevrons sit on a 120 by 90 pixel grid, odd rows shifted by 60, each turned 90° and
        // scaled by 20.
        for (int row = 0; row * 90 < Height + 90; ++row)
            for (int col = 0; col * 120 < Width + 120; ++col) {
                QTransform t;
                t.translate(col * 120 + (row % 2) * 60, row * 90);
                t.rotate(90);
                t.scale(20, 20);
                p.drawPath(t.map(chevron));
            }
        break;
    }
    case Motif::None:
        break;
    }
}

// Renders picture `number` straight into the RGB32 scan lines; the number must be 1 to 72, since
// it indexes Backgrounds at number - 1.
QImage renderBackground(int number)
{
    const Background& b = Backgrounds[number - 1];
    // The seed depends only on the number, so a picture comes out the same in every run and on any
    // thread.
    const std::uint32_t seed = 0xBD000u + std::uint32_t(number) * 2654435761u;
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            // Every kind's tone is clamped here, so the blend below stays between the dark and
            // light colours before the vignette.
            float t = clamp01(tone(b, float(x), float(y), seed));
            // A soft vignette keeps the eye on the middle of the board.
            const float dx = (x - Width / 2.0f) / Width, dy = (y - Height / 2.0f) / Height;
            // dx and dy run from -0.5 to 0.5, so dim is 1 at the centre and 1 - 0.35 * 0.5 = 0.825
            // in the corners.
            const float dim = 1 - 0.35f * (dx * dx + dy * dy);
            // Each channel blends linearly as dark + (light - dark) * t and is then dimmed; e.g.
            // Sand's red at t = 0.5 in the centre is 112 + 60 * 0.5 = 142.
            line[x] = qRgb(art::clamp255((b.dark.red() + (b.light.red() - b.dark.red()) * t) * dim),
                           art::clamp255((b.dark.green() + (b.light.green() - b.dark.green()) * t) * dim),
                           art::clamp255((b.dark.blue() + (b.light.blue() - b.dark.blue()) * t) * dim));
        }
    }
    // The motif takes seed + 1 so its random stream differs from the texture's.
    drawMotif(image, b, seed + 1);
    return image;
}

// "\DATA\BD0001" to "\DATA\BD0072" and the two chooser pages "\DATA\BD9000"
// and "\DATA\BD9001" of 36 backgrounds each.
bool writeBackgrounds(const Target& target)
{
    // One slot per picture; the jobs share the vector but each writes only its own element.
    std::vector<QImage> samples(BackgroundCount);
    const bool ok = art::parallelFor(BackgroundCount, [&](int i) {
        const QImage image = renderBackground(i + 1);
        samples[i] = art::backgroundSample(image);
        return art::savePicture(image, dataPath(target.game, QStringLiteral("BD"), i + 1), "JPEG");
    });
    // The pages are written only when every picture saved; 72 samples at 36 per page in 3 rows
    // give pages 0 and 1 under the prefix BD9.
    return ok && art::writeChooserPages(target.game, QStringLiteral("BD9"), samples, BackgroundsPerPage, 3);
}

} // namespace

DATAGEN_STEP("backgrounds", writeBackgrounds);

} // namespace datagen
