#pragma once

#include <QLabel>

namespace quilmar
{

// One tile image of a board: it reports a press (any button), the pointer
// moving over it and the pointer leaving it, each with its index. Leaving
// is whatever takes the pointer off the tile: onto another tile, the board,
// another control, or away from the window. A tile hidden under the pointer
// (a pair taken) still reports leaving as it hides, so the boards act only
// on tiles that are on show. Both boards build their tiles on it, so a hover look behaves the same on
// both: it goes when the pointer leaves its tile.
class BoardTile : public QLabel
{
    Q_OBJECT
  public:
    BoardTile(int index, QWidget* parent);
    int index() const { return index_; }

  signals:
    void mouseDown(int index);
    void mouseMove(int index);
    void pointerLeft(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Accepted, so a move over a tile never reaches the board behind it.
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    int index_;
};

} // namespace quilmar
