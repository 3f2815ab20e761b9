// The shell's pictures: the main window's background "\DATA\MW0001" (1024 x
// 768: a carved frame around the board, the bottom bar with the slots of the
// note picture, the tool panel, the game buttons and their caption strips,
// and the small marks under the window-control labels), the large panels'
// backdrop "\DATA\MW0002" (a stone wall with a frame opening at 136, 108 for
// a 752 x 552 panel), the cover's dark texture "\DATA\MW0003" (976 x 650),
// the splash's logo "\DATA\SL0001" (640 x 270) and title "\DATA\SL0002"
// (760 x 500), and the backgrounds of the options, profile and layouts
// panels "\DATA\EN0001", "\DATA\EN0004", "\DATA\EN0005" (752 x 552).

#include "platform/drawn_font.h"
#include "step.h"

#include "platform/panel_art.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>

#include <cmath>
#include <cstdint>

namespace datagen
{

namespace
{

// --- texture ---------------------------------------------------------------

std::uint32_t mixHash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

float lattice(int x, int y, std::uint32_t seed)
{
    return float(mixHash(x, y, seed) & 0xffff) / 65535.0f;
}

// Smooth value noise, [0, 1].
float noise(float x, float y, std::uint32_t seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const float a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const float c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float turbulence(float x, float y, std::uint32_t seed)
{
    float sum = 0, weight = 0.5f, total = 0;
    for (int octave = 0; octave < 5; ++octave) {
        sum += noise(x, y, seed + octave) * weight;
        total += weight;
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    return sum / total;
}

// A veined stone between a dark and a light colour.
QImage stone(QSize size, const QColor& dark, const QColor& light, float scale, std::uint32_t seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float t = turbulence(x / scale, y / scale, seed);
            const float vein = 0.5f + 0.5f * std::sin((x + y * 0.6f) / (scale * 0.7f) + t * 9.0f);
            float v = 0.65f * t + 0.35f * vein * vein * vein;
            v += (float(mixHash(x, y, seed ^ 0x55u) & 0xff) / 255.0f - 0.5f) * 0.06f; // grain
            v = std::clamp(v, 0.0f, 1.0f);
            line[x] = qRgb(int(dark.red() + (light.red() - dark.red()) * v),
                           int(dark.green() + (light.green() - dark.green()) * v),
                           int(dark.blue() + (light.blue() - dark.blue()) * v));
        }
    }
    return image;
}

// --- drawing helpers --------------------------------------------------------

void shadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, const QFont& font,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(box.translated(1, 1), static_cast<int>(alignment), text);
    p.setPen(colour);
    p.drawText(box, static_cast<int>(alignment), text);
}

// A raised (or sunken) bevel of `depth` pixels around a rectangle.
void bevel(QPainter& p, const QRect& r, int depth, bool raised, const QColor& base)
{
    for (int i = 0; i < depth; ++i) {
        const double f = 1.0 - double(i) / depth;
        const QColor hi = base.lighter(int(100 + 70 * f)), lo = base.darker(int(130 + 120 * f));
        const QRect e = r.adjusted(-i - 1, -i - 1, i, i);
        p.setPen(raised ? hi : lo);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(raised ? lo : hi);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    }
}

// A dark recess: where a picture or button of the window sits.
void slot(QPainter& p, const QRect& r, const QColor& rim, int depth = 3)
{
    p.fillRect(r, QColor(6, 6, 8));
    bevel(p, r, depth, false, rim);
}

// A thin gold line frame.
void goldFrame(QPainter& p, const QRectF& r, const QColor& gold, double radius = 6)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold.darker(180), 3));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(gold, 1.2));
    p.drawRoundedRect(r, radius, radius);
}

const QColor FrameDark(34, 26, 18);
const QColor FrameLight(128, 102, 66);
const QColor Gold(232, 200, 118);
const QColor Rim(120, 96, 60);

// The window-control marks of the top corners: a note under lblSkipTrack
// (-3, -2, 26 x 26), and at the right a cross under lblCloseGame (1004, -5,
// 26 x 24) and a bar under lblMinimize (1002, 22, 18 x 14).
void cornerMarks(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mark(236, 214, 150);
    // The music note.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(QRectF(3.5, 12.5, 7, 5.5));
    p.setBrush(mark);
    p.drawEllipse(QRectF(3, 12, 7, 5.5));
    p.setPen(QPen(mark, 1.6));
    p.drawLine(QPointF(9.4, 14.5), QPointF(9.4, 3));
    p.drawLine(QPointF(9.4, 3), QPointF(15, 6));
    // The close cross.
    for (int shadow = 1; shadow >= 0; --shadow) {
        p.setPen(QPen(shadow ? QColor(0, 0, 0, 170) : mark, 2.2, Qt::SolidLine, Qt::RoundCap));
        const double o = shadow;
        p.drawLine(QPointF(1009 + o, 3 + o), QPointF(1018 + o, 12 + o));
        p.drawLine(QPointF(1018 + o, 3 + o), QPointF(1009 + o, 12 + o));
        // The minimise bar, right of the board frame's outer line (x 1006)
        // so that it does not cross it.
        p.drawLine(QPointF(1010 + o, 31 + o), QPointF(1018 + o, 31 + o));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// --- the main window ------------------------------------------------------

QImage mainBackground()
{
    QImage image = stone(QSize(1024, 768), FrameDark, FrameLight, 90.0f, 11);
    QPainter p(&image);
    // A shade towards the edges gives the frame depth.
    QRadialGradient vignette(512, 384, 700);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(image.rect(), vignette);

    // The board's opening: picBoard at 24, 24, 976 x 650.
    const QRect board(24, 24, 976, 650);
    p.fillRect(board, Qt::black);
    bevel(p, board, 6, false, FrameLight);
    p.setPen(QPen(Gold.darker(130), 1));
    p.drawRect(board.adjusted(-8, -8, 7, 7));

    // The bottom bar: the tool panel, the note picture, the game buttons and
    // their caption strips, the menu button.
    QLinearGradient bar(0, 676, 0, 744);
    bar.setColorAt(0, QColor(0, 0, 0, 60));
    bar.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(16, 676, 992, 68), bar);
    slot(p, QRect(135, 675, 283, 68), Rim, 2);
    slot(p, QRect(455, 686, 115, 48), Rim);
    for (int left : {609, 712})
        slot(p, QRect(left, 684, 93, 29), Rim, 2);
    slot(p, QRect(815, 684, 64, 52), Rim, 2);
    for (const QRect strip : {QRect(608, 715, 97, 21), QRect(709, 715, 99, 20)}) {
        p.fillRect(strip, QColor(0, 0, 0, 120));
        bevel(p, strip, 1, false, Rim);
    }
    // Side ornaments of the bar.
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPointF centre : {QPointF(74, 709), QPointF(950, 709)}) {
        QRadialGradient gem(centre, 18);
        gem.setColorAt(0, Gold.lighter(130));
        gem.setColorAt(0.6, Gold.darker(140));
        gem.setColorAt(1, QColor(40, 30, 10));
        p.setPen(QPen(QColor(20, 14, 6), 2));
        p.setBrush(gem);
        QPainterPath diamond;
        diamond.moveTo(centre + QPointF(0, -20));
        diamond.lineTo(centre + QPointF(28, 0));
        diamond.lineTo(centre + QPointF(0, 20));
        diamond.lineTo(centre + QPointF(-28, 0));
        diamond.closeSubpath();
        p.drawPath(diamond);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // The strip of the text note: imgNote at 20, 748, 984 x 15.
    p.fillRect(QRect(20, 748, 984, 15), QColor(0, 0, 0, 90));
    cornerMarks(p);
    return image;
}

QImage containerBackdrop()
{
    QImage image = stone(QSize(1024, 768), QColor(28, 30, 34), QColor(104, 100, 94), 70.0f, 23);
    QPainter p(&image);
    const QRect opening(136, 108, 752, 552);
    // Carved frame: a wide raised moulding with a gold inner line.
    const QRect moulding = opening.adjusted(-22, -22, 22, 22);
    QLinearGradient wood(0, moulding.top(), 0, moulding.bottom());
    wood.setColorAt(0, QColor(96, 70, 40));
    wood.setColorAt(0.5, QColor(60, 40, 20));
    wood.setColorAt(1, QColor(90, 64, 36));
    p.fillRect(moulding, wood);
    bevel(p, moulding, 5, true, QColor(110, 84, 50));
    p.fillRect(opening, Qt::black);
    bevel(p, opening, 4, false, QColor(110, 84, 50));
    p.setRenderHint(QPainter::Antialiasing);
    goldFrame(p, QRectF(moulding).adjusted(9.5, 9.5, -9.5, -9.5), Gold, 3);
    // Rosettes at the frame's corners.
    for (const QPointF c :
         {QPointF(moulding.left() + 11, moulding.top() + 11), QPointF(moulding.right() - 10, moulding.top() + 11),
          QPointF(moulding.left() + 11, moulding.bottom() - 10),
          QPointF(moulding.right() - 10, moulding.bottom() - 10)}) {
        QRadialGradient g(c, 9);
        g.setColorAt(0, Gold.lighter(140));
        g.setColorAt(1, Gold.darker(200));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 8, 8);
    }
    // The name carved above the frame.
    shadowText(p, QRectF(0, 30, 1024, 50), QStringLiteral("Q U I L M A R"), Gold,
               quilmar::drawnFont(34, true, quilmar::DrawnFace::Serif), Qt::AlignCenter);
    p.setRenderHint(QPainter::Antialiasing, false);
    cornerMarks(p);
    return image;
}

QImage coverTexture()
{
    QImage image = stone(QSize(976, 650), QColor(4, 4, 6), QColor(34, 32, 38), 60.0f, 37);
    QPainter p(&image);
    QRadialGradient glow(488, 325, 520);
    glow.setColorAt(0, QColor(40, 36, 60, 60));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

// --- the splash ------------------------------------------------------------

// A small stack of tiles, the game's emblem.
void tileStack(QPainter& p, QPointF origin, double tile)
{
    const struct {
        double x, y;
        int layer;
    } tiles[] = {{0, 1, 0}, {1, 1, 0},     {2, 1, 0},     {0, 0, 0},  {1, 0, 0},
                 {2, 0, 0}, {0.5, 0.5, 1}, {1.5, 0.5, 1}, {1, 0.5, 2}};
    for (const auto& t : tiles) {
        const QRectF r(origin.x() + t.x * tile - t.layer * 5, origin.y() + t.y * tile * 1.1 - t.layer * 5, tile,
                       tile * 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 20));
        p.drawRoundedRect(r.translated(5, 5), 6, 6);
        QLinearGradient ivory(r.topLeft(), r.bottomRight());
        ivory.setColorAt(0, QColor(252, 246, 226));
        ivory.setColorAt(1, QColor(214, 200, 164));
        p.setBrush(ivory);
        p.setPen(QPen(QColor(120, 96, 60), 1.2));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(QPen(QColor::fromHsv(int(t.x * 80 + t.layer * 120) % 360, 200, 170), 3));
        p.drawEllipse(r.center(), tile * 0.22, tile * 0.22);
    }
}

QImage splashLogo()
{
    QImage image(640, 270, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tileStack(p, QPointF(40, 70), 44);
    QLinearGradient gold(0, 70, 0, 170);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.5, QColor(222, 170, 60));
    gold.setColorAt(1, QColor(150, 100, 30));
    QFont title = quilmar::drawnFont(78, true, quilmar::DrawnFace::Serif);
    QPainterPath word;
    word.addText(0, 0, title, QStringLiteral("Quilmar"));
    const QRectF bounds = word.boundingRect();
    word.translate(QPointF(220, 165) - QPointF(bounds.left(), bounds.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 20));
    p.drawPath(word.translated(3, 3));
    p.setBrush(gold);
    p.setPen(QPen(QColor(255, 248, 220), 1));
    p.drawPath(word);
    shadowText(p, QRectF(220, 180, 380, 30), QStringLiteral("TILE  SOLITAIRE  8.0"), QColor(200, 190, 160),
               quilmar::drawnFont(20), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage splashTitle()
{
    QImage image = stone(QSize(760, 500), QColor(12, 16, 30), QColor(54, 62, 96), 80.0f, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(380, 200, 420);
    light.setColorAt(0, QColor(255, 230, 170, 70));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), light);
    goldFrame(p, QRectF(10.5, 10.5, 739, 479), Gold, 10);
    goldFrame(p, QRectF(18.5, 18.5, 723, 463), Gold.darker(130), 8);
    tileStack(p, QPointF(300, 70), 52);
    QPainterPath word;
    word.addText(0, 0, quilmar::drawnFont(84, true, quilmar::DrawnFace::Serif), QStringLiteral("Quilmar 8.0"));
    const QRectF bounds = word.boundingRect();
    word.translate(QPointF(380 - bounds.width() / 2, 330) - QPointF(bounds.left(), bounds.bottom()));
    QLinearGradient gold(0, 250, 0, 330);
    gold.setColorAt(0, QColor(255, 240, 180));
    gold.setColorAt(1, QColor(190, 130, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawPath(word.translated(4, 4));
    p.setBrush(gold);
    p.drawPath(word);
    shadowText(p, QRectF(0, 350, 760, 30), QStringLiteral("Finesse  \u2022  Agility  \u2022  Wisdom"),
               QColor(220, 210, 180), quilmar::drawnFont(22), Qt::AlignCenter);
    shadowText(p, QRectF(0, 430, 760, 24), QStringLiteral("Loading..."), QColor(170, 170, 190),
               quilmar::drawnFont(16, false), Qt::AlignCenter);
    return image;
}

// --- the large panels ------------------------------------------------------

// A large panel's stone with its raised rim, six pixels wide all round.
QImage panelStone(const QColor& dark, const QColor& light, std::uint32_t seed)
{
    QImage image = stone(QSize(752, 552), dark, light, 110.0f, seed);
    QPainter p(&image);
    bevel(p, QRect(6, 6, 740, 540), 6, true, light);
    return image;
}

// A large panel's plate: the stone and a gold line inside its rim.
QImage panelPlate(const QColor& dark, const QColor& light, std::uint32_t seed)
{
    QImage image = panelStone(dark, light, seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    goldFrame(p, QRectF(12.5, 12.5, 727, 527), Gold, 8);
    return image;
}

void title(QPainter& p, const QString& text, int top = 28)
{
    shadowText(p, QRectF(0, top, 752, 40), text, Gold, quilmar::drawnFont(28, true, quilmar::DrawnFace::Serif),
               Qt::AlignCenter);
}

void well(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Rim, 2));
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(r, 6, 6);
}

// Captions beside marks: each at (left, top) of its click label.
struct Caption {
    int left, top, width;
    const char* text;
};

void captions(QPainter& p, std::initializer_list<Caption> list, int size = 13)
{
    for (const Caption& c : list)
        shadowText(p, QRectF(c.left, c.top, c.width, 20), QString::fromLatin1(c.text), QColor(236, 222, 180),
                   quilmar::drawnFont(size));
}

QImage optionsBackground()
{
    QImage image = panelPlate(QColor(22, 34, 30), QColor(76, 104, 92), 51);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    shadowText(p, QRectF(24, 36, 200, 30), QStringLiteral("Options"), Gold,
               quilmar::drawnFont(26, true, quilmar::DrawnFace::Serif));
    // Game type radios at 237 / 335 / 433, 43.
    captions(p, {{252, 38, 80, "Finesse"}, {350, 38, 80, "Agility"}, {448, 38, 80, "Wisdom"}});
    // Checks at 59 / 305 / 554, 84.
    captions(p, {{77, 81, 140, "Sound Effects"}, {323, 81, 140, "Help Balloons"}, {572, 81, 120, "Music"}});
    // Tile-set row at 128: named, cycle, random.
    captions(p, {{34, 124, 82, "Tile Set:"}, {574, 124, 64, "Cycle"}, {661, 124, 80, "Random"}});
    well(p, QRectF(428, 120, 121, 27));
    well(p, QRectF(12, 146, 728, 128));
    // Background row at 289, page radios at 455 / 476.
    captions(
        p, {{34, 285, 100, "Background:"}, {574, 285, 64, "Cycle"}, {661, 285, 80, "Random"}, {496, 285, 50, "Page"}});
    well(p, QRectF(12, 307, 728, 188));
    return image;
}

QImage profileBackground()
{
    // The panel's controls reach to within a few pixels of its rim (the
    // game-type radios along the top, the graph-type radio and the Scores
    // button at the left, OK at the right): the plate has no gold line
    // inside its rim, which would run into them, and each well keeps clear
    // of the rim.
    QImage image = panelStone(QColor(30, 20, 34), QColor(98, 76, 104), 53);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    captions(p, {{255, 8, 66, "Finesse"}, {353, 8, 66, "Agility"}, {451, 8, 70, "Wisdom"}});
    shadowText(p, QRectF(24, 30, 220, 30), QStringLiteral("Player Profile"), Gold,
               quilmar::drawnFont(22, true, quilmar::DrawnFace::Serif));
    // What lblSetProfile (237, 46) shows: the layout set whose lists are read.
    shadowText(p, QRectF(190, 46, 44, 18), QStringLiteral("Set"), Gold, quilmar::drawnFont(12),
               Qt::AlignRight | Qt::AlignVCenter);
    // The statistics: row names at the left, columns A (300) and B (415).
    well(p, QRectF(20, 64, 512, 232));
    const char* rows[] = {"Average Place",         "Entries",
                          "First Places",          "Entries per Layout",
                          "Points Layouts 1-12",   "Points Layouts 13-72",
                          "Points Layouts 73-108", "Points Layouts 109-120",
                          "Lowest Score in",       "Closest Rival"};
    for (int k = 0; k < 10; ++k) {
        const int top = k < 9 ? 69 + 22 * k : 270;
        if (k % 2 == 0)
            p.fillRect(QRectF(24, top - 1, 504, 21), QColor(255, 255, 255, 14));
        shadowText(p, QRectF(30, top, 180, 19), QString::fromLatin1(rows[k]), QColor(226, 214, 176),
                   quilmar::drawnFont(12));
    }
    // Row 9's four layout ranges: an empty ring where each choice's mark
    // (11 x 11 at 218 + 20 k, 251) lights, and under it the first layout of
    // its range (1-12, 13-72, 73-108, 109-120). With no range chosen for a
    // game type every ring stays empty. The ring is the game's radio, off.
    const char* rangeStarts[] = {"1", "13", "73", "109"};
    for (int k = 0; k < 4; ++k) {
        const QRectF ring(218.5 + 20 * k, 251.5, 10, 10);
        QRadialGradient wellFill(ring.center(), 5);
        wellFill.setColorAt(0, quilmar::RadioWellCentre);
        wellFill.setColorAt(1, quilmar::RadioWellEdge);
        p.setPen(QPen(quilmar::RadioRim, 1));
        p.setBrush(wellFill);
        p.drawEllipse(ring);
        shadowText(p, QRectF(ring.center().x() - 10, 263, 20, 12), QString::fromLatin1(rangeStarts[k]),
                   QColor(226, 214, 176), quilmar::drawnFont(10), Qt::AlignCenter);
    }
    // The ten graph players with their master scores.
    well(p, QRectF(546, 50, 192, 242));
    shadowText(p, QRectF(552, 50, 110, 20), QStringLiteral("Players"), Gold, quilmar::drawnFont(12), Qt::AlignCenter);
    shadowText(p, QRectF(669, 50, 67, 20), QStringLiteral("Master"), Gold, quilmar::drawnFont(12), Qt::AlignCenter);
    // Graph type radios at 12 / 187, 310 and the graph at 14, 335.
    captions(p, {{28, 306, 150, "All Entries"}, {203, 306, 160, "Best per Layout"}});
    well(p, QRectF(11, 331, 728, 150));
    return image;
}

QImage layoutsBackground()
{
    QImage image = panelPlate(QColor(36, 26, 14), QColor(110, 84, 50), 57);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Behind the thumbnails (hidden in the Random view): the random modes,
    // radios at 287, 179 + 22 k with their click labels at 282, 176 + 22 k.
    title(p, QStringLiteral("Random Layouts"), 110);
    well(p, QRectF(262, 166, 228, 188));
    const char* modes[] = {"Any Layout", "72 Tiles", "144 Tiles", "216 Tiles", "288 Tiles", "Chosen Groups"};
    for (int k = 0; k < 6; ++k)
        shadowText(p, QRectF(303, 176 + 22 * k, 170, 20), QString::fromLatin1(modes[k]), QColor(236, 222, 180),
                   quilmar::drawnFont(13));
    // The bottom bar: view buttons at 115, set arrows at 226, the set letter
    // at 265, 507 and the group buttons at 300 + 34 k, 481.
    p.setPen(QPen(Rim, 1));
    p.drawLine(20, 468, 732, 468);
    well(p, QRectF(262, 503, 28, 34));
    shadowText(p, QRectF(256, 478, 40, 20), QStringLiteral("Set"), Gold, quilmar::drawnFont(12), Qt::AlignCenter);
    well(p, QRectF(296, 477, 346, 70));
    shadowText(p, QRectF(648, 481, 90, 60), QStringLiteral("Layout\nGroups"), Gold, quilmar::drawnFont(13),
               Qt::AlignCenter);
    return image;
}

bool save(const QImage& image, const QDir& dir, const QString& prefix, int number)
{
    return writePictureFile(image, dataPath(dir, prefix, number), "PNG");
}

// The window's own large pictures, stone and carving without fine lists:
// JPEG, which the game decodes in a millisecond or two where a PNG of the
// same picture takes tens (the main window's background is decoded at every
// start-up, the panels' backdrop at every opening of a panel).
constexpr int DesignQuality = 94;

bool saveDesign(const QImage& image, const QDir& dir, const QString& prefix, int number)
{
    static const bool haveJpeg = QImageWriter::supportedImageFormats().contains("jpeg");
    if (!haveJpeg)
        return save(image, dir, prefix, number); // every loader reads the PNG
    return writePictureFile(image.convertToFormat(QImage::Format_RGB32), dataPath(dir, prefix, number), "JPEG",
                            DesignQuality);
}

// The splash's logo, the program's first picture: a binary PPM, which the
// game reads without looking up any image plugin.
bool saveFirst(const QImage& image, const QDir& dir, const QString& prefix, int number)
{
    return writePictureFile(image.convertToFormat(QImage::Format_RGB32), dataPath(dir, prefix, number), "PPM");
}

bool writeShellPictures(const Target& target)
{
    const QDir& game = target.game;
    return saveDesign(mainBackground(), game, QStringLiteral("MW"), 1) &&
           saveDesign(containerBackdrop(), game, QStringLiteral("MW"), 2) &&
           saveDesign(coverTexture(), game, QStringLiteral("MW"), 3) &&
           saveFirst(splashLogo(), game, QStringLiteral("SL"), 1) &&
           saveDesign(splashTitle(), game, QStringLiteral("SL"), 2) &&
           save(optionsBackground(), game, QStringLiteral("EN"), 1) &&
           save(profileBackground(), game, QStringLiteral("EN"), 4) &&
           save(layoutsBackground(), game, QStringLiteral("EN"), 5);
}

} // namespace

DATAGEN_STEP("panels_shell", writeShellPictures);

} // namespace datagen
