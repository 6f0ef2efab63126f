#pragma once

#include <QString>

// What the password gate may do with line 1 of the settings file. A missing or unusable settings file
// never opens Teacher Management; nor does a password line (plain text or hashed) that a student could
// have written, since in a classroom folder that line could be anyone's; nor, in a folder others may
// write, the delivered password, which every student can find out.
namespace TeacherAccess {

struct StoredPassword {
    enum class State {
        Ready,      // `line` is the password to check
        Unusable,   // `problem` says what is wrong and where
        Untrusted,  // a line a student could have written, or the delivered password in a shared
                    // folder; `problem` asks for a new password
    };
    State state = State::Unusable;
    QString line;
    QString problem;
    // Untrusted: the account running the program is the teacher's (it may make the teacher's files in
    // the folder, and can really write the settings file where a file server decides) and may set a
    // new password without the old one.
    bool maySetNew = false;
};

StoredPassword readStoredPassword(const QString& dataFolder);

} // namespace TeacherAccess
