#pragma once

// The look of the online client's pictures: its colours and the painters of
// its plates, wells and captions. The small pictures drawn at start
// (ClientArt) and the data generator's panel and frame pictures both paint
// with these, so a button drawn in code sits on a place drawn by the
// generator in the same style. QtGui only, header only.

#include "platform/drawn_font.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>

namespace quilmar::online::look
{

// The night-blue ground of the panels and the frame, its gold trim and the
// ice-blue writing.
inline const QColor GroundTop(28, 40, 62);
inline const QColor GroundBottom(10, 14, 24);
inline const QColor Trim(212, 174, 88);
inline const QColor TrimDark(120, 90, 36);
inline const QColor Writing(214, 228, 244);
inline const QColor Caption(150, 188, 226); // field captions
inline const QColor Ice(120, 210, 240);

enum class Plate {
    Normal,  // steel blue: ordinary buttons
    Primary, // gold: the one main action of a panel
    Quiet,   // slate: cancel, exit
    Grey,    // a disabled button
};

// The largest bold face, not above `maxPixels` nor below 8 (7 when none
// fits), in which `text` fits `box`.
inline QFont fittingFace(const QString& text, const QSizeF& box, int maxPixels)
{
    constexpr int Smallest = 8;
    const auto fits = [&](int pixels) {
        const QFontMetricsF metrics(drawnFont(pixels));
        return metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() + 3;
    };
    if (maxPixels < Smallest)
        return drawnFont(Smallest - 1);
    const QFontMetricsF widest(drawnFont(maxPixels));
    const qreal advance = widest.horizontalAdvance(text);
    if (advance <= box.width() && widest.height() <= box.height() + 3)
        return drawnFont(maxPixels);
    // Writing grows nearly in step with its size: start where the largest
    // face's width points and step from there, each size a font to load.
    int pixels = advance > 0 ? static_cast<int>(maxPixels * box.width() / advance) : maxPixels - 1;
    pixels = std::clamp(pixels, Smallest, maxPixels - 1);
    if (fits(pixels)) {
        while (pixels + 1 < maxPixels && fits(pixels + 1))
            ++pixels;
        return drawnFont(pixels);
    }
    for (--pixels; pixels >= Smallest; --pixels)
        if (fits(pixels))
            return drawnFont(pixels);
    return drawnFont(Smallest - 1);
}

// Text with a copy one pixel right and down behind it: dark behind light
// writing, light behind dark writing.
inline void shadowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, const QFont& font,
                       int flags = Qt::AlignCenter, const QColor& shadow = QColor(0, 0, 0, 190))
{
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(box.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// A rounded, bevelled button plate filling `box`, with its caption. Every
// caption stands at least 4.5 : 1 against its plate wherever the writing
// lies: light on the dark plates, dark on the light gold one.
inline void paintPlate(QPainter& p, const QRectF& box, Plate style, const QString& caption = QString())
{
    QColor top, bottom, edge, light, writing, shadow(0, 0, 0, 190);
    switch (style) {
    case Plate::Normal:
        top = QColor(66, 116, 158), bottom = QColor(22, 50, 80), edge = QColor(6, 14, 26);
        light = QColor(150, 200, 236), writing = QColor(240, 246, 252);
        break;
    case Plate::Primary:
        top = QColor(250, 220, 132), bottom = QColor(206, 150, 52), edge = QColor(40, 24, 4);
        light = QColor(255, 244, 200), writing = QColor(52, 32, 8), shadow = QColor(255, 248, 224, 150);
        break;
    case Plate::Quiet:
        top = QColor(84, 88, 104), bottom = QColor(36, 38, 50), edge = QColor(8, 8, 14);
        light = QColor(160, 166, 184), writing = QColor(226, 228, 236);
        break;
    case Plate::Grey:
        // Still read while the button waits (the update's "Updating").
        top = QColor(80, 80, 80), bottom = QColor(46, 46, 46), edge = QColor(26, 26, 26);
        light = QColor(126, 126, 126), writing = QColor(214, 214, 214);
        break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF plate = box.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(plate.height() * 0.32, 7.0);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(0.5, QColor((top.red() + bottom.red()) / 2, (top.green() + bottom.green()) / 2,
                                (top.blue() + bottom.blue()) / 2));
    fill.setColorAt(0.52, bottom.lighter(115));
    fill.setColorAt(1, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, radius, radius);
    // The light rim along the upper edge gives the plate its bevel.
    QLinearGradient rim(plate.topLeft(), plate.bottomLeft());
    rim.setColorAt(0, light);
    rim.setColorAt(0.6, QColor(light.red(), light.green(), light.blue(), 40));
    rim.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    if (!caption.isEmpty()) {
        const QRectF textBox = plate.adjusted(6, 1, -6, -1);
        const QString text = caption.toUpper();
        shadowText(p, textBox, text, writing, fittingFace(text, textBox.size(), 12), Qt::AlignCenter, shadow);
    }
    p.restore();
}

// A sunken well around `box` (the place of a text box or a list): a dark
// inside and a bevel that is dark above and light below.
inline void paintWell(QPainter& p, const QRectF& box, const QColor& inside = QColor(0, 0, 0))
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF outer = box.adjusted(-2, -2, 2, 2);
    p.fillRect(outer, QColor(4, 6, 10));
    p.setPen(QColor(90, 110, 140));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    p.setPen(QColor(0, 0, 0));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.fillRect(box, inside);
    p.restore();
}

// The night-blue ground with a faint gold double line inside its edge.
inline void paintGround(QPainter& p, const QRectF& box)
{
    p.save();
    QLinearGradient ground(box.topLeft(), box.bottomLeft());
    ground.setColorAt(0, GroundTop);
    ground.setColorAt(1, GroundBottom);
    p.fillRect(box, ground);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(TrimDark, 1));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QPen(Trim, 1));
    p.drawRect(box.adjusted(2, 2, -3, -3));
    p.restore();
}

} // namespace quilmar::online::look
