#include "platform/timer.h"

#include <algorithm>
#include <cmath>

namespace {
bool manual = false;
}

void Timer::setManualMode(bool on) { manual = on; }
bool Timer::manualMode() { return manual; }

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::onFire);
    setInterval(intervalMs);
    setEnabled(enabled);
}

void Timer::setInterval(int ms)
{
    intervalMs_ = ms;
    periodMs_ = std::max<double>(ms, SystemTickMs);
    if (enabled_)
        setEnabled(true);
}

void Timer::setEnabled(bool enabled)
{
    // An interval of 0 keeps a timer from ticking even when it is enabled.
    enabled_ = enabled;
    timer_.stop();
    if (!enabled_ || intervalMs_ <= 0 || manual)
        return;
    clock_.start();
    ticks_ = 0;
    scheduleNext();
}

void Timer::scheduleNext()
{
    const double elapsed = clock_.nsecsElapsed() / 1e6;
    ++ticks_;
    double due = ticks_ * periodMs_;
    if (due < elapsed) {
        // Behind: skip the missed ticks instead of firing them in a burst.
        ticks_ = static_cast<qint64>(std::floor(elapsed / periodMs_)) + 1;
        due = ticks_ * periodMs_;
    }
    timer_.start(std::max(0, static_cast<int>(std::lround(due - elapsed))));
}

void Timer::onFire()
{
    if (!enabled_)
        return;
    scheduleNext();
    emit timeout();
}

void Timer::trigger()
{
    if (enabled_ && intervalMs_ > 0)
        emit timeout();
}
