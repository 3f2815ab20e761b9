/*
 * Loads the room level layouts from a client folder, prints a byte sum and how many levels fall in
 * each band of 20 tiles and each layer count, then, given an output path and levels, draws those
 * levels to a PNG. Without a room it draws a scaled contact sheet of tile rectangles shaded by
 * layer; with a room it hands off to drawAtPlaySize. Each level is rebuilt through LevelTiles, so
 * both pictures place tiles with the same RoomTileLeft and RoomTileTop as the room view.
 */
#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"
#include "platform/drawn_font.h"
#include "platform/program_folder.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace
{

// Levels as a player meets them: each at play size over the room's board
// picture, its tiles cut from a room's tile sheet and dealt as the room
// deals (with a fixed seed), drawn in slot order at the room view's places.
// Two levels a row.
QImage drawAtPlaySize(const quilmar::ProgramFolder& folder, const quilmar::RoomLayouts& layouts,
                      const std::vector<int>& levels, int room)
{
    // The board picture is cropped to its top-left RoomBoardWidth x RoomBoardHeight; a null image
    // falls back to a flat fill below.
    const QImage board(folder.path(QStringLiteral("\\DATA\\000\\PAN2000")));
    // The room number is zero-padded to four digits, so room 7 reads "\DATA\001\TS0007".
    const QImage sheet(folder.path(QStringLiteral("\\DATA\\001\\TS%1").arg(room, 4, 10, QLatin1Char('0'))));
    constexpr int Caption = 20;
    const int count = static_cast<int>(levels.size());
    // One level gives a single column, so the picture is no wider than one board.
    const int columns = std::min(2, count);
    const int cellW = quilmar::RoomBoardWidth, cellH = quilmar::RoomBoardHeight + Caption;
    // Rows round up: 3 levels in 2 columns need (3 + 1) / 2 = 2 rows, and the last cell stays
    // background.
    QImage out(cellW * columns, cellH * ((count + columns - 1) / columns), QImage::Format_RGB32);
    out.fill(QColor(20, 24, 30));
    QPainter p(&out);
    p.setFont(quilmar::drawnFont(13, false));
    for (int n = 0; n < count; ++n) {
        const int L = levels[static_cast<std::size_t>(n)];
        const QPoint origin((n % columns) * cellW, (n / columns) * cellH);
        const QRect area(origin, QSize(quilmar::RoomBoardWidth, quilmar::RoomBoardHeight));
        if (board.isNull())
            p.fillRect(area, QColor(28, 70, 60));
        else
            p.drawImage(area, board, QRect(0, 0, quilmar::RoomBoardWidth, quilmar::RoomBoardHeight));
        // The level number seeds the deal, so a level shows the same faces on every run.
        const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
        quilmar::SeededRandom random(static_cast<std::uint32_t>(L));
        const std::vector<int> faces = quilmar::DealtFaces(static_cast<int>(tiles.size()), random);
        p.save();
        // The clip keeps tiles that overhang the board from spilling into the neighbouring cell;
        // restore lifts it before the caption, which sits below the board area.
        p.setClipRect(area);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const quilmar::RoomTile& t = tiles[i];
            const QPointF at(origin.x() + std::lround(quilmar::RoomTileLeft(t.x, t.z)),
                             origin.y() + std::lround(quilmar::RoomTileTop(t.y, t.z)));
            // Dealt faces are numbered from 1 and the sheet has 12 cells a row: face 13 is cell
            // 12, column 0 of row 1.
            const int cell = faces[i] - 1;
            if (sheet.isNull())
                p.fillRect(QRectF(at, QSizeF(quilmar::RoomTileBlock, quilmar::RoomTileBlock)), QColor(220, 210, 180));
            else
                p.drawImage(at, sheet,
                            QRect(cell % 12 * quilmar::RoomTilePicture, cell / 12 * quilmar::RoomTilePicture,
                                  quilmar::RoomTilePicture, quilmar::RoomTilePicture));
        }
        p.restore();
        p.setPen(Qt::white);
        p.drawText(QRect(origin.x(), origin.y() + quilmar::RoomBoardHeight, cellW, Caption), Qt::AlignCenter,
                   QStringLiteral("%1  %2").arg(L).arg(QString::fromStdString(layouts.LevelName[L])));
    }
    // The painter must end before the image is returned and saved.
    p.end();
    return out;
}

} // namespace

// A developer's look at the room levels of a client folder: a summary of the
// tile counts and layers, and a contact sheet of levels drawn as the room
// view places them, each tile a rectangle shaded by its layer; or, given a
// room (1-24), the levels at play size with that room's tiles.
// Usage: quilmar-roomview CLIENT_DIR [OUT.png FIRST_LEVEL|L1,L2,... [COUNT [ROOM]]]
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Two arguments print the summary only; three are refused, because an output path needs a
    // level.
    if (argc != 2 && argc < 4) {
        std::fprintf(stderr, "usage: quilmar-roomview CLIENT_DIR [OUT.png FIRST_LEVEL|L1,L2,... [COUNT [ROOM]]]\n");
        return 2;
    }
    quilmar::RoomLayouts layouts;
    const quilmar::ProgramFolder folder(QString::fromLocal8Bit(argv[1]));
    quilmar::LoadLayouts(folder, layouts);
    std::printf("byte sum %u\n", quilmar::LayoutByteSum(layouts));

    // std::map keeps its keys sorted, so bands and layer counts print in ascending order.
    std::map<int, int> byCount, byLayers;
    for (int L = 1; L <= quilmar::RoomLevelCount; ++L) {
        const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
        int top = 0;
        for (const quilmar::RoomTile& t : tiles)
            top = std::max(top, t.z);
        // Bands are multiples of 20: a level of 45 tiles counts in the band printed as " 40- 59".
        ++byCount[static_cast<int>(tiles.size()) / 20 * 20];
        // Layers are numbered from 0, so the highest z plus one is the layer count; a level
        // without tiles counts as one layer.
        ++byLayers[top + 1];
    }
    for (const auto& [from, n] : byCount)
        std::printf("%3d-%3d tiles: %d levels\n", from, from + 19, n);
    for (const auto& [layers, n] : byLayers)
        std::printf("%d layers: %d levels\n", layers, n);
    if (argc < 4)
        return 0;

    // A first level, or a list of levels ("1,5,7") drawn side by side.
    std::vector<int> levels;
    // Each entry is clamped to a real level; text that is not a number reads as 0 and becomes
    // level 1.
    for (const QString& entry : QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','), Qt::SkipEmptyParts))
        levels.push_back(std::clamp(entry.toInt(), 1, quilmar::RoomLevelCount));
    if (levels.empty())
        levels.push_back(1);
    if (levels.size() == 1) {
        const int first = levels.front();
        // A single level is followed by COUNT levels in all (12 by default), cut short at the last
        // level so no number runs past RoomLevelCount.
        const int count = std::clamp(argc > 4 ? std::atoi(argv[4]) : 12, 1, quilmar::RoomLevelCount - first + 1);
        for (int n = 1; n < count; ++n)
            levels.push_back(first + n);
    }
    const int count = static_cast<int>(levels.size());
    if (argc > 5) {
        // The fifth argument chooses play-size drawing; an out-of-range room is clamped to 1..24.
        const int room = std::clamp(std::atoi(argv[5]), 1, 24);
        return drawAtPlaySize(folder, layouts, levels, room).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    constexpr int Columns = 4;
    constexpr double Scale = 0.4;
    // At Scale 0.4 each cell is 40% of the board, plus 18 pixels for the caption.
    const int cellW = static_cast<int>(quilmar::RoomBoardWidth * Scale),
              cellH = static_cast<int>(quilmar::RoomBoardHeight * Scale) + 18;
    QImage sheet(cellW * Columns, cellH * ((count + Columns - 1) / Columns), QImage::Format_RGB32);
    sheet.fill(QColor(20, 24, 30));
    QPainter p(&sheet);
    p.setFont(quilmar::drawnFont(11, false));
    for (int n = 0; n < count; ++n) {
        const int L = levels[static_cast<std::size_t>(n)];
        const QPointF origin((n % Columns) * cellW, (n / Columns) * cellH);
        // The board fill leaves 2 pixels on the right and 20 below, leaving gaps between cells and
        // room for the caption.
        p.fillRect(QRectF(origin, QSizeF(cellW - 2, cellH - 20)), QColor(28, 70, 60));
        const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
        for (const quilmar::RoomTile& t : tiles) {
            // Tiles are drawn 55 * 0.4 = 22 pixels square in LevelTiles order, so later tiles
            // cover earlier ones.
            const QRectF r(origin.x() + quilmar::RoomTileLeft(t.x, t.z) * Scale,
                           origin.y() + quilmar::RoomTileTop(t.y, t.z) * Scale, 55 * Scale, 55 * Scale);
            // Higher layers are lighter and less blue: z 0 gives red 120, green 100, blue 200; z 6
            // gives red 252; from z 9 blue stays at 50.
            const int shade = std::min(255, 120 + 22 * t.z);
            // The translucent shadow is drawn first, offset down and left, so the tile covers all
            // but its edge.
            p.fillRect(r.translated(-2, 2), QColor(0, 0, 0, 120));
            p.fillRect(r, QColor(shade, shade - 20, 200 - std::min(150, 18 * t.z)));
            p.setPen(QColor(60, 40, 20));
            p.drawRect(r);
        }
        p.setPen(Qt::white);
        p.drawText(QRectF(origin.x(), origin.y() + cellH - 19, cellW, 18), Qt::AlignCenter,
                   QStringLiteral("%1  %2  (%3 tiles)")
                       .arg(L)
                       .arg(QString::fromStdString(layouts.LevelName[L]))
                       .arg(tiles.size()));
    }
    p.end();
    // The exit status is 0 when the PNG is written, 1 when it is not.
    return sheet.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
