#include "platform/data_folder_setup.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one scope and puts back what was there.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A defaults folder of delivered files, read-only as the installed ones are.
QString makeDefaults(const Doubles& d)
{
    const QString folder = d.path(QStringLiteral("defaults"));
    QDir().mkpath(folder);
    for (const QString& name : DataFolderSetup::deliveredFiles()) {
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("delivered " + name.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return folder;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(DataFolderSetup, ReadsTheConfiguredFolder)
{
    const QString home = QStringLiteral("/home/prof");
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"data-folder=/srv/classroom/parlevo\n", "/srv/classroom/parlevo"},
        {"data-folder=/srv/a\r\nother=1\r\n", "/srv/a"},           // no CR kept from Windows line ends
        {"x=1\rdata-folder=/srv/b\rother=2\r", "/srv/b"},          // lone CRs end lines too
        {" \tdata-folder \t= \t/srv/c d\n", "/srv/c d"},           // blanks around, not inside
        {"data-folder=/srv/first\ndata-folder=/srv/last\n", "/srv/last"},
        {"data-folder=/srv/first\ndata-folder=\n", ""},            // the last line says none
        {"data-folder=~/lists\n", "/home/prof/lists"},
        {"data-folder=~lists\n", "~lists"},                        // only "~/" is the home folder
        {"# data-folder=/srv/x\ndata-folders=/srv/y\ndata-folder /srv/z\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolderSetup::configuredFolder(QString::fromUtf8(c.text), home), QString::fromUtf8(c.folder))
            << c.text;
    }
}

TEST(DataFolderSetup, ChoosesTheFolder)
{
    Doubles d;
    const QString home = d.path(QStringLiteral("home"));
    const QString configHome = d.path(QStringLiteral("config"));
    const struct {
        const char* dataFolder;
        const char* dataHome;
        const char* configHome;  // "CONFIG" for the one holding a config file
        const char* expected;    // HOME and CONFIG stand for those folders
    } cases[] = {
        {"/env/folder", "/xdg/data", "CONFIG", "/env/folder"},
        {"", "/xdg/data", "CONFIG", "/srv/shared"},
        {"", "/xdg/data", "", "/xdg/data/parlevo"},       // ~/.config holds no config file
        {"", "", "", "HOME/.local/share/parlevo"},
    };
    QDir().mkpath(configHome + QStringLiteral("/parlevo"));
    QFile config(configHome + QStringLiteral("/parlevo/parlevo.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("data-folder=/srv/shared\r\n");
    config.close();
    for (const auto& c : cases) {
        DataFolderSetup::Environment env;
        env.dataFolder = QString::fromUtf8(c.dataFolder);
        env.dataHome = QString::fromUtf8(c.dataHome);
        env.configHome = qstrcmp(c.configHome, "CONFIG") == 0 ? configHome : QString::fromUtf8(c.configHome);
        env.home = home;
        const QString expected = QString::fromUtf8(c.expected).replace(QStringLiteral("HOME"), home);
        EXPECT_EQ(DataFolderSetup::chooseFolder(env), expected) << c.expected;
    }
}

// The delivered files go where none of that name is, whole, as the account's own; nothing that is
// there changes, and nothing else is left in the folder.
TEST(DataFolderSetup, SeedsOnlyWhatIsMissing)
{
    enum class Start { Missing, Empty, Partial, Seeded, DanglingLink };
    const struct {
        const char* what;
        Start start;
        QStringList kept;  // files that must keep their own contents
    } cases[] = {
        {"a fresh folder in folders yet to be made", Start::Missing, {}},
        {"an empty folder", Start::Empty, {}},
        {"a folder with its own lists", Start::Partial, {QStringLiteral("thelists.dat")}},
        {"a seeded folder", Start::Seeded, DataFolderSetup::deliveredFiles()},
        {"a link where the settings go", Start::DanglingLink, {}},
    };
    for (const auto& c : cases) {
        Doubles d;
        const QString defaults = makeDefaults(d);
        const QString folder = d.path(QStringLiteral("home/.local/share/parlevo"));
        if (c.start != Start::Missing) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        for (const QString& name : c.kept) {
            QFile own(QDir(folder).filePath(name));
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.write("own");
        }
        const QString elsewhere = d.path(QStringLiteral("elsewhere.dat"));
        if (c.start == Start::DanglingLink) {
            ASSERT_TRUE(QFile::link(elsewhere, QDir(folder).filePath(QStringLiteral("parlevo.dat"))));
        }

        const mode_t oldMask = ::umask(0);  // the copies' modes come from the rules, not the umask
        const auto outcome = DataFolderSetup::prepare(folder, defaults);
        ::umask(oldMask);

        EXPECT_TRUE(outcome.ready) << c.what;
        EXPECT_TRUE(outcome.error.isEmpty()) << c.what;
        EXPECT_TRUE(outcome.notCopied.isEmpty()) << c.what;
        EXPECT_EQ(entries(folder), QStringList({"FRANCE.MID", "parlevo.dat", "pvdata2.dat", "thelists.dat"})) << c.what;
        for (const QString& name : DataFolderSetup::deliveredFiles()) {
            const QString path = QDir(folder).filePath(name);
            if (c.start == Start::DanglingLink && name == QStringLiteral("parlevo.dat")) {
                EXPECT_TRUE(QFileInfo(path).isSymLink()) << c.what;
                EXPECT_FALSE(QFileInfo::exists(elsewhere)) << "written through the link: " << c.what;
                continue;
            }
            const bool kept = c.kept.contains(name);
            EXPECT_EQ(contents(path), kept ? QByteArray("own") : "delivered " + name.toUtf8()) << c.what;
            if (!kept) {
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
                EXPECT_EQ(st.st_mode & 0777, 0644u) << qPrintable(name) << " " << c.what;
            }
        }
    }
}

TEST(DataFolderSetup, FolderThatCannotBeMade)
{
    Doubles d;
    const QString defaults = makeDefaults(d);
    d.writeFile(QStringLiteral("afile"), "x");
    QStringList impossible = {d.path(QStringLiteral("afile")), d.path(QStringLiteral("afile/parlevo"))};
    // Root makes folders anywhere; a parent it may not write stops every other account.
    if (::geteuid() != 0) {
        QDir().mkpath(d.path(QStringLiteral("locked")));
        QFile::setPermissions(d.path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        impossible.append(d.path(QStringLiteral("locked/parlevo")));
    }
    for (const QString& folder : impossible) {
        const auto outcome = DataFolderSetup::prepare(folder, defaults);
        EXPECT_FALSE(outcome.ready) << qPrintable(folder);
        EXPECT_TRUE(outcome.error.contains(folder)) << qPrintable(outcome.error);
    }
    QFile::setPermissions(d.path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A folder others may write is seeded by its owner only; the owner's copies are not theirs to change.
TEST(DataFolderSetup, SharedFolderOfTheAccountsOwn)
{
    Doubles d;
    const QString defaults = makeDefaults(d);
    const QString folder = d.path(QStringLiteral("classroom"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 03775), 0);
    const auto outcome = DataFolderSetup::prepare(folder, defaults);
    EXPECT_TRUE(outcome.ready);
    for (const QString& name : DataFolderSetup::deliveredFiles()) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st), 0) << qPrintable(name);
        EXPECT_EQ(st.st_mode & 022, 0u) << qPrintable(name);
    }
}

// The whole start from the environment: the chosen folder is made, seeded and entered; one that
// cannot be made is a sentence naming it, and the working folder stays where it was.
TEST(DataFolderSetup, SetsUpAndEntersTheFolder)
{
    Doubles d;
    const QString program = d.path(QStringLiteral("program"));
    QDir().mkpath(program);
    QDir().rename(makeDefaults(d), program + QStringLiteral("/defaults"));
    {
        const QString folder = d.path(QStringLiteral("data/parlevo"));
        EnvironmentVariable env("PARLEVO_DATA_DIR", QFile::encodeName(folder));
        QString error;
        ASSERT_TRUE(DataFolderSetup::setUp(program, &error)) << error.toStdString();
        EXPECT_EQ(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());
        EXPECT_EQ(contents(QStringLiteral("thelists.dat")), "delivered thelists.dat");
    }
    {
        const QString before = QDir::currentPath();
        d.writeFile(QStringLiteral("afile"), "x");
        const QString folder = d.path(QStringLiteral("afile/parlevo"));
        EnvironmentVariable env("PARLEVO_DATA_DIR", QFile::encodeName(folder));
        QString error;
        EXPECT_FALSE(DataFolderSetup::setUp(program, &error));
        EXPECT_TRUE(error.contains(folder)) << error.toStdString();
        EXPECT_EQ(QDir::currentPath(), before);
    }
}
