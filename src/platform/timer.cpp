#include "platform/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <unordered_map>

// ---- TickSchedule

qint64 TickSchedule::tickAt(double ms) { return static_cast<qint64>(std::floor(ms / TickMs)); }

qint64 TickSchedule::tickServing(double ms) { return static_cast<qint64>(std::ceil((ms - SlackMs) / TickMs)); }

void TickSchedule::start(Id id, double nowMs, double intervalMs)
{
    stop(id);
    const double period = std::max(intervalMs, TickMs);
    entries_.push_back({id, nowMs, period, 1, tickServing(nowMs + period)});
}

void TickSchedule::stop(Id id)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
}

bool TickSchedule::contains(Id id) const
{
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

qint64 TickSchedule::nextTick() const
{
    qint64 next = -1;
    for (const Entry& e : entries_)
        if (next < 0 || e.dueTick < next)
            next = e.dueTick;
    return next;
}

std::vector<TickSchedule::Id> TickSchedule::serve(qint64 tick)
{
    std::vector<Id> due;
    for (Entry& e : entries_) {
        if (e.dueTick > tick)
            continue;
        due.push_back(e.id);
        ++e.count;
        e.dueTick = tickServing(e.startMs + e.count * e.periodMs);
        if (e.dueTick <= tick) {
            // Behind: on to the first due time after this tick, skipping the ones missed.
            e.count = static_cast<qint64>(std::floor((timeOf(tick) + SlackMs - e.startMs) / e.periodMs)) + 1;
            e.dueTick = tickServing(e.startMs + e.count * e.periodMs);
            while (e.dueTick <= tick)
                e.dueTick = tickServing(e.startMs + ++e.count * e.periodMs);
        }
    }
    return due;
}

// ---- TickGrid: the one wake-up timer of the program, armed for the next tick any timer is due on

class TickGrid : public QObject {
public:
    static TickGrid* instance(bool create)
    {
        // A child of the application, so that it goes with it (and with the application's thread).
        static QPointer<TickGrid> grid;
        if (!grid && create && QCoreApplication::instance())
            grid = new TickGrid(QCoreApplication::instance());
        return grid;
    }

    TickSchedule::Id start(Timer* timer)
    {
        const TickSchedule::Id id = nextId_++;
        timers_[id] = timer;
        schedule_.start(id, nowMs(), timer->interval());
        arm();
        return id;
    }

    void stop(TickSchedule::Id id)
    {
        timers_.erase(id);
        schedule_.stop(id);
        arm();
    }

    bool ticking() const { return !schedule_.empty(); }

private:
    explicit TickGrid(QObject* parent) : QObject(parent)
    {
        clock_.start();
        wake_.setSingleShot(true);
        wake_.setTimerType(Qt::PreciseTimer);
        connect(&wake_, &QTimer::timeout, this, &TickGrid::onWake);
    }

    double nowMs() const { return clock_.nsecsElapsed() / 1e6; }

    void arm()
    {
        const qint64 next = schedule_.nextTick();
        if (next < 0) {
            wake_.stop();
            armedTick_ = -1;
            return;
        }
        if (next == armedTick_ && wake_.isActive())
            return;
        armedTick_ = next;
        // Rounded up, so that the wake-up never comes before its tick has begun.
        wake_.start(std::max(0, static_cast<int>(std::ceil(TickSchedule::timeOf(next) - nowMs()))));
    }

    void onWake()
    {
        armedTick_ = -1;
        const std::vector<TickSchedule::Id> due =
            schedule_.serve(TickSchedule::tickAt(nowMs() + TickSchedule::SlackMs));
        // Armed before any timer fires: a timer's handler may run a modal box, whose event loop must
        // go on serving the others.
        arm();
        for (const TickSchedule::Id id : due) {
            // A timer stopped, restarted or deleted by an earlier one's handler has left this tick.
            const auto it = timers_.find(id);
            if (it != timers_.end())
                it->second->fire();
        }
    }

    TickSchedule schedule_;
    std::unordered_map<TickSchedule::Id, Timer*> timers_;
    QTimer wake_;
    QElapsedTimer clock_;
    TickSchedule::Id nextId_ = 1;
    qint64 armedTick_ = -1;
};

// ---- Timer

namespace {
bool manual = false;
}

void Timer::setManualMode(bool on) { manual = on; }
bool Timer::manualMode() { return manual; }

bool Timer::ticking()
{
    const TickGrid* grid = TickGrid::instance(false);
    return grid && grid->ticking();
}

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent)
{
    setInterval(intervalMs);
    setEnabled(enabled);
}

Timer::~Timer() { setEnabled(false); }

void Timer::setInterval(int ms)
{
    intervalMs_ = ms;
    if (enabled_)
        setEnabled(true);
}

void Timer::setEnabled(bool enabled)
{
    // An interval of 0 keeps a timer from ticking even when it is enabled.
    enabled_ = enabled;
    if (scheduled_) {
        if (TickGrid* grid = TickGrid::instance(false))
            grid->stop(scheduled_);
        scheduled_ = 0;
    }
    if (!enabled_ || intervalMs_ <= 0 || manual)
        return;
    if (TickGrid* grid = TickGrid::instance(true))
        scheduled_ = grid->start(this);
}

void Timer::fire()
{
    if (enabled_)
        emit timeout();
}

void Timer::trigger()
{
    if (enabled_ && intervalMs_ > 0)
        emit timeout();
}
