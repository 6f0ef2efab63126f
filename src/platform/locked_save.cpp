/*
 * Runs a change under the data folder's lock. start tries the lock for FirstTry and, when another
 * copy holds it, hands that same DataLock to a thread that retries in 200 ms steps. The thread
 * reports back through queued calls on this object's thread, and the queued end joins the thread
 * before finished is emitted, so thread_ is free again once finished arrives.
 */
#include "platform/locked_save.h"

#include "platform/data_lock.h"

#include <QDir>

namespace {

QString waitingSentence(const QString& folder, const DataLock& lock)
{
    // When no holder is known but the lock left a failure sentence, that sentence says more than
    // an unknown holder would.
    if (!lock.holder().known && !lock.failure().isEmpty())
        return lock.failure();
    return QStringLiteral("Waiting to save: the data folder \"%1\" is in use by %2.")
        .arg(QDir::toNativeSeparators(folder), lock.holder().describe());
}

}  // namespace

LockedSave::LockedSave(QObject* parent) : QObject(parent) {}

LockedSave::~LockedSave()
{
    // Set before the join, so a thread still waiting leaves its retry loop within one 200 ms step;
    // a change already running is waited for.
    cancelled_ = true;
    if (thread_.joinable())
        thread_.join();
}

LockedSave::Outcome LockedSave::start(const QString& folder, Change change, QString* error)
{
    DataLock::Timing first = DataLock::defaultTiming();
    first.wait = FirstTry;
    auto lock = std::make_unique<DataLock>(folder, first);
    if (lock->isLocked())
        return change(error) ? Outcome::Saved : Outcome::Failed;
    if (!lock->canWait()) {
        if (error)
            *error = lock->failure();
        return Outcome::Failed;
    }
    waiting_ = true;
    waitingText_ = waitingSentence(folder, *lock);
    emit waiting(waitingText_);
    // The lock tried here goes on to the thread, and with it what was seen of the holder, so a lock
    // left behind is judged from the first try on.
    thread_ = std::thread([this, folder, change = std::move(change), lock = std::move(lock)]() mutable {
        QString lastText;
        while (!cancelled_ && !lock->retry(std::chrono::milliseconds(200))) {
            if (!lock->canWait()) {
                post(false, lock->failure());
                return;
            }
            const QString text = waitingSentence(folder, *lock);
            // Only a changed sentence is sent, so the window is not told about the same holder
            // five times a second.
            if (text != lastText) {
                lastText = text;
                QMetaObject::invokeMethod(
                    this,
                    [this, text] {
                        waitingText_ = text;
                        emit waiting(text);
                    },
                    Qt::QueuedConnection);
            }
        }
        if (cancelled_) {
            post(false, QString());
            return;
        }
        QString why;
        const bool saved = change(&why);
        post(saved, why);
    });
    return Outcome::Waiting;
}

void LockedSave::cancel() { cancelled_ = true; }

void LockedSave::post(bool saved, const QString& error)
{
    QMetaObject::invokeMethod(
        this,
        [this, saved, error] {
            waiting_ = false;
            if (thread_.joinable())
                thread_.join();
            emit finished(saved, error);
        },
        Qt::QueuedConnection);
}
