#include "support/doubles.h"
#include "teacher/password_store.h"
#include "teacher/teacher_access.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Any form of line, hashed included, is taken only from a file nobody but its owner could have
// written: a student's hash of a password of their own would open Teacher Management otherwise.
TEST(TeacherAccess, HashedLineOnlyFromAFileOnlyTheTeacherCouldWrite)
{
    const QString line = PasswordStore::protect("abc", PasswordStore::leastCost());
    for (bool othersWrite : {false, true}) {
        Doubles d;
        d.writeFile("parlevo.dat", line.toUtf8() + "\r\nx\r\nSound On\r\n");
        ASSERT_TRUE(
            QFile::setPermissions(d.path("parlevo.dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                             (othersWrite ? QFile::WriteOther : QFile::Permissions())));
        const auto stored = TeacherAccess::readStoredPassword(d.dataFolder());
        EXPECT_EQ(stored.state, othersWrite ? State::Untrusted : State::Ready);
        EXPECT_EQ(stored.line, othersWrite ? QString() : line);
    }
}

// In a classroom folder (others may create files, each keeps its owner's) the delivered password
// opens nothing, whatever its capitals: every student can read it. The teacher's copy is asked for a
// new one; a password the teacher set opens the gate as ever.
TEST(TeacherAccess, DeliveredPasswordOpensNothingInAClassroomFolder)
{
    const struct {
        QByteArray line;
        State state;
    } cases[] = {
        {"quillbox", State::Untrusted},
        {"QuillBox", State::Untrusted},
        {PasswordStore::protect("QUILLBOX", PasswordStore::leastCost()).toUtf8(), State::Untrusted},
        {"salle12", State::Ready},
        {PasswordStore::protect("salle12", PasswordStore::leastCost()).toUtf8(), State::Ready},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeFile("parlevo.dat", c.line + "\r\nx\r\nSound On\r\n");
        ASSERT_TRUE(QFile::setPermissions(d.path("parlevo.dat"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_EQ(::chmod(QFile::encodeName(d.dataFolder()).constData(), 03775), 0);
        const auto stored = TeacherAccess::readStoredPassword(d.dataFolder());
        EXPECT_EQ(stored.state, c.state) << c.line.constData();
        if (c.state == State::Untrusted) {
            EXPECT_TRUE(stored.maySetNew);
            EXPECT_TRUE(stored.problem.contains("still the one Parlevo comes with")) << stored.problem.toStdString();
        }
        ASSERT_EQ(::chmod(QFile::encodeName(d.dataFolder()).constData(), 0700), 0);
    }
}
