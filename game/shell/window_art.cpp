/*
 * Paints the window's artwork in code: the sheet of the thirteen note pictures, the LED and blue
 * digit strips, the lamp, and the faces of panels, questions, strips, the won frame and the
 * backdrop. Most pictures start with paintStone, which fills an area with a grain from the grain
 * hash so each run draws the same pixels, then open a QPainter for bevel edges and for text from
 * drawLines, which picks the largest font size that fits. Images are drawn in QImage and returned
 * as QPixmap after the painter ends.
 */
#include "window_art.h"

#include "platform/drawn_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdint>

namespace quilmar::window_art
{

namespace
{

enum class Plate { Red, Blue, Marble };

struct NoteLook {
    const char* text;
    Plate plate;
};

// The thirteen notes, their texts and plates.
constexpr std::array<NoteLook, NoteCount> Notes = {{
    {"PAIR DOES NOT MATCH", Plate::Red},
    {"TILE IS BLOCKED", Plate::Red},
    {"ALL TILES UNDONE", Plate::Red},
    {"GAME OVER", Plate::Blue},
    {"CLICK START TO BEGIN", Plate::Marble},
    {"CLICK ON ANY TILE", Plate::Blue},
    {"MOVES LEFT", Plate::Blue},
    {"SAME PAIR BONUS!", Plate::Blue},
    {"YOU WON! BONUS!", Plate::Blue},
    {"3 LETTERS MINIMUM", Plate::Red},
    {"WORD NOT ACCEPTED", Plate::Red},
    {"LAST WORD SCORED", Plate::Blue},
    {"YOU WON!", Plate::Blue},
}};

// A fixed hash for the stone grain, so the pictures are the same at every run.
std::uint32_t grain(int x, int y, std::uint32_t seed)
{
    // The result depends only on x, y and seed, so one seed always gives one pattern; paintStone
    // uses seed + 7 for its coarse cells.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Fills a rectangle with a grained stone of a base colour: a fine grain per
// pixel over a coarse one of 6 x 6 cells.
void paintStone(QImage& image, const QRect& area, const QColor& base, int spread, std::uint32_t seed)
{
    constexpr int CoarseCell = 6;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Pixels are written straight into the scan line as 32-bit QRgb values, so the image must
        // be 32 bits per pixel and the area inside it; every caller here passes a Format_RGB32
        // image.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        int coarseColumn = -1;
        int coarse = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            // fine lies in -spread..spread: with spread 18, the hash modulo 37 gives 0..36, less
            // 18.
            const int fine = static_cast<int>(grain(x, y, seed) % (2 * spread + 1)) - spread;
            // Coarse cells come from the absolute x and y divided by 6, so they line up with the
            // image, not the area; the coarse hash runs at a row's start and when x enters a new
            // column.
            if (x / CoarseCell != coarseColumn) {
                coarseColumn = x / CoarseCell;
                // coarse lies in -spread/2..spread - spread/2: with spread 18, -9..9.
                coarse = static_cast<int>(grain(coarseColumn, y / CoarseCell, seed + 7) % (spread + 1)) - spread / 2;
            }
            // With spread 18, fine / 2 is -9..9, so d runs from -18 to 18 before each channel is
            // clamped into 0..255.
            const int d = fine / 2 + coarse;
            line[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                           std::clamp(base.blue() + d, 0, 255));
        }
    }
}

// Breaks the text into at most two lines at the blank nearest the middle.
QStringList twoLines(const QString& text)
{
    // Texts with no blank or under 10 characters stay on one line: "GAME OVER" has 9.
    if (!text.contains(QLatin1Char(' ')) || text.size() < 10)
        return {text};
    int best = -1;
    // The blank closest to the middle wins, the earlier on a tie: "TILE IS BLOCKED" has 15
    // characters, middle 7, blanks at 4 and 7, so it splits into "TILE IS" and "BLOCKED".
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    return {text.left(best), text.mid(best + 1)};
}

// Draws lines of text centred in the box with a dark shadow, at the largest
// whole pixel size that fits (6 when none does), found by halving.
void drawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QColor& colour)
{
    const auto fits = [&](int pixels) {
        const QFontMetricsF metrics(drawnFont(pixels));
        // A size fits when all lines together are at most 1 pixel taller than the box and no line
        // is wider than it.
        if (metrics.height() * lines.size() > box.height() + 1)
            return false;
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > box.width())
                return false;
        return true;
    };
    constexpr int Smallest = 6;
    int low = Smallest;
    // The upper end is the box's height shared among the lines, never below 6: a box 38 high with
    // 2 lines gives 19.
    int high = std::max(Smallest, static_cast<int>(box.height() / std::max<qsizetype>(1, lines.size())));
    while (low < high) {
        // Rounding the middle up lets low move even when high is low + 1, so the loop ends; low
        // ends at the largest size that fits, or 6 when none does, as long as a larger size never
        // fits where a smaller one fails.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    const QFont font = drawnFont(low);
    p.setFont(font);
    const QString joined = lines.join(QLatin1Char('\n'));
    // The shadow is drawn first, one pixel down and right, and the text over it.
    p.setPen(QColor(0, 0, 0, 190));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, joined);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, joined);
}

void bevel(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(light, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(dark, 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

QColor plateColour(Plate plate)
{
    switch (plate) {
    case Plate::Red:
        return QColor(150, 34, 30);
    case Plate::Blue:
        return QColor(34, 62, 140);
    case Plate::Marble:
        return QColor(58, 54, 62);
    }
    return Qt::black;
}

} // namespace

QString noteText(int note)
{
    // A note number outside 0..NoteCount - 1 gives an empty string.
    if (note < 0 || note >= NoteCount)
        return {};
    return QString::fromLatin1(Notes[note].text);
}

QImage notesSheet()
{
    QImage sheet(NoteWidth, NoteHeight * NoteCount, QImage::Format_RGB32);
    for (int n = 0; n < NoteCount; ++n) {
        const QRect cell(0, n * NoteHeight, NoteWidth, NoteHeight);
        // Note n's cell starts at y = n * NoteHeight, and each note gets its own seed, 11 + n.
        paintStone(sheet, cell, plateColour(Notes[n].plate), 18, 11 + n);
        // The painter is made after the cell's stone is written and ends with the iteration,
        // before the next cell's stone.
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        bevel(p, QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), QColor(255, 255, 255, 120), QColor(0, 0, 0, 160));
        const QString text = noteText(n);
        // Note 6 draws a fixed "MOVES" over "LEFT" on the left and an empty dark rounded frame on
        // the right.
        if (n == 6) {
            // The count stands in the frame on the right (the blue digits at 72..103).
            drawLines(p, QRectF(cell.left() + 4, cell.top() + 5, 62, 38),
                      {QStringLiteral("MOVES"), QStringLiteral("LEFT")}, QColor(235, 240, 255));
            p.setPen(QPen(QColor(200, 215, 255), 1));
            p.setBrush(QColor(10, 20, 60));
            p.drawRoundedRect(QRectF(cell.left() + 69.5, cell.top() + 8.5, 37, 29), 4, 4);
        } else if (n == 7 || n == 8 || n == 11) {
            // lblBonus shows its number at 73..101 across the middle; the text takes the left.
            drawLines(p, QRectF(cell.left() + 3, cell.top() + 3, 68, 42), text.split(QLatin1Char(' ')),
                      QColor(255, 240, 200));
        } else {
            // All other notes take the whole cell less a margin, on at most two lines from
            // twoLines.
            drawLines(p, QRectF(cell.left() + 5, cell.top() + 4, NoteWidth - 10, NoteHeight - 8), twoLines(text),
                      QColor(255, 244, 220));
        }
    }
    return sheet;
}

QImage ledDigitsSheet()
{
    // Eleven cells of 22 x 42: cell 0 has every segment dark, and cell c shows digit c - 1, so
    // digit d stands at x = (d + 1) * 22.
    constexpr int W = 22, H = 42;
    // Segments a..g of the seven-segment digits 0..9.
    static constexpr std::array<std::uint8_t, 10> segments = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    QImage sheet(W * 11, H, QImage::Format_RGB32);
    sheet.fill(QColor(12, 6, 6));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int cell = 0; cell < 11; ++cell) {
        const qreal x0 = cell * W;
        const std::uint8_t on = cell == 0 ? 0 : segments[cell - 1];
        // s shortens every bar at both ends so neighbouring bars do not touch at the corners.
        const qreal l = x0 + 4, r = x0 + W - 4, t = 4, m = H / 2.0, b = H - 4, s = 3;
        const std::array<QLineF, 7> bars = {QLineF(l + s, t, r - s, t), QLineF(r, t + s, r, m - s),
                                            QLineF(r, m + s, r, b - s), QLineF(l + s, b, r - s, b),
                                            QLineF(l, m + s, l, b - s), QLineF(l, t + s, l, m - s),
                                            QLineF(l + s, m, r - s, m)};
        for (int k = 0; k < 7; ++k) {
            // Bit k of the cell's mask lights bar k; an unlit bar is still drawn, in a dim red.
            const bool lit = (on >> k) & 1;
            p.setPen(QPen(lit ? QColor(255, 48, 32) : QColor(48, 18, 16), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(bars[k]);
        }
    }
    return sheet;
}

QImage blueDigitsSheet(int cellWidth)
{
    constexpr int H = 24;
    // One column of ten cells 24 high on a transparent ground: digit d at y = d * 24, in a width
    // the caller chooses.
    QImage sheet(cellWidth, H * 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(drawnFont(21));
    for (int d = 0; d < 10; ++d) {
        const QRectF box(0, d * H, cellWidth, H);
        p.setPen(QColor(0, 0, 40));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, QString::number(d));
        p.setPen(QColor(120, 200, 255));
        p.drawText(box, Qt::AlignCenter, QString::number(d));
    }
    return sheet;
}

QPixmap greenLight(bool lit)
{
    QImage image(30, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lamp(3.5, 3.5, 23, 9);
    QRadialGradient glow(lamp.center(), 14);
    glow.setColorAt(0, lit ? QColor(180, 255, 150) : QColor(40, 70, 40));
    glow.setColorAt(1, lit ? QColor(20, 170, 30) : QColor(14, 34, 14));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(glow);
    p.drawRoundedRect(lamp, 4, 4);
    // The painter ends before the image is converted, so all drawing is in the pixmap.
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap panelFace(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    paintStone(image, image.rect(), QColor(54, 48, 40), 14, 31);
    QPainter p(&image);
    bevel(p, QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), QColor(150, 130, 96), QColor(10, 8, 6));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap questionFace(QSize size, const QStringList& lines)
{
    QImage image(size, QImage::Format_RGB32);
    paintStone(image, image.rect(), QColor(40, 52, 96), 16, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), QColor(170, 190, 255), QColor(4, 6, 20));
    // A second bevel 2 pixels in, with the colours swapped, sits sunken inside the raised outer
    // edge.
    bevel(p, QRectF(image.rect()).adjusted(2.5, 2.5, -2.5, -2.5), QColor(4, 6, 20), QColor(120, 140, 220));
    // The buttons stand at top 63; the question takes the part above them.
    drawLines(p, QRectF(10, 8, size.width() - 20, 50), lines, QColor(255, 240, 190));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap stripFace(QSize size, const QString& text, bool textBelow)
{
    QImage image(size, QImage::Format_RGB32);
    paintStone(image, image.rect(), QColor(40, 52, 96), 12, 51);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), QColor(170, 190, 255), QColor(4, 6, 20));
    // With textBelow the text takes the strip under its top 33 pixels; otherwise it sits on the
    // left, leaving 78 pixels free on the right.
    const QRectF box = textBelow ? QRectF(6, 33, size.width() - 12, size.height() - 35)
                                 : QRectF(6, 4, size.width() - 84, size.height() - 8);
    drawLines(p, box, {text}, QColor(255, 240, 190));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap coverTile()
{
    // A whole number of the grain's coarse cells, so the repeats meet unseen.
    constexpr int Side = 120;
    QImage image(Side, Side, QImage::Format_RGB32);
    paintStone(image, image.rect(), QColor(16, 14, 18), 6, 61);
    return QPixmap::fromImage(std::move(image));
}

QPixmap noteStrip(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(170, 20, 20));
    fill.setColorAt(1, QColor(90, 6, 6));
    p.fillRect(image.rect(), fill);
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap wonFrame(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    paintStone(image, image.rect(), QColor(70, 58, 40), 16, 71);
    QPainter p(&image);
    bevel(p, QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), QColor(220, 190, 130), QColor(10, 8, 6));
    // The photo's window at 44, 44 (384 x 256).
    p.fillRect(QRect(40, 40, 392, 264), QColor(14, 10, 6));
    bevel(p, QRectF(40.5, 40.5, 391, 263), QColor(10, 8, 6), QColor(220, 190, 130));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap windowBackdrop(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The frame around the board and the bar along the bottom.
    paintStone(image, QRect(0, 0, size.width(), 24), QColor(44, 38, 32), 10, 81);
    // Each strip has its own seed; the area from 24 to 1000 across and 24 to 674 down stays black
    // for the board.
    paintStone(image, QRect(0, 674, size.width(), size.height() - 674), QColor(44, 38, 32), 10, 82);
    paintStone(image, QRect(0, 24, 24, 650), QColor(44, 38, 32), 10, 83);
    paintStone(image, QRect(1000, 24, size.width() - 1000, 650), QColor(44, 38, 32), 10, 84);
    QPainter p(&image);
    bevel(p, QRectF(23.5, 23.5, 977, 651), QColor(10, 8, 6), QColor(150, 128, 96));
    // The slot of the note picture.
    bevel(p, QRectF(453.5, 684.5, 118, 51), QColor(10, 8, 6), QColor(150, 128, 96));
    p.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace quilmar::window_art
