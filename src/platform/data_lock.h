#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Who holds a data folder's lock, as its holder wrote it in the lock file.
struct LockHolder {
    QString host;
    QString account;
    qint64 process = 0;
    QDateTime since;     // UTC
    bool known = false;  // false when the lock file could not be read or is not one Parlevo writes

    // "jdupont on PC-12 since 10:42:07", or "another copy of Parlevo" when nothing is known.
    QString describe() const;
};

// Held around every read-modify-write of a data file, so copies of the program that share one data
// folder (a classroom, maybe on a file server reached by many workstations) never lose each other's
// changes. A lock taken again by the thread that holds it for the same folder borrows the one held,
// so a step that locks by itself may run inside a longer locked change.
//
// The lock is the file "holder" in the lock folder parlevo.lock.d of the data folder, made with
// O_CREAT | O_EXCL (a file server honours that across workstations, unlike flock) and holding who made
// it. The lock folder is not sticky, so any account of the folder may take over a lock its holder left
// behind; in a sticky classroom folder a lock file of one student's could not be removed by another.
//
// A holder on another workstation cannot be asked whether it still runs, and its clock may differ
// from ours. So while a copy holds the lock, a thread of its own rewrites the file every beat; a
// waiting copy takes the lock over only once it has seen the file unchanged for the stale time on its
// own clock (at once when the holder is a process of this computer that is gone, or when the name
// holds something no copy of Parlevo makes: a pipe, a link, a folder, a large file). A slow save is
// still beating and is never taken over, and a workstation that crashed or lost the network blocks the
// others no longer than the stale time. A holder that was cut off for longer than that finds its lock
// taken over (stillHeld) and must not write.
//
// Nothing here blocks on a file that is not a small regular file: the lock file is opened without
// following links and without waiting (a pipe would otherwise hang every copy), and read only so far.
class DataLock {
public:
    struct Timing {
        std::chrono::milliseconds wait{30000};        // how long the constructor tries
        std::chrono::milliseconds staleAfter{10000};  // unchanged this long, a lock is left behind
        std::chrono::milliseconds beatEvery{1000};    // how often a holder rewrites its lock file
    };
    static Timing defaultTiming();
    // For a step that may as well be left to a later start when another copy is busy (a missing file
    // made at start-up): it waits half a second at most.
    static Timing quickTiming();

    // A step of a window that keeps its change on screen when it cannot be saved (a teacher's editor):
    // while one of these lives, the locks this thread takes wait at most `wait`, and the user is told
    // who holds the folder rather than left looking at a window that does not answer.
    class WaitAtMost {
    public:
        explicit WaitAtMost(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));
        ~WaitAtMost();
        WaitAtMost(const WaitAtMost&) = delete;
        WaitAtMost& operator=(const WaitAtMost&) = delete;

    private:
        std::chrono::milliseconds before_;
    };

    explicit DataLock(const QString& dataFolder);
    DataLock(const QString& dataFolder, const Timing& timing);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool isLocked() const { return locked_; }
    // Tries again for up to `wait` after the lock could not be had, going on judging whether the
    // holder left it behind from what was seen before. Returns isLocked().
    bool retry(std::chrono::milliseconds wait);
    // False once trying again cannot help (the lock folder refuses this account, say).
    bool canWait() const { return !lasting_; }
    // Whether the lock file is still this copy's: false once another copy took it over (after this
    // one was cut off from the folder longer than the stale time) or the folder cannot be reached.
    // Checked just before a change is written.
    bool stillHeld() const;
    // The check just before a change is written: whether the lock is held and still this copy's;
    // when not, error gets the sentence for the user (failure(), or that the lock was lost).
    bool check(QString* error) const;
    // When the lock could not be had: who held it at the last try (known is false when nobody
    // did, say when the lock folder cannot be made).
    const LockHolder& holder() const { return holder_; }
    // When the lock could not be had: a sentence for the user naming the folder and the holder, and
    // saying that nothing was written.
    QString failure() const { return failure_; }

    static inline const QString FolderName = QStringLiteral("parlevo.lock.d");
    static inline const QString HolderName = QStringLiteral("holder");
    // The largest lock file a copy of Parlevo writes is far below this; anything larger is not a lock.
    static constexpr qint64 MaxLockFileSize = 4096;

    // Reads what a lock file holds (the format a holder writes).
    static LockHolder parse(const QByteArray& bytes);
    // The lock folder of a data folder, made when missing: in a folder other accounts may write, as
    // writable by them as the data folder, but never sticky. Returns false (error says why) when
    // there is none and it cannot be made, or when the name holds something else.
    static bool makeLockFolder(const QString& dataFolder, QString* error = nullptr);

private:
    enum class Try { Taken, Busy, Failed };
    void acquire(std::chrono::milliseconds wait);
    Try tryOnce();
    void beat();
    void stopBeating();
    void release();

    QString folder_;
    Timing timing_;
    int dirFd_ = -1;
    QByteArray token_;
    QByteArray content_;  // what this copy writes, but for its beat counter
    QByteArray written_;  // what the lock file holds since this copy last wrote it
    bool locked_ = false;
    bool lasting_ = false;
    DataLock* outer_ = nullptr;  // the lock this thread already held for the folder, when borrowed
    QString key_;                // the folder as this thread's held locks know it
    LockHolder holder_;
    QString failure_;

    std::thread beater_;
    mutable std::mutex beatMutex_;
    std::condition_variable beatWake_;
    bool stopBeat_ = false;
    std::atomic<bool> lost_{false};
    quint32 beats_ = 0;
};
