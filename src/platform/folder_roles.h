#pragma once

#include <QFileDevice>
#include <QString>

// Who may change what in a data folder rests on the operating system's own permissions. A classroom
// folder belongs to the teacher's account, its group is the students' group, and it is group-writable
// and sticky: students may create files there (their lock and their scores' temporary files) but may
// neither delete nor rename over a file that is not theirs. The teacher's files (lists, backup,
// settings, switches, music) are the teacher's and writable by the owner only; the score file is
// group-writable and rewritten in place, so every student can save into it and none can remove it.
namespace FolderRoles {

// Which kind of file a write makes.
enum class FileRole {
    Teacher,  // only its owner may change it in a shared folder
    Scores,   // every account of the folder's group may rewrite it
};

// A folder other accounts may create files in (its group or everyone may write it).
bool isShared(const QString& folder);
// The folder cannot be written by anyone but its owner, or is sticky, so nobody else can delete,
// replace or rename over a file in it that is not theirs.
bool keepsOwnersFiles(const QString& folder);
// The account running the program owns the folder: in a classroom folder, the teacher's account.
bool ownsFolder(const QString& folder);
// Whether the account running the program may make the teacher's files in the folder: any account in
// a folder of its own, only the folder's owner in a shared one.
bool mayCreateTeacherFiles(const QString& folder);

// Whether the file can only have been written by the teacher: nobody but its owner may write it (a
// group of the owner's own name and no other member counts as the owner),
// nobody else may have put it there (the folder keeps owners' files), and its owner is the account
// running the program, the folder's owner or the system administrator.
bool writtenOnlyByTeacher(const QString& filePath);

// The permissions a file of `role` gets when it is written in `folder`, from those it has (or would
// get): in a shared folder a teacher's file loses every write bit but its owner's, and the score file
// is readable and writable by the group. A folder that is not shared changes nothing.
QFileDevice::Permissions permissionsFor(const QString& folder, FileRole role, QFileDevice::Permissions current);

} // namespace FolderRoles
