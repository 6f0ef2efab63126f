#pragma once

#include <QString>

// What the password gate may do with line 1 of the settings file. A missing or unusable settings file
// never opens Teacher Management; nor does a password kept in clear text where a student could have
// written it, since in a classroom folder that line could be anyone's.
namespace TeacherAccess {

struct StoredPassword {
    enum class State {
        Ready,      // `line` is the password to check
        Unusable,   // `problem` says what is wrong and where
        Untrusted,  // clear text that a student could have written; `problem` asks for a new password
    };
    State state = State::Unusable;
    QString line;
    QString problem;
    // Untrusted: the account running the program is the teacher's (it may make the teacher's files in
    // the folder) and may set a new password without the old one.
    bool maySetNew = false;
};

StoredPassword readStoredPassword(const QString& dataFolder);

} // namespace TeacherAccess
