// What a data file must be before it is read or replaced, in a folder others may write and in one of
// the account's own.
#include "platform/safe_open.h"
#include "platform/text_file.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kClassroom = 03777;  // others may create files, the folder keeps owners' files
constexpr mode_t kPrivate = 0700;
constexpr uid_t kSomeoneElse = 65534;

void setFolderMode(const Doubles& d, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(d.dataFolder()).constData(), mode), 0);
}

} // namespace

// Reading: a link, a pipe, a device and (in a classroom folder) a file of another account are never
// read; a pipe or a device does not keep the reader waiting or reading for ever.
TEST(SafeOpen, ReadsOnlyPlainFilesOfTheExpectedOwner)
{
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath("private.txt");
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("secret\r\n");
    }
    const bool root = ::geteuid() == 0;
    // Only the system administrator can give a file away; for another account the file stays its own.
    const auto someoneElses = [root](const Doubles& d) {
        d.writeFile("thelists.bak", "theirs\r\n");
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(d.path("thelists.bak")).constData(), kSomeoneElse, kSomeoneElse), 0);
        }
    };
    const struct {
        const char* what;
        std::function<void(const Doubles&)> make;
        mode_t folder;
        bool read;
    } cases[] = {
        {"a plain file, classroom", [](const Doubles& d) { d.writeFile("thelists.bak", "ok\r\n"); }, kClassroom, true},
        {"a link, classroom", [&](const Doubles& d) { QFile::link(secret, d.path("thelists.bak")); }, kClassroom,
         false},
        {"a link of one's own, private", [&](const Doubles& d) { QFile::link(secret, d.path("thelists.bak")); },
         kPrivate, true},
        {"a pipe, classroom",
         [](const Doubles& d) { ::mkfifo(QFile::encodeName(d.path("thelists.bak")).constData(), 0666); }, kClassroom,
         false},
        {"a pipe, private",
         [](const Doubles& d) { ::mkfifo(QFile::encodeName(d.path("thelists.bak")).constData(), 0666); }, kPrivate,
         false},
        {"a link to a device, private", [](const Doubles& d) { QFile::link("/dev/zero", d.path("thelists.bak")); },
         kPrivate, false},
        {"another account's file, classroom", someoneElses, kClassroom, !root},
        {"another account's file, private", someoneElses, kPrivate, true},
    };
    for (const auto& c : cases) {
        Doubles d;
        c.make(d);
        setFolderMode(d, c.folder);
        QFile file;
        QString why;
        EXPECT_EQ(SafeOpen::forReading(file, d.path("thelists.bak"), SafeOpen::Owner::teacher(), &why), c.read)
            << c.what;
        EXPECT_EQ(TextFile::readLines(d.path("thelists.bak")).has_value(), c.read) << c.what;
        if (!c.read) {
            EXPECT_FALSE(why.isEmpty()) << c.what;
        }
        setFolderMode(d, kPrivate);
    }
}

// Replacing: the new file takes the name itself. A link planted in a classroom folder is replaced,
// never written through; a link the account made in its own folder still leads to the file it
// names, as it always did.
TEST(SafeOpen, WritesNeverGoThroughAPlantedLink)
{
    for (mode_t folder : {kClassroom, kPrivate}) {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("teachers-own.txt");
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("untouched");
        }
        Doubles d;
        ASSERT_TRUE(QFile::link(target, d.path("thelists.bak")));
        setFolderMode(d, folder);
        QString error;
        ASSERT_TRUE(TextFile::writeLines(d.path("thelists.bak"), {"backup"}, &error)) << error.toStdString();
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray atTarget = written.readAll();
        if (folder == kClassroom) {
            EXPECT_EQ(atTarget, "untouched");
            EXPECT_FALSE(QFileInfo(d.path("thelists.bak")).isSymLink());
            EXPECT_EQ(d.readFile("thelists.bak"), "backup\r\n");
        } else {
            EXPECT_EQ(atTarget, "backup\r\n");
            EXPECT_TRUE(QFileInfo(d.path("thelists.bak")).isSymLink());
        }
        // Nothing is left behind beside it.
        EXPECT_EQ(QDir(d.dataFolder()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 1);
        setFolderMode(d, kPrivate);
    }
}

TEST(SafeOpen, CanWriteIsWhatTheSystemAllows)
{
    Doubles d;
    d.writeFile("parlevo.dat", "x");
    EXPECT_TRUE(SafeOpen::canWrite(d.path("parlevo.dat")));
    EXPECT_FALSE(SafeOpen::canWrite(d.path("missing.dat")));
    EXPECT_EQ(d.readFile("parlevo.dat"), "x");
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(d.path("parlevo.dat")).constData(), 0444), 0);
        EXPECT_FALSE(SafeOpen::canWrite(d.path("parlevo.dat")));
    }
}
