/*
 * Checks the rules of the safe-cracking game with no window: the score formula, the letter
 * scramble, which list word gets played, the frames of the box-swap animation and the closing
 * sentence. The scramble and the word choice read the shared random source. Some tests restore the
 * default source, so only properties that hold for any order can be checked. Others queue exact
 * draws on a Doubles object's scripted source, which lasts for that test.
 */
#include "games/safecracker/safe_cracker_rules.h"

#include "data/app_state.h"
#include "platform/random.h"
#include "support/doubles.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

TEST(SafeCrackerScore, LengthClicksAndSeconds)
{
    // Each expected score is 3000 a letter, less 500 a click and 500 a second: maison gives 6 x
    // 3000 - 4 x 500 - 20 x 500 = 6000, and five letters with 20 clicks and 300 seconds give 15000
    // - 10000 - 150000 = -145000.
    struct Case {
        int length, clicks, seconds;
        std::int32_t score;
    };
    const Case cases[] = {
        {6, 4, 20, 6000},        // maison
        {5, 20, 300, -145000},   // five minutes and twenty clicks
        {20, 0, 0, 60000},
        {2, 2, 0, 5000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeCrackerRules::score(c.length, c.clicks, c.seconds), c.score);
}

TEST(SafeCrackerScramble, IsAPermutationOfEveryCharacter)
{
    // With the default source the order is unknown, so only the characters themselves are checked;
    // accents, hyphens, apostrophes and spaces must all come through.
    setRandomSource(nullptr);
    for (const QString& word : {QStringLiteral("maison"), QStringLiteral("grand-m\u00E8re"), QStringLiteral("aujourd'hui"),
                               QStringLiteral("la mer"), QStringLiteral("abcdefghijklmnopqrst")}) {
        // Twenty rounds per word give many different orders the chance to drop or repeat a
        // character.
        for (int round = 0; round < 20; ++round) {
            QString scrambled = SafeCrackerRules::scramble(word);
            QString sortedWord = word;
            // Sorting both strings turns "the same characters in any order" into plain equality.
            std::sort(scrambled.begin(), scrambled.end());
            std::sort(sortedWord.begin(), sortedWord.end());
            EXPECT_EQ(scrambled, sortedWord);
        }
    }
}

TEST(SafeCrackerScramble, DrawsPositionsUntilEachIsTaken)
{
    Doubles d;
    // Draws for positions 2, 2, 1, 4, 3 of chat: the second 2 is already taken and is drawn again,
    // so the letters come out h, c, t, a.
    for (int p : {2, 2, 1, 4, 3})
        d.random.push(ScriptedRandom::pick(p, 4));
    EXPECT_EQ(SafeCrackerRules::scramble(QStringLiteral("chat")), QStringLiteral("hcta"));
    // A single scramble reseeds the source exactly once.
    EXPECT_EQ(d.random.reseeds, 1);
}

TEST(SafeCrackerChoice, SkipsWordsThatDoNotFitAndGivesUpAfterTheBound)
{
    Doubles d;
    AppState& state = appState();
    // Slots are 1-based. Slot 1 has 21 characters, over the 20 a row holds, and slot 2 is a single
    // letter, so draws 1 and 2 are rejected and draw 3 keeps the 20-character word.
    state.list.WordCount = 3;
    state.list.FrenchWords[1] = QString(21, QLatin1Char('x'));
    state.list.FrenchWords[2] = QStringLiteral("a");
    state.list.FrenchWords[3] = QString(20, QLatin1Char('y'));
    for (int k : {1, 2, 3})
        d.random.push(ScriptedRandom::pick(k, 3));
    EXPECT_EQ(SafeCrackerRules::chooseWord(state.list), 3);

    // Only words too long for the row: the first draw and 2 x WordCount redraws, then none.
    Doubles again;
    state.list.WordCount = 2;
    state.list.FrenchWords[1] = QString(25, QLatin1Char('x'));
    state.list.FrenchWords[2] = QString(21, QLatin1Char('z'));
    // Five draws alternating between words 1 and 2 cover the first draw plus 2 x WordCount = 4
    // redraws; the sixth value queued is never read.
    for (int i = 0; i < 5; ++i)
        again.random.push(ScriptedRandom::pick(1 + i % 2, 2));
    again.random.push(0.99);  // would be word 2 again
    EXPECT_EQ(SafeCrackerRules::chooseWord(state.list), 0);

    // An empty list gives 0.
    state.list.WordCount = 0;
    EXPECT_EQ(SafeCrackerRules::chooseWord(state.list), 0);
}

TEST(SafeCrackerChoice, WhenTheDrawsMissTheListIsSearchedBeforeGivingUp)
{
    // Every draw lands on word 1, so the bounded redraws always miss; what the list holds decides.
    const QString tooLong(21, QLatin1Char('x'));
    struct Case {
        const char* what;
        QStringList words;
        int expected;
    } cases[] = {
        {"one playable word among ten",
         {tooLong, "a", tooLong, tooLong, tooLong, tooLong, tooLong, "b", tooLong, "maison"},
         10},
        {"one-letter words only: nothing to play", {"a", "b", "c"}, 0},
        {"one-letter and too long words: nothing to play", {tooLong, "a", tooLong}, 0},
        {"a playable word is preferred to a one-letter word", {"a", tooLong, "chat"}, 3},
        {"every word too long", {tooLong, tooLong}, 0},
    };
    // The single queued draw of 0.0 lands on word 1, so the result depends on the search through
    // the list. It finds a word of 2 to 20 characters or returns 0, and one-letter words are never
    // the word found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doubles d;
        AppState& state = appState();
        state.list.WordCount = static_cast<int>(c.words.size());
        for (int i = 0; i < c.words.size(); ++i)
            state.list.FrenchWords[i + 1] = c.words.at(i);
        d.random.push(0.0);
        const int index = SafeCrackerRules::chooseWord(state.list);
        EXPECT_EQ(index, c.expected);
    }
}

TEST(SafeCrackerSwap, BoxesShrinkToTheSharedEdgeAndGrowBackTo601)
{
    // With 3000 and 3600 given, frame 0 puts the first box at 3001, 614 wide, so its right edge is
    // 3615. By frame 3 it is 14 wide at 3601, with the same right edge.
    const auto frames = SafeCrackerRules::swapFrames(3000, 3600);
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_DOUBLE_EQ(frames[0].leftOfFirst, 3001);
    EXPECT_DOUBLE_EQ(frames[0].width, 614);
    EXPECT_DOUBLE_EQ(frames[3].leftOfFirst, 3601);  // shrunk to 14 twips: its right edge stays at 3615
    EXPECT_DOUBLE_EQ(frames[3].width, 14);
    // The swap flag turns on between frames 3 and 4, at the narrowest frame, and stays on through
    // frame 7, which ends 601 wide.
    EXPECT_FALSE(frames[3].swapped);
    EXPECT_TRUE(frames[4].swapped);
    EXPECT_DOUBLE_EQ(frames[7].width, 601);
    EXPECT_DOUBLE_EQ(frames[7].leftOfFirst, 2999);
}

TEST(SafeCrackerMessage, ResultSentence)
{
    // The arguments are seconds, clicks and score, in that order; the sentence keeps two spaces
    // after each full stop and prints a negative score with its sign.
    EXPECT_EQ(SafeCrackerRules::crackedMessage(20, 4, 6000),
              QStringLiteral("Great job! You did this crack in 20 seconds with 4 clicks.  You earned a score of 6000!  "
                             "Click the <Restart> button to try another."));
    EXPECT_EQ(SafeCrackerRules::crackedMessage(300, 20, -145000),
              QStringLiteral("Great job! You did this crack in 300 seconds with 20 clicks.  You earned a score of -145000!  "
                             "Click the <Restart> button to try another."));
}

} // namespace
