/*
 * Opens data files with checks fitted to the folder they are in. In a folder others may write,
 * links are refused, and where the system shows real owners the file's owner must be the one the
 * caller asked for. The descriptor is opened without blocking and checked with fstat on what was
 * actually opened. It is then made blocking again and only then handed to QFile, which closes it
 * from then on.
 */
#include "platform/safe_open.h"

#include "platform/folder_roles.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeOpen {

Owner Owner::teacher() { return Owner(Kind::Teacher, 0); }
Owner Owner::account(uid_t uid) { return Owner(Kind::Account, uid); }
Owner Owner::anyone() { return Owner(Kind::Anyone, 0); }

bool Owner::accepts(uid_t fileOwner, uid_t folderOwner) const
{
    switch (kind_) {
    case Kind::Teacher:
        // Teacher accepts the folder's owner, the administrator (uid 0) or the running account,
        // the same three that writtenOnlyByTeacher admits.
        return fileOwner == folderOwner || fileOwner == 0 || fileOwner == ::geteuid();
    case Kind::Account:
        return fileOwner == uid_;
    case Kind::Anyone:
        break;
    }
    return true;
}

namespace {

// What the folder of `path` asks of its files.
struct Rules {
    bool noLinks = false;     // others may create names in it
    bool checkOwner = false;  // ... and the owners shown are real
    uid_t folderOwner = 0;
};

Rules rulesFor(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    Rules rules;
    rules.noLinks = FolderRoles::isShared(folder);
    // Owners are compared only in a shared folder whose file system shows them; on a mounted SMB
    // share the owners shown are no evidence.
    rules.checkOwner = rules.noLinks && FolderRoles::showsRealOwners(folder);
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0)
        rules.folderOwner = st.st_uid;
    return rules;
}

void say(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The plain-file and owner rules on what `st` describes (an opened file, or a name looked at).
bool acceptable(const struct stat& st, const Rules& rules, Owner owner, QString* why)
{
    if (S_ISLNK(st.st_mode)) {
        say(why, QStringLiteral("it is a link, which Parlevo does not follow in a folder others can write"));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        say(why, QStringLiteral("it is not a plain file"));
        return false;
    }
    if (rules.checkOwner && !owner.accepts(st.st_uid, rules.folderOwner)) {
        say(why, QStringLiteral("it belongs to another account"));
        return false;
    }
    return true;
}

bool openChecked(QFile& file, const QString& path, Owner owner, int access, QIODevice::OpenMode mode, QString* why)
{
    const Rules rules = rulesFor(path);
    // Non-blocking, so that opening a pipe returns at once; the flag is taken off again once the file
    // is known to be a plain one.
    int flags = access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (rules.noLinks)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        // With O_NOFOLLOW, opening a link fails with ELOOP, so that error is reported as the link
        // rule rather than the system's text.
        say(why, error == ELOOP && rules.noLinks
                     ? QStringLiteral("it is a link, which Parlevo does not follow in a folder others can write")
                     : systemReason(error));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        say(why, systemReason(errno));
    ok = ok && acceptable(st, rules, owner, why);
    // O_NONBLOCK is cleared only after the file is known to be a plain one, so later reads and
    // writes wait as usual.
    if (ok && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        say(why, systemReason(errno));
        ok = false;
    }
    if (!ok) {
        ::close(fd);
        return false;
    }
    // With AutoCloseHandle the QFile owns fd once open succeeds; when open fails, fd is still this
    // function's to close.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        say(why, file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool forReading(QFile& file, const QString& path, Owner owner, QString* why)
{
    return openChecked(file, path, owner, O_RDONLY, QIODevice::ReadOnly, why);
}

bool forUpdate(QFile& file, const QString& path, Owner owner, QString* why)
{
    // Unbuffered, so each write goes straight to the descriptor.
    return openChecked(file, path, owner, O_RDWR, QIODevice::ReadWrite | QIODevice::Unbuffered, why);
}

bool canWrite(const QString& path)
{
    // Only a non-blocking, write-only open that never follows a link is tried, and the descriptor
    // is closed at once; a missing file or a refused open gives false.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace SafeOpen
