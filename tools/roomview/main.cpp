#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_layouts.h"
#include "platform/program_folder.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>

// A developer's look at the room levels of a client folder: a summary of the
// tile counts and layers, and a contact sheet of levels drawn as the room
// view places them, each tile a rectangle shaded by its layer.
// Usage: quilmar-roomview CLIENT_DIR [OUT.png FIRST_LEVEL [COUNT]]
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc < 4) {
        std::fprintf(stderr, "usage: quilmar-roomview CLIENT_DIR [OUT.png FIRST_LEVEL [COUNT]]\n");
        return 2;
    }
    quilmar::RoomLayouts layouts;
    const quilmar::ProgramFolder folder(QString::fromLocal8Bit(argv[1]));
    quilmar::LoadLayouts(folder, layouts);
    std::printf("byte sum %u\n", quilmar::LayoutByteSum(layouts));

    std::map<int, int> byCount, byLayers;
    for (int L = 1; L <= quilmar::RoomLevelCount; ++L) {
        const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
        int top = 0;
        for (const quilmar::RoomTile& t : tiles)
            top = std::max(top, t.z);
        ++byCount[static_cast<int>(tiles.size()) / 20 * 20];
        ++byLayers[top + 1];
    }
    for (const auto& [from, n] : byCount)
        std::printf("%3d-%3d tiles: %d levels\n", from, from + 19, n);
    for (const auto& [layers, n] : byLayers)
        std::printf("%d layers: %d levels\n", layers, n);
    if (argc < 4)
        return 0;

    const int first = std::clamp(std::atoi(argv[3]), 1, quilmar::RoomLevelCount);
    const int count = std::clamp(argc > 4 ? std::atoi(argv[4]) : 12, 1, quilmar::RoomLevelCount - first + 1);
    constexpr int Columns = 4;
    constexpr double Scale = 0.4;
    const int cellW = static_cast<int>(quilmar::RoomBoardWidth * Scale),
              cellH = static_cast<int>(quilmar::RoomBoardHeight * Scale) + 18;
    QImage sheet(cellW * Columns, cellH * ((count + Columns - 1) / Columns), QImage::Format_RGB32);
    sheet.fill(QColor(20, 24, 30));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    for (int n = 0; n < count; ++n) {
        const int L = first + n;
        const QPointF origin((n % Columns) * cellW, (n / Columns) * cellH);
        p.fillRect(QRectF(origin, QSizeF(cellW - 2, cellH - 20)), QColor(28, 70, 60));
        const quilmar::RoomLevel tiles = quilmar::LevelTiles(layouts.level(L));
        for (const quilmar::RoomTile& t : tiles) {
            const QRectF r(origin.x() + quilmar::RoomTileLeft(t.x, t.z) * Scale,
                           origin.y() + quilmar::RoomTileTop(t.y, t.z) * Scale, 55 * Scale, 55 * Scale);
            const int shade = std::min(255, 120 + 22 * t.z);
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
    return sheet.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
