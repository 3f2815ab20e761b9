/*
 * Gives the three picture boxes their behaviour. ShownPicture calls its source on show when it
 * holds no picture, and drops the picture on a hide that the program causes. TiledPicture repeats
 * its tile over each repainted area. FramePicture keeps only the rim of a picture, as strips, and
 * fills the rest with one colour at each paint.
 */
#include "shown_picture.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

namespace quilmar
{

ShownPicture::ShownPicture(QWidget* parent, Source source) : QLabel(parent), source_(std::move(source)) {}

void ShownPicture::setSource(Source source)
{
    source_ = std::move(source);
    clear();
    // A hidden box waits for its next show event to call the new source.
    if (isVisible())
        take();
}

void ShownPicture::take()
{
    if (source_)
        setPixmap(source_());
}

void ShownPicture::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (!holdsPicture())
        take();
}

void ShownPicture::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // A box without a source could not remake its picture, so only a box with a source lets it go.
    if (source_ && !event->spontaneous())
        clear();
}

TiledPicture::TiledPicture(const QPixmap& tile, QWidget* parent) : QWidget(parent), tile_(tile)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiledPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Passing the area's corner as the tile offset keeps the pattern aligned to the box's origin
    // however small the repainted area is.
    p.drawTiledPixmap(event->rect(), tile_, event->rect().topLeft());
}

FramePicture::FramePicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FramePicture::setPicture(const QImage& picture, const QRect& middle, const QColor& colour)
{
    strips_.clear();
    middle_ = middle & picture.rect();
    colour_ = colour;
    const QRect whole = picture.rect();
    // For a 100x80 picture with middle (10,10,80,60), the strips are 100x10 above, 100x10 below
    // from y 70, and 10x60 at each side.
    const QRect rims[] = {
        QRect(whole.left(), whole.top(), whole.width(), middle_.top() - whole.top()),                 // above
        QRect(whole.left(), middle_.bottom() + 1, whole.width(), whole.bottom() - middle_.bottom()),  // below
        QRect(whole.left(), middle_.top(), middle_.left() - whole.left(), middle_.height()),          // left
        QRect(middle_.right() + 1, middle_.top(), whole.right() - middle_.right(), middle_.height()), // right
    };
    for (const QRect& rim : rims)
        if (!rim.isEmpty())
            strips_.push_back({rim, QPixmap::fromImage(picture.copy(rim))});
    resize(picture.size());
    update();
}

void FramePicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The colour goes down first, so strips drawn after it cover every area outside the middle.
    p.fillRect(event->rect(), colour_);
    for (const Strip& strip : strips_)
        if (strip.place.intersects(event->rect()))
            p.drawPixmap(strip.place.topLeft(), strip.picture);
}

} // namespace quilmar
