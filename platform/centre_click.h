#pragma once

#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace quilmar
{

// Drives one whole left click at the middle of `widget` straight through its
// own press and release handlers, as the mouse would but without the event
// queue or event filters (tests and keys use it). The release is built after
// the press has run, so it is at the middle of wherever the press left the
// widget.
template <class Widget>
void clickAtCentre(Widget& widget, void (Widget::*press)(QMouseEvent*), void (Widget::*release)(QMouseEvent*))
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    (widget.*press)(&down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    (widget.*release)(&up);
}

} // namespace quilmar
