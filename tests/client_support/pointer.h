#pragma once

// The pointer as a player moves it: events go to the top-level window at a
// position, and the window's own hit-testing decides which control gets
// them (the topmost visible one there; a disabled one hands them to what is
// under it). The window must be shown.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quilmar::fixtures
{

inline QWindow* windowOf(QWidget* widget)
{
    QWidget* top = widget->window();
    if (!top->windowHandle())
        top->winId();
    return top->windowHandle();
}

// `pos` in the coordinates of `widget` (any widget of the window).
inline QPoint windowPos(QWidget* widget, QPoint pos)
{
    return widget->mapTo(widget->window(), pos);
}

inline void pressAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(widget), button, Qt::NoModifier, windowPos(widget, pos));
}
inline void releaseAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(widget), button, Qt::NoModifier, windowPos(widget, pos));
}
inline void clickAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(widget), button, Qt::NoModifier, windowPos(widget, pos));
}
inline void moveAt(QWidget* widget, QPoint pos)
{
    QTest::mouseMove(windowOf(widget), windowPos(widget, pos));
}

// The middle of a control, in the coordinates of `within`.
inline QPoint centreOf(const QWidget* control, QWidget* within)
{
    return control->mapTo(within, control->rect().center());
}

} // namespace quilmar::fixtures
