#pragma once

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
// touch and a tile held in on both sides shows it; it reports presses and
// mouse moves with its index. A hidden image gets no mouse events.
class TileImage : public QLabel
{
    Q_OBJECT
  public:
    static constexpr int Width = 61, Height = 61;

    TileImage(int index, QWidget* parent);
    int index() const { return index_; }

  signals:
    void mouseDown(int index);
    void mouseMove(int index);
    // The pointer is no longer over this tile: onto another tile, the board,
    // the window's frame or away from the window.
    void pointerLeft(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    int index_;
};

} // namespace quilmar
