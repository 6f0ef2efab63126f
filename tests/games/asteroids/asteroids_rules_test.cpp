/*
 * Unit tests for the asteroid game's rules, with no window involved. They cover building the
 * letter row, judging a shot, mapping a click to a column, scoring a word, moving the ship, bullet
 * slots and picking a word. Random draws come either from a clock-seeded source or from values
 * pushed onto the Doubles random queue, which hands them out in order.
 */
#include "data/app_state.h"
#include "games/asteroids/asteroids_rules.h"
#include "platform/random.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

using namespace AsteroidRules;

namespace {
// Greedy walk: q moves on at each row character equal to the next unmatched word character. For
// word "CHAT" and row "XCHQAT", q goes 0, 1, 2, 2, 3, 4, so the result is true. An empty word is
// always true.
bool isSubsequence(const QString& word, const QString& row)
{
    int q = 0;
    for (QChar c : row) {
        if (q < word.length() && c == word[q])
            ++q;
    }
    return q == word.length();
}
} // namespace

TEST(LetterRow, KeepsTheWordInOrderAndAddsOnlyCapitalsAToZ)
{
    ClockRandom seeded;
    // Clock-seeded draws give each of the 50 rounds a different row. The source is reset at the
    // end so later tests do not draw from it.
    setRandomSource(&seeded);
    for (const QString& word : {QStringLiteral("chat"), QStringLiteral("l'élève"), QStringLiteral("pomme de terre"),
                               QStringLiteral("a"), QString()}) {
        for (int round = 0; round < 50; ++round) {
            const QString row = BuildLetterRow(word);
            // The row is 20 characters for every word, the empty word and the one with spaces
            // included.
            ASSERT_EQ(row.length(), 20) << qPrintable(word);
            EXPECT_TRUE(isSubsequence(word.toUpper(), row)) << qPrintable(row);
            QString rest = row;
            for (QChar c : word.toUpper())
                rest.remove(rest.indexOf(c), 1);  // what is left must be fillers
            for (QChar c : rest)
                EXPECT_TRUE(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) << qPrintable(row);
        }
    }
    setRandomSource(nullptr);
}

TEST(LetterRow, InsertsEachLetterAfterTheDrawnNumberOfCharacters)
{
    Doubles d;
    // Z after 0 characters, B after 2, then Z (repeating the last value) before the last character.
    for (double v : {25.5 / 26, 0.0, 1.5 / 26, 0.99})
        d.random.push(v);
    EXPECT_EQ(BuildLetterRow(QStringLiteral("ab")), QStringLiteral("ZAB") + QString(16, QLatin1Char('Z')) + QStringLiteral("B"));
}

TEST(Shots, ChatExamples)
{
    struct Case {
        // good means the shot was allowed. wordCleared means the word's letters alone remain.
        QString visible;  // after the shot letter was hidden
        bool good, cleared;
    };
    const QString word = QStringLiteral("chat");
    for (const Case& c : {
             Case{QStringLiteral("XCHQAT"), true, false},  // a filler
             Case{QStringLiteral("QHCHAT"), true, false},  // the first C of two: the second still reads
             Case{QStringLiteral("XCQAT"), false, false},  // the only H
             Case{QStringLiteral("CHAT"), true, true},     // the last filler: the word alone remains
             Case{QStringLiteral("CHA"), false, false},    // a word letter when nothing else is left
             Case{QStringLiteral("CHAXT"), true, false},
             Case{QStringLiteral("HATX"), false, false},  // one filler left, a word letter shot: never a win
         }) {
        const ShotJudgement j = JudgeShot(c.visible, word);
        EXPECT_EQ(j.good, c.good) << qPrintable(c.visible);
        EXPECT_EQ(j.wordCleared, c.cleared) << qPrintable(c.visible);
    }
}

TEST(Shots, AccentedWordsAreReadAsShown)
{
    // Matching uses the uppercased word with its accents, so a plain E does not stand for É.
    EXPECT_TRUE(JudgeShot(QStringLiteral("ÉTÉQ"), QStringLiteral("été")).good);
    EXPECT_TRUE(JudgeShot(QStringLiteral("L'ÉTÉ"), QStringLiteral("l'été")).wordCleared);
    EXPECT_FALSE(JudgeShot(QStringLiteral("ETEX"), QStringLiteral("été")).good);
}

TEST(LetterColumns, FromTheBoxEdges)
{
    // Box i runs from 10 + 40 × i to 40 px further. A column starts at its box's left edge, so 49
    // is column 0 and 50 is column 1. Anything left of the first box gives 0, and anything right
    // of the last gives 19.
    std::array<int, 20> left{}, right{};
    for (int i = 0; i < 20; ++i) {
        left[i] = 10 + 40 * i;
        right[i] = left[i] + 40;
    }
    struct Case {
        int x, column;
    };
    for (const Case& c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{51, 1}, Case{425, 10}, Case{769, 18},
                          Case{770, 19}, Case{810, 19}, Case{2000, 19}}) {
        EXPECT_EQ(LetterColumn(left, right, c.x), c.column) << c.x;
    }
}

TEST(Score, LengthSpeedEnglishAndFallPenalty)
{
    struct Case {
        int length, speed;
        bool english;
        double top, height;
        std::int32_t score;
    };
    // The base is length × 500 × speed, ten times that with English hidden (5 × 500 × 7 × 10 =
    // 175000). One point is then taken for each unit the top lies below 30 % of the height (2700
    // of 9000) and given for each unit above it. So top 3700 turns 2500 into 1500, top 1700 turns
    // it into 3500, and with English hidden 25000 becomes 24000. Half a unit below still leaves
    // 2000 for four letters.
    for (const Case& c : {Case{5, 1, true, 2700, 9000, 2500}, Case{5, 1, true, 3700, 9000, 1500},
                          Case{5, 1, false, 3700, 9000, 24000}, Case{5, 7, true, 2700, 9000, 17500},
                          Case{5, 7, false, 2700, 9000, 175000}, Case{5, 1, true, 1700, 9000, 3500},
                          Case{4, 1, true, 2700.5, 9000, 2000},
                          // letters that fell further than the word is worth: a win never costs points
                          Case{1, 1, true, 8000, 9000, 0}, Case{2, 1, true, 3700, 9000, 0}}) {
        EXPECT_EQ(WordScore(c.length, c.speed, c.english, c.top, c.height), c.score) << c.top;
    }
}

TEST(Ship, StopsAtZeroAndWithItsRightSideAtThePlayWidth)
{
    struct Case {
        int x;
        bool left, right;
        int expected;
    };
    // A step is 15 either way, and with both keys held the ship goes left. The lowest x is 0 and
    // the highest is 800 − 48 = 752, so 740 and 737 both stop at 752.
    for (const Case& c : {Case{100, true, false, 85}, Case{15, true, false, 0}, Case{16, true, false, 1},
                          Case{100, false, true, 115}, Case{740, false, true, 752}, Case{737, false, true, 752},
                          Case{736, false, true, 751}, Case{100, true, true, 85}, Case{100, false, false, 100}}) {
        EXPECT_EQ(MoveShip(c.x, c.left, c.right, 800, 48), c.expected) << c.x;
    }
}

TEST(BulletSlots, AFourthShotIsIgnoredWhileThreeFly)
{
    // fire takes the first free slot and returns its index. It returns -1 while all three bullets
    // are live, and a slot freed by clearing live is reused next.
    Bullets b;
    EXPECT_EQ(b.fire(3, 500), 0);
    EXPECT_EQ(b.fire(4, 500), 1);
    EXPECT_EQ(b.fire(5, 500), 2);
    EXPECT_EQ(b.fire(6, 500), -1);
    EXPECT_EQ(b.column, (std::array<int, 3>{3, 4, 5}));
    b.live[1] = false;
    EXPECT_EQ(b.fire(7, 400), 1);
    EXPECT_EQ(b.column[1], 7);
}

TEST(WordChoice, TakesAShortWordAndRefusesListsWithoutOne)
{
    Doubles d;
    AppState& s = appState();
    s.list.WordCount = 0;
    // With no words there is nothing to choose.
    EXPECT_FALSE(ChooseAsteroidWord(s.list));  // an empty list

    s.list.WordCount = 2;
    s.list.FrenchWords[1] = QStringLiteral("anticonstitutionnel");
    // Words start at index 1. With two draws queued, the choice ends on the 14-character word,
    // because the 19-character word at index 1 is too long.
    s.list.FrenchWords[2] = QStringLiteral("quatorze lettr");  // 14 characters: short enough
    s.list.EnglishWords[2] = QStringLiteral("fourteen");
    d.random.push(0.1);
    d.random.push(0.9);
    EXPECT_TRUE(ChooseAsteroidWord(s.list));
    EXPECT_EQ(s.list.CurrentFrench, QStringLiteral("quatorze lettr"));
    EXPECT_EQ(s.list.CurrentEnglish, QStringLiteral("fourteen"));

    // With no word of 14 characters or fewer left, the choice fails, which puts the limit between
    // 14 and 15.
    s.list.FrenchWords[2] = QStringLiteral("quinze lettres!");  // 15
    EXPECT_FALSE(ChooseAsteroidWord(s.list));
}
