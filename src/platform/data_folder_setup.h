#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its data and how that folder is made ready before the first window:
//   - the folder is the first of $PARLEVO_DATA_DIR; the last line "data-folder=<folder>" of
//     $XDG_CONFIG_HOME/parlevo/parlevo.conf (~/.config when unset), which lets a school point every
//     computer at one classroom folder ("~/" at its start is the home folder); and
//     $XDG_DATA_HOME/parlevo (~/.local/share when unset);
//   - it is made when missing (with the modes the account's umask gives a new folder), and receives
//     each delivered file (word lists, settings, activity switches, music) it has no file or link of
//     that name for. A file that is there is never overwritten, and a copy that fails leaves nothing
//     behind: each copy is written under another name and renamed into place only if the name is
//     still free;
//   - in a folder others may write (a classroom's) only its owner, the teacher, puts the delivered
//     files there, or a student's copy would make them the student's;
//   - it becomes the working folder, where the program opens its data files.
namespace DataFolderSetup {

// What the choice depends on, read from the process's environment. An empty value counts as unset;
// without HOME the home folder is Qt's.
struct Environment {
    QString dataFolder;  // PARLEVO_DATA_DIR
    QString dataHome;    // XDG_DATA_HOME
    QString configHome;  // XDG_CONFIG_HOME
    QString home;        // HOME

    static Environment ofProcess();
};

QString configFile(const Environment& env);
// The value of the last "data-folder=" line of a config file's text (blanks around the name and the
// "=" allowed, lines ended by CR LF, CR or LF), "~/" expanded; empty when there is none.
QString configuredFolder(const QString& configText, const QString& home);
// The data folder for `env`, reading its config file when it can be read.
QString chooseFolder(const Environment& env);

// The files a data folder receives from the program's defaults folder.
const QStringList& deliveredFiles();

struct Outcome {
    bool ready = false;     // the folder exists and is a folder
    QString error;          // why not, as a sentence for the user
    QStringList notCopied;  // delivered files that were missing and could not be put there
};
// Makes `folder` when missing and copies into it the delivered files of `defaultsFolder` it lacks.
Outcome prepare(const QString& folder, const QString& defaultsFolder);

// The whole start: chooses the folder for this process, prepares it from the program folder's
// defaults and makes it the working folder. False, with a sentence for the user, when the folder
// cannot be made or entered; a delivered file that cannot be copied is only reported on stderr (the
// main menu says what is missing, and where).
bool setUp(const QString& programFolder, QString* error);

} // namespace DataFolderSetup
