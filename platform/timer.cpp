#include "timer.h"

namespace quilmar
{

Timer::Timer(int intervalMs, Mode mode, QObject* parent) : QObject(parent), mode_(mode)
{
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (mode_ == Mode::Manual)
        return;
    if (enabled)
        timer_.start(); // restarting counts the interval from now, as re-enabling a form timer does
    else
        timer_.stop();
}

void Timer::tick()
{
    if (enabled_)
        emit timeout();
}

} // namespace quilmar
