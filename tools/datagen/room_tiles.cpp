#include "art.h"
#include "face_check.h"
#include "sheet_measures.h"
#include "step.h"
#include "tile_faces.h"

#include <QPainter>

#include <cstdio>

namespace datagen
{

namespace
{

constexpr int RoomCount = 24;
constexpr int ThumbCell = 56;
constexpr int ThumbColumns = 4;
constexpr int ThumbRows = 6;

// The online client's room tile sheets "\DATA\001\TS0001" to "TS0024", one
// per room by its tile-set name, fitted to the room board, and the lobby's
// thumbnails "\DATA\001\TS0000": 4 x 6 cells of 56 x 56, cell n - 1 a face of
// room n's set on a tile.
bool writeRoomTileSheets(const Target& target)
{
    const QStringList& names = art::roomTileSetNames();
    std::vector<QImage> thumbs(RoomCount);
    const bool sheetsOk = art::parallelFor(RoomCount, [&](int k) {
        const art::TileTheme* theme = art::findTileTheme(names[k]);
        if (!theme)
            return false;
        thumbs[k] = art::renderTile(*theme, art::sampleFace(*theme),
                                    art::TileGeometry{QRectF(1, 1, ThumbCell - 2, ThumbCell - 2), 5}, ThumbCell);
        QStringList splitFaces;
        const QImage sheet = art::renderTileSheet(*theme, art::roomTileGeometry(), &splitFaces);
        // Written before it is judged, so a refused sheet can be looked at
        // (quilmar-facecheck); the build stops all the same.
        if (!art::savePicture(sheet, dataPath(target.client, QStringLiteral("001/TS"), k + 1), "PNG"))
            return false;
        for (const QString& line : splitFaces)
            std::fprintf(stderr, "room %d (%s): %s\n", k + 1, qPrintable(names[k]), qPrintable(line));
        return art::acceptSheet(QStringLiteral("room %1").arg(k + 1), names[k], {sheet, art::roomSheetFace()}) &&
               splitFaces.isEmpty();
    });
    if (!sheetsOk)
        return false;
    QImage sheet(ThumbColumns * ThumbCell, ThumbRows * ThumbCell, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int k = 0; k < RoomCount; ++k)
        p.drawImage((k % ThumbColumns) * ThumbCell, (k / ThumbColumns) * ThumbCell, thumbs[k]);
    p.end();
    return art::savePicture(sheet, dataPath(target.client, QStringLiteral("001/TS"), 0), "PNG");
}

} // namespace

DATAGEN_STEP("tiles-rooms", writeRoomTileSheets);

} // namespace datagen
