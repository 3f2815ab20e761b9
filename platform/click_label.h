#pragma once

#include "platform/left_click.h"

#include <QLabel>
#include <QPixmap>

#include <array>

namespace quilmar
{

// A plain-text label or picture that takes the mouse: an option mark, a
// caption-less click area laid over a panel's background, a caption that
// passes its presses on, a picture that acts on the press itself (the game's
// text-note strip) or a check box drawn as a picture (the log-in window's
// retain-password box). `clicked` follows a left press and a left release
// over it, as a click of the toolkit's picture controls does; a press of
// another button in between neither starts nor ends it. `mousePressed` and
// `mouseReleased` report every button.
class ClickLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Drives a whole left click as the mouse would (used by tests and keys).
    void click();

  signals:
    void clicked();
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    LeftClick click_;
};

// Turns option k of a group on: its picture is the "on" mark, every other
// element of the group shows the "off" mark. Null elements are skipped.
template <std::size_t N>
void setOptionGroup(const std::array<ClickLabel*, N>& group, std::size_t on, const QPixmap& onPicture,
                    const QPixmap& offPicture)
{
    for (std::size_t i = 0; i < N; ++i)
        if (group[i])
            group[i]->setPixmap(i == on ? onPicture : offPicture);
}

} // namespace quilmar
