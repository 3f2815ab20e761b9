#include "button_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace quilmar {

namespace {

// The largest bold font size (in pixels) at which the caption fits the box.
QFont fittedFont(const QString& caption, const QSizeF& box)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    for (int pixels = static_cast<int>(box.height()); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(caption) <= box.width() && metrics.height() <= box.height() + 2)
            return font;
    }
    font.setPixelSize(6);
    return font;
}

} // namespace

QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return QPixmap::fromImage(image);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(size.width(), size.height()) * 0.22;

    const QColor top = disabled ? QColor(96, 96, 96) : QColor(122, 104, 74);
    const QColor bottom = disabled ? QColor(58, 58, 58) : QColor(62, 46, 26);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(disabled ? QColor(40, 40, 40) : QColor(28, 18, 8), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, radius, radius);

    // A light edge on the upper half gives the plate its bevel.
    p.setPen(QPen(disabled ? QColor(140, 140, 140) : QColor(214, 186, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);

    const QRectF textBox = plate.adjusted(4, 2, -4, -2);
    const QString text = caption.toUpper();
    p.setFont(fittedFont(text, textBox.size()));
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(disabled ? QColor(150, 150, 150) : QColor(255, 236, 170));
    p.drawText(textBox, Qt::AlignCenter, text);
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace quilmar
