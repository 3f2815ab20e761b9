#pragma once

#include <QObject>
#include <QTimer>

namespace quilmar
{

// A form's timer (tmrAgility, tmrPause, ...). In the programs it runs on a
// QTimer; in manual mode it never fires by itself and a test calls tick().
class Timer : public QObject
{
    Q_OBJECT
  public:
    enum class Mode { Real, Manual };

    explicit Timer(int intervalMs, Mode mode = Mode::Real, QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    int interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    // Qt::PreciseTimer for a timer that must not fire early (a coarse timer
    // may fire up to 5 % before its interval).
    void setTimerType(Qt::TimerType type) { timer_.setTimerType(type); }
    Qt::TimerType timerType() const { return timer_.timerType(); }

    // Delivers one tick now, as the timer would, when it is enabled.
    void tick();

  signals:
    void timeout();

  private:
    QTimer timer_;
    Mode mode_;
    bool enabled_ = false;
};

} // namespace quilmar
