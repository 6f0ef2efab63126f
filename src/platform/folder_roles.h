#pragma once

#include <QFileDevice>
#include <QString>

// Who may change what in a data folder rests on the operating system's own permissions. A classroom
// folder belongs to the teacher's account, its group is the students' group, and it is group-writable
// and sticky: students may create files there (their lock and their scores' temporary files) but may
// neither delete nor rename over a file that is not theirs. The teacher's files (lists, backup,
// settings, switches, music, the class's score tables) are the teacher's and writable by the owner
// only; each account keeps its own scores in a file of its own, writable by that account only.
namespace FolderRoles {

// A folder other accounts may create files in (its group or everyone may write it).
bool isShared(const QString& folder);
// Whether the owners the system shows for files in the folder are who made them. A file server's
// share mounted by a workstation (SMB through the kernel or FUSE) shows every file as the mounting
// account's, with modes it makes up: there the server alone knows who may write, and owners and
// modes are no evidence of anything.
bool showsRealOwners(const QString& folder);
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
// get): in a shared folder a file loses every write bit but its owner's. A folder that is not shared
// changes nothing.
QFileDevice::Permissions permissionsFor(const QString& folder, QFileDevice::Permissions current);

} // namespace FolderRoles
