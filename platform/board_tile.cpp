/*
 * Each tile turns its own press, move and leave events into signals that carry the index it was
 * built with.
 */
#include "board_tile.h"

#include <QMouseEvent>

namespace quilmar
{

BoardTile::BoardTile(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    // Moves are reported with no button held; tiles start hidden.
    setMouseTracking(true);
    hide();
}

void BoardTile::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(index_);
}

void BoardTile::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove(index_);
}

void BoardTile::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit pointerLeft(index_);
}

} // namespace quilmar
