// One copy of the program's file work, run many times at once over one data folder by the shared
// folder test:
//   stress_worker scores <folder> <worker number> <count>   inserts <count> random scores into the
//                                                            Scramble table, printing each score
//   stress_worker lists <folder> <worker number> <count>    creates <count> lists as the teacher's
//                                                            screens do and deletes every second one
//                                                            again, printing the name of each list kept
#include "data/high_scores.h"
#include "data/word_list_file.h"
#include "teacher/list_file_edits.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
