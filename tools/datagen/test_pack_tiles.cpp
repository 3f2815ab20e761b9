#include "art.h"
#include "choosers.h"
#include "step.h"
#include "tile_faces.h"

#include <QColor>

#include <vector>

namespace datagen
{

namespace
{

constexpr int PackTileSets = 24;
constexpr int PackSet = 3;           // pack 1 is layout set 3
constexpr int FirstPackTileSet = 73; // its tile sets follow the 72 built-in ones
constexpr int HueTurn = 150;         // degrees

// The pack's own colours: every hue turned, lightness and saturation kept, so
// its sets are told apart from the built-in sets they are drawn from.
QImage turnedHues(const QImage& picture)
{
    QImage turned = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < turned.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(turned.scanLine(y));
        for (int x = 0; x < turned.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            QColor colour = QColor::fromRgba(line[x]);
            int h = 0, s = 0, v = 0, a = 0;
            colour.getHsv(&h, &s, &v, &a);
            if (h >= 0)
                colour.setHsv((h + HueTurn) % 360, s, v, a);
            line[x] = colour.rgba();
        }
    }
    return turned;
}

// The test pack's 24 tile sheets "TS0073" to "TS0096", drawn by the tile
// sheets' own painter from every third built-in set in the pack's colours,
// and its chooser page "TS9003", into the test pack's folder.
bool writeTestPackTiles(const Target& target)
{
    const QDir fixture = testPackFolder(target);
    std::vector<QImage> samples(PackTileSets);
    const bool sheetsOk = art::parallelFor(PackTileSets, [&](int k) {
        const int source = 1 + 3 * k;
        const QImage sheet = turnedHues(art::renderTileSheet(source));
        samples[static_cast<std::size_t>(k)] = art::tileSetSample(sheet, art::sampleFace(source));
        return art::savePicture(sheet, dataPath(fixture, QStringLiteral("TS"), FirstPackTileSet + k), "PNG");
    });
    return sheetsOk && art::savePicture(art::chooserSheet(samples, 2, Qt::transparent),
                                        dataPath(fixture, QStringLiteral("TS9"), PackSet, 3), "PNG");
}

} // namespace

DATAGEN_STEP("tiles-test-pack", writeTestPackTiles);

} // namespace datagen
