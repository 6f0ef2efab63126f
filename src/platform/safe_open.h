#pragma once

#include <QFile>
#include <QString>
#include <sys/types.h>

// Every data file is opened here. In a folder other accounts may create files in (a classroom's), a
// name that is free may be taken by a student at any moment, so:
//   - a link is never followed: a student's link named thelists.bak must not lead a teacher's backup
//     into one of the teacher's own files, nor a restore out of one;
//   - only a plain file is opened: a pipe would keep the program waiting for good, a device would
//     feed it for ever;
//   - the file must be the account's it should be (the teacher's for the teacher's files, a
//     student's own for that student's scores) before it is read, trusted or replaced. Where the
//     folder is on a file server whose mount shows every file as the mounting account's
//     (FolderRoles::showsRealOwners), the server alone knows owners and decides who may write; only
//     the link and the plain-file rules hold there.
// In a folder nobody else can write, a link the account made itself is followed as ever, and only a
// pipe or a device is refused.
namespace SafeOpen {

// Whose file it must be, in a folder others may write.
class Owner {
public:
    // The teacher's files: the folder's owner, the system administrator, or the running account
    // (which may trust what it wrote itself).
    static Owner teacher();
    // One account's own file.
    static Owner account(uid_t uid);
    // Any account: the caller judges the owner itself.
    static Owner anyone();

    bool accepts(uid_t fileOwner, uid_t folderOwner) const;

private:
    enum class Kind { Teacher, Account, Anyone };
    Owner(Kind kind, uid_t uid) : kind_(kind), uid_(uid) {}
    Kind kind_;
    uid_t uid_;
};

// Opens `path` into `file` (not yet open) for reading, or for reading and writing in place. False when
// it is missing or cannot be opened, or is not a plain file of `owner`; `why` then says why, as words
// that follow "because" ("it is a link", "it belongs to another account", the system's reason).
bool forReading(QFile& file, const QString& path, Owner owner, QString* why = nullptr);
bool forUpdate(QFile& file, const QString& path, Owner owner, QString* why = nullptr);

// Whether the running account can really open the file for writing: tried, not read from its modes,
// so that on a file server's mount the server's answer counts. Nothing is written.
bool canWrite(const QString& path);

} // namespace SafeOpen
