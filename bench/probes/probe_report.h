#pragma once

// What the start-up probes share: a line to the parent on standard output,
// the peak resident size of the process, and a hook that reports the first
// time a window has been painted.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace quilmar::probe
{

// One line to the parent process, flushed at once.
inline void report(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// VmHWM of /proc/self/status: the most memory the process has held resident, in KiB.
inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Runs `then` once, after the first paint event of a widget of the window
// that `window` names (any window when it is not given) has been handled:
// the window's first picture is in its backing store by then.
class FirstPaint final : public QObject
{
  public:
    explicit FirstPaint(std::function<void()> then, std::function<QWidget*()> window = {})
        : then_(std::move(then)), window_(std::move(window))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !then_)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (window_ && (!widget || widget->window() != window_()))
            return false;
        {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(then_, nullptr));
        }
        return false;
    }

  private:
    std::function<void()> then_;
    std::function<QWidget*()> window_;
};

} // namespace quilmar::probe
