/*
 * Holds the board's background label, which reports presses and moves on itself as signals and
 * shows black wherever no picture covers it. It also sets up the 61 x 61 tile images.
 */
#include "board_widgets.h"

#include <QMouseEvent>

namespace quilmar
{

BoardPicture::BoardPicture(QWidget* parent) : QLabel(parent)
{
    // Tracking is on so that move events arrive even while no button is held.
    setMouseTracking(true);
    setScaledContents(true);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so that it is not passed on to the parent widget.
    event->accept();
    emit mouseDown();
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove();
}

TileImage::TileImage(int index, QWidget* parent) : BoardTile(index, parent)
{
    setScaledContents(true);
    resize(Width, Height);
}

} // namespace quilmar
