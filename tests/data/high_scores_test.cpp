#include "data/high_scores.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace {

HighScoreRecord tableOf(std::initializer_list<const char*> scores)
{
    HighScoreRecord r = HighScoreRecord::fresh();
    int k = 1;
    for (const char* s : scores) {
        r.setName(k, "abc");
        r.setScore(k++, s);
    }
    return r;
}

TEST(HighScores, FreshRecordLayout)
{
    const QByteArray b = HighScoreRecord::fresh().bytes();
    ASSERT_EQ(b.size(), 110);
    EXPECT_EQ(b.left(3), QByteArray(3, '\0'));
    EXPECT_EQ(b.mid(3, 3), "---");
    EXPECT_EQ(b.mid(30, 3), "---");
    EXPECT_EQ(b.mid(33, 7), QByteArray(7, '\0'));
    EXPECT_EQ(b.mid(40, 7), "0      ");
    EXPECT_EQ(b.mid(103, 7), "0      ");
}

TEST(HighScores, Placement)
{
    const struct {
        const char* what;
        HighScoreRecord table;
        int score;
        int place;
    } cases[] = {
        {"fresh table, zero takes #1", HighScoreRecord::fresh(), 0, 1},
        {"negative does not place in a fresh table", HighScoreRecord::fresh(), -5, 0},
        {"tie goes above the older", tableOf({" 500", " 400", " 300", " 200"}), 300, 3},
        {"below all but the zeros", tableOf({" 500", " 400"}), 1, 3},
        {"blank entry is free", tableOf({" 500", "       "}), -100, 2},
        {"not a number counts as blank", tableOf({" 500", " abc"}), -100, 2},
        {"leading zeros: only 0 <= n < 1 gives way", tableOf({" 007", " 0.5"}), -100, 2},
        {"negative scores compare as numbers", tableOf({" 10", "-20", "-30"}), -25, 3},
        {"full table of higher scores", tableOf({" 9", " 9", " 9", " 9", " 9", " 9", " 9", " 9", " 9", " 9"}), 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table.placeFor(c.score), c.place) << c.what;
}

TEST(HighScores, InsertMovesTheRestDown)
{
    HighScoreRecord r = tableOf({" 500", " 400", " 300", " 200", " 9", " 8", " 7", " 6", " 5", " 4"});
    r.setName(10, "old");
    r.insert(r.placeFor(300), "Jean", 300);
    EXPECT_EQ(r.score(3), " 300   ");
    EXPECT_EQ(r.name(3), "Jea");
    EXPECT_EQ(r.score(4), " 300   ");
    EXPECT_EQ(r.name(4), "abc");
    EXPECT_EQ(r.score(5), " 200   ");
    EXPECT_EQ(r.score(10), " 5     ");  // the old #10 dropped out
}

TEST(HighScores, InitialsAndScoreFields)
{
    const struct {
        QString typed;
        QString stored;
    } names[] = {{"Fuk", "WIN"}, {"fUC", "WIN"}, {"fuck", "fuc"}, {"Jean", "Jea"}, {"", "   "}, {"A", "A  "}};
    for (const auto& n : names) {
        HighScoreRecord r = HighScoreRecord::fresh();
        r.insert(1, n.typed, 10);
        EXPECT_EQ(r.name(1), n.stored) << qPrintable(n.typed);
    }
    HighScoreRecord r = HighScoreRecord::fresh();
    r.insert(1, "abc", 1234567);
    EXPECT_EQ(r.score(1), " 123456");
    r.insert(10, "abc", -42);
    EXPECT_EQ(r.score(10), "-42    ");
    EXPECT_EQ(HighScoreRecord::shown("   "), "-------");
    EXPECT_EQ(HighScoreRecord::shown(" 300   "), " 300   ");
}

TEST(HighScoreFile, CreateReadWriteAndMissingParts)
{
    Doubles d;
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);

    HighScoreRecord r = HighScoreFile::read(d.dataFolder(), 4);
    EXPECT_EQ(r.placeFor(0), 1);
    r.insert(1, "ZZ", 3000);
    ASSERT_TRUE(HighScoreFile::write(d.dataFolder(), 4, r));
    const QByteArray bytes = d.readFile("highscores.dat");
    EXPECT_EQ(bytes.size(), 1100);
    EXPECT_EQ(bytes.mid(330 + 3, 3), "ZZ ");
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 3).bytes(), HighScoreRecord::fresh().bytes());

    // A record cut short: its missing fields are free entries.
    d.writeFile("highscores.dat", bytes.left(330 + 47));  // ends after place #1's score
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 4).placeFor(-1000), 2);
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 9).placeFor(-1000), 1);

    // Writing to a missing file creates it first.
    HighScoreFile::remove(d.dataFolder());
    HighScoreFile::remove(d.dataFolder());
    ASSERT_TRUE(HighScoreFile::write(d.dataFolder(), 9, r));
    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 9).name(1), "ZZ ");
}

} // namespace
