// Many copies of the program sharing one data folder (a classroom): no change may be lost and no file
// may be left broken.
#include "data/high_scores.h"
#include "support/doubles.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(SharedFolder, EightCopiesInsertingScoresKeepExactlyTheBestTen)
{
    Doubles d;
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    constexpr int workers = 8;
    constexpr int perWorker = 50;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int w = 0; w < workers; ++w) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(PARLEVO_STRESS_WORKER),
                 {QStringLiteral("scores"), d.dataFolder(), QString::number(w), QString::number(perWorker)});
        processes.push_back(std::move(p));
    }
    std::vector<qint64> all;
    for (auto& p : processes) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                all.push_back(line.toLongLong());
    }
    ASSERT_EQ(all.size(), static_cast<size_t>(workers * perWorker));
    all.push_back(0);  // the fresh table's zeros take part too
    std::sort(all.begin(), all.end(), std::greater<>());

    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);
    const HighScoreRecord table = HighScoreFile::read(d.dataFolder(), 2);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(table.score(p).trimmed().toLongLong(), all[p - 1]) << "place " << p;
    // The other tables were left alone.
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 3).bytes(), HighScoreRecord::fresh().bytes());
}

} // namespace
