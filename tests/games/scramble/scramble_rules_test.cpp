/*
 * Tests the scramble game's rules apart from any window: the random reordering of a word, the two
 * ways a guess is compared with the word, and the points for a win.
 */
#include "games/scramble/scramble_rules.h"
#include "support/doubles.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The argument is taken by value, so the caller's string is left as it was.
QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

TEST(ScrambleTurn, ScrambleIsAPermutationOfEveryCharacter)
{
    // The clock-seeded generator: any order will do, but every character must be there once.
    for (const QString& word : {QStringLiteral("le chat"), QStringLiteral("aujourd'hui"), QStringLiteral("grand-m\u00E8re"),
                                QString(20, QLatin1Char('z')), QStringLiteral("abcdefghijklmnopqrst")}) {
        // Twenty runs per word give several random orders the chance to lose or repeat a
        // character.
        for (int run = 0; run < 20; ++run)
            EXPECT_EQ(sorted(ScrambleTurn::scramble(word)), sorted(word)) << qPrintable(word);
    }
}

TEST(ScrambleTurn, DrawsPositionsUntilEachIsTaken)
{
    Doubles d;
    const int n = 7;
    // Positions 3, 3 again (taken: drawn again), 7, 1, 2, 6, 4, 5 of "le chat".
    for (int k : {3, 3, 7, 1, 2, 6, 4, 5})
        d.random.push(ScriptedRandom::pick(k, n));
    // The characters come out in the order drawn: space, t, l, e, a, c, h.
    EXPECT_EQ(ScrambleTurn::scramble(QStringLiteral("le chat")), QStringLiteral(" tleach"));

    // A one-letter word can only come back as it is.
    EXPECT_EQ(ScrambleTurn::scramble(QStringLiteral("y")), QStringLiteral("y"));
}

TEST(ScrambleTurn, EnterForgivesCaseButEntrezDoesNot)
{
    struct Case {
        QString guess, word;
        bool byEnter, byEntrez;
    };
    // The Enter key compares without case, accented capitals included, but still needs the accents
    // and no trailing space; the Entrez button needs an exact match.
    const Case cases[] = {
        {QStringLiteral("chat"), QStringLiteral("Chat"), true, false},
        {QStringLiteral("Chat"), QStringLiteral("Chat"), true, true},
        {QStringLiteral("\u00C9T\u00C9"), QStringLiteral("\u00E9t\u00E9"), true, false},
        {QStringLiteral("ete"), QStringLiteral("\u00E9t\u00E9"), false, false},
        {QStringLiteral("chat "), QStringLiteral("chat"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrambleTurn::isRight(c.guess, c.word, ScrambleTurn::Way::EnterKey), c.byEnter) << qPrintable(c.guess);
        EXPECT_EQ(ScrambleTurn::isRight(c.guess, c.word, ScrambleTurn::Way::EntrezButton), c.byEntrez) << qPrintable(c.guess);
    }
}

TEST(ScrambleTurn, WinPointsAre2000ALetterLess500ASecond)
{
    struct Case {
        int letters, seconds;
        std::int32_t points;
    };
    // 2000 a letter less 500 a second: 7 letters in 12 seconds give 14000 - 6000 = 8000, and 3
    // letters in 20 seconds give 6000 - 10000 = -4000.
    const Case cases[] = {
        {7, 12, 8000},
        {3, 20, -4000},
        {3, 100, -44000},
        {20, 0, 40000},
        {1, 10'000'000, INT32_MIN},  // a clock left running for months stays within 32 bits
    };
    // One letter in ten million seconds would be 2000 - 5,000,000,000; the expected value pins
    // this to INT32_MIN instead of a wrapped number.
    for (const Case& c : cases)
        EXPECT_EQ(ScrambleTurn::winPoints(QString(c.letters, QLatin1Char('a')), c.seconds), c.points) << c.letters << " " << c.seconds;
}

} // namespace
