// The room view's background "\DATA\000\PAN2000" of the client (792 x 602):
// a green felt table in the board area above y 540, and below it a dark
// wooden strip with recessed plates behind the room's label groups, the word
// "Room", the star of the experience and the icons of the score and of the
// free pairs under their caption-less labels. The places come from the room
// view's own layout.
#include "art.h"
#include "platform/drawn_font.h"
#include "step.h"

#include "client/rooms/room_view_layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace datagen
{
namespace
{

namespace L = quilmar::online::room_view;

// Renders the room view's backdrop into one RGB32 image and saves it as a PNG under the client's
// DATA/000/PAN2000. Two per-pixel passes come first: drawFelt fills rows 0 to BoardHeight, then
// drawWood fills rows StripTop to Height. The antialiased QPainter work then paints over those
// pixels: the table edge, the plates, the "Room" caption and the three icons. Every position is
// read from the room view's layout constants, so the picture follows any change to that layout.
// Fixed seeds make the noise, and with it the image, come out the same on every run.
constexpr std::uint32_t FeltSeed = 0x2000F1u;
constexpr std::uint32_t WoodSeed = 0x2000A7u;

QRectF rectOf(const L::Place& place)
{
    return QRectF(place.x, place.y, place.width, place.height);
}

void drawFelt(QImage& image)
{
    // Vignette: dim runs from 1 at the board's centre to 1 - 0.55 * (0.25 + 0.25) = 0.725 at a
    // corner. With cloud and grain both 0.5, t = 0.635, so red = (14 + 22 * 0.635) * dim, about 28
    // at the centre.
    const QColor dark(14, 58, 40), light(36, 104, 70);
    for (int y = 0; y < L::BoardHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < L::Width; ++x) {
            // Soft cloud of the cloth, a fine grain over it, and a vignette.
            const float cloud = art::fbm(x / 180.0f, y / 180.0f, 4, FeltSeed);
            // Sampling at x / 1.7 gives noise features about two pixels wide, a grain finer than
            // the 180-pixel cloud.
            const float grain = art::valueNoise(x / 1.7f, y / 1.7f, FeltSeed + 1);
            const float dx = (x - L::Width / 2.0f) / L::Width, dy = (y - L::BoardHeight / 2.0f) / L::BoardHeight;
            const float dim = 1.0f - 0.55f * (dx * dx + dy * dy);
            const float t = 0.35f + 0.45f * cloud + 0.12f * grain;
            line[x] = qRgb(art::clamp255((dark.red() + (light.red() - dark.red()) * t) * dim),
                           art::clamp255((dark.green() + (light.green() - dark.green()) * t) * dim),
                           art::clamp255((dark.blue() + (light.blue() - dark.blue()) * t) * dim));
        }
    }
}

void drawWood(QImage& image)
{
    const QColor dark(44, 26, 14), light(96, 60, 32);
    // Dividing y by 3 and x by 90 stretches the noise about 30 times along x, which draws grain
    // lines that run the length of the strip.
    for (int y = L::StripTop; y < L::Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < L::Width; ++x) {
            // Long grain along the strip.
            const float grain = art::fbm(x / 90.0f, y / 3.0f, 3, WoodSeed);
            // sin(grain * 18) turns small changes in grain into repeated light and dark bands,
            // like growth rings.
            const float ring = 0.5f + 0.5f * std::sin(grain * 18.0f);
            const float t = 0.3f + 0.5f * grain + 0.15f * ring;
            line[x] = qRgb(art::clamp255(dark.red() + (light.red() - dark.red()) * t),
                           art::clamp255(dark.green() + (light.green() - dark.green()) * t),
                           art::clamp255(dark.blue() + (light.blue() - dark.blue()) * t));
        }
    }
}

// A recessed plate: dark inside, a shadow along its top and a light lip below.
void drawPlate(QPainter& p, const QRectF& box)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(12, 10, 8));
    fill.setColorAt(1, QColor(30, 24, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 7, 7);
    p.setBrush(Qt::NoBrush);
    // The 0.5 inset keeps the 1.5-pixel shadow stroke inside the plate's fill.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    p.setPen(QPen(QColor(196, 150, 92, 150), 1));
    // The light lip is inset 6 pixels at each end so it stays off the rounded corners, and it sits
    // half a pixel down so the 1-pixel line lands on a pixel row.
    p.drawLine(box.bottomLeft() + QPointF(6, 0.5), box.bottomRight() + QPointF(-6, 0.5));
}

QPainterPath starPath(const QPointF& centre, double outer, double inner)
{
    QPainterPath path;
    // Ten vertices alternate between outer and inner radius, 36 degrees apart, starting straight
    // up at -90 degrees. This gives five points with one at the top.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawStar(QPainter& p, const QRectF& box)
{
    const QPointF centre = box.center();
    // The highlight centre is shifted up and to the left by (2, 3), so the gold looks lit from the
    // top left.
    QRadialGradient gold(centre - QPointF(2, 3), box.height() * 0.5);
    gold.setColorAt(0, QColor(255, 244, 160));
    gold.setColorAt(1, QColor(214, 160, 30));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(gold);
    p.drawPath(starPath(centre, 9.5, 4.2));
}

// The score: a gold cup.
void drawScoreIcon(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    QLinearGradient gold(box.topLeft(), box.topRight());
    gold.setColorAt(0, QColor(150, 100, 20));
    gold.setColorAt(0.45, QColor(255, 226, 120));
    gold.setColorAt(1, QColor(170, 116, 24));
    p.setPen(QPen(QColor(70, 44, 8), 1));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(c.x() - 8, c.y() - 9);
    cup.lineTo(c.x() + 8, c.y() - 9);
    cup.cubicTo(c.x() + 8, c.y() + 1, c.x() + 3, c.y() + 3, c.x() + 1.5, c.y() + 4);
    cup.lineTo(c.x() + 1.5, c.y() + 7);
    cup.lineTo(c.x() + 5, c.y() + 9);
    cup.lineTo(c.x() - 5, c.y() + 9);
    cup.lineTo(c.x() - 1.5, c.y() + 7);
    cup.lineTo(c.x() - 1.5, c.y() + 4);
    cup.cubicTo(c.x() - 3, c.y() + 3, c.x() - 8, c.y() + 1, c.x() - 8, c.y() - 9);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 160, 40), 2));
    // QPainter arc angles are in sixteenths of a degree. The left handle starts at 90 degrees and
    // sweeps 180 to draw its left half-ring; the right handle starts at 270 degrees to draw the
    // right half.
    p.drawArc(QRectF(c.x() - 12, c.y() - 8, 8, 9), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + 4, c.y() - 8, 8, 9), 270 * 16, 180 * 16);
}

// The free pairs: two small tiles side by side.
void drawPairsIcon(QPainter& p, const QRectF& box)
{
    const QPointF c = box.center();
    for (int i = 0; i < 2; ++i) {
        // The second tile sits 9 pixels right and 2 pixels higher, overlapping the first by one
        // pixel. It is drawn later, so it lies on top.
        const QRectF tile(c.x() - 10 + i * 9, c.y() - 8 - i * 2, 10, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 44, 24));
        // The dark copy, shifted left 1.5 and down 1.5, forms the tile's drop shadow.
        p.drawRoundedRect(tile.translated(-1.5, 1.5), 2, 2);
        QLinearGradient ivory(tile.topLeft(), tile.bottomRight());
        ivory.setColorAt(0, QColor(255, 250, 232));
        ivory.setColorAt(1, QColor(214, 200, 170));
        p.setBrush(ivory);
        p.setPen(QPen(QColor(90, 70, 40), 0.8));
        p.drawRoundedRect(tile, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 40, 40));
        p.drawEllipse(tile.center(), 2.4, 2.4);
    }
}

QImage renderRoomView()
{
    QImage image(L::Width, L::Height, QImage::Format_RGB32);
    drawFelt(image);
    drawWood(image);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The table's edge: a shadow under the felt's lower border and a lit bevel.
    QLinearGradient edge(0, L::StripTop - 8, 0, L::StripTop + 6);
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(0.55, QColor(0, 0, 0, 120));
    edge.setColorAt(0.6, QColor(150, 104, 60));
    edge.setColorAt(1, QColor(60, 36, 18, 0));
    p.fillRect(QRectF(0, L::StripTop - 8, L::Width, 14), edge);

    drawPlate(p, rectOf(L::RoomPlate));
    drawPlate(p, rectOf(L::ScorePlate));
    // The lobby plate is widened by 2 pixels on each side of the label's own box.
    drawPlate(p, QRectF(L::lblTo_Lobby.x - 2, L::lblTo_Lobby.y, L::lblTo_Lobby.width + 4, L::lblTo_Lobby.height));

    p.setFont(quilmar::drawnFont(14));
    const QRectF room = rectOf(L::lblRoom);
    p.setPen(Qt::black);
    // The black copy, offset by (1, 1), is drawn first so the blue caption over it has a drop
    // shadow.
    p.drawText(room.translated(1, 1), Qt::AlignCenter, QStringLiteral("Room"));
    p.setPen(QColor(120, 200, 230));
    p.drawText(room, Qt::AlignCenter, QStringLiteral("Room"));

    drawStar(p, rectOf(L::lblStar));
    drawScoreIcon(p, rectOf(L::lblScore_Icon));
    drawPairsIcon(p, rectOf(L::lblFree_Pairs_Icon));
    p.end();
    return image;
}

bool writeRoomView(const Target& target)
{
    return art::savePicture(renderRoomView(), target.client.filePath(QStringLiteral("DATA/000/PAN2000")), "PNG");
}

} // namespace

DATAGEN_STEP("client room view", writeRoomView);

} // namespace datagen
