// The creatures of the open sea and the shore that the emoji font does not
// draw, each its own outline: a narwhal with its tusk, a walrus, a manta ray
// from above, a cuttlefish with its rippling fin, a hermit crab in a borrowed
// shell, a scallop, a live sand dollar, a kelp frond on its floats and a
// pelican on its post.

#include "art.h"
#include "face_drawings.h"
#include "face_nature_kit.h"

#include <cmath>

namespace datagen::art
{

namespace
{

// A narwhal swimming, its long twisted tusk reaching ahead of it.
void narwhal(QPainter& p)
{
    const QColor skin(120, 132, 150), belly(214, 220, 228), ivory(240, 230, 200);
    const QPainterPath tusk = polygon({{10.5, 17.5}, {0.5, 1.5}, {13, 20}});
    paintShape(p, tusk, ivory, 0.8);
    p.setPen(QPen(shade(ivory, 0.6), 0.7));
    for (int k = 1; k < 6; ++k) {
        const QPointF at = QPointF(11.6, 18.8) + (QPointF(0.5, 1.5) - QPointF(11.6, 18.8)) * (k / 6.5);
        p.drawLine(at + QPointF(-1.1, 0.5), at + QPointF(1.0, -0.4));
    }
    const QPainterPath flukes = smoothPath({{31, 21}, {37, 13}, {39.5, 12.5}, {37, 21}, {39.5, 29.5}, {37, 29}});
    paintShape(p, flukes, shade(skin, 0.85), 1.0);
    const QPainterPath body =
        smoothPath({{8, 24}, {11, 18}, {19, 15}, {29, 17}, {35, 20.5}, {29, 24.5}, {19, 29}, {11, 29}});
    paintShape(p, body, skin, 1.0);
    inside(p, body, [&] {
        p.setBrush(belly);
        p.drawPath(ellipse(6, 24.5, 26, 10));
        p.setBrush(shade(skin, 0.7));
        for (const QPointF& spot : {QPointF(17, 18), QPointF(22, 17.5), QPointF(26, 19.5), QPointF(20, 21),
                                    QPointF(29, 20), QPointF(15, 21.5)})
            p.drawEllipse(spot, 1.2, 0.9);
    });
    paintShape(p, smoothPath({{16, 26}, {19, 27}, {15, 33}, {13, 31}}), shade(skin, 0.85), 0.8);
    eye(p, QPointF(12, 23), 0.7);
}

// A walrus sitting up, its whiskered muzzle over two long tusks.
void walrus(QPainter& p)
{
    const QColor hide(176, 122, 88), muzzle(222, 184, 150), ivory(248, 242, 222);
    const QPainterPath body = smoothPath({{3, 39.5}, {5, 28}, {10, 18}, {20, 14}, {30, 18}, {35, 28}, {37, 39.5}});
    paintShape(p, body, hide, 1.0);
    inside(p, body, [&] {
        p.setBrush(shade(hide, 0.85));
        p.drawPath(smoothPath({{2, 40}, {8, 31}, {20, 29}, {32, 31}, {38, 40}}));
    });
    paintShape(p, circle(QPointF(20, 13), 10), hide, 1.0);
    for (int s : {-1, 1})
        paintShape(p, polygon({{20 + s * 2.2, 20}, {20 + s * 4.8, 20}, {20 + s * 4.4, 37}, {20 + s * 3.2, 38.5}}),
                   ivory, 0.8);
    for (int s : {-1, 1})
        paintShape(p, ellipse(20 + (s < 0 ? -9.5 : 0.5), 14, 9, 7.5), muzzle, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(hide, 0.55));
    for (int s : {-1, 1})
        for (const QPointF& dot : {QPointF(4, 16.5), QPointF(6.5, 16), QPointF(5, 18.5), QPointF(7.5, 18.8)})
            p.drawEllipse(QPointF(20 + s * dot.x(), dot.y()), 0.6, 0.6);
    p.setBrush(NatureInk);
    p.drawPath(ellipse(17.5, 12, 5, 3));
    for (int s : {-1, 1})
        p.drawEllipse(QPointF(20 + s * 5, 8.5), 1.1, 1.1);
}

// A manta ray from above: wide pointed wings, the two horns of its head
// fins and a short tail; pale patches on its shoulders.
void manta(QPainter& p)
{
    const QColor back(52, 62, 84), pale(226, 232, 240);
    paintShape(p, band(smoothPath({{20, 30}, {20.5, 35}, {19.5, 39.5}}, false), 1.4), back, 0.5);
    const QPainterPath wings = smoothPath({{20, 9},
                                           {27, 11},
                                           {35, 17},
                                           {39.5, 25},
                                           {31, 24},
                                           {24, 29},
                                           {20, 32},
                                           {16, 29},
                                           {9, 24},
                                           {0.5, 25},
                                           {5, 17},
                                           {13, 11}});
    QPainterPath horns;
    for (double s : {-1.0, 1.0})
        horns.addPath(
            smoothPath({{20 + s * 2, 10}, {20 + s * 6, 3}, {20 + s * 5.5, 1}, {20 + s * 4, 3}, {20 + s * 1, 8}}));
    const QPainterPath ray = wings.united(horns.simplified());
    paintShape(p, ray, back, 1.0);
    inside(p, ray, [&] {
        p.setBrush(pale);
        for (double s : {-1.0, 1.0})
            p.drawPath(smoothPath({{20 + s * 6, 13}, {20 + s * 12, 15}, {20 + s * 9, 19}}));
        p.setBrush(shade(back, 1.35));
        p.drawPath(ellipse(17, 12, 6, 15));
    });
}

// A cuttlefish hovering: a long mantle edged by its rippling fin, pale
// zebra bands on its back, arms drawn together into a point ahead of a big
// eye.
void cuttlefish(QPainter& p)
{
    const QColor skin(176, 104, 70), fin(240, 226, 212), bars(252, 240, 226);
    QPainterPath frill;
    for (int k = 0; k <= 120; ++k) {
        const double a = k * 2 * M_PI / 120;
        const double ripple = 1 + 0.06 * std::sin(a * 14);
        const QPointF at(26 + std::cos(a) * 13.5 * ripple, 20 + std::sin(a) * 10.5 * ripple);
        if (k == 0)
            frill.moveTo(at);
        else
            frill.lineTo(at);
    }
    frill.closeSubpath();
    paintShape(p, frill, fin, 0.9);
    QPainterPath arms;
    for (int k = 0; k < 6; ++k) {
        QPainterPath arm;
        const double y = 16.5 + k * 1.6;
        arm.moveTo(12, y);
        arm.quadTo(6, y + (2.5 - k) * 0.5, 0.8 + std::abs(k - 2.5) * 1.2, 21 + (k - 2.5) * 1.6);
        arms.addPath(tube(
            arm, [](double t) { return 1.4 * (1 - t) + 0.45; }, 16));
    }
    paintShape(p, arms.simplified(), shade(skin, 0.9), 0.7);
    const QPainterPath mantle =
        smoothPath({{9, 20}, {14, 14}, {26, 12.5}, {36, 15.5}, {37.5, 20}, {36, 24.5}, {26, 27.5}, {14, 26}});
    paintShape(p, mantle, skin, 1.0);
    inside(p, mantle, [&] {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(bars, 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 5; ++k) {
            const double x = 19 + k * 3.7;
            QPainterPath wave;
            wave.moveTo(x, 11);
            wave.quadTo(x + 2.5, 15, x, 19);
            p.drawPath(wave);
        }
    });
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 170));
    p.drawEllipse(QPointF(14, 19), 3, 2.6);
    p.setBrush(NatureInk);
    p.drawPath(polygon({{11.7, 17.9}, {13, 20.3}, {14, 18.8}, {15, 20.3}, {16.3, 17.9}, {14, 19.6}}));
}

// A hermit crab walking off under a borrowed whelk shell, its big claw and
// eyes on stalks ahead of it.
void hermitCrab(QPainter& p)
{
    const QColor shell(230, 204, 160), crab(214, 76, 46);
    for (int k = 0; k < 3; ++k) {
        QPainterPath leg;
        const double x = 11 + k * 4.5;
        leg.moveTo(x + 4, 27);
        leg.quadTo(x - 1, 29, x - 3, 37.5 - k * 0.6);
        paintShape(p, band(leg, 2.4), shade(crab, 0.9), 0.6);
    }
    // The whorls, the smallest at the tip of the spire first, each over the
    // one before it.
    const struct {
        double x, y, w, h;
    } whorls[]{{30.5, 1, 7, 6}, {27, 3.5, 11, 9}, {22, 7, 16, 13}, {14, 11, 24, 21}};
    for (const auto& w : whorls) {
        const QPainterPath turn = ellipse(w.x, w.y, w.w, w.h);
        paintShape(p, turn, shell, 1.0);
        inside(p, turn, [&] {
            p.setBrush(QColor(190, 130, 90));
            p.drawPath(ellipse(w.x + w.w * 0.15, w.y + w.h * 0.72, w.w * 0.85, w.h * 0.16));
        });
    }
    paintShape(p, ellipse(12, 19, 9, 12), QColor(120, 70, 54), 0.7);
    for (const QPointF& tip : {QPointF(7.5, 12), QPointF(11.5, 11)}) {
        line(p, shade(crab, 0.8), 1.3, {QPointF(14, 22), tip});
        p.setPen(Qt::NoPen);
        p.setBrush(NatureInk);
        p.drawEllipse(tip, 1.4, 1.4);
    }
    line(p, shade(crab, 0.7), 0.7, {QPointF(13, 22.5), QPointF(4, 15), QPointF(1, 17)});
    paintShape(p, smoothPath({{16, 25}, {10, 21.5}, {3.5, 22}, {0.8, 27}, {4, 31}, {11, 30}}), crab, 1.0);
    paintShape(p, polygon({{1.8, 26}, {0.5, 22.5}, {6.5, 24.5}}), crab, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(crab, 1.45));
    for (const QPointF& dot : {QPointF(6, 26.5), QPointF(9.5, 25.5), QPointF(7.5, 29)})
        p.drawEllipse(dot, 0.8, 0.8);
}

// A scallop: a fan of ribbed shell with its two ears at the hinge and a
// row of bright blue eyes along the gape.
void scallop(QPainter& p)
{
    const QColor shell(236, 128, 82), rib(188, 84, 52), pale(252, 214, 170);
    const QPainterPath ears = polygon({{12, 34}, {28, 34}, {29, 39.5}, {11, 39.5}});
    paintShape(p, ears, shade(shell, 0.85), 0.9);
    QPainterPath fan;
    fan.moveTo(20, 36);
    for (int k = 0; k <= 8; ++k) {
        const double a = M_PI * (1.1 + k * 0.1);
        const double b = M_PI * (1.1 + (k + 0.5) * 0.1);
        if (k > 0)
            fan.quadTo(QPointF(20, 36) + QPointF(std::cos(b - M_PI * 0.1), std::sin(b - M_PI * 0.1)) * 36,
                       QPointF(20, 36) + QPointF(std::cos(a), std::sin(a)) * 31);
        else
            fan.lineTo(QPointF(20, 36) + QPointF(std::cos(a), std::sin(a)) * 31);
    }
    fan.closeSubpath();
    paintShape(p, fan, shell, 1.0);
    inside(p, fan, [&] {
        p.setBrush(pale);
        p.drawPath(circle(QPointF(20, 36), 11));
        p.setPen(QPen(rib, 1.2));
        for (int k = 0; k <= 8; ++k) {
            const double a = M_PI * (1.1 + k * 0.1);
            p.drawLine(QPointF(20, 36), QPointF(20, 36) + QPointF(std::cos(a), std::sin(a)) * 34);
        }
    });
}

// A live keyhole sand dollar: a flat purple disc with the five petals of
// its back, pierced by the slots it is named for.
void sandDollar(QPainter& p)
{
    const QColor disc(126, 88, 130), petal(214, 186, 214);
    QPainterPath whole = circle(QPointF(20, 20), 18);
    QPainterPath keyholes;
    for (int k = 0; k < 5; ++k) {
        QTransform turn;
        turn.translate(20, 20);
        turn.rotate(36 + k * 72.0);
        keyholes.addPath(turn.map(ellipse(-1.6, -16, 3.2, 7)));
    }
    whole = whole.subtracted(keyholes);
    paintShape(p, whole, disc, 1.0);
    inside(p, whole, [&] {
        p.setBrush(shade(disc, 1.2));
        p.drawPath(circle(QPointF(17, 17), 12).subtracted(keyholes));
        p.setBrush(petal);
        for (int k = 0; k < 5; ++k) {
            QTransform turn;
            turn.translate(20, 20);
            turn.rotate(k * 72.0);
            p.drawPath(turn.map(smoothPath({{0, -2}, {2.8, -6.5}, {0, -12}, {-2.8, -6.5}})));
        }
        p.setBrush(shade(disc, 0.55));
        p.drawEllipse(QPointF(20, 20), 1.3, 1.3);
    });
}

// A kelp frond swaying up from its holdfast: long crinkled blades, each on
// a golden float.
void kelp(QPainter& p)
{
    const QColor blade(150, 118, 36), stem(96, 74, 30), gas(232, 188, 60);
    paintShape(p, smoothPath({{12, 39.5}, {15, 35}, {20, 34}, {25, 35}, {28, 39.5}}), QColor(120, 110, 100), 0.8);
    const struct {
        QPointF from, mid, to;
        double width;
    } blades[]{
        {{17, 28}, {6, 18}, {14, 1.5}, 6.5}, {{21, 22}, {26, 12}, {31, 0.5}, 7}, {{23, 29}, {34, 24}, {38.5, 9}, 6.5}};
    paintShape(p, band(smoothPath({{20, 35}, {19, 27}, {21, 19}}, false), 2.2), stem, 0.5);
    paintShape(p, band(smoothPath({{20, 33}, {23, 29}}, false), 2), stem, 0.5);
    for (const auto& b : blades) {
        QPainterPath spine;
        spine.moveTo(b.from);
        spine.quadTo(b.mid, b.to);
        const double w = b.width;
        QPainterPath frond = tube(spine, [w](double t) {
            return (w / 2) * std::sin(M_PI * std::min(1.0, 0.08 + t * 0.95)) * (1 + 0.3 * std::sin(t * 44)) + 0.6;
        });
        paintShape(p, frond, blade, 1.0);
        inside(p, frond, [&] {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(shade(blade, 0.7), 0.8));
            p.drawPath(spine);
        });
    }
    for (const auto& b : blades)
        paintShape(p, circle(b.from, 2.6), gas, 0.8);
}

// A pelican resting on a post, its long bill and orange pouch held down its
// breast.
void pelican(QPainter& p)
{
    const QColor feather(236, 236, 232), wing(150, 150, 156), pouch(240, 150, 50), wood(120, 84, 50);
    paintShape(p, box(22, 31, 10, 9), wood, 1.0);
    for (double x : {24.0, 29.0})
        line(p, pouch, 1.6, {QPointF(x, 29), QPointF(x, 31.5)});
    const QPainterPath body = smoothPath({{14, 22}, {20, 16}, {32, 16}, {39.5, 22}, {32, 29}, {20, 30}});
    paintShape(p, body, feather, 1.0);
    inside(p, body, [&] {
        p.setBrush(wing);
        p.drawPath(smoothPath({{22, 18}, {33, 17}, {40, 22}, {33, 26}, {24, 23}}));
    });
    QPainterPath neck;
    neck.moveTo(17, 22);
    neck.cubicTo(12, 17, 16, 12, 13, 7);
    paintShape(p, band(neck, 5.5), feather, 1.0);
    paintShape(p, circle(QPointF(12.5, 6.5), 4.5), feather, 1.0);
    paintShape(p, smoothPath({{9.5, 8}, {6, 16}, {3.5, 24}, {5, 26}, {8, 18}, {10.5, 10}}), pouch, 0.9);
    paintShape(p, polygon({{9, 5}, {10.5, 8.5}, {3.2, 25}, {2.5, 24.5}}), QColor(230, 190, 90), 0.7);
    eye(p, QPointF(12.5, 5.5), 0.6);
}

} // namespace

bool drawSeaThing(QPainter& p, const QString& name)
{
    static const NamedDrawings all{
        {QStringLiteral("narwhal"), narwhal},       {QStringLiteral("walrus"), walrus},
        {QStringLiteral("manta"), manta},           {QStringLiteral("cuttlefish"), cuttlefish},
        {QStringLiteral("hermitcrab"), hermitCrab}, {QStringLiteral("scallop"), scallop},
        {QStringLiteral("sanddollar"), sandDollar}, {QStringLiteral("kelp"), kelp},
        {QStringLiteral("pelican"), pelican},
    };
    return drawNamed(all, p, name);
}

} // namespace datagen::art
