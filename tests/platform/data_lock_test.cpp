#include "platform/data_lock.h"
#include "support/doubles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Another copy holds the lock for a moment: this copy waits for it instead of writing beside it.
TEST(DataLock, WaitsForAnotherCopyAndTakesTheLockWhenItIsReleased)
{
    Doubles d;
    QLockFile other(QDir(d.dataFolder()).filePath(DataLock::FileName));
    ASSERT_TRUE(other.tryLock(0));
    std::thread release([&other] {
        QThread::msleep(300);
        other.unlock();
    });
    {
        DataLock lock(d.dataFolder());
        EXPECT_TRUE(lock.isLocked());
        EXPECT_FALSE(other.isLocked());  // it was released before this copy got the lock
    }
    release.join();
}

// A copy that died while holding the lock left its file behind; once it is stale it is taken over.
TEST(DataLock, TakesOverALockFileLeftBehind)
{
    Doubles d;
    const QString path = QDir(d.dataFolder()).filePath(DataLock::FileName);
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("not a lock any copy still holds\n");
    ASSERT_TRUE(left.flush());  // before dating it: a later write would date it again
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    left.close();

    DataLock lock(d.dataFolder());
    EXPECT_TRUE(lock.isLocked());
}

} // namespace
