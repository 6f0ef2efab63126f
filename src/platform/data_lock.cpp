#include "platform/data_lock.h"

#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const QByteArray Magic = QByteArrayLiteral("Parlevo lock");

// A name written into the lock file stays on one line and short, whatever the system calls itself.
QByteArray oneLine(const QString& text)
{
    QByteArray bytes = text.toUtf8().left(120);
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    }
    return bytes;
}

QString thisHost() { return QString::fromUtf8(oneLine(QSysInfo::machineHostName())); }

QString thisAccount()
{
    if (const struct passwd* user = ::getpwuid(::geteuid()); user && user->pw_name)
        return QString::fromUtf8(oneLine(QString::fromLocal8Bit(user->pw_name)));
    return QString::number(::geteuid());
}

// Tells two starts of one computer apart, so that a process number of a lock left before a restart
// is never taken for a process running now.
QByteArray thisBoot()
{
    static const QByteArray boot = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
    }();
    return boot;
}

// What is found under a name of the lock folder. A lock is read whole; a file this copy may not read
// is known by its identity and time; anything no copy of Parlevo makes is Foreign.
struct Look {
    enum Kind { Missing, Lock, Unreadable, Foreign, Error } kind = Missing;
    QByteArray key;  // changes whenever the holder rewrites the file
    int error = 0;
};

QByteArray identityOf(const struct stat& st)
{
    return QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

// Reads at most MaxLockFileSize + 1 bytes of an open regular file.
std::optional<QByteArray> readSmall(int fd)
{
    QByteArray bytes(DataLock::MaxLockFileSize + 1, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// Opens with O_NOFOLLOW (a link is never followed, to /dev/zero or anywhere) and O_NONBLOCK (a pipe
// opens at once instead of waiting for a writer), then reads only a regular file of a lock's size.
Look lookAt(int dirFd, const char* name, int flags = O_RDONLY, int* keepFd = nullptr)
{
    Look look;
    const int fd = ::openat(dirFd, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        look.error = errno;
        struct stat st {};
        if (errno == ENOENT) {
            look.kind = Look::Missing;
        } else if (errno == ELOOP || errno == ENXIO || errno == EISDIR) {
            look.kind = Look::Foreign;
        } else if ((errno == EACCES || errno == EPERM) && ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            look.kind =
                S_ISREG(st.st_mode) && st.st_size <= DataLock::MaxLockFileSize ? Look::Unreadable : Look::Foreign;
            look.key = identityOf(st);
        } else {
            look.kind = Look::Error;
        }
        return look;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > DataLock::MaxLockFileSize) {
        look.kind = Look::Foreign;
    } else if (const auto bytes = readSmall(fd)) {
        look.kind = bytes->size() > DataLock::MaxLockFileSize ? Look::Foreign : Look::Lock;
        look.key = *bytes;
    } else {
        look.kind = Look::Error;
        look.error = errno;
    }
    if (keepFd && look.kind == Look::Lock)
        *keepFd = fd;
    else
        ::close(fd);
    return look;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Errors that waiting does not mend: trying again for the whole wait would only delay the message.
bool isLasting(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT ||
           error == ENOTDIR || error == ELOOP || error == ENOENT;
}

QString reasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString folderShown(const QString& folder) { return QDir::toNativeSeparators(folder); }

// What this copy last saw in a folder's lock file, and since when on its own clock. Kept from one
// try to the next, so that a lock left behind is judged over the whole time the copy has seen it,
// whichever of its saves is waiting.
struct Seen {
    QByteArray key;
    std::chrono::steady_clock::time_point since;
};

std::chrono::steady_clock::duration unchangedFor(const QString& folder, const QByteArray& key)
{
    static std::mutex mutex;
    static QHash<QString, Seen> seen;
    std::lock_guard guard(mutex);
    const auto now = Clock::now();
    Seen& entry = seen[folder];
    if (entry.key != key || entry.since == Clock::time_point{})
        entry = Seen{key, now};
    return now - entry.since;
}

// The longest wait of this thread's locks while a WaitAtMost lives; 0 for none.
thread_local std::chrono::milliseconds waitCap{0};

// The locks this thread holds, by folder.
QHash<QString, DataLock*>& heldHere()
{
    thread_local QHash<QString, DataLock*> held;
    return held;
}

}  // namespace

QString LockHolder::describe() const
{
    if (!known)
        return QStringLiteral("another copy of Parlevo");
    QString text = QStringLiteral("%1 on %2")
                       .arg(account.isEmpty() ? QStringLiteral("someone") : account,
                            host.isEmpty() ? QStringLiteral("another computer") : host);
    if (since.isValid())
        text += QStringLiteral(" since ") + since.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return text;
}

LockHolder DataLock::parse(const QByteArray& bytes)
{
    LockHolder holder;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines.first() != Magic)
        return holder;
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        const QByteArray key = line.left(space);
        const QString value = QString::fromUtf8(line.mid(space + 1));
        if (key == "host")
            holder.host = value;
        else if (key == "account")
            holder.account = value;
        else if (key == "process")
            holder.process = value.toLongLong();
        else if (key == "since")
            holder.since = QDateTime::fromString(value, Qt::ISODate);
    }
    holder.known = true;
    return holder;
}

namespace {

// The tokens of the locks this process holds now.
std::mutex liveMutex;
QSet<QByteArray>& liveTokens()
{
    static QSet<QByteArray> tokens;
    return tokens;
}

QByteArray tokenIn(const QByteArray& bytes)
{
    const qsizetype at = bytes.indexOf("\ntoken ");
    if (at < 0)
        return {};
    const qsizetype from = at + 7;
    return bytes.mid(from, bytes.indexOf('\n', from) - from);
}

// A holder that ran on this very computer, since its last start, and whose process is gone; or this
// very process, when the lock is none it holds (left when the folder went out of reach during a save).
bool holderGoneFromHere(const QByteArray& bytes)
{
    const LockHolder holder = DataLock::parse(bytes);
    if (!holder.known || holder.process <= 0 || holder.host != thisHost() || thisBoot().isEmpty())
        return false;
    if (!bytes.contains(QByteArrayLiteral("\nboot ") + thisBoot() + '\n'))
        return false;
    if (holder.process == ::getpid()) {
        std::lock_guard guard(liveMutex);
        return !liveTokens().contains(tokenIn(bytes));
    }
    return ::kill(pid_t(holder.process), 0) != 0 && errno == ESRCH;
}

}  // namespace

DataLock::Timing DataLock::defaultTiming() { return Timing{}; }

DataLock::Timing DataLock::quickTiming()
{
    Timing timing;
    timing.wait = std::chrono::milliseconds(500);
    return timing;
}

bool DataLock::makeLockFolder(const QString& dataFolder, QString* error)
{
    const QString path = Folders::inFolder(dataFolder, FolderName);
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::lstat(name.constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                return true;
            if (error)
                *error = QStringLiteral("\"%1\" is not a folder").arg(folderShown(path));
            errno = ENOTDIR;
            return false;
        }
        if (errno != ENOENT)
            break;
        if (::mkdir(name.constData(), 0700) == 0) {
            // Every account that may write the data folder may take over a lock in here, so the lock
            // folder is as writable as the data folder and never sticky.
            struct stat parent {};
            mode_t mode = 0755;
            if (::stat(QFile::encodeName(dataFolder).constData(), &parent) == 0 &&
                (parent.st_mode & (S_IWGRP | S_IWOTH)))
                mode = (parent.st_mode & (0777 | S_ISGID)) | 0700;
            ::chmod(name.constData(), mode);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    if (error)
        *error = reasonOf(errno);
    return false;
}

DataLock::WaitAtMost::WaitAtMost(std::chrono::milliseconds wait) : before_(waitCap) { waitCap = wait; }

DataLock::WaitAtMost::~WaitAtMost() { waitCap = before_; }

DataLock::DataLock(const QString& dataFolder) : DataLock(dataFolder, defaultTiming()) {}

DataLock::DataLock(const QString& dataFolder, const Timing& timing) : folder_(dataFolder), timing_(timing)
{
    key_ = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    if (DataLock* outer = heldHere().value(key_)) {
        outer_ = outer;
        locked_ = true;
        return;
    }
    token_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
             QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    acquire(waitCap.count() > 0 ? std::min(timing_.wait, waitCap) : timing_.wait);
}

bool DataLock::retry(std::chrono::milliseconds wait)
{
    if (!locked_ && !lasting_)
        acquire(wait);
    return locked_;
}

void DataLock::acquire(std::chrono::milliseconds wait)
{
    // Tried every few milliseconds rather than with growing waits: among many busy copies, a copy that
    // waited long would otherwise keep losing its turn.
    const auto start = Clock::now();
    const auto deadline = start + wait;
    failure_.clear();
    for (;;) {
        const Try result = tryOnce();
        if (result == Try::Taken) {
            locked_ = true;
            failure_.clear();
            holder_ = LockHolder{};
            heldHere().insert(key_, this);
            beater_ = std::thread([this] {
                std::unique_lock guard(beatMutex_);
                while (!stopBeat_ && !lost_) {
                    if (beatWake_.wait_for(guard, timing_.beatEvery, [this] { return stopBeat_; }))
                        break;
                    beat();
                }
            });
            return;
        }
        const auto now = Clock::now();
        if (result == Try::Failed) {
            lasting_ = true;
            break;
        }
        if (now >= deadline)
            break;
        const bool early = now - start < std::chrono::milliseconds(200);
        QThread::msleep(early ? 2 + QRandomGenerator::global()->bounded(10)
                              : 10 + QRandomGenerator::global()->bounded(40));
    }
    if (failure_.isEmpty())
        failure_ = QStringLiteral("The data folder \"%1\" is in use by %2, so nothing was saved.")
                       .arg(folderShown(folder_), holder_.describe());
}

DataLock::~DataLock()
{
    if (outer_)
        return;
    if (locked_)
        release();
    if (dirFd_ >= 0)
        ::close(dirFd_);
}

DataLock::Try DataLock::tryOnce()
{
    if (dirFd_ < 0) {
        QString why;
        if (makeLockFolder(folder_, &why))
            dirFd_ = ::open(QFile::encodeName(Folders::inFolder(folder_, FolderName)).constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dirFd_ < 0) {
            const int error = errno;
            if (why.isEmpty())
                why = error == ELOOP ? QStringLiteral("\"%1\" is not a folder").arg(FolderName) : reasonOf(error);
            failure_ = QStringLiteral("Parlevo could not lock the data folder \"%1\" (%2), so nothing was saved.")
                           .arg(folderShown(folder_), why);
            // A folder out of reach may come back within the wait; one that refuses us will not.
            return isLasting(error) ? Try::Failed : Try::Busy;
        }
    }

    const QByteArray holderName = QFile::encodeName(HolderName);
    {
        // Known as live before the file exists, so that no other thread of this process takes it for
        // one left behind.
        std::lock_guard guard(liveMutex);
        liveTokens().insert(token_);
    }
    const int fd = ::openat(dirFd_, holderName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::lock_guard guard(liveMutex);
        liveTokens().remove(token_);
    }
    if (fd >= 0) {
        // Readable by every account, whatever the umask, so that others can see who holds it.
        ::fchmod(fd, 0644);
        const QByteArray since = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        content_ = Magic + "\nhost " + oneLine(thisHost()) + "\naccount " + oneLine(thisAccount()) + "\nprocess " +
                   QByteArray::number(qlonglong(::getpid())) + "\nboot " + thisBoot() + "\nsince " + since +
                   "\ntoken " + token_ + '\n';
        const QByteArray full = content_ + "beat 0000000000\n";
        // The lock is ours once the file is made; a full folder may refuse its text, and then the
        // change itself fails as it would without a lock.
        {
            std::lock_guard guard(beatMutex_);
            written_ = writeAll(fd, full) ? full : QByteArray();
        }
        if (::close(fd) != 0)
            written_.clear();
        return Try::Taken;
    }
    const int error = errno;
    if (error != EEXIST) {
        failure_ = QStringLiteral("Parlevo could not lock the data folder \"%1\" (%2), so nothing was saved.")
                       .arg(folderShown(folder_), reasonOf(error));
        return isLasting(error) ? Try::Failed : Try::Busy;
    }

    const Look look = lookAt(dirFd_, holderName.constData());
    switch (look.kind) {
    case Look::Missing:
        return Try::Busy;  // released just now
    case Look::Error:
        failure_ =
            QStringLiteral("Parlevo could not read the lock of the data folder \"%1\" (%2), so nothing was saved.")
                .arg(folderShown(folder_), reasonOf(look.error));
        return Try::Busy;
    case Look::Lock:
    case Look::Unreadable:
        failure_.clear();
        holder_ = look.kind == Look::Lock ? parse(look.key) : LockHolder{};
        if (unchangedFor(key_, look.key) < timing_.staleAfter &&
            !(look.kind == Look::Lock && holderGoneFromHere(look.key)))
            return Try::Busy;
        break;
    case Look::Foreign:
        failure_.clear();
        holder_ = LockHolder{};
        break;
    }

    // Taken over by moving it aside under a name of this copy's own: of several copies that found it
    // left behind, one only moves it. What was moved is checked to be what was judged left behind; a
    // lock made in the meantime by a live copy is put back.
    const QByteArray aside = QByteArrayLiteral("stale-") + token_;
    if (::renameat(dirFd_, holderName.constData(), dirFd_, aside.constData()) != 0) {
        if (errno == EACCES || errno == EPERM)
            failure_ = QStringLiteral("The data folder \"%1\" is locked by %2, and Parlevo may not take the lock over; "
                                      "ask the person who set up the folder to let every account write in \"%3\". "
                                      "Nothing was saved.")
                           .arg(folderShown(folder_), holder_.describe(), FolderName);
        return Try::Busy;
    }
    const Look moved = lookAt(dirFd_, aside.constData());
    if (look.kind == Look::Foreign || moved.kind == Look::Foreign || moved.key == look.key) {
        if (::unlinkat(dirFd_, aside.constData(), 0) != 0)
            ::unlinkat(dirFd_, aside.constData(), AT_REMOVEDIR);
    } else {
        struct stat st {};
        if (::fstatat(dirFd_, holderName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            ::renameat(dirFd_, aside.constData(), dirFd_, holderName.constData());
        else
            ::unlinkat(dirFd_, aside.constData(), 0);
    }
    return Try::Busy;
}

void DataLock::beat()
{
    // Called with beatMutex_ held. The file is opened and checked through one descriptor, so a beat
    // never lands in another copy's lock made in the meantime.
    const QByteArray holderName = QFile::encodeName(HolderName);
    int fd = -1;
    const Look look = lookAt(dirFd_, holderName.constData(), O_RDWR, &fd);
    if (look.kind == Look::Missing || look.kind == Look::Foreign || (look.kind == Look::Lock && look.key != written_)) {
        lost_ = true;
        return;
    }
    if (fd < 0)
        return;  // out of reach for now: the next beat tries again
    ++beats_;
    const QByteArray full = content_ + "beat " + QByteArray::number(beats_).rightJustified(10, '0') + '\n';
    const bool wrote = writeAll(fd, full);
    if (::close(fd) == 0 && wrote)
        written_ = full;
}

bool DataLock::stillHeld() const
{
    if (outer_)
        return outer_->stillHeld();
    if (!locked_ || lost_)
        return false;
    std::lock_guard guard(beatMutex_);
    const Look look = lookAt(dirFd_, QFile::encodeName(HolderName).constData());
    return look.kind == Look::Lock && look.key == written_;
}

bool DataLock::check(QString* error) const
{
    if (outer_)
        return outer_->check(error);
    if (!locked_) {
        if (error)
            *error = failure_;
        return false;
    }
    if (stillHeld())
        return true;
    if (error)
        *error = QStringLiteral("Parlevo lost the lock of the data folder \"%1\" while it was out of reach, so nothing "
                                "was saved.")
                     .arg(folderShown(folder_));
    return false;
}

void DataLock::stopBeating()
{
    {
        std::lock_guard guard(beatMutex_);
        stopBeat_ = true;
    }
    beatWake_.notify_all();
    if (beater_.joinable())
        beater_.join();
}

void DataLock::release()
{
    heldHere().remove(key_);
    stopBeating();
    const QByteArray holderName = QFile::encodeName(HolderName);
    const Look look = lookAt(dirFd_, holderName.constData());
    // A lock taken over by another copy is theirs now and stays.
    if (look.kind == Look::Lock && look.key == written_)
        ::unlinkat(dirFd_, holderName.constData(), 0);
    locked_ = false;
    std::lock_guard guard(liveMutex);
    liveTokens().remove(token_);
}
