#include "platform/folder_roles.h"

#include <QFileInfo>
#include <optional>
#include <string>

// Owners and modes are POSIX's; a port to a system without them answers these questions from its own
// access lists here.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace FolderRoles {
namespace {

struct Status {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

// lstat: a link is judged as itself, never by what it points to.
std::optional<Status> statusOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Status{st.st_uid, st.st_gid, st.st_mode};
}

bool othersMayWrite(mode_t mode) { return (mode & (S_IWGRP | S_IWOTH)) != 0; }

// A group of the owner's own name with no further members, as many systems give every account (and a
// umask of 002 with it): its write bit lets nobody else in.
bool isOwnersPrivateGroup(uid_t owner, gid_t group)
{
    const struct passwd* user = ::getpwuid(owner);
    if (!user || !user->pw_name)
        return false;
    const std::string name = user->pw_name;
    const struct group* entry = ::getgrgid(group);
    return entry && entry->gr_name && name == entry->gr_name && (!entry->gr_mem || !entry->gr_mem[0]);
}

bool othersMayWriteFile(const Status& file)
{
    if (file.mode & S_IWOTH)
        return true;
    return (file.mode & S_IWGRP) && !isOwnersPrivateGroup(file.owner, file.group);
}

// What `test` says of the path's owner and mode; `otherwise` for a path that is not there (a folder
// that is gone is nobody else's: not shared, keeping its files, this account's).
template <typename Test>
bool about(const QString& path, bool otherwise, Test test)
{
    const auto status = statusOf(path);
    return status ? test(*status) : otherwise;
}

} // namespace

bool isShared(const QString& folder)
{
    return about(folder, false, [](const Status& st) { return othersMayWrite(st.mode); });
}

bool keepsOwnersFiles(const QString& folder)
{
    return about(folder, true, [](const Status& st) { return !othersMayWrite(st.mode) || (st.mode & S_ISVTX) != 0; });
}

bool ownsFolder(const QString& folder)
{
    return about(folder, true, [](const Status& st) { return st.owner == ::geteuid(); });
}

bool mayCreateTeacherFiles(const QString& folder) { return !isShared(folder) || ownsFolder(folder); }

bool writtenOnlyByTeacher(const QString& filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    const auto file = statusOf(filePath);
    const auto dir = statusOf(folder);
    if (!file || !dir || !S_ISREG(file->mode) || othersMayWriteFile(*file) || !keepsOwnersFiles(folder))
        return false;
    return file->owner == ::geteuid() || file->owner == dir->owner || file->owner == 0;
}

QFileDevice::Permissions permissionsFor(const QString& folder, QFileDevice::Permissions current)
{
    if (!isShared(folder))
        return current;
    constexpr auto othersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;
    current |= QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    return current & ~othersWrite;
}

bool showsRealOwners(const QString& folder)
{
    // The file systems whose owners are the mount's, not the files': FUSE (a user-space SMB client
    // such as smbnetfs), and the kernel's SMB clients.
    constexpr unsigned long kFuse = 0x65735546, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42;
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return true;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type != kFuse && type != kSmb && type != kCifs && type != kSmb2;
}

} // namespace FolderRoles
