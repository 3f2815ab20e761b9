#include "art.h"
#include "choosers.h"
#include "step.h"
#include "tile_faces.h"

#include <vector>

namespace datagen {

namespace {

constexpr int TileSetsPerPage = 24;

// "\DATA\TS0000" (the letter sheet) to "\DATA\TS0072", then the three chooser
// pages "\DATA\TS9000" to "\DATA\TS9002" of 24 sets each, cut from the sheets.
bool writeTileSheets(const Target& target)
{
    const int sheets = art::BuiltInTileSets + 1;
    std::vector<QImage> samples(art::BuiltInTileSets);
    const bool sheetsOk = art::parallelFor(sheets, [&](int set) {
        const QImage sheet = art::renderTileSheet(set);
        if (set > 0)
            samples[set - 1] = art::tileSetSample(sheet, art::sampleFace(set));
        return art::savePicture(sheet, dataPath(target.game, QStringLiteral("TS"), set), "PNG");
    });
    return sheetsOk && art::writeChooserPages(target.game, QStringLiteral("TS9"), samples, TileSetsPerPage, 2, Qt::transparent);
}

} // namespace

DATAGEN_STEP("tiles", writeTileSheets);

} // namespace datagen
