#include "platform/data_lock.h"

#include "platform/folders.h"

DataLock::DataLock(const QString& dataFolder) : lock_(Folders::inFolder(dataFolder, FileName))
{
    lock_.setStaleLockTime(10000);
    // A change takes milliseconds; waiting a few seconds covers a busy classroom. If the lock still
    // cannot be had (a read-only folder, say) the change goes ahead: the atomic replace still keeps
    // every file whole.
    locked_ = lock_.tryLock(5000);
}

DataLock::~DataLock()
{
    if (locked_)
        lock_.unlock();
}
