#include "art.h"
#include "shapes.h"
#include "step.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace datagen
{

namespace
{

// ---------------------------------------------------------------- bars

// The player-list rows: ten backgrounds of 192 x 28 in one column, row 1 at
// the top. Dark enough that the score (251, 190, 110), the credits
// (50, 245, 50) and a light name read clearly on every one; each row a
// slightly different blue so the list reads as rows.
constexpr int BarWidth = 192, BarHeight = 28, BarCount = 10;

QImage playerBar(int row)
{
    QImage bar(BarWidth, BarHeight, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, BarWidth - 1.0, BarHeight - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);

    const double hue = (214 + 3.5 * row) / 360.0;
    const double light = row % 2 == 0 ? 0.205 : 0.175;
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor::fromHslF(hue, 0.42, light + 0.07));
    fill.setColorAt(0.45, QColor::fromHslF(hue, 0.40, light));
    fill.setColorAt(1.0, QColor::fromHslF(hue, 0.45, light - 0.07));
    p.fillPath(outline, fill);

    // A faint grain, so the rows are cloth rather than flat colour.
    p.setClipPath(outline);
    for (int y = 0; y < BarHeight; ++y)
        for (int x = 0; x < BarWidth; ++x) {
            const float n = art::fbm(x / 9.0f, y / 5.0f + row * 7.0f, 3, 0x5A11u) - 0.5f;
            p.fillRect(QRectF(x, y, 1, 1), n > 0 ? QColor(255, 255, 255, int(n * 26)) : QColor(0, 0, 0, int(-n * 30)));
        }
    p.setClipping(false);

    // A lit top edge and a dark rim.
    p.setPen(QPen(QColor(255, 255, 255, 55), 1));
    p.drawLine(QPointF(5, 1.5), QPointF(BarWidth - 5, 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.end();
    return bar;
}

// ---------------------------------------------------------------- experience

// The experience pictures: 33 cells of 20 x 20, 11 across and 3 down, cell 0
// the lowest rank and cell 32 the highest. The first row is chevrons, the
// second stars, the third crowns; within a row bronze comes before silver
// and silver before gold, and more marks before fewer never: a player reads
// the rank at a glance. Drawn four times larger and scaled down.
constexpr int ExpCell = 20, ExpColumns = 11, ExpRows = 3;
constexpr int ExpLarge = 4;
constexpr double S = ExpCell * ExpLarge; // the large cell's side

enum class Metal { Iron, Bronze, Silver, Gold };

QLinearGradient metalFill(Metal metal, const QRectF& box)
{
    QLinearGradient g(box.topLeft(), box.bottomRight());
    switch (metal) {
    case Metal::Iron:
        g.setColorAt(0, QColor(190, 190, 196));
        g.setColorAt(1, QColor(110, 110, 118));
        break;
    case Metal::Bronze:
        g.setColorAt(0, QColor(246, 178, 110));
        g.setColorAt(0.55, QColor(196, 116, 52));
        g.setColorAt(1, QColor(128, 70, 28));
        break;
    case Metal::Silver:
        g.setColorAt(0, QColor(252, 252, 255));
        g.setColorAt(0.55, QColor(196, 204, 218));
        g.setColorAt(1, QColor(120, 130, 148));
        break;
    case Metal::Gold:
        g.setColorAt(0, QColor(255, 244, 160));
        g.setColorAt(0.5, QColor(250, 198, 40));
        g.setColorAt(1, QColor(178, 118, 10));
        break;
    }
    return g;
}

QColor rimColour(Metal metal)
{
    switch (metal) {
    case Metal::Iron:
        return QColor(120, 120, 126);
    case Metal::Bronze:
        return QColor(176, 104, 48);
    case Metal::Silver:
        return QColor(190, 198, 212);
    case Metal::Gold:
        return QColor(240, 190, 40);
    }
    return Qt::gray;
}

// The round badge every picture stands on: dark, with a rim of its metal.
void badge(QPainter& p, Metal metal, const QColor& ground, double rimWidth)
{
    const QPointF centre(S / 2, S / 2);
    QRadialGradient fill(centre - QPointF(S * 0.12, S * 0.14), S * 0.55);
    fill.setColorAt(0, art::shade(ground, 1.35));
    fill.setColorAt(1, ground);
    p.setPen(QPen(rimColour(metal), rimWidth));
    p.setBrush(fill);
    p.drawEllipse(centre, S / 2 - rimWidth / 2 - 1, S / 2 - rimWidth / 2 - 1);
}

void fillMetal(QPainter& p, const QPainterPath& path, Metal metal)
{
    p.setPen(QPen(QColor(30, 18, 8, 200), ExpLarge * 0.5));
    p.setBrush(metalFill(metal, path.boundingRect()));
    p.drawPath(path);
}

// `count` chevrons stacked, pointing up.
void chevrons(QPainter& p, int count, Metal metal)
{
    const double width = S * 0.27, height = S * 0.13, thick = S * (count > 3 ? 0.085 : 0.1);
    const double step = thick + S * (count > 3 ? 0.045 : 0.06);
    const double top = S / 2 - (height + step * (count - 1)) / 2;
    for (int k = 0; k < count; ++k) {
        const double y = top + k * step;
        QPainterPath arm;
        arm.moveTo(S / 2 - width, y + height);
        arm.lineTo(S / 2, y);
        arm.lineTo(S / 2 + width, y + height);
        QPainterPathStroker stroker;
        stroker.setWidth(thick);
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setCapStyle(Qt::FlatCap);
        fillMetal(p, stroker.createStroke(arm).simplified(), metal);
    }
}

// `count` stars: one large, two side by side, three in a triangle.
void stars(QPainter& p, int count, Metal metal)
{
    struct Place {
        double x, y, r;
    };
    std::vector<Place> places;
    if (count == 1)
        places = {{0.5, 0.52, 0.3}};
    else if (count == 2)
        places = {{0.33, 0.53, 0.19}, {0.67, 0.53, 0.19}};
    else
        places = {{0.5, 0.34, 0.17}, {0.31, 0.64, 0.17}, {0.69, 0.64, 0.17}};
    for (const Place& at : places)
        fillMetal(p, art::starPath(5, S * at.r, S * at.r * 0.45).translated(S * at.x, S * at.y), metal);
}

// Small pips under a picture: the steps inside one rank.
void pips(QPainter& p, int count, Metal metal)
{
    for (int k = 0; k < count; ++k) {
        const double x = S / 2 + (k - (count - 1) / 2.0) * S * 0.14;
        QPainterPath dot;
        dot.addEllipse(QPointF(x, S * 0.79), S * 0.05, S * 0.05);
        fillMetal(p, dot, metal);
    }
}

// Laurel branches curving up both sides of the badge.
void laurel(QPainter& p, Metal metal)
{
    for (const int side : {-1, 1})
        for (int k = 0; k < 5; ++k) {
            // From below the badge's side up towards its top, along the rim.
            const double degrees = 235 - k * 25;
            const double angle = degrees * M_PI / 180;
            const QPointF at(S / 2 - side * std::cos(angle) * S * 0.33, S / 2 - std::sin(angle) * S * 0.33);
            QPainterPath leaf;
            leaf.addEllipse(QPointF(0, 0), S * 0.055, S * 0.1);
            QTransform turn;
            turn.translate(at.x(), at.y());
            turn.rotate(side * (degrees - 180));
            fillMetal(p, turn.map(leaf), metal);
        }
}

void crown(QPainter& p, Metal metal, double size, double y)
{
    const QPainterPath shape = art::shapePath(art::Shape::Crown);
    fillMetal(p, art::fitPath(shape, QRectF(S / 2 - size / 2, y - size / 2, size, size)), metal);
}

QImage experiencePicture(int cell)
{
    QImage large(static_cast<int>(S), static_cast<int>(S), QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor night(16, 17, 26);
    auto metalOf = [](int rank) { return rank == 0 ? Metal::Bronze : rank == 1 ? Metal::Silver : Metal::Gold; };

    if (cell == 0) {
        badge(p, Metal::Iron, night, ExpLarge * 1.0);
        QPainterPath dot;
        dot.addEllipse(QPointF(S / 2, S / 2), S * 0.11, S * 0.11);
        fillMetal(p, dot, Metal::Iron);
    } else if (cell <= 10) {
        // Chevrons: bronze 1-3, silver 1-3, gold 1-4.
        const int n = cell - 1;
        const Metal metal = metalOf(std::min(n / 3, 2));
        badge(p, metal, night, ExpLarge * 1.0);
        chevrons(p, n < 6 ? n % 3 + 1 : n - 5, metal);
    } else if (cell <= 19) {
        // Stars: bronze, silver and gold, one to three.
        const int n = cell - 11;
        const Metal metal = metalOf(n / 3);
        badge(p, metal, night, ExpLarge * 1.2);
        stars(p, n % 3 + 1, metal);
    } else if (cell <= 21) {
        // The great star: gold on blue, then with rays.
        badge(p, Metal::Gold, QColor(20, 36, 90), ExpLarge * 1.4);
        if (cell == 21) {
            p.setPen(QPen(rimColour(Metal::Gold), ExpLarge * 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(S / 2, S / 2), S * 0.38, S * 0.38);
        }
        stars(p, 1, Metal::Gold);
    } else if (cell <= 24) {
        // Crowns: bronze, silver, gold.
        const Metal metal = metalOf(cell - 22);
        badge(p, metal, night, ExpLarge * 1.2);
        crown(p, metal, S * 0.6, S * 0.5);
    } else if (cell <= 27) {
        // A gold crown with one to three pips.
        badge(p, Metal::Gold, night, ExpLarge * 1.3);
        crown(p, Metal::Gold, S * 0.52, S * 0.44);
        pips(p, cell - 24, Metal::Gold);
    } else {
        // The highest: a gold crown on royal colours, with laurels and at
        // last a glow.
        const QColor grounds[] = {QColor(110, 16, 24), QColor(70, 20, 110), QColor(70, 20, 110), QColor(16, 40, 110),
                                  QColor(16, 40, 110)};
        // Sparkles in the cell's corners, outside the badge.
        const int sparkles = cell == 32 ? 4 : cell == 31 ? 2 : 0;
        for (int k = 0; k < sparkles; ++k) {
            const QPointF corner(k % 2 == 0 ? S * 0.12 : S * 0.88, k < 2 ? S * 0.12 : S * 0.88);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 250, 210));
            p.drawPath(art::starPath(4, S * 0.11, S * 0.03).translated(corner));
        }
        badge(p, Metal::Gold, grounds[cell - 28], ExpLarge * 1.5);
        if (cell >= 30)
            laurel(p, Metal::Gold);
        crown(p, Metal::Gold, cell >= 30 ? S * 0.42 : S * 0.58, S * 0.47);
        if (cell == 29 || cell == 31 || cell == 32) {
            QPainterPath gem;
            gem.addEllipse(QPointF(S / 2, S * 0.55), S * 0.045, S * 0.045);
            p.setPen(Qt::NoPen);
            p.setBrush(cell == 31 ? QColor(90, 200, 255) : QColor(230, 30, 60));
            p.drawPath(gem);
        }
    }
    p.end();
    return large.scaled(ExpCell, ExpCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// "\DATA\000\PAN9001": the ten row backgrounds of the player list.
bool writePlayerBarSheet(const Target& target)
{
    QImage sheet(BarWidth, BarHeight * BarCount, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int row = 0; row < BarCount; ++row)
        p.drawImage(0, row * BarHeight, playerBar(row));
    p.end();
    return art::savePicture(sheet, target.client.filePath(QStringLiteral("DATA/000/PAN9001")), "PNG");
}

// "\DATA\000\PAN9002": the 33 experience pictures.
bool writeExperienceSheet(const Target& target)
{
    QImage sheet(ExpCell * ExpColumns, ExpCell * ExpRows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    for (int cell = 0; cell < ExpColumns * ExpRows; ++cell)
        p.drawImage((cell % ExpColumns) * ExpCell, (cell / ExpColumns) * ExpCell, experiencePicture(cell));
    p.end();
    return art::savePicture(sheet, target.client.filePath(QStringLiteral("DATA/000/PAN9002")), "PNG");
}

DATAGEN_STEP("client player bars", writePlayerBarSheet);
DATAGEN_STEP("client experience sheet", writeExperienceSheet);

} // namespace datagen
