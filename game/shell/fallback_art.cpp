#include "fallback_art.h"

#include "common/tile_looks.h"
#include "game/board/wisdom_tables.h"
#include "game/shell/board_widgets.h"
#include "platform/drawn_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace quilmar::window_art
{

namespace
{

constexpr int FaceCount = 36;
constexpr int EdgeDepth = 5; // the tile's side, seen below and to the right
constexpr int CornerRadius = 6;

struct LookColours {
    QColor face;
    QColor rim;
    QColor ink;
};

constexpr std::array<LookColours, 3> Looks = {{
    {QColor(246, 238, 214), QColor(120, 96, 60), QColor(40, 30, 20)},    // normal: ivory
    {QColor(255, 236, 120), QColor(230, 120, 20), QColor(110, 40, 0)},   // hover: yellow, orange rim
    {QColor(120, 180, 255), QColor(20, 50, 150), QColor(255, 255, 255)}, // selected: blue
}};

// Paints the tile's side first, as the face shape shifted down and right by EdgeDepth - 1 in a
// darkened rim colour. The shaded face then goes over it with a 2-pixel rim, so the side shows
// only below and to the right.
void drawTile(QPainter& p, const QRect& cell, const QString& text, const LookColours& look)
{
    const QRect face = cell.adjusted(1, 1, -EdgeDepth, -EdgeDepth);
    p.setPen(Qt::NoPen);
    p.setBrush(look.rim.darker(160));
    p.drawRoundedRect(face.translated(EdgeDepth - 1, EdgeDepth - 1), CornerRadius, CornerRadius);
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0, look.face.lighter(108));
    shade.setColorAt(1, look.face.darker(112));
    p.setBrush(shade);
    p.setPen(QPen(look.rim, 2));
    p.drawRoundedRect(face, CornerRadius, CornerRadius);
    p.setPen(look.ink);
    // Text longer than one character, such as a two-digit number, gets the smaller size.
    p.setFont(drawnFont(text.size() > 1 ? 22 : 26));
    p.drawText(face, Qt::AlignCenter, text);
}

} // namespace

QImage plainTileSheet(bool letters)
{
    const int w = TileImage::Width;
    const int h = TileImage::Height;
    QImage sheet(w * TileSheetColumns, h * TileSheetRows, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill leaves the corners outside each rounded tile clear.
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int look = 0; look < static_cast<int>(Looks.size()); ++look)
        for (int face = 1; face <= FaceCount; ++face) {
            const int cell = tileCell(face, look);
            // Cells run row by row: cell c sits at column c mod TileSheetColumns and row c div
            // TileSheetColumns.
            const QRect rect((cell % TileSheetColumns) * w, (cell / TileSheetColumns) * h, w, h);
            const QString text = letters ? QString(QLatin1Char(FaceLetter[face])) : QString::number(face);
            drawTile(p, rect, text, Looks[look]);
        }
    return sheet;
}

QImage plainBoard(QSize size)
{
    QImage board(size, QImage::Format_RGB32);
    QPainter p(&board);
    // The gradient is centred on the board, with a radius of 0.7 of its longer side, and darkens
    // outward from the centre.
    QRadialGradient cloth(QRectF(QPointF(0, 0), size).center(), std::max(size.width(), size.height()) * 0.7);
    cloth.setColorAt(0, QColor(30, 92, 60));
    cloth.setColorAt(1, QColor(6, 28, 18));
    p.fillRect(board.rect(), cloth);
    return board;
}

} // namespace quilmar::window_art
