#include "button_art.h"

#include "platform/drawn_font.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace quilmar
{

namespace
{

// The largest bold font size (in pixels) at which the caption fits the box.
// The size that fits is first estimated from the width at the box's height,
// then confirmed downwards, so a face measures its caption a few times only.
QFont fittedFont(const QString& caption, const QSizeF& box)
{
    QFont font = drawnFont(6);
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(caption) <= box.width() && metrics.height() <= box.height() + 2;
    };
    const int tallest = static_cast<int>(box.height());
    font.setPixelSize(std::max(tallest, 6));
    const qreal advance = QFontMetricsF(font).horizontalAdvance(caption);
    const int estimate = advance > box.width() ? static_cast<int>(tallest * box.width() / advance) + 2 : tallest;
    for (int pixels = std::min(tallest, estimate); pixels > 6; --pixels)
        if (fits(pixels))
            return font;
    font.setPixelSize(6);
    return font;
}

// The plate of a face without its caption: drawn once for each size and
// look, then taken from the pixmap cache.
QPixmap buttonPlate(QSize size, bool disabled)
{
    const QString key =
        QStringLiteral("quilmar-button-plate-%1x%2-%3").arg(size.width()).arg(size.height()).arg(disabled);
    QPixmap plate;
    if (QPixmapCache::find(key, &plate))
        return plate;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(size.width(), size.height()) * 0.22;

    const QColor top = disabled ? QColor(96, 96, 96) : QColor(122, 104, 74);
    const QColor bottom = disabled ? QColor(58, 58, 58) : QColor(62, 46, 26);
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(disabled ? QColor(40, 40, 40) : QColor(28, 18, 8), 1));
    p.setBrush(fill);
    p.drawRoundedRect(bounds, radius, radius);

    // A light edge on the upper half gives the plate its bevel.
    p.setPen(QPen(disabled ? QColor(140, 140, 140) : QColor(214, 186, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bounds.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    p.end();
    plate = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, plate);
    return plate;
}

// Where the caption is written on a face of `size`, `margin` pixels in from
// its left and right edges and three less (at least two) from its top and
// bottom. The box is centred on the face, so a caption of a given size
// stands in the same place whatever the margin it was fitted with.
QRectF captionBox(QSize size, int margin = TightCaptionMargin)
{
    const QRectF plate = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const int vertical = std::max(2, margin - 3);
    return plate.adjusted(margin, vertical, -margin, -vertical);
}

} // namespace

int buttonCaptionPixels(QSize size, const QString& caption, int margin)
{
    return fittedFont(caption.toUpper(), captionBox(size, margin).size()).pixelSize();
}

int buttonCaptionPixels(std::initializer_list<std::pair<QSize, QString>> faces, int margin)
{
    int pixels = 0;
    for (const auto& [size, caption] : faces) {
        const int fits = buttonCaptionPixels(size, caption, margin);
        pixels = pixels == 0 ? fits : std::min(pixels, fits);
    }
    return pixels;
}

QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled)
{
    // Found in the cache without measuring the caption again.
    const QString key =
        QStringLiteral("quilmar-button-face-%1x%2-%3-fitted-").arg(size.width()).arg(size.height()).arg(disabled) +
        caption;
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    face = drawButtonFace(size, caption, disabled, buttonCaptionPixels(size, caption));
    QPixmapCache::insert(key, face);
    return face;
}

QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled, int captionPixels)
{
    // Buttons with the same caption share their face (pixmap cache).
    const QString key = QStringLiteral("quilmar-button-face-%1x%2-%3-%4-")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(disabled)
                            .arg(captionPixels) +
                        caption;
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return QPixmap::fromImage(std::move(image));

    QPainter p(&image);
    p.drawPixmap(0, 0, buttonPlate(size, disabled));
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF textBox = captionBox(size);
    const QString text = caption.toUpper();
    p.setFont(drawnFont(std::max(captionPixels, 1)));
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(disabled ? QColor(150, 150, 150) : QColor(255, 236, 170));
    p.drawText(textBox, Qt::AlignCenter, text);
    p.end();
    face = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, face);
    return face;
}

} // namespace quilmar
