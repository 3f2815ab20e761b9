#pragma once

#include "game/records/profile.h"
#include "platform/left_click.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <vector>

namespace quilmar
{

// The score graph picGraph: 722 x 142 pixels, a grid of 120 layout columns
// and 10 place rows; drawn cells stay until the graph is cleared. It holds
// the cross-hair lines linTopY, linBotY, linLeftX and linRightX and reports
// the pointer's moves and clicks; the panel decides what they do.
class ProfileGraph : public QWidget
{
    Q_OBJECT
  public:
    // The cross-hair: a muted gold, the colour start-up gives the four lines
    // over their yellow of the design.
    static const QColor LineColour;

    explicit ProfileGraph(QWidget* parent = nullptr);

    // The grid picture: black lines two pixels wide every 6 pixels across
    // and every 14 down, every other pixel GraphColor(0).
    static QImage gridPicture();

    // Removes every drawn cell; the grid stays.
    void clear();
    // Fills the cells in `colour` (0xRRGGBB).
    void fillCells(const std::vector<GraphCell>& cells, std::uint32_t colour);
    // What is on the graph now (for tests and painting).
    const QImage& picture() const { return picture_; }

    // Places the four lines for a pointer position; shows them when hidden.
    void showPointer(const GraphPointer& at);
    // Hides the four lines.
    void hidePointer();
    // The pointer counts as shown while linBotY is visible.
    bool pointerShown() const;

    QWidget* linTopY = nullptr;
    QWidget* linBotY = nullptr;
    QWidget* linLeftX = nullptr;
    QWidget* linRightX = nullptr;

  signals:
    void pointerMoved(double x, double y);
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    LeftClick click_;
};

} // namespace quilmar
