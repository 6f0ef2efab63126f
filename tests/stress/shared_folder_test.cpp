// Many copies of the program sharing one data folder (a classroom): no change may be lost and no file
// may be left broken.
#include "data/high_scores.h"
#include "data/word_list_file.h"
#include "support/doubles.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<QProcess> startWorker(const QString& mode, const QString& folder, int worker, int count)
{
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(PARLEVO_STRESS_WORKER),
             {mode, folder, QString::number(worker), QString::number(count)});
    return p;
}

// What a worker printed, one line an entry; it must have ended well.
QList<QByteArray> outputOf(QProcess& p)
{
    EXPECT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// Eight students' copies inserting scores into one table while two teachers' copies create and delete
// lists in the same folder.
TEST(SharedFolder, TenCopiesAtOnceLoseNoScoreAndNoList)
{
    Doubles d;
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    const QStringList delivered = {"Les fruits", "la pomme", "apple", "la poire", "pear", "<New List>",
                                   "Les jours", "lundi", "Monday", "mardi", "Tuesday"};
    d.writeLines("thelists.dat", delivered);

    constexpr int scoreWorkers = 8;
    constexpr int scoresEach = 50;
    constexpr int listWorkers = 2;
    constexpr int listsEach = 40;
    std::vector<std::unique_ptr<QProcess>> scorers, teachers;
    for (int w = 0; w < scoreWorkers; ++w)
        scorers.push_back(startWorker(QStringLiteral("scores"), d.dataFolder(), w, scoresEach));
    for (int w = 0; w < listWorkers; ++w)
        teachers.push_back(startWorker(QStringLiteral("lists"), d.dataFolder(), w, listsEach));

    std::vector<qint64> all;
    for (auto& p : scorers) {
        for (const QByteArray& line : outputOf(*p))
            all.push_back(line.toLongLong());
    }
    QStringList kept = {"Les fruits", "Les jours"};
    for (auto& p : teachers) {
        for (const QByteArray& line : outputOf(*p))
            kept.append(QString::fromUtf8(line));
    }

    ASSERT_EQ(all.size(), static_cast<size_t>(scoreWorkers * scoresEach));
    all.push_back(0);  // the fresh table's zeros take part too
    std::sort(all.begin(), all.end(), std::greater<>());
    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);
    const HighScoreRecord table = HighScoreFile::read(d.dataFolder(), 2);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(table.score(p).trimmed().toLongLong(), all[p - 1]) << "place " << p;
    // The other tables were left alone.
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 3).bytes(), HighScoreRecord::fresh().bytes());

    // Every list created and not deleted is there once, whole; the delivered ones are untouched.
    ASSERT_EQ(kept.size(), 2 + listWorkers * listsEach / 2);
    const QStringList lines = WordListFile::read(WordListFile::pathIn(d.dataFolder()));
    const WordListFile::ListIndex index = WordListFile::readIndex(lines);
    QStringList names = index.names;
    EXPECT_EQ(names.mid(0, 2), kept.mid(0, 2));
    names.sort();
    kept.sort();
    EXPECT_EQ(names, kept);
    EXPECT_EQ(index.wordCount, 2 * kept.size());
    EXPECT_EQ(lines.mid(0, delivered.size()), delivered);
    for (const QString& name : kept.mid(2)) {
        const WordListFile::Pairs pairs = WordListFile::readPairs(lines, name);
        EXPECT_EQ(pairs.french, (QStringList{"un " + name, "deux " + name})) << qPrintable(name);
        EXPECT_EQ(pairs.english, (QStringList{"one " + name, "two " + name})) << qPrintable(name);
    }
}

} // namespace
