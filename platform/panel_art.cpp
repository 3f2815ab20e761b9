/*
 * Draws the panels' small pictures with antialiased QPainter work onto transparent pixmaps: one
 * plate routine gives layout and group buttons their shaded, rimmed face, one caption routine
 * writes centred text over an optional drop shadow, and the radio routine draws the option marks.
 * Only group buttons go through QPixmapCache.
 */
#include "panel_art.h"

#include "platform/drawn_font.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <array>

namespace quilmar
{

namespace
{

// A rounded plate with a top-lit gradient and a dark rim.
void drawPlate(QPainter& p, const QRectF& box, const QColor& base, qreal radius)
{
    // Lighter at the top, the base colour at 45% of the height, darker at the bottom.
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, base.lighter(150));
    fill.setColorAt(0.45, base);
    fill.setColorAt(1.0, base.darker(170));
    p.setPen(QPen(base.darker(260), 1));
    p.setBrush(fill);
    // The half-pixel insets put each 1-pixel line on whole pixels: the dark rim just inside the
    // box, then a faint white highlight one pixel further in with a radius one smaller.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

void drawCaption(QPainter& p, const QRectF& box, const QString& caption, const QColor& colour, int pixelSize,
                 bool shadow = true)
{
    p.setFont(drawnFont(pixelSize));
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 170));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, caption);
    }
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, caption);
}

QPixmap blank(QSize size)
{
    QPixmap picture(size);
    // Transparent fill, since a new QPixmap's contents are undefined and the corners outside the
    // rounded shapes must stay see-through.
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

QPixmap drawOptionPicture(bool on)
{
    return drawRadioPicture(on, QSize(14, 13));
}

QPixmap drawRadioPicture(bool on, QSize size)
{
    QPixmap picture = blank(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A round well as wide as the smaller side, centred across the picture.
    const qreal diameter = std::min(size.width(), size.height()) - 1;
    const QRectF ring((size.width() - diameter) / 2, 0.5, diameter, diameter);
    QRadialGradient well(ring.center(), diameter / 2);
    well.setColorAt(0, RadioWellCentre);
    well.setColorAt(1, RadioWellEdge);
    p.setPen(QPen(RadioRim, diameter > 11 ? 1.2 : 1.0));
    p.setBrush(well);
    p.drawEllipse(ring);
    if (on) {
        const qreal radius = diameter * 0.3;
        // The dot's radius is 30% of the diameter (3.6 for 12), its highlight shifted one pixel up
        // and left.
        QRadialGradient dot(ring.center() - QPointF(1, 1), radius * 1.25);
        dot.setColorAt(0, QColor(255, 255, 200));
        dot.setColorAt(1, QColor(230, 170, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(ring.center(), radius, radius);
    }
    return picture;
}

QPixmap drawLayoutButtonPicture(int index)
{
    // Deep tints: the layout names are written over them in light gold.
    static const std::array<QColor, 4> tints = {QColor(40, 84, 48), QColor(34, 62, 102), QColor(78, 48, 94),
                                                QColor(100, 42, 34)};
    QPixmap picture = blank(QSize(115, 29));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // qBound makes an index outside 0 to 3 take the first or last tint rather than read past the
    // array.
    drawPlate(p, QRectF(0, 0, 115, 29), tints[static_cast<std::size_t>(qBound(0, index, 3))], 6);
    return picture;
}

QPixmap drawGroupButton(int group, bool lit, bool expansion)
{
    // The scores panel and the layout chooser show the same buttons: each is
    // drawn once and shared through the pixmap cache.
    const QString key = QStringLiteral("quilmar-group-button-%1-%2-%3").arg(group).arg(lit).arg(expansion);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap picture = blank(QSize(30, 62));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = expansion ? QColor(60, 100, 130) : QColor(120, 90, 45);
    drawPlate(p, QRectF(0, 0, 30, 62), lit ? QColor(230, 190, 40) : base, 5);
    // Group 0 is captioned "1"; a lit button gets dark writing with no shadow.
    drawCaption(p, QRectF(0, 0, 30, 62), QString::number(group + 1), lit ? QColor(60, 30, 0) : QColor(235, 225, 200),
                13, !lit);
    // Painting ends before the pixmap is cached, so the stored copy is finished.
    p.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace quilmar
