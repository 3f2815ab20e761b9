#pragma once

#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quilmar::test
{

// Keys as a player types them: through the shown top-level window's
// window-system handle, so they reach whichever widget has the window's
// focus (and the filters that see the window's keys first), not a widget
// picked by the test.
inline QWindow* keyWindowOf(QWidget* widget)
{
    QWindow* handle = widget->window()->windowHandle();
    Q_ASSERT(handle && widget->window()->isVisible());
    return handle;
}

inline void typeInto(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(keyWindowOf(window), c.toLatin1());
}

inline void keyInto(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyWindowOf(window), key, modifiers);
}

} // namespace quilmar::test
