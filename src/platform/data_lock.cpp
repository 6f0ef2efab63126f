#include "platform/data_lock.h"

#include "platform/folders.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

DataLock::DataLock(const QString& dataFolder) : lock_(Folders::inFolder(dataFolder, FileName))
{
    // A lock older than this was left by a copy that died or hung, and is taken over.
    lock_.setStaleLockTime(10000);
    // Tried every few milliseconds rather than with QLockFile's own waits, which grow to seconds
    // between tries: among many busy copies, a copy that waited long would otherwise keep losing its
    // turn. A change takes milliseconds and a stale lock is taken over, so the wait ends; only a
    // folder where no lock can be made at all (read-only, say) lets the change go ahead without it,
    // and the atomic replace still keeps every file whole.
    const QDeadlineTimer deadline(30000);
    while (!(locked_ = lock_.tryLock(0))) {
        if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
    }
}

DataLock::~DataLock()
{
    if (locked_)
        lock_.unlock();
}
