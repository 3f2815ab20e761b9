// The online client's main window frame "\DATA\000\PAN1000" (1026 x 602) and
// its two help pages "\DATA\000\PAN3000" and "PAN3900" (792 x 602).
//
// The frame: a carved night-blue border, the view opening (18, 0, 792 x 602)
// that the lobby, the room view and the help cover, and the right column
// with the plates of its top-row buttons (help, minimise and exit are labels
// over these plates; the speaker and window-state pictures cover theirs),
// the sunken wells of the player list, its page boxes, the chat log, the
// chat's page controls and its input box, and the name at its foot. Places
// come from client/shell/ui/main_layout.h.
//
// The help pages: a title, short sections of our own help text, the page
// number, and the plate of the close label at the foot; the page button is
// a picture of the window.

#include "art.h"
#include "client/shell/ui/client_look.h"
#include "client/shell/ui/main_layout.h"
#include "help_page_art.h"
#include "platform/drawn_font.h"
#include "step.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>
#include <vector>

namespace datagen
{

namespace
{

namespace M = quilmar::online::main_layout;
namespace look = quilmar::online::look;

// A brushed dark-blue metal: fine horizontal grain over a vertical shade.
void paintMetal(QImage& image, const QRect& area, std::uint32_t seed)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double shade = 1.0 - 0.35 * double(y) / image.height();
        for (int x = area.left(); x <= area.right(); ++x) {
            const float grain = art::fbm(x / 90.0f, y / 3.0f, 3, seed);
            const float cloud = art::fbm(x / 140.0f, y / 140.0f, 4, seed ^ 0x9E37u);
            const double v = shade * (0.70 + 0.45 * grain + 0.30 * cloud);
            line[x] = qRgb(art::clamp255(30 * v), art::clamp255(44 * v), art::clamp255(70 * v));
        }
    }
}

void drawColumnEdge(QPainter& p, qreal x, qreal height)
{
    p.setPen(QPen(look::TrimDark, 1));
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height));
    p.setPen(QPen(look::Trim, 1));
    p.drawLine(QPointF(x + 2.5, 0), QPointF(x + 2.5, height));
}

void drawGlyphPlate(QPainter& p, const QRect& place, look::Plate style, const std::function<void(const QRectF&)>& glyph)
{
    look::paintPlate(p, place, style);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    glyph(QRectF(place));
    p.restore();
}

QImage renderFrame()
{
    QImage image(M::FrameSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    paintMetal(image, image.rect(), 0x7A11u);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The outer edge and the view opening.
    p.setPen(QPen(look::TrimDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, image.width() - 1.0, image.height() - 1.0));
    p.setPen(QPen(look::Trim, 1));
    p.drawRect(QRectF(2.5, 2.5, image.width() - 5.0, image.height() - 5.0));
    const QRect view = M::ViewArea;
    p.fillRect(view, Qt::black);
    drawColumnEdge(p, view.left() - 4, image.height());
    drawColumnEdge(p, view.right() + 1, image.height());
    // Small gold studs down the left strip.
    for (int y = 40; y < image.height() - 20; y += 70) {
        QRadialGradient stud(QPointF(8.5, y), 4);
        stud.setColorAt(0, QColor(255, 230, 160));
        stud.setColorAt(1, QColor(120, 80, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(stud);
        p.drawEllipse(QPointF(8.5, y), 3.2, 3.2);
    }

    // The top row's plates.
    const QColor glyph(240, 246, 252);
    look::paintPlate(p, M::lblHelp, look::Plate::Primary, QStringLiteral("Help"));
    look::paintPlate(p, M::imgSpeaker, look::Plate::Normal);
    look::paintPlate(p, M::imgWindow_State, look::Plate::Normal);
    drawGlyphPlate(p, M::lblMinimize, look::Plate::Normal, [&](const QRectF& r) {
        p.setPen(QPen(glyph, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.center().x() - 6, r.center().y() + 5), QPointF(r.center().x() + 6, r.center().y() + 5));
    });
    drawGlyphPlate(p, M::lblExit_To_Windows, look::Plate::Quiet, [&](const QRectF& r) {
        p.setPen(QPen(QColor(255, 140, 130), 2.2, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    });

    // The wells of the player list and the chat log, each with a thin gold
    // edge; the page boxes sit on the metal between them; the chat's page
    // controls get a band of their own, its input box a well.
    const auto goldEdge = [&](const QRect& well) {
        p.setPen(QPen(look::TrimDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(well).adjusted(-2.5, -2.5, 2.5, 2.5));
    };
    look::paintWell(p, M::PlayerWell, QColor(6, 10, 18));
    goldEdge(M::PlayerWell);
    look::paintWell(p, M::ChatLogWell, QColor(2, 4, 10));
    goldEdge(M::ChatLogWell);
    QLinearGradient band(M::ChatControlsBand.topLeft(), M::ChatControlsBand.bottomLeft());
    band.setColorAt(0, QColor(44, 62, 92));
    band.setColorAt(1, QColor(20, 30, 48));
    p.fillRect(M::ChatControlsBand, band);
    look::paintWell(p, M::ChatInputWell.adjusted(2, 2, -2, -2), Qt::black);

    // The name at the foot of the right column.
    QFont name = quilmar::drawnFont(11);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    look::shadowText(p, M::Foot, QStringLiteral("QUILMAR ONLINE"), look::Trim, name);
    p.end();
    return image;
}

std::vector<HelpPage> helpPages()
{
    const int L = 36, W = 720, half = 348, R = 408;
    return {
        {QStringLiteral("Welcome to Quilmar Online"),
         {{QRect(L, 84, half, 150), QStringLiteral("The lobby"),
           QStringLiteral("The lobby shows the 24 rooms of the server. Each room has its own tile set and its own "
                          "level, a clock that counts down to its daily reset, the points of experience its next "
                          "win earns and a bar with the number of players inside. A star marks a room where you "
                          "hold a Top 10 place.")},
          {QRect(R, 84, half, 150), QStringLiteral("Entering a room"),
           QStringLiteral("Click any part of a room to enter it; a new game is dealt at once. A room holds 100 "
                          "players; a full room still lets in the players of its Top 10. To Lobby takes you "
                          "back, and Exit in the lobby leaves the game.")},
          {QRect(L, 246, half, 150), QStringLiteral("The room game"),
           QStringLiteral("Clear the board by taking pairs of free tiles with the same face. A tile is free when "
                          "nothing lies on it and it is open on its left or its right side. Click one free tile, "
                          "then its partner. Every pair scores 10 points; the same face taken again and again in "
                          "a row earns a growing bonus.")},
          {QRect(R, 246, half, 150), QStringLiteral("Winning"),
           QStringLiteral("Clear the whole board for a bonus of 45 to 50 points, 3 credits (now and then 9) and "
                          "the room's experience. Your best score in the room counts for its Top 10. New Game "
                          "deals again; End Game gives the game up.")},
          {QRect(L, 408, W, 120), QStringLiteral("Tools"),
           QStringLiteral("Pair-it costs 1 credit: click it, then a tile, and every tile with the same face "
                          "lights up. Shuffle costs 5 credits and deals the faces of the tiles still on the board "
                          "anew. Free Pairs shows how many pairs you can take now; when it reaches 0 and tiles "
                          "remain, a Shuffle is your last chance.")}}},
        {QStringLiteral("Players, Chat and Keys"),
         {{QRect(L, 84, half, 150), QStringLiteral("Players and credits"),
           QStringLiteral("The list at the right shows the players of your room with their score, credits, "
                          "experience and flag; in the lobby it ranks them by first places. The small boxes "
                          "under it turn its pages. Credits pay for the tools; wins and the daily Top 10 prizes "
                          "earn them.")},
          {QRect(R, 84, half, 150), QStringLiteral("Chatting"),
           QStringLiteral("Type into the box under the chat and press Enter to talk to everyone. Click a name in "
                          "the chat to whisper to that player. Page Up and Page Down leaf through "
                          "the chat; the buttons under it do the same and clear it.")},
          {QRect(L, 232, W, 120), QStringLiteral("Chat commands"),
           QStringLiteral("/w name text\tsends the text to that player only (a whisper)\n"
                          "/m name\tmutes a player: you no longer see that player's lines; again to unmute\n"
                          "/f\tswitches the bad language filter off or on")},
          {QRect(L, 362, half, 140), QStringLiteral("Keys and hints"),
           QStringLiteral("F1 opens and closes this help; Esc closes it too. Page Up and Page Down leaf "
                          "through the chat. Click any button, label or picture with the RIGHT mouse button and "
                          "the chat tells you what it does.")},
          {QRect(R, 362, half, 140), QStringLiteral("The window"),
           QStringLiteral("The buttons at the top right: Help, the speaker switches the sound effects, the window "
                          "mark switches between full screen and a window, then minimise and exit.")}}},
    };
}

QImage renderHelpPage(int number, const HelpPage& page)
{
    QImage image(M::ViewArea.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawHelpGround(p, image.size(), QColor(26, 38, 60), QColor(8, 12, 22), 70.0f, 0x3E1Fu + std::uint32_t(number), 12);
    p.setPen(QPen(look::TrimDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, image.width() - 1.0, image.height() - 1.0));
    p.setPen(QPen(look::Trim, 1));
    p.drawRect(QRectF(3.5, 3.5, image.width() - 7.0, image.height() - 7.0));

    // The client's help: gold and ice-blue writing with dark shadows, as on its panels.
    drawHelpPage(p, page,
                 HelpLook{QRectF(20, 22, image.width() - 40, 40), 24, look::Trim, look::Ice, 15, 24, 13,
                          QColor(226, 232, 240), QColor(255, 255, 120), QColor(0, 0, 0, 190)});
    p.setPen(QPen(look::TrimDark, 1));
    p.drawLine(QPointF(120, 68.5), QPointF(image.width() - 120, 68.5));

    // The foot: the close plate under its label, and the page number.
    p.setPen(QPen(QColor(60, 80, 110), 1));
    p.drawLine(QPointF(20, M::lblHelp_OK.top() - 10.5), QPointF(image.width() - 20, M::lblHelp_OK.top() - 10.5));
    look::paintPlate(p, M::lblHelp_OK, look::Plate::Primary, QStringLiteral("Close"));
    look::shadowText(p, QRectF(24, M::lblHelp_OK.top(), 200, M::lblHelp_OK.height()),
                     QStringLiteral("Page %1 of 2").arg(number), look::Caption, quilmar::drawnFont(12),
                     Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    return image;
}

bool writeClientFrame(const Target& target)
{
    bool ok = art::savePicture(renderFrame(), dataPath(target.client, QStringLiteral("000/PAN"), 1000), "PNG");
    const std::vector<HelpPage> pages = helpPages();
    ok = art::savePicture(renderHelpPage(1, pages[0]), dataPath(target.client, QStringLiteral("000/PAN"), 3000),
                          "PNG") &&
         ok;
    ok = art::savePicture(renderHelpPage(2, pages[1]), dataPath(target.client, QStringLiteral("000/PAN"), 3900),
                          "PNG") &&
         ok;
    return ok;
}

} // namespace

DATAGEN_STEP("client-frame-and-help", writeClientFrame);

} // namespace datagen
