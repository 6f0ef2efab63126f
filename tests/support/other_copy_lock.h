#pragma once

#include "platform/data_lock.h"

#include <QThread>
#include <atomic>
#include <thread>

// Another copy of the program holding a data folder's lock until release() (or the end of the
// scope). It holds it on a thread of its own: a lock taken again on the test's thread would borrow
// the one held there rather than wait for it.
class OtherCopyLock {
public:
    explicit OtherCopyLock(const QString& folder)
        : thread_([this, folder] {
              DataLock lock(folder);
              held_ = lock.isLocked();
              while (!release_)
                  QThread::msleep(5);
          })
    {
        while (!held_)
            QThread::msleep(5);
    }
    ~OtherCopyLock() { release(); }
    OtherCopyLock(const OtherCopyLock&) = delete;
    OtherCopyLock& operator=(const OtherCopyLock&) = delete;

    void release()
    {
        release_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::atomic<bool> held_{false};
    std::atomic<bool> release_{false};
    std::thread thread_;
};
