#include "art.h"
#include "choosers.h"
#include "face_check.h"
#include "sheet_measures.h"
#include "step.h"
#include "tile_faces.h"

#include <cstdio>
#include <vector>

namespace datagen
{

namespace
{

constexpr int TileSetsPerPage = 24;

// "\DATA\TS0000" (the letter sheet) to "\DATA\TS0072", then the three chooser
// pages "\DATA\TS9000" to "\DATA\TS9002" of 24 sets each, cut from the sheets.
bool writeTileSheets(const Target& target)
{
    const int sheets = art::BuiltInTileSets + 1;
    std::vector<QImage> samples(art::BuiltInTileSets);
    std::vector<std::vector<art::PlayFace>> playFaces(art::BuiltInTileSets);
    const QStringList& names = art::builtInTileSetNames();
    const bool sheetsOk = art::parallelFor(sheets, [&](int set) {
        QStringList splitFaces;
        const QImage sheet = art::renderTileSheet(set, &splitFaces);
        // Written before it is judged, so a refused sheet can be looked at
        // (quilmar-facecheck); the build stops all the same.
        if (!art::savePicture(sheet, dataPath(target.game, QStringLiteral("TS"), set), "PNG"))
            return false;
        for (const QString& line : splitFaces)
            std::fprintf(stderr, "tile set %d: %s\n", set, qPrintable(line));
        if (set == 0)
            return splitFaces.isEmpty();
        samples[set - 1] = art::tileSetSample(sheet, art::sampleFace(set));
        // A set whose faces a player cannot tell apart at board size
        // stops the build.
        bool accepted = splitFaces.isEmpty();
        const auto [a, b] = art::alikeFaces({sheet, art::gameSheetFace()});
        if (a > 0) {
            std::fprintf(stderr, "tile set %d: faces %d and %d look alike at board size\n", set, a, b);
            accepted = false;
        }
        // Faces a player tells apart in grey at play size, also across sets.
        const art::SheetFaces faces{sheet, art::gameSheetFace()};
        playFaces[set - 1] = art::playFaces(faces);
        return art::acceptSheet(QStringLiteral("tile set %1").arg(set), names[set - 1], faces) && accepted;
    });
    // Sharing is judged also when a sheet failed, so one run names every fault.
    const bool sharingOk = art::acceptSharing(names, playFaces);
    return sheetsOk && sharingOk &&
           art::writeChooserPages(target.game, QStringLiteral("TS9"), samples, TileSetsPerPage, 2, Qt::transparent);
}

} // namespace

DATAGEN_STEP("tiles", writeTileSheets);

} // namespace datagen
