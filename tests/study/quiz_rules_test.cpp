/*
 * Checks the quiz rules that build questions from the shared word list. loadPairs fills the
 * 1-based FrenchWords and EnglishWords arrays of the app state. QuizRules::makeQuestion then sets
 * CurrentFrench, CurrentEnglish, the four choice slots, the answer slot and the question text,
 * drawing from whichever source setRandomSource installed. Tests that need varied draws install a
 * fixed-seed Mersenne Twister and put the Doubles generator back at the end; the others use the
 * scripted Doubles values. The scoring, verdict and direction helpers are checked with plain
 * tables.
 */
#include "data/app_state.h"
#include "study/quiz/quiz_rules.h"
#include "support/doubles.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// A reproducible stand-in for the clock-seeded generator.
class SeededRandom final : public RandomSource {
public:
    // Uniform draws in [0, 1) from a fixed seed give every run the same sequence. randomize does
    // nothing, so reseeding cannot change it.
    double next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    void randomize() override {}

private:
    std::mt19937_64 engine_{12345};
};

// The arrays start at 1, so pair i is stored at i + 1. Entries beyond the new count keep whatever
// they held.
void loadPairs(AppState& state, const QStringList& french, const QStringList& english)
{
    for (int i = 0; i < french.size(); ++i) {
        state.list.FrenchWords[i + 1] = french.at(i);
        state.list.EnglishWords[i + 1] = english.at(i);
    }
    state.list.WordCount = static_cast<int>(french.size());
}

TEST(QuizRules, PoolAsksEveryPairOnceThenDrawsFromTheWholeList)
{
    Doubles d;
    SeededRandom random;
    setRandomSource(&random);
    AppState& state = appState();
    const QStringList french{"le chat", "le chien", "la vache", "le cheval", "l'oiseau"};
    const QStringList english{"cat", "dog", "cow", "horse", "bird"};
    loadPairs(state, french, english);
    // The pool starts with all five pairs, and the first five questions must each ask a different
    // French word.
    QuizPool pool(french, english);

    QSet<QString> asked;
    for (int question = 1; question <= 5; ++question) {
        QuizRules::makeQuestion(state.list, state.choices, state.quiz, pool, QuizRules::FrenchShown);
        EXPECT_FALSE(asked.contains(state.list.CurrentFrench)) << "asked twice: " << state.list.CurrentFrench.toStdString();
        asked.insert(state.list.CurrentFrench);
        // The meaning must come from the same pair as the French word asked.
        EXPECT_EQ(english.at(french.indexOf(state.list.CurrentFrench)), state.list.CurrentEnglish);
    }
    EXPECT_TRUE(pool.isEmpty());
    QSet<QString> later;
    for (int question = 6; question <= 40; ++question) {
        QuizRules::makeQuestion(state.list, state.choices, state.quiz, pool, QuizRules::FrenchShown);
        ASSERT_TRUE(french.contains(state.list.CurrentFrench));
        later.insert(state.list.CurrentFrench);
    }
    // Once the pool is empty, draws come from the whole list. With the fixed seed, 35 more
    // questions must show more than one word.
    EXPECT_GT(later.size(), 1);  // repeats come from the whole list
    // Reinstalls the Doubles generator so the local SeededRandom, about to go out of scope, is not
    // left installed.
    setRandomSource(&d.random);
}

TEST(QuizRules, AnswerSlotsHoldTheRightAnswerOnceAndNoWrongOneIsTheAskedWord)
{
    Doubles d;
    SeededRandom random;
    setRandomSource(&random);
    AppState& state = appState();
    // Two meanings shared and a repeated French word, to tempt the draw.
    const QStringList french{"le chat", "le chat", "la chatte", "le chien", "la vache"};
    const QStringList english{"cat", "tomcat", "cat", "dog", "cow"};
    loadPairs(state, french, english);
    // The pool starts empty, so every question draws from the whole list.
    QuizPool pool;
    for (int direction : {QuizRules::FrenchShown, QuizRules::EnglishShown}) {
        for (int question = 0; question < 200; ++question) {
            QuizRules::makeQuestion(state.list, state.choices, state.quiz, pool, direction);
            ASSERT_GE(state.choices.AnswerSlot, 1);
            ASSERT_LE(state.choices.AnswerSlot, 4);
            // The right answer is the other side of the pair: English when French is shown, and
            // French when English is shown.
            const QString right = direction == QuizRules::FrenchShown ? state.list.CurrentEnglish : state.list.CurrentFrench;
            EXPECT_EQ(state.choices.ChoiceWords[state.choices.AnswerSlot], right);
            EXPECT_EQ(state.quiz.QuestionText, direction == QuizRules::FrenchShown ? state.list.CurrentFrench : state.list.CurrentEnglish);
            for (int slot = 1; slot <= 4; ++slot) {
                if (slot == state.choices.AnswerSlot)
                    continue;
                if (direction == QuizRules::EnglishShown) {
                    EXPECT_NE(state.choices.ChoiceWords[slot], state.list.CurrentFrench);
                } else {
                    // The wrong meaning belongs to a pair whose French word is another one.
                    bool fromOtherWord = false;
                    // A wrong meaning passes if any pair with a different French word carries it.
                    // For example, cat from la chatte passes when le chat is asked.
                    for (int i = 1; i <= state.list.WordCount; ++i)
                        fromOtherWord |= state.list.EnglishWords[i] == state.choices.ChoiceWords[slot] && state.list.FrenchWords[i] != state.list.CurrentFrench;
                    EXPECT_TRUE(fromOtherWord) << state.choices.ChoiceWords[slot].toStdString();
                }
            }
        }
    }
    setRandomSource(&d.random);
}

TEST(QuizRules, WrongAnswerDrawEndsWhenTheGeneratorKeepsHittingTheAskedWord)
{
    Doubles d;  // the scripted generator answers 0 forever: always slot 1
    AppState& state = appState();
    // Three pairs share un. With every draw landing on the first pair, the question asks un, and
    // deux is the only other French word, so it must fill all three wrong slots.
    loadPairs(state, {"un", "un", "un", "deux"}, {"one", "a", "an", "two"});
    QuizPool pool;
    QuizRules::makeQuestion(state.list, state.choices, state.quiz, pool, QuizRules::EnglishShown);
    EXPECT_EQ(state.list.CurrentFrench, "un");
    EXPECT_EQ(state.choices.AnswerSlot, 1);
    EXPECT_EQ(state.choices.ChoiceWords[1], "un");
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_EQ(state.choices.ChoiceWords[slot], "deux");
}

TEST(QuizRules, ListNeedsTwoDifferentFrenchWords)
{
    Doubles d;
    AppState& state = appState();
    struct Case {
        QStringList french;
        bool enough;
    } cases[] = {
        {{}, false}, {{"chat"}, false}, {{"chat", "chat"}, false}, {{"chat", "Chat"}, true}, {{"chat", "chat", "chien"}, true},
    };
    for (const Case& c : cases) {
        loadPairs(state, c.french, c.french);
        // A leftover word just past the count must be ignored; only the counted entries decide.
        state.list.FrenchWords[c.french.size() + 1] = "left over from a longer list";
        EXPECT_EQ(QuizRules::hasWrongAnswers(state.list), c.enough) << c.french.join(',').toStdString();
    }
}

TEST(QuizRules, PercentIsTruncatedAndPicksTheVerdict)
{
    struct Case {
        int correct, total, percent;
        const char* verdict;
    } cases[] = {
        {3, 3, 100, "Parfait!!!"},  {99, 100, 99, "Bravo!"},          {5, 7, 71, "Bravo!"},
        {7, 10, 70, "Non mauvais..."}, {57, 100, 56, "Non mauvais..."}, {41, 100, 41, "Non mauvais..."},
        {2, 5, 40, "Zut! (Keep studying!!)"}, {0, 4, 0, "Zut! (Keep studying!!)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuizRules::percentFor(c.correct, c.total), c.percent) << c.correct << "/" << c.total;
        EXPECT_EQ(QuizRules::verdictFor(c.percent), c.verdict) << c.percent;
    }
    // Each number is preceded by two spaces in the count line and in the score line.
    EXPECT_EQ(QuizRules::correctLine(3, 3), "You got  3 correct out of  3");
    EXPECT_EQ(QuizRules::scoreLine(56), "This gives you a score of  56%.");
}

TEST(QuizRules, DirectionFollowsTheTypeOrIsDrawnForEachQuestion)
{
    Doubles d;
    // 0.49 shows French and 0.5 shows English, so draws below one half pick the French side.
    d.random.push(0.49);
    d.random.push(0.5);
    EXPECT_EQ(QuizRules::directionFor(QuizRules::FrenchToEnglish), QuizRules::FrenchShown);
    EXPECT_EQ(QuizRules::directionFor(QuizRules::EnglishToFrench), QuizRules::EnglishShown);
    // Fixed quiz types draw nothing and never reseed. Each Both question reseeds once before its
    // draw.
    EXPECT_EQ(d.random.reseeds, 0);
    EXPECT_EQ(QuizRules::directionFor(QuizRules::Both), QuizRules::FrenchShown);
    EXPECT_EQ(QuizRules::directionFor(QuizRules::Both), QuizRules::EnglishShown);
    EXPECT_EQ(d.random.reseeds, 2);
    EXPECT_EQ(QuizRules::directionsText(1), "Directions:  Choose the English meaning of this French word.");
    EXPECT_EQ(QuizRules::directionsText(2), "Directions:  Choose the French translation of this word.");
}

} // namespace
