#include "teacher/teacher_access.h"

#include "data/settings_file.h"
#include "platform/folder_roles.h"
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
    if (!info.exists())
        return unusable(QStringLiteral("the settings file \"%1\" is missing.").arg(path));
    if (!info.isFile())
        return unusable(QStringLiteral("\"%1\" is not a settings file (it is a folder or a device).").arg(path));
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return unusable(QStringLiteral("the settings file \"%1\" cannot be read (%2).").arg(path, file.errorString()));
    const QStringList lines = TextFile::splitLines(TextFile::decode(file.readAll()));
    const QString line = lines.value(0);
    if (line.isEmpty())
        return unusable(QStringLiteral("the settings file \"%1\" holds no password on its first line.").arg(path));

    switch (PasswordStore::formOf(line)) {
    case PasswordStore::Form::Unusable:
        return unusable(QStringLiteral("the password on the first line of \"%1\" is damaged, or would take far too long "
                                       "to check.")
                            .arg(path));
    case PasswordStore::Form::ClearText:
        if (!FolderRoles::writtenOnlyByTeacher(info.filePath())) {
            StoredPassword result;
            result.state = StoredPassword::State::Untrusted;
            result.maySetNew = FolderRoles::mayCreateTeacherFiles(info.absolutePath());
            result.problem =
                QStringLiteral("The Teacher Management password in \"%1\" is written in plain text, in a folder or file "
                               "that students can change, so it may not be yours. Teacher Management will not open "
                               "with it. %2")
                    .arg(path, result.maySetNew ? QStringLiteral("Please set a new password now.")
                                                : QStringLiteral("The teacher must set a new password, starting Parlevo "
                                                                 "from the teacher's own account."));
            return result;
        }
        break;
    case PasswordStore::Form::Protected:
    case PasswordStore::Form::Legacy:
        break;
    }
    StoredPassword result;
    result.state = StoredPassword::State::Ready;
    result.line = line;
    return result;
}

} // namespace TeacherAccess
