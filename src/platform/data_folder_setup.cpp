#include "platform/data_folder_setup.h"

#include "platform/folder_roles.h"
#include "platform/folders.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace DataFolderSetup {
namespace {

// The blanks a config line may have around its name and its "=".
bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\v' || ch == u'\f' || ch == u'\r';
}

qsizetype skipBlanks(QStringView line, qsizetype at)
{
    while (at < line.size() && isBlank(line.at(at)))
        ++at;
    return at;
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString reasonOf(const std::error_code& error) { return QString::fromLocal8Bit(error.message().c_str()); }

// A path that is there, as a file, a folder or a link (even one that points nowhere: a copy must
// not be written through it).
bool nameTaken(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

mode_t currentUmask()
{
    // POSIX has no call that only reads it. This runs before the program starts any thread of its
    // own that makes files.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A copy gets the delivered file's permissions less what the umask takes away, like any new file;
// then it is the account's to change and nobody else's, whatever mode the installed file had.
mode_t copyMode(const QString& source)
{
    struct stat st {};
    if (::stat(QFile::encodeName(source).constData(), &st) != 0)
        st.st_mode = 0644;
    return ((st.st_mode & 0777 & ~currentUmask()) | S_IRUSR | S_IWUSR) & ~(S_IWGRP | S_IWOTH);
}

// Copies `source` to `target` through a temporary file beside the target, renamed into place only
// while no file of that name is there; on any failure nothing is left behind.
bool copyInto(const QString& source, const QString& target, QString* reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    QTemporaryFile out(target + QStringLiteral(".XXXXXX"));
    if (!out.open() || out.write(bytes) != bytes.size() || !out.flush()) {
        *reason = out.errorString();
        return false;
    }
    if (::fchmod(out.handle(), copyMode(source)) != 0 || ::fsync(out.handle()) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The rename never replaces a file: one that another copy of the program put there meanwhile
    // stays, and this copy is removed with the temporary file.
    if (!out.rename(target)) {
        *reason = out.errorString();
        return false;
    }
    out.setAutoRemove(false);
    return true;
}

} // namespace

Environment Environment::ofProcess()
{
    Environment env;
    env.dataFolder = qEnvironmentVariable("PARLEVO_DATA_DIR");
    env.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    env.configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    env.home = qEnvironmentVariable("HOME");
    if (env.home.isEmpty())
        env.home = QDir::homePath();
    return env;
}

QString configFile(const Environment& env)
{
    const QString configHome = env.configHome.isEmpty() ? env.home + QStringLiteral("/.config") : env.configHome;
    return configHome + QStringLiteral("/parlevo/parlevo.conf");
}

QString configuredFolder(const QString& configText, const QString& home)
{
    static const QString key = QStringLiteral("data-folder");
    std::optional<QString> value;
    for (QStringView line : TextFile::splitLineViews(configText)) {
        qsizetype at = skipBlanks(line, 0);
        if (!line.sliced(at).startsWith(key))
            continue;
        at = skipBlanks(line, at + key.size());
        if (at == line.size() || line.at(at) != u'=')
            continue;
        value = line.sliced(skipBlanks(line, at + 1)).toString();
    }
    if (!value)
        return {};
    if (value->startsWith(QStringLiteral("~/")))
        return home + u'/' + value->sliced(2);
    return *value;
}

QString chooseFolder(const Environment& env)
{
    if (!env.dataFolder.isEmpty())
        return env.dataFolder;
    QFile config(configFile(env));
    if (config.open(QIODevice::ReadOnly)) {
        const QString configured = configuredFolder(QFile::decodeName(config.readAll()), env.home);
        if (!configured.isEmpty())
            return configured;
    }
    const QString dataHome = env.dataHome.isEmpty() ? env.home + QStringLiteral("/.local/share") : env.dataHome;
    return dataHome + QStringLiteral("/parlevo");
}

const QStringList& deliveredFiles()
{
    static const QStringList files = {QStringLiteral("thelists.dat"), QStringLiteral("parlevo.dat"),
                                      QStringLiteral("pvdata2.dat"), QStringLiteral("FRANCE.MID")};
    return files;
}

Outcome prepare(const QString& folder, const QString& defaultsFolder)
{
    Outcome outcome;
    const QString shown = QDir::toNativeSeparators(folder);
    std::error_code error;
    std::filesystem::create_directories(fsPath(folder), error);
    const QFileInfo info(folder);
    if (!info.isDir()) {
        const QString why = error ? reasonOf(error) : QStringLiteral("a file of that name is in the way");
        outcome.error = QStringLiteral("Parlevo could not make its data folder \"%1\" (%2), so it has nowhere to keep "
                                       "its word lists and scores. Ask the person who looks after this computer to make "
                                       "the folder, or to name another one.")
                            .arg(shown, why);
        return outcome;
    }
    outcome.ready = true;
    // Judged as the folder a link leads to: a link of the student's own to a classroom folder makes
    // that folder no more the student's.
    const QString real = info.canonicalFilePath();
    if (!FolderRoles::mayCreateTeacherFiles(real))
        return outcome;
    for (const QString& name : deliveredFiles()) {
        const QString source = QDir(defaultsFolder).filePath(name);
        const QString target = QDir(real).filePath(name);
        if (nameTaken(target) || !QFileInfo::exists(source))
            continue;
        QString reason;
        if (!copyInto(source, target, &reason)) {
            std::fprintf(stderr, "Parlevo: could not put %s in %s (%s)\n", qPrintable(name), qPrintable(shown),
                         qPrintable(reason));
            outcome.notCopied.append(name);
        }
    }
    return outcome;
}

bool setUp(const QString& programFolder, QString* error)
{
    const QString folder = chooseFolder(Environment::ofProcess());
    const Outcome outcome = prepare(folder, Folders::deliveredFolderOf(programFolder));
    if (!outcome.ready) {
        *error = outcome.error;
        return false;
    }
    std::error_code entering;
    std::filesystem::current_path(fsPath(folder), entering);
    if (entering) {
        *error = QStringLiteral("Parlevo could not open its data folder \"%1\" (%2). Ask the person who looks after "
                                "the folder to let this account open it.")
                     .arg(QDir::toNativeSeparators(folder), reasonOf(entering));
        return false;
    }
    return true;
}

} // namespace DataFolderSetup
