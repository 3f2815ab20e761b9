// The backgrounds of the history panel ("\DATA\EN0002") and the scores panel
// ("\DATA\EN0003"), 752 x 552: a framed plate with the panel's title, the
// captions beside its option marks and the headings of its table. The labels,
// marks and buttons of the panels are drawn over them by the game.

#include "platform/drawn_font.h"
#include "step.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace datagen
{

namespace
{

constexpr int Width = 752;
constexpr int Height = 552;

// A fixed grain over a colour: each pixel is shifted by a hash of its place,
// so the picture is the same at every run.
void grain(QImage& image, int strength, std::uint32_t seed)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t h =
                static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
            h = (h ^ (h >> 13)) * 1274126177u;
            const int d = static_cast<int>((h >> 16) % static_cast<std::uint32_t>(2 * strength + 1)) - strength;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
}

// Text with a dark copy one pixel right and down behind it.
void caption(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int pixelSize,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(quilmar::drawnFont(pixelSize));
    p.setPen(QColor(0, 0, 0, 180));
    p.drawText(box.translated(1, 1), static_cast<int>(alignment), text);
    p.setPen(colour);
    p.drawText(box, static_cast<int>(alignment), text);
}

// The plate: a vertical gradient, a grain and a bevelled frame.
QImage plate(const QColor& top, const QColor& bottom, const QColor& rim, std::uint32_t seed)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    {
        QPainter p(&image);
        QLinearGradient fill(0, 0, 0, Height);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.fillRect(image.rect(), fill);
    }
    grain(image, 6, seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(i < 3 ? rim.lighter(130 - 10 * i) : rim.darker(120 + 15 * i), 1));
        p.drawRect(QRectF(i + 0.5, i + 0.5, Width - 2 * i - 1, Height - 2 * i - 1));
    }
    return image;
}

// A sunken area with rounded corners.
void inset(QPainter& p, const QRectF& box, const QBrush& fill, const QColor& edge)
{
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(box, 8, 8);
}

void gameTypeCaptions(QPainter& p, const int (&markLeft)[3], const QColor& colour)
{
    const char* names[] = {"Finesse", "Agility", "Wisdom"};
    for (int t = 0; t < 3; ++t)
        caption(p, QRect(markLeft[t] + 19, 6, 76, 22), QString::fromLatin1(names[t]), colour, 13);
}

QImage historyBackground()
{
    QImage image = plate(QColor(38, 52, 78), QColor(16, 22, 36), QColor(150, 130, 80), 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(236, 204, 120);

    caption(p, QRect(20, 40, 712, 40), QStringLiteral("Game History"), gold, 30, Qt::AlignCenter);
    const int marks[3] = {235, 333, 431};
    gameTypeCaptions(p, marks, gold);

    inset(p, QRectF(48, 92, 640, 330), QColor(10, 14, 24, 200), QColor(120, 100, 60));
    const struct {
        int left, width;
        const char* text;
    } heads[] = {{63, 145, "Name"}, {229, 38, "Place"}, {299, 145, "Layout"}, {460, 77, "Score"},
                 {541, 33, "Day"},  {578, 44, "Month"}, {620, 54, "Year"}};
    for (const auto& h : heads)
        caption(p, QRect(h.left, 97, h.width, 20), QString::fromLatin1(h.text), gold, 12,
                h.left == 63 || h.left == 299 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    p.setPen(QPen(QColor(120, 100, 60, 160), 1));
    p.drawLine(56, 118, 680, 118);
    for (int r = 0; r < 14; r += 2)
        p.fillRect(QRect(56, 121 + 21 * r, 624, 21), QColor(255, 255, 255, 12));

    const char* views[] = {"All Games", "No High Score", "High Scores"};
    const int viewLeft[3] = {35, 226, 415};
    for (int v = 0; v < 3; ++v)
        caption(p, QRect(viewLeft[v] + 19, 462, 160, 22), QString::fromLatin1(views[v]), gold, 13);
    caption(p, QRect(560, 462, 46, 22), QStringLiteral("Page"), gold, 12);
    caption(p, QRect(674, 464, 48, 18), QStringLiteral("Next"), gold, 12, Qt::AlignCenter);
    p.setPen(QPen(QColor(120, 100, 60), 1));
    p.drawLine(20, 500, 732, 500);
    return image;
}

QImage scoresBackground()
{
    QImage image = plate(QColor(92, 58, 30), QColor(46, 26, 12), QColor(190, 150, 80), 3);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(245, 214, 130);

    const int marks[3] = {235, 333, 431};
    gameTypeCaptions(p, marks, gold);
    caption(p, QRect(90, 40, 465, 40), QStringLiteral("High Scores"), gold, 30, Qt::AlignCenter);

    // The title plaque behind the layout's name.
    QLinearGradient plaque(0, 86, 0, 123);
    plaque.setColorAt(0, QColor(250, 236, 190));
    plaque.setColorAt(1, QColor(214, 186, 120));
    p.setPen(QPen(QColor(120, 80, 30), 2));
    p.setBrush(plaque);
    p.drawRoundedRect(QRectF(200, 86, 217, 37), 6, 6);

    // The leather under the ten rows: mid-toned, so the black rows and the
    // yellow row of a new entry both stand out.
    QLinearGradient parchment(0, 128, 0, 420);
    parchment.setColorAt(0, QColor(196, 150, 92));
    parchment.setColorAt(1, QColor(160, 114, 62));
    inset(p, QRectF(88, 128, 470, 292), parchment, QColor(120, 80, 30));
    const struct {
        int left, width;
        const char* text;
    } heads[] = {{99, 40, "Place"}, {145, 180, "Name"}, {326, 63, "Score"},
                 {394, 35, "Day"},  {430, 49, "Month"}, {484, 63, "Year"}};
    for (const auto& h : heads) {
        p.setFont(quilmar::drawnFont(12));
        p.setPen(QColor(60, 28, 6));
        p.drawText(QRect(h.left, 132, h.width, 20), h.left == 145 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter,
                   QString::fromLatin1(h.text));
    }
    p.setPen(QPen(QColor(110, 70, 30, 150), 1));
    for (int r = 0; r <= 10; ++r)
        p.drawLine(96, 153 + 26 * r, 550, 153 + 26 * r);

    // The column of layout buttons and the set box; the column's frame reaches
    // below the set box so that its edge does not run through "Set".
    caption(p, QRect(590, 30, 132, 22), QStringLiteral("Layouts"), gold, 14, Qt::AlignCenter);
    inset(p, QRectF(590, 50, 136, 426), QColor(30, 18, 8, 160), QColor(150, 110, 50));
    caption(p, QRect(640, 449, 58, 18), QStringLiteral("Set"), gold, 12, Qt::AlignRight | Qt::AlignVCenter);
    inset(p, QRectF(702, 448, 20, 20), QColor(20, 12, 4), QColor(190, 150, 80));
    caption(p, QRect(244, 458, 336, 20), QStringLiteral("Layout Groups"), gold, 12, Qt::AlignCenter);
    return image;
}

bool writeRecordPanels(const Target& target)
{
    return writePictureFile(historyBackground(), dataPath(target.game, QStringLiteral("EN"), 2), "PNG") &&
           writePictureFile(scoresBackground(), dataPath(target.game, QStringLiteral("EN"), 3), "PNG");
}

} // namespace

DATAGEN_STEP("panels_records", writeRecordPanels);

} // namespace datagen
