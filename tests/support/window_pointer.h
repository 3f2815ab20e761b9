#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace quilmar::test
{

// The player's pointer over a shown top-level window. Every event goes in
// through the window system at a position in the window, so hit-testing
// decides which control gets it, as it does for a player: the widget under
// the pointer (hidden controls and ones that let the pointer through do not
// count), the grab of a pressed control until its release, propagation to
// the parent of a control that ignores the event. An event sent straight to
// a widget would pass where a real pointer never reaches.
class WindowPointer
{
  public:
    explicit WindowPointer(QWidget* window) : window_(window->window()) {}

    QWidget* window() const { return window_; }

    // The middle of a control (shown or not), in window coordinates.
    QPoint centreOf(const QWidget* control) const { return control->mapTo(window_, control->rect().center()); }

    // The widget the pointer is over at `at`: the deepest visible child that
    // takes the pointer, else the window itself.
    QWidget* widgetAt(QPoint at) const
    {
        QWidget* child = window_->childAt(at);
        return child ? child : window_;
    }
    QWidget* widgetOver(const QWidget* control) const { return widgetAt(centreOf(control)); }

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(handle(), button, Qt::NoModifier, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(handle(), button, Qt::NoModifier, at);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(handle(), button, Qt::NoModifier, at);
    }
    void moveTo(QPoint at) { QTest::mouseMove(handle(), at); }
    // The pointer goes off the window, onto the desktop or another window:
    // the window system tells the window that the pointer left it, and no
    // move reaches the window.
    void leaveWindow()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(handle(), &leave);
    }

    // At the middle of a control; the control must be the one hit there for
    // the event to reach it.
    void click(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) { click(centreOf(control), button); }
    void moveOnto(const QWidget* control) { moveTo(centreOf(control)); }

    // The balloon a pointer resting at `at` shows: the tool-tip event goes to
    // the widget under the pointer and on to its parents until one answers,
    // as the application sends it after the rest. "" when none shows.
    QString toolTipAt(QPoint at) const
    {
        QWidget* target = widgetAt(at);
        QHelpEvent event(QEvent::ToolTip, target->mapFrom(window_, at), window_->mapToGlobal(at));
        QToolTip::hideText();
        QApplication::sendEvent(target, &event);
        const QString text = event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }
    QString toolTipOver(const QWidget* control) const { return toolTipAt(centreOf(control)); }

  private:
    // The window must be shown: a pointer reaches nothing else.
    QWindow* handle() const
    {
        QWindow* handle = window_->windowHandle();
        Q_ASSERT(handle && window_->isVisible());
        return handle;
    }

    QWidget* window_;
};

} // namespace quilmar::test
