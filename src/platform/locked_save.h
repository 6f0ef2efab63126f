#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// A change of a data file made under the data folder's lock without keeping a window waiting. The
// lock is tried at once; when another copy holds it, the change waits on a thread of its own and is
// made as soon as the lock comes (a lock left behind by a copy that died is taken over on the way),
// unless it is cancelled first. Nothing is ever written without the lock. The change runs with the
// lock held, on whichever thread got it, so it works on files and values only, never on windows or
// the program state; the locked steps it calls borrow the lock held.
class LockedSave : public QObject {
    Q_OBJECT
public:
    using Change = std::function<bool(QString* error)>;
    enum class Outcome { Saved, Failed, Waiting };

    explicit LockedSave(QObject* parent = nullptr);
    ~LockedSave() override;  // a change still waiting is cancelled
    LockedSave(const LockedSave&) = delete;
    LockedSave& operator=(const LockedSave&) = delete;

    // Saved, or Failed with error saying why, when it was decided at once. Waiting when another copy
    // holds the lock: waiting() says who, and finished() follows, on this object's thread.
    Outcome start(const QString& folder, Change change, QString* error = nullptr);
    // A waiting change is dropped (finished(false, "") follows); one already being written ends.
    void cancel();
    bool isWaiting() const { return waiting_; }
    // The last text waiting() gave.
    QString waitingText() const { return waitingText_; }

    // How long start() waits for a busy lock before the change goes on waiting by itself: a change
    // of another copy takes milliseconds.
    static constexpr std::chrono::milliseconds FirstTry{100};

signals:
    // Which folder the change waits for, held by whom since when.
    void waiting(const QString& text);
    void finished(bool saved, const QString& error);

private:
    void post(bool saved, const QString& error);

    std::thread thread_;
    std::atomic<bool> cancelled_{false};
    bool waiting_ = false;
    QString waitingText_;
};
