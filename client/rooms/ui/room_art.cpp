/*
 * Draws the room view's button faces and a fallback tile sheet in code with QPainter. The two
 * game-button faces and the tool faces all go through drawButtonFace with one shared caption size.
 * That size is worked out once from four captions and their face sizes. The plain sheet paints one
 * numbered plate per face and look, in the cell tileCell gives it.
 */
#include "client/rooms/ui/room_art.h"

#include "client/rooms/room_view_layout.h"
#include "common/tile_looks.h"
#include "common/tile_tag.h"
#include "platform/button_art.h"
#include "platform/drawn_font.h"

#include <QLinearGradient>
#include <QPainter>

namespace quilmar::online
{

namespace
{
// Width and height of one cell in the plain tile sheet.
constexpr int CellPixels = 60;
constexpr QSize GameButtonSize(room_view::imgNew_End_Game.width, room_view::imgNew_End_Game.height);
constexpr QSize PairItSize(room_view::lblPair_it.width, room_view::lblPair_it.height);
constexpr QSize ShuffleSize(room_view::lblShuffle.width, room_view::lblShuffle.height);

// The strip's buttons stand side by side: their captions share one type
// size, the largest at which each fits its own face.
int stripCaptionPixels()
{
    // A function-local static is initialised once, on the first call, so every face after that
    // uses the same size.
    static const int pixels = buttonCaptionPixels({{PairItSize, QStringLiteral("Pair-it")},
                                                   {ShuffleSize, QStringLiteral("Shuffle")},
                                                   {GameButtonSize, QStringLiteral("New Game")},
                                                   {GameButtonSize, QStringLiteral("End Game")}});
    return pixels;
}
} // namespace

QPixmap drawNewGamePicture()
{
    return drawButtonFace(GameButtonSize, QStringLiteral("New Game"), false, stripCaptionPixels());
}

QPixmap drawEndGamePicture()
{
    return drawButtonFace(GameButtonSize, QStringLiteral("End Game"), false, stripCaptionPixels());
}

QPixmap drawToolFace(QSize size, const char* caption, bool disabled)
{
    return drawButtonFace(size, QString::fromLatin1(caption), disabled, stripCaptionPixels());
}

QImage drawPlainRoomTileSheet()
{
    // The sheet is TileSheetColumns cells wide and TileSheetRows cells high, each cell 60 pixels
    // square.
    QImage sheet(TileSheetColumns * CellPixels, TileSheetRows * CellPixels, QImage::Format_ARGB32_Premultiplied);
    // A transparent fill leaves the corners around each rounded plate see-through.
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    // One face colour per look, indexed by the look number 0 to 2.
    const QColor faces[3] = {QColor(238, 228, 200), QColor(255, 248, 222), QColor(250, 214, 110)};
    for (int look = 0; look < 3; ++look)
        for (int face = 1; face <= FaceCount; ++face) {
            const int cell = tileCell(face, look);
            // Cell n sits in column n % TileSheetColumns and row n / TileSheetColumns. Its
            // top-left pixel is those values times 60.
            const QPointF origin((cell % TileSheetColumns) * CellPixels, (cell / TileSheetColumns) * CellPixels);
            // A plate of two grid units (55 pixels) with its edge to the lower left.
            const QRectF plate(origin.x() + 5, origin.y() + 1, 54, 54);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 70, 40));
            p.drawRoundedRect(plate.translated(-4, 4), 6, 6);
            // The diagonal gradient runs from a lighter top-left to a darker bottom-right.
            QLinearGradient fill(plate.topLeft(), plate.bottomRight());
            fill.setColorAt(0, faces[look].lighter(106));
            fill.setColorAt(1, faces[look].darker(112));
            p.setBrush(fill);
            p.setPen(QPen(QColor(60, 45, 25), 1));
            p.drawRoundedRect(plate, 6, 6);
            p.setFont(drawnFont(22));
            p.setPen(QColor(40, 40, 90));
            p.drawText(plate, Qt::AlignCenter, QString::number(face));
        }
    // Painting is ended before the image is returned.
    p.end();
    return sheet;
}

} // namespace quilmar::online
