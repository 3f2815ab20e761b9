// Heraldry: the charges of coats of arms, each its own figure (#crest), and
// shields of many times and places, each its own outline (#shield).

#include "art.h"
#include "emoji.h"
#include "face_paint.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace datagen::art
{

namespace
{

// The tinctures of the arms, one fixed colour each, used for the charges and for the field and
// metal of the divided shields. Wood, Bronze and Iron are the materials of shafts, bosses and
// rims. They sit in the unnamed namespace, so only this file sees them.
const QColor Gules(196, 28, 36);
const QColor Azure(28, 66, 168);
const QColor Vert(24, 118, 52);
const QColor Sable(34, 34, 40);
const QColor Purpure(118, 42, 134);
const QColor Or(232, 178, 30);
const QColor Argent(246, 246, 242);
const QColor Wood(150, 96, 52);
const QColor Bronze(196, 140, 60);
const QColor Iron(120, 124, 132);

// An emoji in one tincture, as a charge cut from enamelled metal: its
// silhouette in the tincture, darkened where the emoji is dark so its eyes,
// feathers and folds still show, and a light from the upper left. Drawn
// through layers of its own, so the light falls on the charge alone.
} // namespace

// Works in two offscreen images at Scale times the design resolution and draws the result into
// DesignBox on p only at the end. The multiply and the gradient therefore act on the charge's own
// pixels and never on what p already holds.
void tintedEmoji(QPainter& p, const QString& emoji, const QRectF& box, const QColor& tincture)
{
    // Four pixels per design unit keep the emoji's detail through the per-pixel work below, and
    // the final scale-down through SmoothPixmapTransform smooths the charge's edges.
    constexpr int Scale = 4;
    const QSize size(int(Design) * Scale, int(Design) * Scale);
    // Premultiplied ARGB cleared to transparent, so every pixel the emoji leaves untouched has
    // alpha 0 and is skipped by the loop.
    QImage detail(size, QImage::Format_ARGB32_Premultiplied);
    detail.fill(Qt::transparent);
    {
        // The inner scope ends q before the pixels are read through scanLine, so all of its
        // painting is finished first.
        QPainter q(&detail);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.scale(Scale, Scale);
        drawEmoji(q, emoji, box);
    }
    // The emoji's lightness as a grey that keeps the tincture where the
    // emoji is light and darkens it to a third where it is black.
    for (int y = 0; y < detail.height(); ++y) {
        // Each scan line is read as QRgb words and rewritten in place.
        auto* line = reinterpret_cast<QRgb*>(detail.scanLine(y));
        for (int x = 0; x < detail.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Fully transparent pixels are left as they are, which also keeps a zero alpha out of
            // the division below.
            if (a == 0)
                continue;
            // The channels are premultiplied, so dividing the weighted sum by alpha gives the
            // unpremultiplied luma, 0 to 1, with the Rec. 709 weights.
            const double lightness = (0.2126 * qRed(line[x]) + 0.7152 * qGreen(line[x]) + 0.0722 * qBlue(line[x])) / a;
            // The grey is 0.3 + 1.1 × lightness, capped at 1, and is multiplied back by alpha so
            // the pixel stays premultiplied. Any lightness from about 0.64 up gives the full
            // alpha. At lightness 0.5 and alpha 255 the grey is 0.85 × 255, about 217.
            const int g = clamp255(a * std::min(1.0, 0.3 + 1.1 * lightness));
            line[x] = qRgba(g, g, g, a);
        }
    }
    // The second image takes the tincture silhouette, then has the detail and the light composed
    // onto it.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter q(&layer);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.scale(Scale, Scale);
        drawSilhouette(q, emoji, box, tincture);
        // The transform is dropped because detail is already at the scaled size, so it is drawn
        // pixel for pixel from the origin.
        q.resetTransform();
        // Multiply scales each tincture pixel by the grey of detail. Where detail is transparent
        // the layer stays as it was, and where the emoji was white the tincture keeps its full
        // colour.
        q.setCompositionMode(QPainter::CompositionMode_Multiply);
        q.drawImage(0, 0, detail);
        // SourceAtop paints the gradient only where the layer already has alpha and keeps that
        // alpha unchanged.
        q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // With the transform reset, the gradient's ends are the box corners multiplied by Scale.
        // It is a white veil of alpha 70 at the upper left, faded out by 0.45 of the way, shading
        // to black of alpha 50 at the lower right.
        QLinearGradient light(box.topLeft() * Scale, box.bottomRight() * Scale);
        light.setColorAt(0, QColor(255, 255, 255, 70));
        light.setColorAt(0.45, QColor(255, 255, 255, 0));
        light.setColorAt(1, QColor(0, 0, 0, 50));
        q.fillRect(layer.rect(), light);
    }
    // save and restore keep the smooth-filtering hint from staying set on the caller's painter.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image, Scale times the design size, is drawn into DesignBox, scaling it back down with
    // smooth filtering.
    p.drawImage(DesignBox, layer);
    p.restore();
}

namespace
{

// Every crest charge goes through tintedEmoji with the box and tincture from the table in crest.
void charge(QPainter& p, const QString& emoji, const QRectF& box, const QColor& tincture)
{
    tintedEmoji(p, emoji, box, tincture);
}

// ---------------------------------------------------------------- crests

// The charges of arms and the figures of crests, each its own outline: beasts
// and birds whole or by the head, buildings, ships, tools and arms, plants,
// the heavens, and a few emblems of their own.
bool crest(QPainter& p, int n)
{
    // One table row: the charge's emoji as UTF-8, a pointer to one of the tincture constants
    // above, and the box it is fitted into.
    struct Charge {
        const char* emoji;
        const QColor* tincture;
        QRectF box;
    };
    // full is a 36-unit square for charges about as wide as they are high. tall and wide give 30
    // by 38 and 38 by 30 for upright and lying figures, such as the cockerel and the tiger.
    const QRectF full(2, 2, 36, 36), tall(5, 1, 30, 38), wide(1, 5, 38, 30);
    // Emoji lists: clang-format measures their width differently on each pass.
    // clang-format off
    const std::array<Charge, 36> charges{{
        {"🐅", &Gules, wide}, {"🦅", &Sable, full}, {"🦁", &Or, full}, {"🦄", &Azure, full},
        {"🦌", &Gules, full}, {"🐎", &Sable, full}, {"🐫", &Or, full}, {"🦢", &Gules, full},
        {"🐓", &Azure, tall}, {"🐬", &Azure, wide}, {"🐿️", &Gules, full}, {"🐘", &Purpure, wide},
        {"🏰", &Sable, full}, {"⛵", &Azure, tall}, {"🗝️", &Sable, full}, {"👑", &Or, wide},
        {"⚓", &Azure, tall}, {"⚜️", &Or, tall}, {"🔔", &Or, full}, {"⚔️", &Sable, full},
        {"🌳", &Vert, tall}, {"🍁", &Gules, full}, {"🌾", &Or, tall}, {"🌙", &Azure, full},
        {"⭐", &Gules, full}, {"☀️", &Or, full}, {"📯", &Sable, full}, {"🐝", &Or, full},
        {"🪶", &Azure, tall}, {"✋", &Gules, tall}, {"❤️", &Gules, full}, {"☘️", &Vert, full},
        {"🪓", &Sable, full}, {"🐇", &Sable, tall}, {"🦉", &Purpure, tall}, {"🏹", &Purpure, full},
    }};
    // clang-format on
    if (n < 1 || n > int(charges.size()))
        return false;
    // n counts from 1, so n = 1 takes row 0, the tiger in Gules in the wide box, and n = 36 takes
    // the last row. Any n outside 1 to 36 has already returned false without drawing.
    const Charge& c = charges[std::size_t(n - 1)];
    const QString emoji = QString::fromUtf8(c.emoji);
    // The charge is drawn first; the font check below only decides what is returned.
    charge(p, emoji, c.box, *c.tincture);
    // A charge the emoji font lacks would leave the face blank.
    return !emojiImage(emoji, 8).isNull();
}

// ---------------------------------------------------------------- shields

// A field of two tinctures divided on one of the lines of heraldry.
enum class Division { Plain, Pale, Fess, Bend, Quarterly, Chevron, Saltire, Cross, Checky, Pile, Bordure, Chief };

// Paints the whole shield in the field colour, then paints the metal part of the division clipped
// to the shield, then outlines it. Each division is placed by fractions of the shield's bounding
// box, so the same division fits any outline, and pieces that reach past the outline are cut off
// by the clip.
void divide(QPainter& p, const QPainterPath& shield, Division division, const QColor& field, const QColor& metal)
{
    paintShape(p, shield, field, 0);
    const QRectF r = shield.boundingRect();
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    p.save();
    // IntersectClip narrows any clip the caller already had rather than replacing it.
    p.setClipPath(shield, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    switch (division) {
    case Division::Plain:
        break;
    case Division::Pale:
        p.drawRect(QRectF(x + w / 2, y, w / 2, h));
        break;
    case Division::Fess:
        // Fess: the metal rectangle starts at 45% of the height and runs a full height further,
        // leaving the clip to end it at the foot.
        p.drawRect(QRectF(x, y + h * 0.45, w, h));
        break;
    case Division::Bend:
        // Bend: the triangle below the diagonal from the upper-left to the lower-right corner, so
        // the lower-left half is metal.
        p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + w, y + h), QPointF(x, y + h)}));
        break;
    case Division::Quarterly:
        // Quarterly: the upper-left and lower-right quarters. The horizontal split is at 45% of
        // the height, to match the fess.
        p.drawRect(QRectF(x, y, w / 2, h * 0.45));
        p.drawRect(QRectF(x + w / 2, y + h * 0.45, w / 2, h));
        break;
    case Division::Chevron:
        // Chevron: a band between two V-shaped lines. The upper line runs from 60% of the height
        // at the sides to 5% at the centre, and the lower from 85% to 30%.
        p.drawPolygon(
            QPolygonF({QPointF(x, y + h * 0.85), QPointF(x + w / 2, y + h * 0.3), QPointF(x + w, y + h * 0.85),
                       QPointF(x + w, y + h * 0.6), QPointF(x + w / 2, y + h * 0.05), QPointF(x, y + h * 0.6)}));
        break;
    case Division::Saltire:
        // Saltire: two strokes from corner to corner, with a pen a fifth of the shield's width
        // wide.
        p.setPen(QPen(metal, w * 0.2));
        p.drawLine(QPointF(x, y), QPointF(x + w, y + h));
        p.drawLine(QPointF(x + w, y), QPointF(x, y + h));
        break;
    case Division::Cross:
        // Cross: an upright bar 24% wide and a crossbar 22% high, both kept inside the bounds so
        // the cross stands within the field.
        p.drawRect(QRectF(x + w * 0.38, y + h * 0.12, w * 0.24, h * 0.72));
        p.drawRect(QRectF(x + w * 0.14, y + h * 0.36, w * 0.72, h * 0.22));
        break;
    case Division::Checky:
        // Checky: 4 columns by 5 rows. A cell is metal when its column plus its row is odd, so the
        // upper-left cell (0, 0) keeps the field and its neighbours (1, 0) and (0, 1) are metal.
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 5; ++m)
                if ((k + m) % 2)
                    p.drawRect(QRectF(x + k * w / 4, y + m * h / 5, w / 4, h / 5));
        break;
    case Division::Pile:
        // Pile: a wedge from 20% to 80% of the top edge, narrowing to a point at 80% of the
        // height.
        p.drawPolygon(QPolygonF({QPointF(x + w * 0.2, y), QPointF(x + w * 0.8, y), QPointF(x + w / 2, y + h * 0.8)}));
        break;
    case Division::Bordure:
        // Bordure: the shield less its outline inset by 14% of the width, which leaves a rim of
        // metal inside the edge.
        p.drawPath(shield.subtracted(inset(shield, w * 0.14)));
        break;
    case Division::Chief:
        // Chief: the top 30% of the height.
        p.drawRect(QRectF(x, y, w, h * 0.3));
        break;
    }
    // The clip, pen and brush are restored before the outline is drawn, so the clip does not cut
    // the stroke in half.
    p.restore();
    // The brush is cleared because restore brings back whatever brush the caller had, which would
    // otherwise fill over the shield.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 38, 24), 1.3));
    p.drawPath(shield);
}

// Wood, hide or metal with a light across it.
void material(QPainter& p, const QPainterPath& path, const QColor& colour, double rim = 1.0)
{
    // The gradient's line runs across the path's bounding box from upper left to lower right.
    // paintLit is given it together with the colour and the rim width.
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    paintLit(p, path, g, colour, rim);
}

// A one-ellipse path, so these shapes can be united and subtracted like the other paths.
QPainterPath ellipse(const QRectF& r)
{
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

QPainterPath rect(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// A straight blade or shaft from `from` to `to` with a leaf-shaped head.
void spear(QPainter& p, const QPointF& from, const QPointF& to)
{
    // The shaft is painted first, so the iron head painted after it covers the shaft's end.
    paintShape(p, strokes({{from, to}}, 1.8), Wood, 0.4);
    // d is the unit vector along the shaft and n is its normal. The head is therefore 8 units long
    // and 4.4 wide whatever the shaft's length or angle.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    // The head's four points: 6 units beyond `to`, 2.2 out on each side at `to`, and 2 back along
    // the shaft.
    paintShape(p, polygon({to + d * 6, to + n * 2.2, to - d * 2, to - n * 2.2}), Iron, 0.5);
}

// A sword with its cross guard, point at `tip`.
void sword(QPainter& p, const QPointF& hilt, const QPointF& tip)
{
    // The same frame as spear: d runs along the blade from hilt to tip, and n runs across it.
    const QPointF d = (tip - hilt) / std::hypot(tip.x() - hilt.x(), tip.y() - hilt.y());
    const QPointF n(-d.y(), d.x());
    // The guard sits 7 units from the hilt. The blade is a triangle 3.2 wide at the guard tapering
    // to the tip. Then comes the grip from hilt to guard, and last the gilt cross guard, 10 long,
    // painted over both.
    const QPointF guard = hilt + d * 7;
    paintShape(p, polygon({guard + n * 1.6, tip, guard - n * 1.6}), QColor(214, 218, 224), 0.5);
    paintShape(p, strokes({{hilt, guard}}, 2.2), Wood, 0.4);
    paintShape(p, strokes({{guard + n * 5, guard - n * 5}}, 2), Or, 0.4);
}

// A small heater shield, the centre of a composition.
QPainterPath smallHeater(const QRectF& r)
{
    // Only a second name for heaterShield, used where the shield is one element of a larger
    // picture.
    return heaterShield(r);
}

void laurel(QPainter& p, const QColor& leaf)
{
    // Twenty leaves, ten on each side, are united into one path so they are painted and lit as one
    // shape.
    QPainterPath wreath;
    for (int k = 0; k < 10; ++k)
        for (int side : {-1, 1}) {
            // The angle runs from 0.58π to 1.435π in ten steps of 0.095π, on a circle of radius
            // 17.5 about (20, 21), and side mirrors x. For side −1, k = 0 lands near (24.4, 38), k
            // = 9 near (23.6, 3.9), and the branch bulges out to x 37.5 between them.
            const double a = M_PI * (0.58 + k * 0.095);
            QTransform t;
            t.translate(20 + side * 17.5 * std::cos(a), 21 + 17.5 * std::sin(a));
            // Each leaf is turned to follow the circle, plus a further 25 degrees, with the
            // direction mirrored by side.
            t.rotate(side * (a * 180 / M_PI + 90) + side * 25);
            QPainterPath l;
            // A leaf is an ellipse 4.4 by 9.6, centred on the origin before the transform places
            // it.
            l.addEllipse(QRectF(-2.2, -4.8, 4.4, 9.6));
            wreath = wreath.united(t.map(l));
        }
    paintShape(p, wreath, leaf, 0.5);
}

bool shield(QPainter& p, int n)
{
    // Thirty-six shields, numbered from 1.
    if (n < 1 || n > 36)
        return false;
    // The cases count from 0, so n = 1 is the heater per pale and n = 36 falls to the default, the
    // helm over quartered arms.
    switch (n - 1) {
    case 0: // the heater, per pale
        divide(p, heaterShield(QRectF(4, 2, 32, 37)), Division::Pale, Gules, Argent);
        break;
    case 1: { // a Norman kite, long and pointed
        QPainterPath kite;
        kite.moveTo(7, 7);
        kite.quadTo(20, -3, 33, 7);
        // The two cubics meet at (20, 40), the point at the foot.
        kite.cubicTo(34, 20, 26, 32, 20, 40);
        kite.cubicTo(14, 32, 6, 20, 7, 7);
        divide(p, kite, Division::Bend, Azure, Or);
        break;
    }
    case 2: { // square above, a little point at the foot
        QPainterPath s;
        s.moveTo(4, 3);
        s.lineTo(36, 3);
        s.lineTo(36, 27);
        s.quadTo(36, 33, 28, 34);
        s.quadTo(22, 35, 20, 39);
        s.quadTo(18, 35, 12, 34);
        s.quadTo(4, 33, 4, 27);
        s.closeSubpath();
        divide(p, s, Division::Fess, Azure, Or);
        break;
    }
    case 3: { // square above, round below
        QPainterPath s;
        s.moveTo(5, 2);
        s.lineTo(35, 2);
        s.lineTo(35, 23);
        // arcTo over the rectangle from x 5 to 35 starts at angle 0, the right end at half its
        // height. It sweeps −180 degrees through the bottom to the left end, which gives the
        // rounded lower half.
        s.arcTo(QRectF(5, 8, 30, 31), 0, -180);
        s.closeSubpath();
        divide(p, s, Division::Quarterly, Gules, Or);
        break;
    }
    case 4: // a lozenge
        divide(p, polygon({QPointF(20, 0), QPointF(37, 20), QPointF(20, 40), QPointF(3, 20)}), Division::Checky, Azure,
               Argent);
        break;
    case 5: { // an oval in a gilt frame
        // The larger gilt oval is painted first and the smaller divided oval on top, so 3 units of
        // gold show all round it.
        material(p, ellipse(QRectF(7, 1, 26, 38)), Or, 0.8);
        divide(p, ellipse(QRectF(10, 4, 20, 32)), Division::Saltire, Vert, Argent);
        break;
    }
    case 6: { // the horse's head of Italy: flared at the top, waisted
        QPainterPath s;
        s.moveTo(3, 0);
        s.quadTo(20, 10, 37, 0);
        s.quadTo(27, 10, 35, 21);
        s.cubicTo(39, 31, 27, 37, 20, 40);
        s.cubicTo(13, 37, 1, 31, 5, 21);
        s.quadTo(13, 10, 3, 0);
        // Not halved: beside the heater per pale it would read as one shield.
        divide(p, s, Division::Chief, Azure, Or);
        break;
    }
    case 7: // a jousting shield with the notch for the lance
        // The circle at (37, 11) bites into the upper right of the heater to make the lance notch.
        // The result still goes through divide, with no division, for its fill and outline.
        divide(p, heaterShield(QRectF(4, 2, 32, 37)).subtracted(circle(QPointF(37, 11), 6.5)), Division::Plain, Sable,
               Or);
        // The star is filled with no outline after divide, so it lies on top of the field.
        p.setPen(Qt::NoPen);
        p.setBrush(Or);
        p.drawPath(fitPath(starPath(6, 1, 0.45), QRectF(10, 10, 16, 16)));
        break;
    case 8: { // a baroque shield with scrolled corners
        QPainterPath s;
        s.moveTo(8, 5);
        s.quadTo(20, 9, 32, 5);
        s.lineTo(33, 26);
        s.cubicTo(33, 33, 24, 33, 20, 39);
        s.cubicTo(16, 33, 7, 33, 7, 26);
        s.closeSubpath();
        // Knobs of radius 4.5 at the two upper corners are united into the outline, so divide
        // colours and outlines them along with the shield.
        for (const QPointF& c : {QPointF(6, 5), QPointF(34, 5)})
            s = s.united(circle(c, 4.5));
        divide(p, s, Division::Pile, Purpure, Or);
        break;
    }
    case 9: { // a Swiss shield rising to a point above
        QPainterPath s;
        // The top curves up from y 13 at each side to the point at (20, 0).
        s.moveTo(4, 13);
        s.quadTo(15, 12, 20, 0);
        s.quadTo(25, 12, 36, 13);
        s.lineTo(36, 26);
        s.quadTo(35, 36, 20, 40);
        s.quadTo(5, 36, 4, 26);
        s.closeSubpath();
        divide(p, s, Division::Cross, Gules, Argent);
        break;
    }
    case 10: { // a shield whose top dips deep between its corners
        // The top is two straight lines that meet 10 units down at the centre.
        QPainterPath s;
        s.moveTo(3, 0);
        s.lineTo(20, 10);
        s.lineTo(37, 0);
        s.lineTo(36, 22);
        s.quadTo(35, 34, 20, 40);
        s.quadTo(5, 34, 4, 22);
        s.closeSubpath();
        divide(p, s, Division::Chevron, Vert, Argent);
        break;
    }
    case 11: { // a Viking round shield: painted planks and an iron boss
        const QPainterPath disc = circle(QPointF(20, 20), 19);
        divide(p, disc, Division::Quarterly, QColor(200, 40, 30), QColor(240, 226, 190));
        // Plank seams every 6 units from x 8 to 32 are drawn over the painted quarters.
        p.setPen(QPen(QColor(90, 60, 40, 120), 0.6));
        for (double x = 8; x < 36; x += 6)
            p.drawLine(QPointF(x, 2), QPointF(x, 38));
        // The boss goes last, over the seams.
        material(p, circle(QPointF(20, 20), 5.5), Iron, 0.8);
        break;
    }
    case 12: // a Greek hoplon with a spear behind it
        // The spear is drawn first, so the shield covers all of it except its two ends.
        spear(p, QPointF(4, 39), QPointF(33, 5));
        material(p, circle(QPointF(19, 22), 16), Bronze, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 24, 24));
        p.drawPath(circle(QPointF(19, 22), 12.5));
        p.setBrush(QColor(246, 230, 190));
        p.drawPath(glyphPath(QString::fromUtf8("Λ"), QRectF(12, 14, 14, 16), Sans));
        break;
    case 13: { // a Roman scutum: tall, curved, with boss and wings
        QPainterPath s;
        s.addRoundedRect(QRectF(9, 1, 22, 38), 3, 3);
        // A horizontal gradient, dark at both edges and lightest 45% of the way across, gives the
        // scutum its curve.
        QLinearGradient curve(9, 0, 31, 0);
        curve.setColorAt(0, shade(Gules, 0.7));
        curve.setColorAt(0.45, shade(Gules, 1.15));
        curve.setColorAt(1, shade(Gules, 0.65));
        p.setPen(QPen(QColor(60, 20, 10), 1.2));
        p.setBrush(curve);
        p.drawPath(s);
        p.setPen(QPen(Or, 1.2));
        p.setBrush(Qt::NoBrush);
        // A gold line follows the edge, inset by 2 units.
        p.drawPath(inset(s, 2));
        drawSilhouette(p, QString::fromUtf8("🪽"), QRectF(11, 13, 9, 14), Or);
        p.save();
        // Translating by Design and scaling x by −1 maps x to Design − x, so the second wing is
        // the first one mirrored about the centre of the design.
        p.translate(Design, 0);
        p.scale(-1, 1);
        drawSilhouette(p, QString::fromUtf8("🪽"), QRectF(11, 13, 9, 14), Or);
        p.restore();
        // The boss is painted over the inner ends of both wings.
        material(p, circle(QPointF(20, 20), 4), Or, 0.6);
        break;
    }
    case 14: { // a pavise standing on its prop
        // The prop is painted first, so the pavise stands in front of it.
        paintShape(p, strokes({{QPointF(26, 14), QPointF(37, 40)}}, 2.2), Wood, 0.4);
        QPainterPath s;
        s.moveTo(5, 40);
        s.lineTo(8, 6);
        s.lineTo(12, 1);
        s.lineTo(28, 1);
        s.lineTo(32, 6);
        s.lineTo(35, 40);
        s.closeSubpath();
        divide(p, s, Division::Pale, Argent, Azure);
        // A central rib with flat caps, so it stops square at both ends.
        paintShape(p, strokes({{QPointF(20, 4), QPointF(20, 39)}}, 3.2, Qt::FlatCap), shade(Wood, 1.1), 0.5);
        break;
    }
    case 15: { // a Zulu war shield of cowhide on its stick
        // The stick is painted twice. The first pass runs full length behind the hide and shows
        // above and below it; the second runs over the hide from 3 to 38, with lacing bars across
        // it.
        paintShape(p, strokes({{QPointF(20, 0), QPointF(20, 40)}}, 2.4), Wood, 0.5);
        const QPainterPath hide = ellipse(QRectF(12, 4, 16, 33));
        material(p, hide, QColor(248, 244, 232), 1.0);
        p.save();
        // The dark patches are clipped to the hide, so they follow its oval.
        p.setClipPath(hide, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 26));
        p.drawEllipse(QRectF(10, 6, 10, 10));
        p.drawEllipse(QRectF(21, 18, 9, 12));
        p.drawEllipse(QRectF(12, 29, 8, 7));
        p.restore();
        paintShape(p, strokes({{QPointF(20, 3), QPointF(20, 38)}}, 2.2), Wood, 0.5);
        for (double y : {10.0, 16.0, 22.0, 28.0})
            paintShape(p, rect(QRectF(16, y, 8, 2.2)), QColor(120, 80, 50), 0.3);
        break;
    }
    case 16: { // a Maasai shield before two crossed spears
        // Two spears cross behind the shield, tips up towards the upper corners.
        spear(p, QPointF(4, 38), QPointF(33, 6));
        spear(p, QPointF(36, 38), QPointF(7, 6));
        QPainterPath s;
        s.moveTo(20, 3);
        s.cubicTo(38, 10, 38, 30, 20, 37);
        s.cubicTo(2, 30, 2, 10, 20, 3);
        paintShape(p, s, QColor(246, 240, 226), 1.0);
        p.save();
        p.setClipPath(s, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        // A red ring, the outer ellipse less an inner one, clipped to the shield; the black stripe
        // down the middle is drawn over it.
        p.drawPath(ellipse(QRectF(11, 6, 18, 28)).subtracted(ellipse(QRectF(15, 9, 10, 22))));
        p.setBrush(QColor(30, 26, 24));
        p.drawRect(QRectF(18.5, 3, 3, 34));
        p.restore();
        break;
    }
    case 17: { // an Aztec shield hung with feathers
        // Six feathers from x 6 to 36.6 hang below the disc, with colours alternating by k. They
        // are painted first, so the disc covers their tops.
        for (int k = 0; k < 6; ++k) {
            QPainterPath feather = ellipse(QRectF(6 + k * 5, 24, 4.6, 16));
            paintShape(p, feather, k % 2 ? QColor(20, 150, 120) : QColor(30, 90, 190), 0.4);
        }
        const QPainterPath disc = circle(QPointF(20, 15), 14.5);
        material(p, disc, QColor(40, 120, 200), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Or);
        // A gold ring from radius 7 to 10, then four light dots at radius 4 set at right angles.
        p.drawPath(circle(QPointF(20, 15), 10).subtracted(circle(QPointF(20, 15), 7)));
        p.setBrush(QColor(240, 236, 220));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(20 + 4 * std::cos(k * M_PI / 2), 15 + 4 * std::sin(k * M_PI / 2)), 1.6, 1.6);
        break;
    }
    case 18: { // a Celtic bronze shield, waisted, with three bosses
        QPainterPath s;
        s.moveTo(13, 1);
        s.lineTo(27, 1);
        s.quadTo(37, 2, 35, 10);
        s.quadTo(25, 20, 35, 30);
        s.quadTo(37, 38, 27, 39);
        s.lineTo(13, 39);
        s.quadTo(3, 38, 5, 30);
        s.quadTo(15, 20, 5, 10);
        s.quadTo(3, 2, 13, 1);
        material(p, s, Bronze, 1.0);
        // Three red bosses with gold centres down the middle, at 9, 20 and 31.
        for (double y : {9.0, 20.0, 31.0}) {
            paintShape(p, circle(QPointF(20, y), 4.2), QColor(180, 30, 30), 0.6);
            paintShape(p, circle(QPointF(20, y), 1.8), Or, 0.3);
        }
        break;
    }
    case 19: { // a pelta: the crescent shield of the Thracians
        // A disc of radius 19 less a disc of radius 12 centred 17 units above its centre, leaving
        // a crescent that opens at the top.
        const QPainterPath s = circle(QPointF(20, 19), 19).subtracted(circle(QPointF(20, 2), 12));
        material(p, s, QColor(150, 40, 40), 1.0);
        p.setPen(QPen(Or, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inset(s, 2.4));
        break;
    }
    case 20: { // a Boeotian shield: an oval with a bite from each side
        // An oval less a circle of radius 5.5 at the middle of each side, which gives the two side
        // notches.
        const QPainterPath s = ellipse(QRectF(6, 1, 28, 38))
                                   .subtracted(circle(QPointF(5, 20), 5.5))
                                   .subtracted(circle(QPointF(35, 20), 5.5));
        material(p, s, Bronze, 1.0);
        p.setPen(QPen(shade(Bronze, 0.6), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inset(s, 2.6));
        drawSilhouette(p, QString::fromUtf8("🐙"), QRectF(13, 12, 14, 16), QColor(40, 30, 24));
        break;
    }
    case 21: { // an Egyptian shield: round above, flat below, of hide
        QPainterPath s;
        s.moveTo(8, 40);
        s.lineTo(8, 13);
        // arcTo over the 24-unit square starts at its left end, 180 degrees, and sweeps −180
        // through the top to the right end at (32, 13). This turns the straight left side into a
        // semicircle.
        s.arcTo(QRectF(8, 1, 24, 24), 180, -180);
        s.lineTo(32, 40);
        s.closeSubpath();
        material(p, s, QColor(236, 222, 196), 1.0);
        p.save();
        // The patches are clipped to an inset outline, so they keep clear of the border drawn
        // next.
        p.setClipPath(inset(s, 2.5), Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 36));
        p.drawEllipse(QRectF(9, 8, 12, 10));
        p.drawEllipse(QRectF(20, 21, 13, 9));
        p.drawEllipse(QRectF(8, 30, 10, 12));
        p.restore();
        p.setPen(QPen(QColor(120, 80, 40), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inset(s, 1.6));
        break;
    }
    case 22: { // a tall Borneo shield with a painted face
        const QPainterPath s = polygon(
            {QPointF(20, 0), QPointF(29, 6), QPointF(29, 34), QPointF(20, 40), QPointF(11, 34), QPointF(11, 6)});
        material(p, s, QColor(244, 240, 230), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 28, 30));
        // Dark eyes with red pupils, a red mouth, then a line above and below the face.
        p.drawEllipse(QPointF(16, 15), 3, 3);
        p.drawEllipse(QPointF(24, 15), 3, 3);
        p.setBrush(QColor(190, 30, 30));
        p.drawEllipse(QPointF(16, 15), 1.4, 1.4);
        p.drawEllipse(QPointF(24, 15), 1.4, 1.4);
        p.drawPath(polygon({QPointF(13, 25), QPointF(27, 25), QPointF(20, 31)}));
        p.setPen(QPen(QColor(30, 28, 30), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(20, 4), QPointF(20, 10));
        p.drawLine(QPointF(20, 33), QPointF(20, 38));
        break;
    }
    case 23: // a shield before two crossed swords
        // The swords are drawn first, points down to the lower corners, so the shield covers where
        // they cross.
        sword(p, QPointF(5, 5), QPointF(36, 38));
        sword(p, QPointF(35, 5), QPointF(4, 38));
        divide(p, smallHeater(QRectF(11, 9, 18, 22)), Division::Chevron, Azure, Or);
        break;
    case 24: // a shield under a crown
        // A crown fitted into the top 16 units, with a bordured shield below it.
        material(p, fitPath(shapePath(Shape::Crown), QRectF(3, 0, 34, 16)), Or, 0.6);
        divide(p, smallHeater(QRectF(11, 16, 18, 23)), Division::Bordure, Gules, Or);
        break;
    case 25: { // a shield between two wings
        const QString wing = QString::fromUtf8("🪽");
        // The wing is drawn in the right half, then mirrored into the left through the same Design
        // − x flip as the scutum.
        drawSilhouette(p, wing, QRectF(22, 2, 18, 24), QColor(90, 110, 150));
        p.save();
        p.translate(Design, 0);
        p.scale(-1, 1);
        drawSilhouette(p, wing, QRectF(22, 2, 18, 24), QColor(90, 110, 150));
        p.restore();
        divide(p, smallHeater(QRectF(12, 10, 16, 22)), Division::Fess, Argent, Azure);
        break;
    }
    case 26: // a shield in a laurel wreath
        // The wreath goes first, and the shield is placed inside it.
        laurel(p, QColor(70, 140, 50));
        divide(p, smallHeater(QRectF(13, 9, 14, 18)), Division::Plain, Gules, Or);
        break;
    case 27: { // the tortoise: legionaries under a roof of their shields
        QPainterPath legs;
        // Five legs under the roof of shields.
        for (int k = 0; k < 5; ++k)
            legs.addRect(QRectF(5 + k * 7, 30, 2.6, 9));
        paintShape(p, legs, QColor(140, 90, 60), 0.4);
        // Three rows of four shields. The rows step 9 and each shield is 10 high, so each later
        // row overlaps the one above it by 1 unit.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 4; ++k) {
                const QRectF r(1 + k * 9.6, 4 + row * 9, 9.2, 10);
                QPainterPath scutum;
                scutum.addRoundedRect(r, 1.5, 1.5);
                paintShape(p, scutum, Gules, 0.7);
                paintShape(p, circle(r.center(), 1.6), Or, 0.3);
            }
        break;
    }
    case 28: { // a longship with its shields along the side
        QPainterPath sail;
        // The sail is red with two light stripes, on its mast.
        sail.addRect(QRectF(11, 3, 18, 15));
        p.setPen(QPen(QColor(80, 40, 30), 0.6));
        p.setBrush(QColor(200, 40, 30));
        p.drawPath(sail);
        p.setBrush(QColor(246, 236, 210));
        for (double x : {14.0, 22.0})
            p.drawRect(QRectF(x, 3, 4, 15));
        paintShape(p, strokes({{QPointF(20, 1), QPointF(20, 26)}}, 1.6), Wood, 0.3);
        QPainterPath hull;
        // The gunwale dips to 26 amidships and rises to stem and stern at (0, 18) and (40, 18),
        // and the keel closes below at 35.
        hull.moveTo(0, 18);
        hull.quadTo(4, 22, 6, 26);
        hull.lineTo(34, 26);
        hull.quadTo(36, 22, 40, 18);
        hull.quadTo(38, 34, 30, 35);
        hull.lineTo(10, 35);
        hull.quadTo(2, 34, 0, 18);
        paintShape(p, hull, Wood, 0.8);
        // Five shields along the rail over the hull, in alternating colours, each with an iron
        // boss.
        for (int k = 0; k < 5; ++k) {
            const QPointF c(8 + k * 6, 27.5);
            paintShape(p, circle(c, 3), k % 2 ? QColor(230, 200, 60) : QColor(200, 40, 30), 0.4);
            paintShape(p, circle(c, 1), Iron, 0.2);
        }
        break;
    }
    case 29: { // a Mycenaean figure-of-eight shield of hide
        // Two discs joined by a rectangle across the waist, united into one outline.
        const QPainterPath s =
            circle(QPointF(20, 11), 10.5).united(circle(QPointF(20, 28), 12)).united(rect(QRectF(15, 12, 10, 14)));
        material(p, s, QColor(226, 206, 170), 1.0);
        p.save();
        p.setClipPath(s, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 30));
        p.drawEllipse(QRectF(8, 3, 10, 9));
        p.drawEllipse(QRectF(22, 22, 12, 10));
        p.drawEllipse(QRectF(10, 31, 8, 8));
        p.restore();
        paintShape(p, strokes({{QPointF(20, 2), QPointF(20, 39)}}, 1.6), QColor(120, 80, 50), 0.3);
        break;
    }
    case 30: // a heart-shaped shield
        // A heart fitted to nearly the whole box, given a bordure.
        divide(p, fitPath(shapePath(Shape::Heart), QRectF(1, 3, 38, 35)), Division::Bordure, Gules, Or);
        break;
    case 31: { // a shield wall: three round shields overlapping
        // The third shield is painted last and higher up, so it overlaps the other two.
        const std::array<QColor, 3> paint{QColor(30, 90, 170), QColor(200, 40, 30), QColor(230, 190, 50)};
        const std::array<QPointF, 3> at{QPointF(9, 24), QPointF(31, 24), QPointF(20, 18)};
        for (int k = 0; k < 3; ++k) {
            paintShape(p, circle(at[std::size_t(k)], 10), paint[std::size_t(k)], 0.8);
            paintShape(p, circle(at[std::size_t(k)], 2.8), Iron, 0.4);
        }
        break;
    }
    case 32: { // a kalasag: tall, with prongs above and below
        // Three prongs along the top and two at the foot.
        const QPainterPath s = polygon({QPointF(10, 5), QPointF(13, 0), QPointF(16, 5), QPointF(20, 0), QPointF(24, 5),
                                        QPointF(27, 0), QPointF(30, 5), QPointF(30, 34), QPointF(26, 40),
                                        QPointF(23, 34), QPointF(17, 34), QPointF(14, 40), QPointF(10, 34)});
        material(p, s, Wood, 1.0);
        p.setPen(QPen(QColor(246, 236, 210), 1.3));
        p.setBrush(Qt::NoBrush);
        // Three white chevron lines down the face.
        for (double y : {12.0, 19.0, 26.0})
            p.drawPolyline(QPolygonF({QPointF(13, y + 3), QPointF(20, y - 2), QPointF(27, y + 3)}));
        break;
    }
    case 33: { // a highway's route shield
        QPainterPath s;
        s.moveTo(3, 4);
        s.quadTo(11, 0, 20, 4);
        s.quadTo(29, 0, 37, 4);
        s.quadTo(40, 26, 20, 40);
        s.quadTo(0, 26, 3, 4);
        paintShape(p, s, QColor(250, 250, 250), 0.8);
        // The blue field is the shield inset by 1.8, so the white shape painted before it stays as
        // a border.
        QPainterPath blue = inset(s, 1.8);
        p.save();
        p.setClipPath(blue, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 60, 150));
        p.drawPath(blue);
        p.setBrush(QColor(190, 20, 30));
        // A red band across the top, clipped to the blue field.
        p.drawRect(QRectF(0, 0, 40, 11));
        p.restore();
        p.setBrush(Qt::white);
        // The route number "66" drawn as glyph outlines in white over the blue.
        p.drawPath(glyphPath(QStringLiteral("66"), QRectF(10, 14, 20, 15), Sans));
        break;
    }
    case 34: { // a siege mantlet on its wheels
        QPainterPath board;
        board.addRect(QRectF(2, 4, 36, 24));
        material(p, board, Wood, 1.0);
        p.setPen(QPen(shade(Wood, 0.6), 0.8));
        // Board seams every 6 units, a dark spy slot, then two wheels with iron hubs.
        for (double x = 8; x < 38; x += 6)
            p.drawLine(QPointF(x, 5), QPointF(x, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 26, 24));
        p.drawRect(QRectF(14, 10, 12, 3));
        for (double x : {10.0, 30.0}) {
            paintShape(p, circle(QPointF(x, 32), 7), shade(Wood, 0.8), 0.8);
            paintShape(p, circle(QPointF(x, 32), 2), Iron, 0.3);
        }
        break;
    }
    default: { // arms: a helm with its mantling over the shield
        // The mantling spreads out behind from the top and ends in lobes at both sides. The helm
        // and its visor bars go over it, and the quartered shield is drawn last.
        QPainterPath mantling;
        mantling.moveTo(20, 4);
        mantling.cubicTo(6, 4, 2, 14, 1, 24);
        mantling.quadTo(6, 20, 10, 22);
        mantling.lineTo(30, 22);
        mantling.quadTo(34, 20, 39, 24);
        mantling.cubicTo(38, 14, 34, 4, 20, 4);
        paintShape(p, mantling, QColor(30, 110, 60), 0.6);
        QPainterPath helm;
        helm.moveTo(13, 16);
        helm.quadTo(13, 2, 20, 2);
        helm.quadTo(27, 2, 27, 16);
        helm.closeSubpath();
        material(p, helm, QColor(190, 196, 206), 0.8);
        p.setPen(QPen(QColor(40, 40, 48), 1.0));
        for (double x : {17.5, 20.0, 22.5})
            p.drawLine(QPointF(x, 8), QPointF(x, 15));
        divide(p, smallHeater(QRectF(11, 16, 18, 23)), Division::Quarterly, Vert, Argent);
        break;
    }
    }
    // Every number in range reports true.
    return true;
}

} // namespace

bool drawHeraldry(QPainter& p, const QStringList& part)
{
    // part[0] needs a list with at least one item. part.value(1) gives an empty string when there
    // is no second item, and toInt then gives 0, which both crest and shield reject. For example,
    // {"shield", "13"} draws case 12, the hoplon, and any kind other than crest or shield returns
    // false.
    const QString& kind = part[0];
    const int n = part.value(1).toInt();
    if (kind == QLatin1String("crest"))
        return crest(p, n);
    if (kind == QLatin1String("shield"))
        return shield(p, n);
    return false;
}

} // namespace datagen::art
