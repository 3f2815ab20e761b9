#pragma once

#include "platform/board_tile.h"

#include <QLabel>

namespace quilmar
{

// picBoard: the board picture box behind the tiles. Its picture is the
// background; a press or a mouse move on the background (not on a tile)
// reaches its handlers.
class BoardPicture : public QLabel
{
    Q_OBJECT
  public:
    explicit BoardPicture(QWidget* parent = nullptr);

  signals:
    void mouseDown();
    void mouseMove();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// One element of imgTile(0..288): an image that stretches its picture to
// 61 x 61, the board's step from one tile to the next, so that neighbours
// touch and a tile held in on both sides shows it; it reports presses,
// mouse moves and the pointer leaving it with its index (BoardTile).
class TileImage : public BoardTile
{
    Q_OBJECT
  public:
    static constexpr int Width = 61, Height = 61;

    TileImage(int index, QWidget* parent);
};

} // namespace quilmar
