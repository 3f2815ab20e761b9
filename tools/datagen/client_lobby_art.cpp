// The online client's lobby picture "\DATA\000\PAN1001" (792 x 602): a night
// sky ground, the title area with the client's name, 24 room cells at the
// places of rooms_layout.h (a raised panel with a sunken frame for the tile
// thumbnail and the star of the room's experience under its caption-less
// label), and the bottom strip with a legend of the bars and the plate
// behind lblExit_Lobby.

#include "art.h"
#include "client/rooms/ui/rooms_layout.h"
#include "platform/drawn_font.h"
#include "shapes.h"
#include "step.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace datagen
{

namespace
{

namespace L = quilmar::online::rooms_layout;

const QColor Gold(226, 184, 92);
const QColor GoldDark(120, 88, 34);
const QColor Ice(150, 206, 240);

// A deep blue ground with slow clouds and a sprinkle of faint stars.
void paintSky(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fall = double(y) / image.height();
        for (int x = 0; x < image.width(); ++x) {
            const float cloud = art::fbm(x / 180.0f, y / 120.0f, 4, 1001u);
            const double v = 0.75 + 0.5 * cloud;
            line[x] = qRgb(art::clamp255((24 - 12 * fall) * v), art::clamp255((36 - 16 * fall) * v),
                           art::clamp255((66 - 28 * fall) * v));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    art::Xorshift random(0x1001u);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(random.between(0, image.width()), random.between(0, image.height()));
        const double size = random.between(0.4, 1.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 220, 255, random.range(30, 120)));
        p.drawEllipse(at, size, size);
    }
}

void shadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int flags)
{
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(box.translated(2, 2), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

void paintTitle(QPainter& p)
{
    const QRectF area(L::TitleArea);
    QLinearGradient band(area.topLeft(), area.bottomLeft());
    band.setColorAt(0, QColor(8, 12, 26, 230));
    band.setColorAt(1, QColor(18, 28, 54, 160));
    p.fillRect(area, band);
    p.setPen(QPen(GoldDark, 1));
    p.drawLine(QPointF(0, area.bottom() - 2.5), QPointF(area.right(), area.bottom() - 2.5));
    p.setPen(QPen(Gold, 1));
    p.drawLine(QPointF(0, area.bottom() - 0.5), QPointF(area.right(), area.bottom() - 0.5));

    // Two stacked tiles as the client's mark at each end of the title.
    for (const double x : {22.0, area.right() - 48.0}) {
        for (int layer = 0; layer < 2; ++layer) {
            const QRectF tile(x + 4 * layer, 7 - 3 * layer, 18, 22);
            QLinearGradient face(tile.topLeft(), tile.bottomRight());
            face.setColorAt(0, QColor(250, 244, 226));
            face.setColorAt(1, QColor(200, 186, 150));
            p.setPen(QPen(QColor(60, 44, 20), 1));
            p.setBrush(face);
            p.drawRoundedRect(tile, 4, 4);
        }
        QPainterPath star = art::starPath(5, 5.5, 2.4);
        star.translate(x + 13, 15);
        p.setBrush(QColor(200, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawPath(star);
    }

    // One line above the rule: the name in the middle, what the panel is for
    // at its sides.
    const QRectF line(0, 0, area.width(), area.height() - 4);
    p.setFont(quilmar::drawnFont(24));
    shadowText(p, line, QStringLiteral("Quilmar Online"), Gold, Qt::AlignCenter);
    p.setFont(quilmar::drawnFont(12));
    shadowText(p, line.adjusted(56, 0, 0, 0), QStringLiteral("LOBBY"), Ice, Qt::AlignLeft | Qt::AlignVCenter);
    shadowText(p, line.adjusted(0, 0, -56, 0), QStringLiteral("CHOOSE A ROOM"), Ice, Qt::AlignRight | Qt::AlignVCenter);
}

void paintRoomCell(QPainter& p, int room)
{
    const QPoint step = L::RoomStep(room);
    const QRectF cell = QRectF(L::CursorLabel.translated(step)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient panel(cell.topLeft(), cell.bottomLeft());
    panel.setColorAt(0, QColor(46, 64, 98));
    panel.setColorAt(1, QColor(20, 28, 48));
    p.setPen(QPen(QColor(4, 6, 12, 200), 1));
    p.setBrush(panel);
    p.drawRoundedRect(cell.translated(1.5, 1.5), 7, 7);
    p.drawRoundedRect(cell, 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(GoldDark.red(), GoldDark.green(), GoldDark.blue(), 200), 1));
    p.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 6, 6);
    // A lit upper rim.
    p.setPen(QPen(QColor(150, 190, 240, 70), 1));
    p.drawLine(cell.topLeft() + QPointF(8, 2), cell.topRight() + QPointF(-8, 2));

    // The thumbnail sits in a dark sunken frame.
    const QRectF thumb = QRectF(L::Thumb.translated(step)).adjusted(-2, -2, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 6, 12));
    p.drawRoundedRect(thumb, 3, 3);
    p.setPen(QPen(QColor(120, 150, 190, 120), 1));
    p.drawLine(thumb.bottomLeft() + QPointF(2, -0.5), thumb.bottomRight() + QPointF(-2, -0.5));

    // A thin rule between the level name and the line of numbers.
    const QRectF name = QRectF(L::LevelName.translated(step));
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.drawLine(QPointF(name.left(), name.bottom() + 0.5), QPointF(name.right(), name.bottom() + 0.5));

    // The line of numbers (experience, clock, room number) in a dark sunken
    // strip, so that the clock's red stays as readable as its cyan.
    const QRectF numbers = QRectF(L::Exp.united(L::RoomNumber).translated(step)).adjusted(-3, 0, 3, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 9, 18, 215));
    p.drawRoundedRect(numbers, 4, 4);
    p.setPen(QPen(QColor(150, 190, 240, 40), 1));
    p.drawLine(numbers.bottomLeft() + QPointF(4, 0.5), numbers.bottomRight() + QPointF(-4, 0.5));

    // The star of the experience, under its caption-less label.
    const QRectF star = QRectF(L::Star.translated(step));
    QPainterPath shape = art::starPath(5, star.height() * 0.55, star.height() * 0.24);
    shape.translate(star.center());
    QRadialGradient gold(star.center() - QPointF(1.5, 2), star.height() * 0.6);
    gold.setColorAt(0, QColor(255, 246, 170));
    gold.setColorAt(1, QColor(212, 156, 26));
    p.setPen(QPen(QColor(80, 52, 6), 0.8));
    p.setBrush(gold);
    p.drawPath(shape);
}

void paintBottomStrip(QPainter& p)
{
    const QRectF strip(L::BottomStrip);
    QLinearGradient band(strip.topLeft(), strip.bottomLeft());
    band.setColorAt(0, QColor(18, 28, 54, 170));
    band.setColorAt(1, QColor(6, 8, 18, 240));
    p.fillRect(strip, band);
    p.setPen(QPen(Gold, 1));
    p.drawLine(QPointF(0, strip.top() + 0.5), QPointF(strip.right(), strip.top() + 0.5));
    p.setPen(QPen(GoldDark, 1));
    p.drawLine(QPointF(0, strip.top() + 2.5), QPointF(strip.right(), strip.top() + 2.5));

    // The legend: what a bar's colours and a gold bar mean, and the star.
    p.setFont(quilmar::drawnFont(11));
    double x = 22;
    const double y = strip.top() + 18;
    const auto swatch = [&](const QColor& fill, const QColor& rim, const QString& text) {
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(x, y - 6, 22, 12), 3, 3);
        p.setPen(Ice);
        const QRectF label(x + 28, y - 9, 200, 18);
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 28 + p.fontMetrics().horizontalAdvance(text) + 22;
    };
    swatch(QColor(225, 225, 0), QColor(40, 46, 64), QStringLiteral("players in the room"));
    swatch(QColor(225, 0, 0), QColor(40, 46, 64), QStringLiteral("full (100)"));
    swatch(QColor(52, 36, 10), QColor(255, 226, 120), QStringLiteral("your Top 10 room"));
    p.setPen(QColor(170, 182, 204));
    p.drawText(QRectF(22, y + 8, 620, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Left click a room to enter it; right click anything to learn what it is."));

    // The plate behind lblExit_Lobby.
    const QRectF plate = QRectF(L::ExitLobby).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(plate.topLeft(), plate.bottomLeft());
    face.setColorAt(0, QColor(150, 50, 40));
    face.setColorAt(0.5, QColor(104, 28, 22));
    face.setColorAt(1, QColor(60, 14, 10));
    p.setPen(QPen(QColor(20, 4, 2), 1));
    p.setBrush(face);
    p.drawRoundedRect(plate, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 170, 150, 140), 1));
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 7, 7);
}

QImage renderLobby()
{
    QImage image(L::PanelSize, QImage::Format_RGB32);
    paintSky(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintTitle(p);
    for (int room = 1; room <= 24; ++room)
        paintRoomCell(p, room);
    paintBottomStrip(p);
    p.end();
    return image;
}

bool writeLobby(const Target& target)
{
    return art::savePicture(renderLobby(), dataPath(target.client, QStringLiteral("000/PAN"), 1001), "PNG");
}

} // namespace

DATAGEN_STEP("client lobby", writeLobby);

} // namespace datagen
