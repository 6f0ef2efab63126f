#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A window timer that, like the system timer the games were tuned on, never ticks faster than one
// system tick (15.625 ms, 64 a second): a 1 ms or 10 ms timer runs at 64 ticks a second. Ticks that
// fall behind are not queued up; the timer simply fires at the next tick boundary.
//
// Tests switch every timer to manual mode and drive ticks with trigger().
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr double SystemTickMs = 15.625;

    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);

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

signals:
    void timeout();

private:
    void scheduleNext();
    void onFire();

    QTimer timer_;
    QElapsedTimer clock_;
    double periodMs_ = SystemTickMs;
    qint64 ticks_ = 0;
    int intervalMs_ = 0;
    bool enabled_ = false;
};
