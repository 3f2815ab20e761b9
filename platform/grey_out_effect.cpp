/*
 * Draws the target fully greyed pixel by pixel, then lets each kept widget that is a visible
 * descendant paint itself over the grey at its own place.
 */
#include "grey_out_effect.h"

#include <QPainter>

#include <utility>

namespace quilmar
{

GreyOutEffect::GreyOutEffect(QWidget* target) : QGraphicsEffect(target), target_(target) {}

void GreyOutEffect::setKeptInColour(KeptWidgets kept)
{
    kept_ = std::move(kept);
    // Repaints at once so a changed list shows.
    update();
}

void GreyOutEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    // In ARGB32 each pixel is one QRgb word, so a scan line can be walked as a QRgb array.
    QImage grey = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            line[x] = greyOf(line[x]);
    }
    painter->drawImage(offset, grey);
    if (!target_ || !kept_)
        return;
    // The kept widgets' own pixels, in their colours, where they stand.
    for (QWidget* widget : kept_())
        if (widget && target_->isAncestorOf(widget) && widget->isVisibleTo(target_))
            widget->render(painter, widget->mapTo(target_, QPoint(0, 0)), QRegion(), QWidget::DrawChildren);
}

} // namespace quilmar
