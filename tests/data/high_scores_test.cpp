#include "data/high_scores.h"
#include "support/doubles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
    ASSERT_TRUE(QFile::remove(d.path("highscores.dat")));
    ASSERT_TRUE(HighScoreFile::write(d.dataFolder(), 9, r));
    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 9).name(1), "ZZ ");
}

} // namespace

namespace {

HighScoreRecord entriesOf(std::initializer_list<std::pair<const char*, int>> entries)
{
    HighScoreRecord r;
    int k = 1;
    for (const auto& [name, score] : entries) {
        r.setName(k, name);
        r.setScore(k++, signSpaced(score));
    }
    return r;
}

QStringList scoresOf(const HighScoreRecord& r)
{
    QStringList out;
    for (int k = 1; k <= HighScoreRecord::Entries; ++k)
        out.append((r.name(k).trimmed() + u' ' + r.score(k).trimmed()).trimmed());
    return out;
}

} // namespace

// The class's table is the best ten of every account's: ties go to the table listed first (the one
// written last), free entries take no place.
TEST(HighScores, MergedTables)
{
    const HighScoreRecord newer = entriesOf({{"NEW", 300}, {"NEW", 10}});
    const HighScoreRecord older = entriesOf({{"OLD", 500}, {"OLD", 300}, {"OLD", 300}, {"OLD", -5}});
    const HighScoreRecord merged = HighScoreRecord::merged({newer, older});
    const QStringList expected = {"OLD 500", "NEW 300", "OLD 300", "OLD 300", "NEW 10", "OLD -5", "", "", "", ""};
    EXPECT_EQ(scoresOf(merged), expected);
    // More than ten entries: the best ten stay.
    QList<HighScoreRecord> many(3, HighScoreRecord::fresh());
    many[1] = entriesOf({{"TOP", 1}});
    const HighScoreRecord full = HighScoreRecord::merged(many);
    EXPECT_EQ(full.name(1), "TOP");
    EXPECT_EQ(full.score(10), "0      ");
}

namespace {

// A classroom folder: others may create files, each keeps its owner's.
class ClassroomScores : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::chmod(QFile::encodeName(d.dataFolder()).constData(), 03777), 0); }
    void TearDown() override { ::chmod(QFile::encodeName(d.dataFolder()).constData(), 0700); }
    QString own() const { return HighScoreFile::accountPathIn(d.dataFolder(), HighScoreFile::accountName()); }
    // Another account's file with one score at the top of the Scramble table.
    void putScoresOf(const QString& name, int score, uid_t owner) const
    {
        QByteArray bytes;
        for (int n = 1; n <= 10; ++n)
            bytes += (n == 2 ? entriesOf({{"OTH", score}}) : HighScoreRecord::fresh()).bytes();
        // What a fresh set-up gives: the mark of fresh tables.
        HighScoreRecord first = HighScoreRecord::fromBytes(bytes.left(110));
        first.setMark(HighScoreRecord::fresh().mark());
        bytes.replace(0, 110, first.bytes());
        const QString file = HighScoreFile::accountPathIn(d.dataFolder(), name);
        d.writeFile(QFileInfo(file).fileName(), bytes);
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), owner, owner), 0);
    }
    Doubles d;
};

} // namespace

// In a classroom folder a score goes into the account's own file; the class's file is the teacher's
// and is not written; a file named for an account counts only when that account owns it.
TEST_F(ClassroomScores, EachAccountWritesItsOwnFile)
{
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    const QByteArray classTables = d.readFile("highscores.dat");
    QString error;
    EXPECT_EQ(HighScoreFile::insertScore(d.dataFolder(), 2, 700, "ME", nullptr, &error), 1) << error.toStdString();
    EXPECT_EQ(d.readFile("highscores.dat"), classTables);
    ASSERT_TRUE(QFile::exists(own()));
    EXPECT_EQ(QFile::permissions(own()) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

    if (::geteuid() == 0) {
        // "nobody" wrote a 900, and someone planted files in the names of nobody and of no account.
        putScoresOf("nobody", 900, 65534);
        putScoresOf("daemon", 5000, 0);
        putScoresOf("no-such-account", 8000, 0);
        HighScoreRecord table;
        EXPECT_EQ(HighScoreFile::insertScore(d.dataFolder(), 2, 800, "ME", &table, &error), 2) << error.toStdString();
        EXPECT_EQ(scoresOf(table).mid(0, 4), QStringList({"OTH 900", "ME 800", "ME 700", "--- 0"}));
        EXPECT_EQ(scoresOf(HighScoreFile::read(d.dataFolder(), 2)), scoresOf(table));
    }
}

// Clearing gives the whole class fresh tables and deletes no file, so no name is left free; scores
// saved afterwards count again.
TEST_F(ClassroomScores, ClearingLeavesEveryNameTaken)
{
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    ASSERT_EQ(HighScoreFile::insertScore(d.dataFolder(), 2, 700, "ME"), 1);
    if (::geteuid() == 0)
        putScoresOf("nobody", 900, 65534);
    ASSERT_TRUE(HighScoreFile::clear(d.dataFolder()));
    EXPECT_TRUE(QFile::exists(own()));
    EXPECT_TRUE(QFile::exists(d.path("highscores.dat")));
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 2).placeFor(0), 1);
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 2).score(1), "0      ");
    ASSERT_EQ(HighScoreFile::insertScore(d.dataFolder(), 2, 5, "NEW"), 1);
    const HighScoreRecord table = HighScoreFile::read(d.dataFolder(), 2);
    EXPECT_EQ(table.name(1), "NEW");
    EXPECT_EQ(table.score(2), "0      ");
}
