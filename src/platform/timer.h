#pragma once

#include <QObject>
#include <QtGlobal>

#include <vector>

// When each running timer of the program is due, on one grid of system ticks (15.625 ms, 64 a second)
// that all of them share: timers due on the same tick are served by one wake-up of the program
// instead of each waking it at a phase of its own. Times are milliseconds on one steady clock; ticks
// are numbered from its zero. No clock of its own, so that it is tested with plain numbers.
//
// A timer with period P started at time S is due at S + P, S + 2P, ... (P never less than one tick),
// each time served on the first tick at or after it. A timer served late is due next at the first of
// its times after the tick that served it: missed times are skipped, never served in a burst.
class TickSchedule {
public:
    static constexpr double TickMs = 15.625;
    // A due time up to this much after a tick is served on that tick, as the millisecond clocks of
    // the system round it anyway.
    static constexpr double SlackMs = 1.0;

    using Id = quint64;

    // The tick that has begun at `ms` (the last one at or before it).
    static qint64 tickAt(double ms);
    static double timeOf(qint64 tick) { return tick * TickMs; }

    // Starts timer `id` (again) at `nowMs` with an interval of `intervalMs`.
    void start(Id id, double nowMs, double intervalMs);
    void stop(Id id);
    bool contains(Id id) const;
    bool empty() const { return entries_.empty(); }
    // The next tick at which a timer is due, or -1 when none runs.
    qint64 nextTick() const;
    // The timers due at `tick` or before it, in the order they were started, each moved on to its
    // next due tick after `tick`.
    std::vector<Id> serve(qint64 tick);

private:
    struct Entry {
        Id id;
        double startMs;
        double periodMs;
        qint64 count;   // how many periods after the start the next due time is
        qint64 dueTick;
    };
    static qint64 tickServing(double ms);

    std::vector<Entry> entries_;
};

// A window timer that, like the system timer the games were tuned on, never ticks faster than one
// system tick (15.625 ms, 64 a second): a 1 ms or 10 ms timer runs at 64 ticks a second. Ticks that
// fall behind are not queued up; the timer simply fires at the next tick due. All timers run on the
// same ticks (see TickSchedule), so that the program wakes once per tick however many of them run,
// and not at all when none runs.
//
// Tests switch every timer to manual mode and drive ticks with trigger().
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr double SystemTickMs = TickSchedule::TickMs;

    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return intervalMs_; }
    // Enabling (re)starts the count from now, as setting a timer's Enabled property does.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // Fires one tick now when the timer is enabled. For tests and for callers that want a tick at once.
    void trigger();

    static void setManualMode(bool manual);
    static bool manualMode();
    // Whether any timer of the program is waiting for a tick, i.e. whether the program's tick wakes it.
    static bool ticking();

signals:
    void timeout();

private:
    friend class TickGrid;
    void fire();

    TickSchedule::Id scheduled_ = 0;  // 0 when not on the grid
    int intervalMs_ = 0;
    bool enabled_ = false;
};
