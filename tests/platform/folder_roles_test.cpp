#include "platform/folder_roles.h"
#include "platform/text_file.h"
#include "support/doubles.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr auto GroupOrOthersWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A umask that takes nothing away, as a careless account might have: the folder's role alone decides.
class OpenUmask {
public:
    OpenUmask() : old_(::umask(0)) {}
    ~OpenUmask() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

// Written in a shared folder, a file is its owner's alone to change, from the moment it takes its
// place. A private folder keeps what the account gives its files.
TEST(FolderRoles, WrittenFilesTakeTheirRolesPermissions)
{
    OpenUmask umask;
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const auto own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const struct {
        QFileDevice::Permissions folder;
        bool existing;
        bool groupWrites;
        bool othersWrite;
    } cases[] = {
        {shared, false, false, false},
        {shared, true, false, false},
        {own, false, true, true},
    };
    for (const auto& c : cases) {
        Doubles d;
        const QString path = d.path("thelists.dat");
        if (c.existing) {
            d.writeFile("thelists.dat", "old");
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        }
        ASSERT_TRUE(QFile::setPermissions(d.dataFolder(), c.folder));
        QString error;
        ASSERT_TRUE(TextFile::writeBytes(path, "new", &error)) << error.toStdString();
        const auto permissions = QFile::permissions(path);
        EXPECT_EQ(bool(permissions & QFile::WriteGroup), c.groupWrites) << int(c.folder) << " " << c.existing;
        EXPECT_EQ(bool(permissions & QFile::WriteOther), c.othersWrite) << int(c.folder) << " " << c.existing;
        EXPECT_TRUE(permissions & QFile::WriteOwner);
        EXPECT_EQ(d.readFile("thelists.dat"), "new");
    }
}

TEST(FolderRoles, WhoMayChangeWhat)
{
    Doubles d;
    d.writeFile("parlevo.dat", "x");
    ASSERT_TRUE(QFile::setPermissions(d.path("parlevo.dat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QByteArray folder = QFile::encodeName(d.dataFolder());
    const struct {
        mode_t mode;
        bool shared, keeps, trusted;
    } cases[] = {
        {0700, false, true, true},
        {0755, false, true, true},
        {0775, true, false, false},   // the group may replace the file
        {02775, true, false, false},
        {01775, true, true, true},    // sticky: only the owner may replace it
        {03777, true, true, true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::chmod(folder.constData(), c.mode), 0);
        EXPECT_EQ(FolderRoles::isShared(d.dataFolder()), c.shared) << std::oct << c.mode;
        EXPECT_EQ(FolderRoles::keepsOwnersFiles(d.dataFolder()), c.keeps) << std::oct << c.mode;
        EXPECT_EQ(FolderRoles::writtenOnlyByTeacher(d.path("parlevo.dat")), c.trusted) << std::oct << c.mode;
        // The folder is this account's own, so it is the teacher's in every case.
        EXPECT_TRUE(FolderRoles::mayCreateTeacherFiles(d.dataFolder()));
    }
    ASSERT_EQ(::chmod(folder.constData(), 0700), 0);
}
