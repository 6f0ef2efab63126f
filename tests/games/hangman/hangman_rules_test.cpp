#include "games/hangman/hangman_rules.h"

#include <gtest/gtest.h>

namespace {

using Outcome = HangmanGame::Outcome;

struct Step {
    QChar entry;
    Outcome outcome;
    int lettersLeft;
};

struct Case {
    const char* name;
    QString word;
    int lettersAtStart;
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Each case plays its entries in turn; after every entry the outcome and the letters left must match.
class HangmanGuesses : public ::testing::TestWithParam<Case> {};

TEST_P(HangmanGuesses, PlaysAsExpected)
{
    const Case& c = GetParam();
    HangmanGame game(c.word);
    EXPECT_EQ(game.lettersLeft(), c.lettersAtStart);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        EXPECT_EQ(game.enter(s.entry), s.outcome) << "entry " << i;
        EXPECT_EQ(game.lettersLeft(), s.lettersLeft) << "entry " << i;
    }
}

const Case kCases[] = {
    // The space is a gap, not a letter; guessing it first is a hit that shows nothing new.
        Case{"SpaceFirst", QStringLiteral("la mer"), 5, {{' ', Outcome::Hit, 5}, {'m', Outcome::Hit, 4}}},
        // The letters separating earlier guesses are spaces, so a space after the first guess is refused.
        Case{"SpaceLater", QStringLiteral("la mer"), 5, {{'l', Outcome::Hit, 4}, {' ', Outcome::Refused, 4}}},
        Case{"Apostrophe", QStringLiteral("aujourd'hui"), 10, {{'u', Outcome::Hit, 7}, {'\'', Outcome::Hit, 7}}},
        Case{"HyphenAndAccents", QStringLiteral("grand-m\u00E8re"), 9,
             {{'E', Outcome::Hit, 8}, {QChar(0x00E8), Outcome::Hit, 7}, {QChar(0x00E9), Outcome::Miss, 7}}},
        // The used-letter test is exact, so P after p is a new guess, a hit that finds nothing new.
        Case{"CaseAfterCase", QStringLiteral("papa"), 4, {{'p', Outcome::Hit, 2}, {'P', Outcome::Hit, 2}}},
        Case{"RepeatedCharacter", QStringLiteral("chat"), 4,
             {{'z', Outcome::Miss, 4}, {'z', Outcome::Refused, 4}, {'c', Outcome::Hit, 3}, {'c', Outcome::Refused, 3}}},
        Case{"CapitalAccent", QStringLiteral("\u00E9t\u00E9"), 3, {{QChar(0x00C9), Outcome::Hit, 1}, {'e', Outcome::Miss, 1}}},
        Case{"FourteenLetters", QStringLiteral("abcdefghijklmn"), 14, {{'n', Outcome::Hit, 13}}},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, HangmanGuesses, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HangmanGame, BoardShowsPunctuationAndFoundLettersWithTheWordsOwnCase)
{
    HangmanGame game(QStringLiteral("Grand-m\u00E8re l'a"));
    EXPECT_EQ(game.shown(5), QStringLiteral("-"));
    EXPECT_EQ(game.shown(12), QStringLiteral("'"));
    EXPECT_TRUE(game.isGap(10));
    EXPECT_EQ(game.shown(10), QString());
    EXPECT_EQ(game.shown(0), QString());
    game.enter(QLatin1Char('g'));
    EXPECT_EQ(game.shown(0), QStringLiteral("G"));
    game.enter(QLatin1Char('R'));
    EXPECT_EQ(game.shown(1), QStringLiteral("r"));
    EXPECT_EQ(game.alreadyUsed(), QStringLiteral(" g R"));
}

TEST(HangmanGame, WinsWhenTheLastLetterIsFoundAndLosesOnTheTenthMiss)
{
    HangmanGame won(QStringLiteral("a-b"));
    won.enter(QLatin1Char('a'));
    EXPECT_FALSE(won.isWon());
    won.enter(QLatin1Char('b'));
    EXPECT_TRUE(won.isWon());

    HangmanGame lost(QStringLiteral("chat"));
    const QString misses = QStringLiteral("bdefgijklm");
    for (int i = 0; i < misses.size(); ++i) {
        EXPECT_EQ(lost.missStage(), i + 1);
        EXPECT_FALSE(lost.isLost());
        EXPECT_EQ(lost.enter(misses.at(i)), Outcome::Miss);
    }
    EXPECT_EQ(lost.missStage(), 11);
    EXPECT_TRUE(lost.isLost());
}

} // namespace
