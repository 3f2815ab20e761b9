/*
 * Paints one landscape picture per number and saves the set as JPEG files. The number alone seeds
 * the random generator, so each picture comes out the same on every run and in any thread order.
 * renderPhoto draws everything from that one generator in a fixed order: hour, land, sky, water,
 * light, clouds, ridges, stars, pines. Changing the order of any draw changes every later choice.
 * Two pixel passes come first, sky and ground down to the water line and then the water mirroring
 * them, before QPainter adds stars, the sun or moon, and pines. writePhotos renders and saves the
 * pictures in parallel and is registered as the "photos" step.
 */
#include "art.h"
#include "shapes.h"
#include "step.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace datagen
{

namespace
{

using art::fbm;
using art::mix;
using art::shade;
using art::valueNoise;

constexpr int Width = 384;
constexpr int Height = 256;
constexpr int PhotoCount = 360; // one per built-in layout

enum class Hour { Day, Sunset, Night, Dawn };
enum class Land { Green, Autumn, Snow, Desert, Rock };

struct Sky {
    QColor top, horizon, light; // light: the sun or moon and its glow
};

Sky skyFor(Hour hour, art::Xorshift& rng)
{
    // One hue shift in -12..12 is drawn before the switch, the same for every hour, and tints the
    // tweaked colours; the light and the night top stay untinted. Adding 360 keeps the hue
    // non-negative before the modulo: hue 5 with a shift of -12 gives 353.
    const int h = rng.range(-12, 12);
    auto tweak = [&](const QColor& c) {
        return QColor::fromHsv((c.hsvHue() + h + 360) % 360, c.hsvSaturation(), c.value());
    };
    switch (hour) {
    case Hour::Day:
        return {tweak({46, 104, 196}), tweak({176, 208, 236}), {255, 250, 224}};
    case Hour::Sunset:
        return {tweak({46, 40, 104}), tweak({250, 146, 66}), {255, 214, 120}};
    case Hour::Night:
        return {{4, 8, 26}, tweak({28, 40, 84}), {236, 236, 216}};
    case Hour::Dawn:
        return {tweak({84, 112, 184}), tweak({246, 196, 180}), {255, 236, 200}};
    }
    return {};
}

// The near colour of a ground layer, before the haze of distance.
QColor groundFor(Land land, int layer, art::Xorshift& rng)
{
    // Drawn before the switch, so every land uses the generator alike; it brightens or darkens the
    // base colour by up to 15 %.
    const double v = 0.85 + rng.unit() * 0.3;
    QColor c;
    switch (land) {
    case Land::Green:
        // Odd and even layers get different shades so that neighbouring ridges stand apart; snow
        // uses a single colour.
        c = layer % 2 ? QColor(46, 100, 44) : QColor(70, 120, 50);
        break;
    case Land::Autumn:
        c = layer % 2 ? QColor(150, 76, 24) : QColor(176, 120, 36);
        break;
    case Land::Snow:
        c = QColor(220, 226, 236);
        break;
    case Land::Desert:
        c = layer % 2 ? QColor(196, 132, 70) : QColor(214, 160, 92);
        break;
    case Land::Rock:
        c = layer % 2 ? QColor(96, 90, 86) : QColor(120, 110, 100);
        break;
    }
    return shade(c, v);
}

QImage renderPhoto(int number)
{
    art::Xorshift rng(0x9407u + std::uint32_t(number) * 2246822519u);
    const std::uint32_t seed = rng.next();
    const int hourRoll = rng.range(0, 99);
    // The roll 0..99 splits 42 Day, 25 Sunset, 18 Night and 15 Dawn.
    const Hour hour = hourRoll < 42   ? Hour::Day
                      : hourRoll < 67 ? Hour::Sunset
                      : hourRoll < 85 ? Hour::Night
                                      : Hour::Dawn;
    const Land land = Land(rng.range(0, 4));
    const Sky sky = skyFor(hour, rng);
    const bool water = rng.range(0, 99) < 50;
    // waterLine is the first row of water; with no water it equals Height, so the sky pass fills
    // the whole image and the water pass runs no rows.
    const double waterLine = water ? Height * rng.between(0.6, 0.74) : Height;
    const double lightX = rng.between(0.12, 0.88) * Width;
    const double lightY = hour == Hour::Sunset ? rng.between(0.42, 0.58) * Height : rng.between(0.12, 0.35) * Height;
    const double lightR = hour == Hour::Sunset ? rng.between(16, 26) : rng.between(9, 15);
    const double cloudiness = rng.between(0.35, 0.7);

    // Ground layers from far to near: their ridge lines and colours.
    const int layers = rng.range(2, 4);
    // ridge[l][x] is the y of the top of layer l at column x; a pixel with y at or below it
    // belongs to that layer.
    std::vector<std::vector<float>> ridge(layers, std::vector<float>(Width));
    std::vector<QColor> layerColour(layers);
    const double nightDim = hour == Hour::Night ? 0.25 : hour == Hour::Sunset ? 0.55 : 1.0;
    for (int l = 0; l < layers; ++l) {
        // With 3 layers the depths are 1/3, 2/3 and 1; layer 0 is the farthest.
        const double depth = double(l + 1) / layers; // 1 is the nearest
        // Farther layers stand higher above the water line, by (1 - depth) times a random share of
        // the height; the nearest sits 4 px above the water, or 6 % of the height above it when
        // dry.
        const double base = waterLine - (water ? 4 : Height * 0.06) - (1 - depth) * Height * rng.between(0.16, 0.3);
        const double amplitude = (land == Land::Desert ? 34 : 110) * (1.2 - depth * 0.65) * rng.between(0.6, 1.2);
        const double scale = land == Land::Desert ? 140 : rng.between(60, 120);
        for (int x = 0; x < Width; ++x) {
            const float n =
                fbm(float(x / scale), float(l * 13.7), land == Land::Desert ? 2 : 4, seed + std::uint32_t(l));
            // Noise above 0.35 lifts the ridge. For example, with base 150, amplitude 60 and n 0.6
            // the ridge is at 135; with n 0.2 it would be 159, but the min caps it at 150 over
            // water or at 175.6 on dry land.
            ridge[l][x] = float(std::min(base + (water ? 0 : Height * 0.1), base - (n - 0.35) * amplitude));
        }
        const QColor near = shade(groundFor(land, l, rng), nightDim);
        // Far layers fade toward the horizon colour as haze: with depth 1/3 only 0.378 of the near
        // colour is kept, and the nearest layer keeps all of it.
        layerColour[l] = mix(sky.horizon, near, 0.3 + 0.7 * depth * depth);
    }

    // The snow line sits 6 to 22 px below the highest point of the farthest ridge.
    const double snowLine = *std::min_element(ridge[0].begin(), ridge[0].end()) + rng.between(6, 22);

    QImage image(Width, Height, QImage::Format_RGB32);
    // Rounded up, so that a part row at the water line is painted by the sky pass and the water
    // pass starts after it.
    const int skyRows = int(std::ceil(waterLine));
    for (int y = 0; y < std::min(skyRows, Height); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // g runs from 0 at the top to 1 at the water line; the 0.8 power widens the horizon
        // colour. Halfway down, g is about 0.574.
        const double g = std::pow(double(y) / waterLine, 0.8);
        const QColor base = mix(sky.top, sky.horizon, g);
        for (int x = 0; x < Width; ++x) {
            // Searches from the nearest layer outward; the first ridge above y owns the pixel, so
            // near ground hides far ground, and l < 0 means sky.
            int l = layers - 1;
            while (l >= 0 && y < ridge[l][x])
                --l;
            QColor c;
            if (l < 0) {
                const double d = std::hypot(x - lightX, y - lightY);
                // Glow falls off exponentially with distance from the light; at night it is
                // narrower and, below, weaker.
                const double glow = std::exp(-d / (lightR * (hour == Hour::Night ? 2.5 : 5)));
                c = mix(base, sky.light, std::min(1.0, glow * (hour == Hour::Night ? 0.35 : 0.75)));
                const float cloud = fbm(float(x / 90.0), float(y / 28.0), 5, seed + 99);
                // Only noise above the cloudiness threshold makes cloud, capped at 0.85 so the sky
                // shows through. A cloud value of 0.7 against 0.5 gives a cover of 0.6.
                const double cover = std::clamp((cloud - cloudiness) * 3.0, 0.0, 0.85);
                if (cover > 0) {
                    const QColor cloudColour = hour == Hour::Night ? QColor(40, 46, 70)
                                               : hour == Hour::Day ? QColor(250, 252, 255)
                                                                   : mix(sky.light, QColor(120, 80, 110), 0.35);
                    // Clouds thin by up to 40 % toward the horizon.
                    c = mix(c, cloudColour, cover * (1 - g * 0.4));
                }
            } else {
                // Ground darkens a little below its ridge and is grained by noise.
                const double below = (y - ridge[l][x]) / 60.0;
                // Darkening grows 0.2 per 60 px below the ridge and stops at 0.25, reached 75 px
                // down; the grain adds up to ±0.05.
                c = shade(layerColour[l],
                          1.0 - std::min(0.25, below * 0.2) + (fbm(x / 6.0f, y / 4.0f, 2, seed + l) - 0.5) * 0.1);
                // Snow on the high peaks of far mountains.
                if (land != Land::Desert && l < layers - 1 &&
                    y < snowLine + 10 * valueNoise(x / 9.0f, y / 9.0f, seed + 3))
                    c = mix(c, shade(QColor(240, 244, 250), nightDim), 0.75);
            }
            reinterpret_cast<QRgb*>(line)[x] = c.rgb();
        }
    }
    // Water mirrors the scene above it, rippled and darkened.
    for (int y = skyRows; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double below = y - waterLine;
        for (int x = 0; x < Width; ++x) {
            const double ripple =
                std::sin(y * 0.9 + valueNoise(x / 14.0f, y / 3.0f, seed + 7) * 6) * (1 + below * 0.05);
            const int sx = std::clamp(int(x + ripple), 0, Width - 1);
            // Mirrors about the water line with a stretch of 1.1. With a water line at 180, row
            // 190 reads row 168.
            const int sy = std::clamp(int(waterLine - below * 1.1 - 1), 0, skyRows - 1);
            const QColor mirrored(reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx]);
            // Deeper rows mix more toward dark blue, by 0.25 plus their share of the height.
            line[x] = shade(mix(mirrored, QColor(20, 40, 70), 0.25 + below / Height), 0.85).rgb();
        }
    }

    // Shapes are painted after both pixel passes, so they lie over sky and water alike.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Stars behind everything at night.
    if (hour == Hour::Night) {
        for (int i = 0; i < 160; ++i) {
            // Stars fall only in the upper 80 % of the sky; one behind a ridge is skipped after
            // its position draws, so fewer than 160 may appear.
            const double x = rng.unit() * Width, y = rng.unit() * waterLine * 0.8;
            int l = layers - 1;
            while (l >= 0 && y < ridge[l][int(x)])
                --l;
            if (l >= 0)
                continue;
            const int v = 150 + rng.range(0, 105);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(v, v, std::min(255, v + 25)));
            // The fifth power keeps most stars near the smallest radius of 0.35, with a rare few
            // up to 1.45.
            const double r = 0.35 + std::pow(rng.unit(), 5) * 1.1;
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    // The sun or the moon, unless a ridge covers its centre.
    const int lx = std::clamp(int(lightX), 0, Width - 1);
    // Tests a point just below the light's centre against the farthest ridge only; the disc is
    // then cut by the ground of every layer.
    if (lightY + lightR * 0.3 < ridge[0][lx]) {
        p.save();
        QPainterPath disc;
        disc.addEllipse(QPointF(lightX, lightY), lightR, lightR);
        QPainterPath ground;
        for (int l = 0; l < layers; ++l) {
            QPolygonF poly;
            // Samples every second column and closes each polygon along the bottom edge.
            for (int x = 0; x < Width; x += 2)
                poly << QPointF(x, ridge[l][x]);
            poly << QPointF(Width, Height) << QPointF(0, Height);
            ground.addPolygon(poly);
        }
        // Simplifying merges the overlapping layer polygons into one area before the subtraction.
        disc = disc.subtracted(ground.simplified());
        if (hour == Hour::Night) {
            QPainterPath bite;
            // At night an offset disc is removed to leave a crescent.
            bite.addEllipse(QPointF(lightX + lightR * 0.55, lightY - lightR * 0.3), lightR * 0.9, lightR * 0.9);
            disc = disc.subtracted(bite);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(hour == Hour::Sunset ? QColor(255, 190, 90) : sky.light);
        p.drawPath(disc);
        p.restore();
    }
    // A few dark pines along the nearest ridge of green, snowy or autumn land.
    if ((land == Land::Green || land == Land::Snow || land == Land::Autumn) && rng.range(0, 99) < 60) {
        const QPainterPath pine = art::shapePath(art::Shape::Tree);
        const QColor tree = shade(land == Land::Autumn ? QColor(60, 50, 20) : QColor(20, 56, 30), nightDim);
        p.setPen(Qt::NoPen);
        p.setBrush(tree);
        const int count = rng.range(4, 14);
        for (int i = 0; i < count; ++i) {
            const int x = rng.range(0, Width - 1);
            const double size = rng.between(7, 16);
            QTransform t;
            // Each pine is raised 0.8 of its size above the nearest ridge at x and scaled narrower
            // than it is tall.
            t.translate(x, ridge[layers - 1][x] - size * 0.8);
            t.scale(size * 0.55, size);
            p.drawPath(t.map(pine));
        }
    }
    p.end();
    return image;
}

// "\PHOT\PH0001" to "\PHOT\PH0360": a landscape for each built-in layout,
// shown when it is won.
bool writePhotos(const Target& target)
{
    // Index i gives photo i + 1, with the file name padded to four digits: 7 becomes PH0007.
    return art::parallelFor(PhotoCount, [&](int i) {
        const QString path = target.game.filePath(QStringLiteral("PHOT/PH%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        return art::savePicture(renderPhoto(i + 1), path, "JPEG");
    });
}

} // namespace

DATAGEN_STEP("photos", writePhotos);

} // namespace datagen
