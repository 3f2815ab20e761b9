#include "control_events.h"

#include "client/rooms/rooms_ports.h"

#include <QMouseEvent>
#include <QWidget>

namespace quilmar::online
{

int pressButton(const QMouseEvent& event)
{
    if (event.buttons() == Qt::LeftButton && event.button() == Qt::LeftButton)
        return ButtonLeft;
    if (event.buttons() == Qt::RightButton && event.button() == Qt::RightButton)
        return ButtonRight;
    return 0;
}

void ControlEvents::watch(QWidget* control, PressHandler press, MoveHandler move)
{
    // A watched control answers the pointer itself, also a caption that
    // would let it through.
    control->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    handlers_[control] = {std::move(press), std::move(move)};
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { handlers_.erase(gone); });
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = handlers_.find(watched);
    // A disabled control takes no press and no move.
    if (found == handlers_.end() || !static_cast<QWidget*>(watched)->isEnabled())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (found->second.press)
            found->second.press(pressButton(*static_cast<QMouseEvent*>(event)));
        return true;
    case QEvent::MouseButtonDblClick: // a second press in quick succession is no new press
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::MouseMove:
        if (found->second.move)
            found->second.move();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quilmar::online
