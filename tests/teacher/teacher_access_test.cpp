#include "support/doubles.h"
#include "teacher/password_store.h"
#include "teacher/teacher_access.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using State = TeacherAccess::StoredPassword::State;

} // namespace

// A settings file the gate cannot use never lets it open, not even for an empty password: the
// teacher hears what is wrong and where instead.
TEST(TeacherAccess, MissingOrUnusableSettingsFileOpensNothing)
{
    const struct {
        const char* what;
        std::function<void(const Doubles&)> make;
        const char* says;
    } cases[] = {
        {"missing", [](const Doubles&) {}, "is missing"},
        {"a folder", [](const Doubles& d) { QDir(d.dataFolder()).mkdir("parlevo.dat"); }, "is not a settings file"},
        {"empty", [](const Doubles& d) { d.writeFile("parlevo.dat", ""); }, "holds no password"},
        {"empty line 1", [](const Doubles& d) { d.writeFile("parlevo.dat", "\r\nx\r\nSound On\r\n"); }, "holds no password"},
        {"costly hash",
         [](const Doubles& d) {
             d.writeFile("parlevo.dat", "$pbkdf2-sha256$10000000$AAAA$AAAA$AAAA$AAAA\r\nx\r\nSound On\r\n");
         },
         "would take far too long"},
    };
    for (const auto& c : cases) {
        Doubles d;
        c.make(d);
        const auto stored = TeacherAccess::readStoredPassword(d.dataFolder());
        EXPECT_EQ(stored.state, State::Unusable) << c.what;
        EXPECT_TRUE(stored.problem.contains(c.says)) << c.what << ": " << stored.problem.toStdString();
        EXPECT_TRUE(stored.problem.contains(QDir::toNativeSeparators(d.path("parlevo.dat")))) << c.what;
    }
}

// Clear text is taken only from a file nobody but its owner could have written.
TEST(TeacherAccess, ClearTextOnlyFromAFileOnlyTheTeacherCouldWrite)
{
    const struct {
        QFileDevice::Permissions file;
        QFileDevice::Permissions folder;
        State state;
    } cases[] = {
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, State::Ready},
        // Anyone may write the file.
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, State::Untrusted},
        // Anyone may replace it: a shared folder that is not sticky.
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther,
         State::Untrusted},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeFile("parlevo.dat", "quillbox\r\nx\r\nSound On\r\n");
        ASSERT_TRUE(QFile::setPermissions(d.path("parlevo.dat"), c.file));
        ASSERT_TRUE(QFile::setPermissions(d.dataFolder(), c.folder));
        const auto stored = TeacherAccess::readStoredPassword(d.dataFolder());
        EXPECT_EQ(stored.state, c.state) << int(c.file) << " " << int(c.folder);
        if (c.state == State::Ready) {
            EXPECT_EQ(stored.line, "quillbox");
        } else {
            // The folder is the running account's own: it is the teacher's, who may set a new password.
            EXPECT_TRUE(stored.maySetNew);
            EXPECT_TRUE(stored.problem.contains("plain text"));
        }
    }
}

// A hash is taken from any file: it cannot be turned into a password.
TEST(TeacherAccess, HashedLineIsReadyAnywhere)
{
    Doubles d;
    const QString line = PasswordStore::protect("abc", PasswordStore::leastCost());
    d.writeFile("parlevo.dat", line.toUtf8() + "\r\nx\r\nSound On\r\n");
    ASSERT_TRUE(QFile::setPermissions(d.path("parlevo.dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                                 QFile::WriteOther));
    const auto stored = TeacherAccess::readStoredPassword(d.dataFolder());
    EXPECT_EQ(stored.state, State::Ready);
    EXPECT_EQ(stored.line, line);
}
