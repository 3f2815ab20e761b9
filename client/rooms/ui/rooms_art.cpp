/*
 * Draws the small pictures of the lobby, the player list and the chat with QPainter, and returns
 * each paired with the name its control looks it up by. Each helper sizes a transparent pixmap
 * from a rooms_layout rectangle, paints it antialiased in pixmap coordinates and returns it.
 * drawRoomsArt calls every helper once, so the whole set is built in a single call. The page boxes
 * get their names from pageBoxPictureName, so their names and pictures come from one source. The
 * only state kept between calls is the constant colour table inside pageBox.
 */
#include "rooms_art.h"

#include "client/rooms/ui/rooms_layout.h"
#include "platform/drawn_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quilmar::online
{

namespace
{

namespace L = rooms_layout;

// The pixel size given to drawnFont for both the medal's text and the coin's text, so the two stay
// the same size.
constexpr int IconTextPixels = 8; // the medal's "10" and the coin's "c"

// A new QPixmap holds undefined pixels, so filling it transparent keeps everything outside the
// drawn shapes, such as rounded corners, see-through.
QPixmap blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

// A bar's well: a dark sunken groove the player count fills.
QPixmap lobbyBar(bool top10)
{
    QPixmap picture = blank(L::Bar.size());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The rim covers the whole pixmap less half a pixel on each side; for the 111 x 23 bar that is
    // 0.5 to 110.5 across and 0.5 to 22.5 down.
    const QRectF outer(0.5, 0.5, L::Bar.width() - 1.0, L::Bar.height() - 1.0);
    QLinearGradient rim(0, 0, 0, L::Bar.height());
    rim.setColorAt(0, top10 ? QColor(255, 226, 120) : QColor(120, 132, 160));
    rim.setColorAt(1, top10 ? QColor(150, 98, 20) : QColor(40, 46, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(outer, 5, 5);
    // The well lies 3 pixels inside each edge (105 x 17 for the bar) and is painted over the rim,
    // so a 3-pixel band of the rim gradient stays around it.
    const QRectF well(3, 3, L::Bar.width() - 6.0, L::Bar.height() - 6.0);
    QLinearGradient inner(0, 3, 0, L::Bar.height() - 3);
    inner.setColorAt(0, QColor(8, 10, 18));
    inner.setColorAt(1, top10 ? QColor(52, 36, 10) : QColor(26, 30, 44));
    p.setBrush(inner);
    p.drawRoundedRect(well, 3, 3);
    // Tick marks at every tenth of a full room.
    p.setPen(QPen(QColor(255, 255, 255, 34), 1));
    for (int tenth = 1; tenth < 10; ++tenth) {
        // The ticks start at the bar box's left edge and step 10.2 pixels; the 0.5 centres the
        // 1-pixel pen on a pixel. Tenth 1 falls at 4 + 10.2 + 0.5 = 14.7 and tenth 9 at 96.3. Each
        // tick runs from y 15.5 to 18.5, near the bottom of the 15-high box that starts at y 4.
        const double x = L::BarBoxAt.x() + tenth * 10.2 + 0.5;
        p.drawLine(QPointF(x, 15.5), QPointF(x, 18.5));
    }
    if (top10) {
        // A small gold "10" medal at the right end.
        const QRectF medal(L::Bar.width() - 17.0, 4, 14, 14);
        // The highlight sits 2 pixels up and left of the medal's centre, so the gold looks lit
        // from the top left.
        QRadialGradient gold(medal.center() - QPointF(2, 2), 9);
        gold.setColorAt(0, QColor(255, 244, 170));
        gold.setColorAt(1, QColor(196, 132, 18));
        p.setPen(QPen(QColor(90, 54, 0), 1));
        p.setBrush(gold);
        p.drawEllipse(medal);
        p.setFont(drawnFont(IconTextPixels));
        p.setPen(QColor(80, 40, 0));
        p.drawText(medal, Qt::AlignCenter, QStringLiteral("10"));
    }
    return picture;
}

// A player row of an absent Top-10 entry: a warm, dimmed band with a gold edge.
QPixmap absentRow()
{
    QPixmap picture = blank(L::PlayerRow.size());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, L::PlayerRow.height());
    band.setColorAt(0, QColor(74, 56, 24));
    band.setColorAt(0.5, QColor(46, 34, 14));
    band.setColorAt(1, QColor(30, 22, 10));
    p.setPen(QPen(QColor(214, 170, 70), 1));
    p.setBrush(band);
    // The 1-pixel gold pen sits on a rectangle inset by half a pixel, so its stroke covers whole
    // pixels at the row's edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, L::PlayerRow.width() - 1.0, L::PlayerRow.height() - 1.0), 4, 4);
    // Diagonal hatching says "not here".
    p.setClipRect(QRect(2, 2, L::PlayerRow.width() - 4, L::PlayerRow.height() - 4));
    p.setPen(QPen(QColor(255, 210, 120, 22), 3));
    // Each line rises at 45 degrees from (x, 28) to (x + 28, 0) on the 28-high row. Starting x at
    // -28 means the first line already crosses the left edge. Lines repeat every 12 pixels while x
    // stays below 192.
    for (int x = -L::PlayerRow.height(); x < L::PlayerRow.width(); x += 12)
        p.drawLine(x, L::PlayerRow.height(), x + L::PlayerRow.height(), 0);
    return picture;
}

// Builds a closed star of `points` tips by walking 2 * points vertices round the box's centre,
// alternating an outer and an inner radius.
QPainterPath starPath(const QRectF& box, int points = 5)
{
    QPainterPath path;
    const QPointF c = box.center();
    // Half the shorter side, so the star fits a box that is not square; the notches lie at 0.45 of
    // that radius.
    const double outer = std::min(box.width(), box.height()) / 2.0;
    const double inner = outer * 0.45;
    for (int i = 0; i < 2 * points; ++i) {
        // Angles start at -pi/2, straight up with y growing downward, and step pi/points. With 5
        // points each step is 36 degrees: even vertices are tips and odd vertices are notches.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF at(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// The score icon: a target; the Top-10 variant a gold star; wins a cup;
// credits a coin.
QPixmap icon(const QString& kind)
{
    // Every icon is drawn on the 11 x 11 row-icon size, in a 10 x 10 box inset half a pixel.
    QPixmap picture = blank(L::BarScoreIcon.size());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, 10, 10);
    // The kind is matched by string. Any kind other than score, top10 and wins, "credits"
    // included, falls through to the coin.
    if (kind == QLatin1String("score")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(251, 190, 110));
        p.drawEllipse(box);
        p.setBrush(QColor(60, 30, 10));
        // Three concentric discs shrink by 2 pixels a side each time (10, 6, then 2 across),
        // alternating light, dark and light to form a target.
        p.drawEllipse(box.adjusted(2, 2, -2, -2));
        p.setBrush(QColor(251, 190, 110));
        p.drawEllipse(box.adjusted(4, 4, -4, -4));
    } else if (kind == QLatin1String("top10")) {
        p.setPen(QPen(QColor(110, 70, 0), 0.8));
        p.setBrush(QColor(255, 214, 60));
        // The star's box is grown back to the full 11 x 11, giving the star an outer radius of
        // 5.5.
        p.drawPath(starPath(box.adjusted(-0.5, -0.5, 0.5, 0.5)));
    } else if (kind == QLatin1String("wins")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 70));
        QPainterPath cup;
        // The bowl runs along the top from (2, 1) to (9, 1), and both sides curve in to meet at
        // (5.5, 7).
        cup.moveTo(2, 1);
        cup.lineTo(9, 1);
        cup.quadTo(9, 6, 5.5, 7);
        cup.quadTo(2, 6, 2, 1);
        p.drawPath(cup);
        p.drawRect(QRectF(4.8, 6.5, 1.4, 2.2));
        p.drawRect(QRectF(3, 8.5, 5, 1.8));
        p.setPen(QPen(QColor(240, 200, 70), 1));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree. The left handle spans 90 to 270 degrees,
        // its left half, and the right handle spans 270 degrees on for 180, its right half.
        p.drawArc(QRectF(0, 1.5, 3.5, 3.5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(7.5, 1.5, 3.5, 3.5), 270 * 16, 180 * 16);
    } else {
        QRadialGradient coin(QPointF(4, 4), 7);
        coin.setColorAt(0, QColor(190, 255, 190));
        coin.setColorAt(1, QColor(30, 150, 40));
        p.setPen(QPen(QColor(10, 80, 20), 0.8));
        p.setBrush(coin);
        p.drawEllipse(box);
        p.setFont(drawnFont(IconTextPixels));
        p.setPen(QColor(10, 70, 20));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("c"));
    }
    return picture;
}

// The page boxes: empty, yellow, orange (the own page), cyan (the viewed page).
QPixmap pageBox(int look)
{
    // Indexed by look, which must lie from 0 to 3. Entry 0 is never drawn, because only looks
    // above 0 get a fill.
    static const QColor fills[] = {QColor(0, 0, 0, 0), QColor(236, 220, 40), QColor(255, 140, 20),
                                   QColor(40, 220, 240)};
    QPixmap picture = blank(L::PageBox.size());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, L::PageBox.width() - 1.0, L::PageBox.height() - 1.0);
    p.setPen(QPen(QColor(150, 160, 180), 1));
    p.setBrush(QColor(14, 16, 24));
    p.drawRoundedRect(box, 2, 2);
    // Look 0 stays the bare dark box with its grey outline.
    if (look > 0) {
        QLinearGradient shine(0, 2, 0, L::PageBox.height() - 2);
        // The fill is lighter at the top and darker at the bottom, which gives the box its shine.
        shine.setColorAt(0, fills[look].lighter(140));
        shine.setColorAt(1, fills[look].darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 1.5, 1.5);
    }
    return picture;
}

// The back-to-page-1 button: an arrow down to a bar, lit or dim.
QPixmap pageBottom(bool on)
{
    QPixmap picture = blank(L::PageBottom.size());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, 0.5, L::PageBottom.width() - 1.0, L::PageBottom.height() - 1.0);
    QLinearGradient body(0, 0, 0, L::PageBottom.height());
    body.setColorAt(0, on ? QColor(70, 140, 90) : QColor(44, 50, 62));
    body.setColorAt(1, on ? QColor(20, 70, 36) : QColor(20, 22, 30));
    p.setPen(QPen(on ? QColor(150, 240, 170) : QColor(90, 96, 110), 1));
    p.setBrush(body);
    p.drawRoundedRect(face, 4, 4);
    // The lit or dim ink is shared by the arrow and the bar beneath it.
    const QColor ink = on ? QColor(220, 255, 225) : QColor(120, 126, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // For the 48-wide button the face spans 0.5 to 47.5, so cx is 24. The shaft is 3 wide from y 3
    // to 8, the head widens to 5 on each side, and the tip reaches y 12.5, just above the bar at y
    // 13.
    const double cx = face.center().x();
    QPainterPath arrow;
    arrow.moveTo(cx - 1.5, 3);
    arrow.lineTo(cx + 1.5, 3);
    arrow.lineTo(cx + 1.5, 8);
    arrow.lineTo(cx + 5, 8);
    arrow.lineTo(cx, 12.5);
    arrow.lineTo(cx - 5, 8);
    arrow.lineTo(cx - 1.5, 8);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.drawRect(QRectF(cx - 6, 13, 12, 1.6));
    return picture;
}

} // namespace

// Puts the look number in the brackets: look 2 gives imgRoom_List(2).
QString pageBoxPictureName(int look)
{
    return QStringLiteral("imgRoom_List(%1)").arg(look);
}

std::vector<std::pair<QString, QPixmap>> drawRoomsArt()
{
    // Every fixed picture is drawn here at once, in this order, before the page boxes are added.
    std::vector<std::pair<QString, QPixmap>> art = {
        {QStringLiteral("imgLobby_Normal"), lobbyBar(false)},
        {QStringLiteral("imgLobby_Top10"), lobbyBar(true)},
        {QStringLiteral("imgBar_Top10"), absentRow()},
        {QStringLiteral("imgIcon_Score"), icon(QStringLiteral("score"))},
        {QStringLiteral("imgIcon_Score_Top10"), icon(QStringLiteral("top10"))},
        {QStringLiteral("imgIcon_Wins"), icon(QStringLiteral("wins"))},
        {QStringLiteral("imgIcon_Credits"), icon(QStringLiteral("credits"))},
        {QStringLiteral("imgPage_Bottom_ON"), pageBottom(true)},
        {QStringLiteral("imgPage_Bottom_OFF"), pageBottom(false)},
    };
    // Looks 0 to 3 match the four entries of pageBox's colour table, and their names come from
    // pageBoxPictureName.
    for (int look = 0; look <= 3; ++look)
        art.emplace_back(pageBoxPictureName(look), pageBox(look));
    return art;
}

} // namespace quilmar::online
