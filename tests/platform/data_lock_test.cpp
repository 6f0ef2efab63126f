#include "platform/data_lock.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

QString holderPath(const Doubles& d)
{
    return QDir(d.dataFolder()).filePath(DataLock::FolderName + QStringLiteral("/") + DataLock::HolderName);
}

// Short waits, so that a test of a lock that cannot be had ends soon.
DataLock::Timing timing(std::chrono::milliseconds wait, std::chrono::milliseconds staleAfter,
                        std::chrono::milliseconds beatEvery = 1000ms)
{
    DataLock::Timing t;
    t.wait = wait;
    t.staleAfter = staleAfter;
    t.beatEvery = beatEvery;
    return t;
}

// What another copy trying for the lock finds (a lock taken again on the same thread would borrow
// the one held).
struct Attempt {
    bool locked = false;
    LockHolder holder;
    QString error;
};

Attempt tryFromElsewhere(const QString& folder, const DataLock::Timing& timing)
{
    Attempt attempt;
    std::thread([&] {
        DataLock lock(folder, timing);
        attempt.locked = lock.check(&attempt.error);
        attempt.holder = lock.holder();
    }).join();
    return attempt;
}

void writeLock(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray lockOf(const QString& host, qint64 process, const QByteArray& extra = {})
{
    return "Parlevo lock\nhost " + host.toUtf8() + "\naccount marie\nprocess " + QByteArray::number(process) +
           "\nsince 2026-03-02T08:15:00Z\ntoken 1234\n" + extra + "beat 0000000000\n";
}

// Another copy holds the lock for a moment: this copy waits for it instead of writing beside it, and
// the lock file is gone once both are done.
TEST(DataLock, WaitsForAnotherCopyAndTakesTheLockWhenItIsReleased)
{
    Doubles d;
    std::atomic<bool> otherHeld{false}, otherDone{false};
    std::thread other([&] {
        DataLock lock(d.dataFolder());
        otherHeld = lock.isLocked();
        QThread::msleep(300);
        otherDone = true;
    });
    while (!otherHeld && !otherDone)
        QThread::msleep(5);
    {
        DataLock lock(d.dataFolder());
        EXPECT_TRUE(lock.isLocked());
        EXPECT_TRUE(otherDone);  // it was released before this copy got the lock
        EXPECT_TRUE(lock.check(nullptr));
    }
    other.join();
    EXPECT_FALSE(QFileInfo::exists(holderPath(d)));
}

// The lock names its holder; a copy that cannot have it says which folder and who holds it, and
// writes nothing.
TEST(DataLock, ACopyThatCannotHaveTheLockSaysWhoHoldsIt)
{
    Doubles d;
    DataLock held(d.dataFolder());
    ASSERT_TRUE(held.isLocked());
    const LockHolder written = DataLock::parse([&] {
        QFile file(holderPath(d));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    EXPECT_TRUE(written.known);
    EXPECT_EQ(written.host, QSysInfo::machineHostName());
    EXPECT_EQ(written.process, QCoreApplication::applicationPid());

    const Attempt waiting = tryFromElsewhere(d.dataFolder(), timing(200ms, 60s));
    EXPECT_FALSE(waiting.locked);
    EXPECT_EQ(waiting.holder.host, written.host);
    EXPECT_EQ(waiting.holder.account, written.account);
    const QString& error = waiting.error;
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(d.dataFolder()))) << qPrintable(error);
    EXPECT_TRUE(error.contains(written.account + QStringLiteral(" on ") + written.host)) << qPrintable(error);
    EXPECT_TRUE(held.stillHeld());
}

// Whatever else stands where the lock file goes is no lock of a copy of Parlevo: it is taken over at
// once, and never waited on (a pipe would block the reader, /dev/zero would never end).
TEST(DataLock, TakesOverWhatIsNoLockWithoutBlockingOnIt)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> plant;
    };
    const Case cases[] = {
        {"a pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0666), 0); }},
        {"a link to /dev/zero", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }},
        {"a link to nowhere", [](const QString& p) { ASSERT_TRUE(QFile::link("/nonexistent/lock", p)); }},
        {"a folder with a file in it",
         [](const QString& p) {
             ASSERT_TRUE(QDir().mkpath(p));
             writeLock(p + QStringLiteral("/x"), "x");
         }},
        {"a file too large to be a lock", [](const QString& p) { writeLock(p, QByteArray(100000, 'x')); }},
    };
    for (const Case& c : cases) {
        Doubles d;
        ASSERT_TRUE(DataLock::makeLockFolder(d.dataFolder()));
        c.plant(holderPath(d));
        {
            DataLock lock(d.dataFolder(), timing(5s, 1h));
            EXPECT_TRUE(lock.isLocked()) << c.what << ": " << qPrintable(lock.failure());
        }
        const QDir lockFolder(QDir(d.dataFolder()).filePath(DataLock::FolderName));
        EXPECT_FALSE(
            lockFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).contains(DataLock::HolderName))
            << c.what;
    }
}

// A lock of this computer whose process is gone is taken over at once; one of another workstation,
// whose process cannot be asked about, once it has not changed for the stale time; an unchanging lock
// is not taken over before that.
TEST(DataLock, TakesOverALockLeftBehind)
{
    QProcess finished;
    finished.start(QStringLiteral("true"), {});
    ASSERT_TRUE(finished.waitForStarted());
    const qint64 gone = finished.processId();
    ASSERT_TRUE(finished.waitForFinished());
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    ASSERT_TRUE(boot.open(QIODevice::ReadOnly));
    const QByteArray thisBoot = "boot " + boot.readAll().trimmed() + '\n';

    Doubles d;
    ASSERT_TRUE(DataLock::makeLockFolder(d.dataFolder()));
    writeLock(holderPath(d), lockOf(QSysInfo::machineHostName(), gone, thisBoot));
    {
        DataLock lock(d.dataFolder(), timing(5s, 1h));
        EXPECT_TRUE(lock.isLocked()) << qPrintable(lock.failure());
    }

    // The same process number on another workstation, or before this computer last started, may be
    // running: only its silence counts.
    for (const QByteArray& left : {lockOf(QStringLiteral("pc-other-room"), gone, thisBoot),
                                   lockOf(QSysInfo::machineHostName(), gone, "boot earlier\n")}) {
        writeLock(holderPath(d), left);
        const Attempt early = tryFromElsewhere(d.dataFolder(), timing(100ms, 1h));
        EXPECT_FALSE(early.locked);
        EXPECT_EQ(early.holder.account, QStringLiteral("marie"));
        const Attempt later = tryFromElsewhere(d.dataFolder(), timing(10s, 300ms));
        EXPECT_TRUE(later.locked) << qPrintable(later.error);
    }
}

// A copy saving slowly keeps its lock alive by rewriting it: it is never taken over however long the
// save takes, and a copy whose lock was taken over all the same (cut off from the folder) knows it
// and leaves the new holder's lock alone.
TEST(DataLock, ALiveLockIsNeverTakenOverAndALostOneIsKnown)
{
    Doubles d;
    std::optional<DataLock> slow(std::in_place, d.dataFolder(), timing(1s, 400ms, 50ms));
    ASSERT_TRUE(slow->isLocked());
    EXPECT_FALSE(tryFromElsewhere(d.dataFolder(), timing(2s, 400ms)).locked);
    EXPECT_TRUE(slow->stillHeld());

    // Another copy took the lock over while this one could not reach the folder.
    const QByteArray other = lockOf(QStringLiteral("pc-other-room"), 42);
    ASSERT_TRUE(QFile::remove(holderPath(d)));
    writeLock(holderPath(d), other);
    QString error;
    EXPECT_FALSE(slow->check(&error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(d.dataFolder()))) << qPrintable(error);
    QThread::msleep(200);  // a few beats: none lands in the other copy's lock
    slow.reset();
    QFile file(holderPath(d));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), other);
}

// In a folder other accounts write, the lock folder lets every one of them take over a lock, so it is
// as writable as the folder and not sticky.
TEST(DataLock, TheLockFolderOfASharedFolderIsWritableByAllAndNotSticky)
{
    Doubles d;
    const QByteArray folder = QFile::encodeName(d.dataFolder());
    ASSERT_EQ(::chmod(folder.constData(), 03775), 0);
    ASSERT_TRUE(DataLock::makeLockFolder(d.dataFolder()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(QDir(d.dataFolder()).filePath(DataLock::FolderName)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 02775u);
}

} // namespace
