#include "board_widgets.h"

#include <QMouseEvent>

namespace quilmar
{

BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setScaledContents(true);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown();
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove();
}

TileImage::TileImage(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    setScaledContents(true);
    setMouseTracking(true);
    resize(Width, Height);
    hide();
}

void TileImage::mousePressEvent(QMouseEvent* event)
{
    // Every mouse button acts on a tile.
    event->accept();
    emit mouseDown(index_);
}

void TileImage::mouseMoveEvent(QMouseEvent* event)
{
    // Accepted, so the move does not reach the board behind the tile.
    event->accept();
    emit mouseMove(index_);
}

void TileImage::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit pointerLeft(index_);
}

} // namespace quilmar
