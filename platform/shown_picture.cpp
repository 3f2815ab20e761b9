#include "shown_picture.h"

#include <QHideEvent>
#include <QPainter>
#include <QShowEvent>

namespace quilmar {

ShownPicture::ShownPicture(QWidget* parent, Source source) : QLabel(parent), source_(std::move(source)) {}

void ShownPicture::setSource(Source source)
{
    source_ = std::move(source);
    clear();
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
    if (!event->spontaneous())
        clear();
}

TiledPicture::TiledPicture(const QPixmap& tile, QWidget* parent) : QWidget(parent), tile_(tile)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TiledPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawTiledPixmap(event->rect(), tile_, event->rect().topLeft());
}

} // namespace quilmar
