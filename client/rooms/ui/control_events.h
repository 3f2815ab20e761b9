#pragma once

// The press and pointer-move handlers of the main window's controls. A
// control acts on the press itself; its handler takes the button as a number:
// 1 the left button alone, 2 the right button alone, 0 any other press. A
// watched control takes its presses and moves for itself, so they do not run
// on to the panel behind it (whose own move handler would undo the control's).

#include <QObject>

#include <functional>
#include <unordered_map>

class QMouseEvent;
class QWidget;

namespace quilmar::online
{

// The button number of a press event: 1, 2 or 0 (see above).
int pressButton(const QMouseEvent& event);

class ControlEvents : public QObject
{
    Q_OBJECT
  public:
    using PressHandler = std::function<void(int button)>;
    using MoveHandler = std::function<void()>;

    explicit ControlEvents(QObject* parent = nullptr) : QObject(parent) {}

    // Routes the control's presses and pointer moves
    // to the handlers; either may be empty (the event is still taken).
    void watch(QWidget* control, PressHandler press, MoveHandler move = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Handlers {
        PressHandler press;
        MoveHandler move;
    };
    std::unordered_map<const QObject*, Handlers> handlers_;
};

} // namespace quilmar::online
