#pragma once

#include <QMouseEvent>
#include <QRect>

namespace quilmar
{

// The one rule of a click on the programs' own controls, as the toolkit's
// picture controls have it: a left press, then a left release over the
// control. A press or release of another button in between neither starts
// nor ends it; a left release away from the control ends it without a click.
class LeftClick
{
  public:
    void press(const QMouseEvent& event)
    {
        if (event.button() == Qt::LeftButton)
            down_ = true;
    }

    // True when this release ends a click: the left button, pressed over the
    // control, let go inside `area` (the control's own rectangle).
    bool release(const QMouseEvent& event, const QRect& area)
    {
        if (event.button() != Qt::LeftButton)
            return false;
        const bool wasDown = down_;
        down_ = false;
        return wasDown && area.contains(event.position().toPoint());
    }

  private:
    bool down_ = false;
};

} // namespace quilmar
