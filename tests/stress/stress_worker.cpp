// One copy of the program's file work, run many times at once over one data folder by the shared
// folder test:
//   stress_worker scores <folder> <worker number> <count>   inserts <count> random scores into the
//                                                            Scramble table, printing each score
//   stress_worker lists <folder> <worker number> <count>    creates <count> lists as the teacher's
//                                                            screens do and deletes every second one
//                                                            again, printing the name of each list kept
// and, for the classroom test with real accounts:
//   stress_worker teacher <folder>   every teacher screen's file work once: sound, password, a list
//                                    made and deleted, backup, restore, switches, clearing the scores
//   stress_worker menu <folder>      the main menu's: the settings and score files made when missing
//   stress_worker gate <folder>      prints what the password gate finds: Ready, Unusable or Untrusted
//   stress_worker clear <folder>     "Clear High Scores"
//   stress_worker backup <folder>    "Backup Lists", printing Done, NothingToCopy or WriteFailed
//   stress_worker restore <folder>   "Restore Backup Lists", the same
//   stress_worker protect <password> prints the settings line the password forms store for it
//   stress_worker setup              the start's: the data folder chosen from the environment made,
//                                    given the delivered files it lacks and entered
//   stress_worker crash <folder>     takes the data folder's lock and dies holding it, as a copy that
//                                    crashed or was killed in the middle of a save
// and, for the tests on a school's file server:
//   stress_worker place <folder> <table> <initials> <score>...   inserts the given scores into one
//                                    table (its record, 1 to 10: an activity's tile number, as the
//                                    top-ten window uses it), printing each score placed
//   stress_worker table <folder> <table>   prints the table's ten places, "initials score" a line
//   stress_worker hold <folder>      takes the data folder's lock, prints "held" and keeps it until
//                                    it is killed
// The delivered files come from $PARLEVO_PROGRAM_FOLDER/defaults. With PARLEVO_STRESS_START set to a
// time (milliseconds since the epoch) a worker waits for it before it starts, so that copies started
// one after another save at the same moment.
#include "data/high_scores.h"
#include "data/settings_file.h"
#include "data/word_list_file.h"
#include "platform/data_folder_setup.h"
#include "platform/data_lock.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "teacher/list_backup.h"
#include "teacher/list_file_edits.h"
#include "teacher/password_store.h"
#include "teacher/teacher_access.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <array>
#include <cstdio>
#include <unistd.h>

namespace {

int fail(const QString& error)
{
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
}

int insertScores(const QString& folder, int worker, int count)
{
    QRandomGenerator random(static_cast<quint32>(worker) * 7919u + 17u);
    for (int i = 0; i < count; ++i) {
        const auto score = static_cast<std::int32_t>(random.bounded(-5000, 100000));
        QString error;
        HighScoreFile::insertScore(folder, 2, score, QStringLiteral("W%1").arg(worker), nullptr, &error);
        if (!error.isEmpty())
            return fail(error);
        std::printf("%d\n", score);
    }
    return 0;
}

// The pairs of a stress list: its own name in each word, so a pair that lands in another list shows.
QStringList pairsOf(const QString& name)
{
    return {name, QStringLiteral("un ") + name, QStringLiteral("one ") + name, QStringLiteral("deux ") + name,
            QStringLiteral("two ") + name};
}

int createAndDeleteLists(const QString& folder, int worker, int count)
{
    const QString path = WordListFile::pathIn(folder);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Liste %1-%2").arg(worker).arg(i);
        QString error;
        if (!ListFileEdits::rewriteFile(folder, path, [&](const QStringList& lines) {
                return std::optional(ListFileEdits::appendNewList(lines, pairsOf(name)));
            }, &error))
            return fail(error);
        if (i % 2 == 1) {
            bool found = false;
            if (!ListFileEdits::rewriteFile(folder, path, [&](const QStringList& lines) {
                    const auto result = ListFileEdits::deleteList(lines, name);
                    found = result.found;
                    return std::optional(result.lines);
                }, &error))
                return fail(error);
            if (!found)
                return fail(QStringLiteral("%1 was gone before it was deleted").arg(name));
        } else {
            std::printf("%s\n", qPrintable(name));
        }
    }
    return 0;
}

int teacherScreens(const QString& folder)
{
    QString error;
    if (!SettingsFile::rewriteLine(folder, 3, SettingsFile::SoundOnText, &error))
        return fail(error);
    const QString password = PasswordStore::protect(QStringLiteral("Prof1"), PasswordStore::leastCost());
    if (!SettingsFile::rewriteLine(folder, 1, password, &error))
        return fail(error);
    const auto stored = TeacherAccess::readStoredPassword(folder);
    if (stored.state != TeacherAccess::StoredPassword::State::Ready || !PasswordStore::matchesIgnoringCase(stored.line, "prof1"))
        return fail(QStringLiteral("the new password does not open the gate: ") + stored.problem);
    if (createAndDeleteLists(folder, 99, 2) != 0)
        return 1;
    if (ListBackup::backup(folder, &error) != ListBackup::Outcome::Done)
        return fail(QStringLiteral("backup: ") + error);
    if (ListBackup::restore(folder, &error) != ListBackup::Outcome::Done)
        return fail(QStringLiteral("restore: ") + error);
    std::array<bool, SwitchFile::Activities> offered{};
    offered.fill(true);
    offered[2] = false;
    if (!TextFile::writeLines(SwitchFile::pathIn(folder), SwitchFile::linesFor(offered), &error))
        return fail(error);
    if (!HighScoreFile::clear(folder, &error))
        return fail(error);
    return 0;
}

int mainMenu(const QString& folder)
{
    SettingsFile::ensureExists(folder);
    QString error;
    return HighScoreFile::createIfMissing(folder, &error) ? 0 : fail(error);
}

int placeScores(const QString& folder, int table, const QString& initials, const QStringList& scores)
{
    for (const QString& text : scores) {
        QString error;
        const auto score = static_cast<std::int32_t>(text.toInt());
        if (HighScoreFile::insertScore(folder, table, score, initials, nullptr, &error) == 0)
            return fail(error.isEmpty() ? QStringLiteral("%1 did not place").arg(score) : error);
        std::printf("%d\n", score);
        std::fflush(stdout);
    }
    return 0;
}

int printTable(const QString& folder, int table)
{
    const HighScoreRecord record = HighScoreFile::read(folder, table);
    for (int place = 1; place <= HighScoreRecord::Entries; ++place)
        std::printf("%s %s\n", qPrintable(record.name(place)), qPrintable(record.score(place).trimmed()));
    return 0;
}

int holdLock(const QString& folder)
{
    DataLock lock(folder);
    if (!lock.isLocked())
        return fail(QStringLiteral("the lock could not be had"));
    std::printf("held\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

int gate(const QString& folder)
{
    const auto stored = TeacherAccess::readStoredPassword(folder);
    const char* names[] = {"Ready", "Unusable", "Untrusted"};
    std::printf("%s\n", names[static_cast<int>(stored.state)]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Folders::setProgramFolder(qEnvironmentVariable("PARLEVO_PROGRAM_FOLDER"));
    if (qEnvironmentVariableIsSet("PARLEVO_STRESS_START")) {
        const qint64 wait = qEnvironmentVariable("PARLEVO_STRESS_START").toLongLong() - QDateTime::currentMSecsSinceEpoch();
        if (wait > 0)
            QThread::msleep(static_cast<unsigned long>(wait));
    }
    if (args.size() >= 5 && args.at(1) == QLatin1String("place"))
        return placeScores(args.at(2), args.at(3).toInt(), args.at(4), args.mid(5));
    if (args.size() == 4 && args.at(1) == QLatin1String("table"))
        return printTable(args.at(2), args.at(3).toInt());
    if (args.size() == 2 && args.at(1) == QLatin1String("setup")) {
        QString error;
        return DataFolderSetup::setUp(Folders::programFolder(), &error) ? 0 : fail(error);
    }
    if (args.size() == 3) {
        const QString folder = args.at(2);
        if (args.at(1) == QLatin1String("teacher"))
            return teacherScreens(folder);
        if (args.at(1) == QLatin1String("menu"))
            return mainMenu(folder);
        if (args.at(1) == QLatin1String("gate"))
            return gate(folder);
        if (args.at(1) == QLatin1String("backup") || args.at(1) == QLatin1String("restore")) {
            QString error;
            const auto outcome = args.at(1) == QLatin1String("backup") ? ListBackup::backup(folder, &error)
                                                                       : ListBackup::restore(folder, &error);
            const char* names[] = {"Done", "NothingToCopy", "WriteFailed"};
            std::printf("%s\n", names[static_cast<int>(outcome)]);
            return 0;
        }
        if (args.at(1) == QLatin1String("protect")) {
            std::printf("%s\n", qPrintable(PasswordStore::protect(args.at(2), PasswordStore::leastCost())));
            return 0;
        }
        if (args.at(1) == QLatin1String("clear")) {
            QString error;
            return HighScoreFile::clear(folder, &error) ? 0 : fail(error);
        }
        if (args.at(1) == QLatin1String("hold"))
            return holdLock(folder);
        if (args.at(1) == QLatin1String("crash")) {
            DataLock lock(folder);
            if (!lock.isLocked())
                return fail(lock.failure());
            ::_exit(0);
        }
    }
    if (args.size() != 5)
        return 2;
    const QString folder = args.at(2);
    const int worker = args.at(3).toInt();
    const int count = args.at(4).toInt();
    if (args.at(1) == QLatin1String("scores"))
        return insertScores(folder, worker, count);
    if (args.at(1) == QLatin1String("lists"))
        return createAndDeleteLists(folder, worker, count);
    return 2;
}
