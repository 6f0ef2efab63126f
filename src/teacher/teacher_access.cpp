#include "teacher/teacher_access.h"

#include "data/settings_file.h"
#include "platform/folder_roles.h"
#include "platform/safe_open.h"
#include "platform/text_file.h"
#include "teacher/password_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TeacherAccess {
namespace {

StoredPassword unusable(const QString& why)
{
    StoredPassword result;
    result.problem = QStringLiteral("Teacher Management cannot open: %1 Put a good copy of parlevo.dat back in that "
                                    "folder, or ask the person who looks after it.")
                         .arg(why);
    return result;
}

} // namespace

StoredPassword readStoredPassword(const QString& dataFolder)
{
    const QString path = QDir::toNativeSeparators(SettingsFile::pathIn(dataFolder));
    const QFileInfo info(SettingsFile::pathIn(dataFolder));
    if (!info.exists() && !info.isSymLink())
        return unusable(QStringLiteral("the settings file \"%1\" is missing.").arg(path));
    if (info.exists() && !info.isFile())
        return unusable(QStringLiteral("\"%1\" is not a settings file (it is a folder or a device).").arg(path));
    // Whose file it is counts below; a link or anything but a plain file is never read.
    QFile file;
    QString why;
    if (!SafeOpen::forReading(file, info.filePath(), SafeOpen::Owner::anyone(), &why))
        return unusable(QStringLiteral("the settings file \"%1\" cannot be read (%2).").arg(path, why));
    const QStringList lines = TextFile::splitLines(TextFile::decode(file.readAll()));
    const QString line = lines.value(0);
    if (line.isEmpty())
        return unusable(QStringLiteral("the settings file \"%1\" holds no password on its first line.").arg(path));
    const PasswordStore::Form form = PasswordStore::formOf(line);
    if (form == PasswordStore::Form::Unusable) {
        return unusable(QStringLiteral("the password on the first line of \"%1\" is damaged, or would take far too long "
                                       "to check.")
                            .arg(path));
    }

    // Who could have written the line. Where owners and modes are real, the file's and its folder's
    // say it. On a file server's share they are made up, and only what this account can really do
    // counts: a file it cannot open for writing was written by an account with more rights than it
    // has. One it can write is the teacher's own copy's, if the server was set up to keep students
    // out; still, a password in plain text there is not taken, since it may be the delivered one or
    // one a careless set-up let anyone put there, and the teacher is asked for a new one.
    const QString folder = info.absolutePath();
    const bool realOwners = FolderRoles::showsRealOwners(folder);
    const bool mayWrite = SafeOpen::canWrite(info.filePath());
    const bool trusted = realOwners ? FolderRoles::writtenOnlyByTeacher(info.filePath())
                                    : !mayWrite || form != PasswordStore::Form::ClearText;
    // In a folder the whole class uses, the delivered password opens nothing: every student can read
    // it in the alert (and in this program's files).
    const bool delivered = trusted && FolderRoles::isShared(folder) && PasswordStore::isDefault(line);
    if (!trusted || delivered) {
        StoredPassword result;
        result.state = StoredPassword::State::Untrusted;
        result.maySetNew = FolderRoles::mayCreateTeacherFiles(folder) && (realOwners || mayWrite);
        const QString ask = result.maySetNew ? QStringLiteral("Please set a new password now.")
                                             : QStringLiteral("The teacher must set a new password, starting Parlevo "
                                                              "from the teacher's own account.");
        if (delivered) {
            result.problem = QStringLiteral("The Teacher Management password in \"%1\" is still the one Parlevo comes "
                                            "with, which every student can find out, and this folder is shared by the "
                                            "class. Teacher Management will not open with it. %2")
                                 .arg(path, ask);
        } else {
            result.problem = QStringLiteral("The Teacher Management password in \"%1\" is %2, in a folder or file that "
                                            "students can change, so it may not be yours. Teacher Management will not "
                                            "open with it. %3")
                                 .arg(path,
                                      form == PasswordStore::Form::ClearText ? QStringLiteral("written in plain text")
                                                                             : QStringLiteral("kept"),
                                      ask);
        }
        return result;
    }
    StoredPassword result;
    result.state = StoredPassword::State::Ready;
    result.line = line;
    return result;
}

} // namespace TeacherAccess
