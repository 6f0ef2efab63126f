/*
 * Checks WordZapGame's rules without any window. These cover the score and time texts, the verdict
 * bands, the clock that hides a target every third tick, the choice of each turn's word and
 * decoys, and the placing of the five targets. Doubles lets a test push values to d.random, which
 * chooseWord() and chooseLayout() consume in order, and it counts reseeds. The game works on
 * appState()'s list and choices, so loadWords() must run before a game is built on them.
 */
#include "data/app_state.h"
#include "games/wordzap/word_zap_rules.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fills appState()'s list from index 1 upward and gives each word the meaning "word (en)"; entries
// past the new WordCount are not cleared.
void loadWords(const QStringList& french)
{
    AppState& s = appState();
    s.list.WordCount = static_cast<int>(french.size());
    for (int i = 0; i < french.size(); ++i) {
        s.list.FrenchWords[i + 1] = french[i];
        s.list.EnglishWords[i + 1] = french[i] + QStringLiteral(" (en)");
    }
}

// A hit adds 50 and a miss takes 50, so hit, miss, miss leaves 50 − 100 = −50. A score of zero or
// more follows two spaces, while a minus sign takes the second space's place. The verdict bands
// are checked at both ends: up to 0, 1–199, 200–399, 400–799, and 800 upward.
TEST(WordZapScore, TextsAndVerdicts)
{
    Doubles d;
    WordZapGame game(appState().list, appState().choices);
    EXPECT_EQ(WordZapGame::firstScoreText(), "Score:  0000");
    game.hit();
    EXPECT_EQ(game.scoreText(), "Score:  50");
    game.miss();
    game.miss();
    EXPECT_EQ(game.score(), -50);
    EXPECT_EQ(game.scoreText(), "Score: -50");
    EXPECT_EQ(WordZapGame::missText(QStringLiteral("le chat")), "Non! Le mot \u00E9tait  --le chat--");
    EXPECT_EQ(WordZapGame::finalScoreText(250), "Score:  250!");
    EXPECT_EQ(WordZapGame::finalScoreText(-100), "Score: -100!");

    const struct {
        int score;
        const char* verdict;
    } verdicts[] = {
        {-150, "Zut!"}, {0, "Zut!"}, {1, "Non mauvais..."}, {199, "Non mauvais..."}, {200, "Bravo!"},
        {399, "Bravo!"}, {400, "Grand!"}, {799, "Grand!"}, {800, "Fantastique!"}, {5000, "Fantastique!"},
    };
    for (const auto& v : verdicts)
        EXPECT_EQ(WordZapGame::verdict(v.score), QString::fromUtf8(v.verdict)) << v.score;
}

// In fifteen ticks, ticks 3, 6, 9, 12 and 15 hide targets 0 to 4 (tick / 3 − 1), and others hide
// nothing (−1). Only tick 15 loses the turn, and two turns show that startTurn() restarts the
// count.
TEST(WordZapClock, TargetsVanishInOrderEveryThirdTickAndTheFifthLosesTheTurn)
{
    Doubles d;
    WordZapGame game(appState().list, appState().choices);
    for (int turn = 0; turn < 2; ++turn) {
        game.startTurn();
        for (int tick = 1; tick <= 15; ++tick) {
            const WordZapGame::Vanish step = game.vanishTick();
            EXPECT_EQ(step.hidden, tick % 3 == 0 ? tick / 3 - 1 : -1) << "tick " << tick;
            EXPECT_EQ(step.lost, tick == 15) << "tick " << tick;
        }
    }
}

// The opening text says "Time" and later ones say "Temps". The first secondPassed() leaves 59,
// calls two to fifty-nine return false, and the sixtieth returns true with 0 left.
TEST(WordZapClock, GameMinute)
{
    Doubles d;
    WordZapGame game(appState().list, appState().choices);
    EXPECT_EQ(WordZapGame::firstTimeText(), "Time:   60");
    EXPECT_FALSE(game.secondPassed());
    EXPECT_EQ(game.timeText(), "Temps:   59");
    for (int s = 2; s < 60; ++s)
        EXPECT_FALSE(game.secondPassed());
    EXPECT_TRUE(game.secondPassed());
    EXPECT_EQ(game.timeText(), "Temps:   0");
}

TEST(WordZapTurn, EachWordOnceThenAnyWord)
{
    Doubles d;
    loadWords({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    WordZapGame game(appState().list, appState().choices);
    const AppState& s = appState();

    // The last word of the pool, the answer in slot 1; the first decoy drawn is the answer itself,
    // so it is drawn again.
    for (double r : {0.99, 0.0, 0.99, 0.0})
        d.random.push(r);
    game.chooseWord();
    EXPECT_EQ(s.list.CurrentFrench, "trois");
    EXPECT_EQ(s.list.CurrentEnglish, "trois (en)");
    EXPECT_EQ(s.choices.AnswerSlot, 1);
    EXPECT_EQ((QStringList{s.choices.ChoiceWords[1], s.choices.ChoiceWords[2], s.choices.ChoiceWords[3], s.choices.ChoiceWords[4], s.choices.ChoiceWords[5]}),
              (QStringList{QStringLiteral("trois"), QStringLiteral("un"), QStringLiteral("un"), QStringLiteral("un"),
                           QStringLiteral("un")}));
    // Choosing "trois" takes it out of the pool, so three words leave two.
    EXPECT_EQ(game.poolSize(), 2);

    // Then the first word left in the pool each time (decoys from the end of the list).
    const char* expected[] = {"un", "deux", "un"};
    const qsizetype poolAfter[] = {1, 0, 0};
    // Each 0.0 picks the first word left: "un" leaves one, then "deux" leaves none. Once the pool
    // is empty the word comes from the whole list, so "un" returns while the pool stays at 0.
    for (int turn = 0; turn < 3; ++turn) {
        for (double r : {0.0, 0.0, 0.99})
            d.random.push(r);
        game.chooseWord();
        EXPECT_EQ(s.list.CurrentFrench, QString::fromLatin1(expected[turn])) << "turn " << turn + 2;
        EXPECT_EQ(game.poolSize(), poolAfter[turn]);
    }
}

// Decoys are compared by text, not position, so word 3 "chat" is redrawn just like word 1. On this
// list of four, 0.3, 0.6 and 0.9 land on chien, the second chat and oiseau.
TEST(WordZapTurn, AnswerSlotAndDecoys)
{
    Doubles d;
    loadWords({QStringLiteral("chat"), QStringLiteral("chien"), QStringLiteral("chat"), QStringLiteral("oiseau")});
    WordZapGame game(appState().list, appState().choices);
    // Word 1 (chat); the answer in slot 2; decoy draws: chat (again), chien, chat (again), oiseau,
    // oiseau, chien, chien.
    for (double r : {0.0, ScriptedRandom::pick(2, 5), 0.0, 0.3, 0.6, 0.9, 0.9, 0.3, 0.3})
        d.random.push(r);
    game.chooseWord();
    const AppState& s = appState();
    EXPECT_EQ(s.list.CurrentFrench, "chat");
    EXPECT_EQ(s.list.CurrentEnglish, "chat (en)");
    EXPECT_EQ(s.choices.AnswerSlot, 2);
    // Slot 2's own decoy (oiseau) is drawn and dropped for the answer.
    EXPECT_EQ((QStringList{s.choices.ChoiceWords[1], s.choices.ChoiceWords[2], s.choices.ChoiceWords[3], s.choices.ChoiceWords[4], s.choices.ChoiceWords[5]}),
              (QStringList{QStringLiteral("chien"), QStringLiteral("chat"), QStringLiteral("oiseau"),
                           QStringLiteral("chien"), QStringLiteral("chien")}));
    // One chooseWord() from a fresh Doubles counts two reseeds.
    EXPECT_EQ(d.random.reseeds, 2);
}

// The comparison is case-sensitive: "chat" and "Chat" make a decoy, while a repeated "chat" does
// not.
TEST(WordZapTurn, ListsWithoutASecondWordHaveNoDecoys)
{
    Doubles d;
    const struct {
        QStringList words;
        bool decoys;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("chat")}, false},
        {{QStringLiteral("chat"), QStringLiteral("chat")}, false},
        {{QStringLiteral("chat"), QStringLiteral("Chat")}, true},
        {{QStringLiteral("chat"), QStringLiteral("chat"), QStringLiteral("chien")}, true},
    };
    for (const auto& c : cases) {
        loadWords(c.words);
        EXPECT_EQ(WordZapGame::hasDecoys(appState().list), c.decoys) << qPrintable(c.words.join(QLatin1Char(',')));
    }
    // Even so, a turn on such a list ends: the answer fills every slot.
    loadWords({QStringLiteral("chat"), QStringLiteral("chat")});
    WordZapGame game(appState().list, appState().choices);
    game.chooseWord();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(appState().choices.ChoiceWords[i], "chat");
}

// targetCorner(layout, target, width) gives a target's top left in twips; in layout 3, target 3 at
// width 15360 sits at x 7680, half that width.
TEST(WordZapLayouts, CornersOfTheFiveLayouts)
{
    EXPECT_EQ(WordZapGame::targetCorner(1, 0, 12000), QPointF(3240, 960));
    EXPECT_EQ(WordZapGame::targetCorner(2, 4, 12000), QPointF(5400, 3600));
    EXPECT_EQ(WordZapGame::targetCorner(3, 0, 12000), QPointF(6000, 1320));
    EXPECT_EQ(WordZapGame::targetCorner(3, 3, 15360), QPointF(7680, 3120));
    EXPECT_EQ(WordZapGame::targetCorner(3, 4, 12000), QPointF(3360, 3720));  // outside the column
    EXPECT_EQ(WordZapGame::targetCorner(5, 3, 12000), QPointF(3120, 1200));

    Doubles d;
    // pick(4, 5) is the value that lands a choice among five on 4; chooseLayout() also reseeds
    // once.
    d.random.push(ScriptedRandom::pick(4, 5));
    EXPECT_EQ(WordZapGame::chooseLayout(), 4);
    EXPECT_EQ(d.random.reseeds, 1);
}

// The play areas of a maximised window (twips, between the score line and the English word) on an
// 800 x 600 screen and on school desktops of 1366 x 768 and 1920 x 1080; every layout with short
// words, with long ones, and with a mix.
TEST(WordZapLayouts, TargetsSpreadOverTheWholeAreaInsideItAndApart)
{
    const QRectF areas[] = {QRectF(240, 690, 11520, 5600), QRectF(240, 690, 19970, 6300),
                            QRectF(240, 690, 28320, 9500)};
    const std::array<QSizeF, 5> wordSets[] = {
        {QSizeF(1500, 795), QSizeF(1500, 795), QSizeF(1500, 795), QSizeF(1500, 795), QSizeF(1500, 795)},
        {QSizeF(4500, 795), QSizeF(4500, 795), QSizeF(4500, 795), QSizeF(4500, 795), QSizeF(4500, 795)},
        {QSizeF(4500, 795), QSizeF(900, 795), QSizeF(3000, 795), QSizeF(4500, 795), QSizeF(2000, 795)},
    };
    // Each area takes every layout with each word set, and every placed target must keep its size,
    // stay inside and overlap no earlier one.
    for (const QRectF& area : areas) {
        double widest = 0;
        for (int layout = 1; layout <= 5; ++layout) {
            for (const auto& sizes : wordSets) {
                SCOPED_TRACE(testing::Message() << "area " << area.width() << " wide, layout " << layout
                                                << ", first word " << sizes[0].width());
                const auto places = WordZapGame::spreadTargets(layout, sizes, area);
                double right = 0, bottom = 0;
                for (int k = 0; k < 5; ++k) {
                    EXPECT_EQ(places[k].size(), sizes[k]) << k;
                    EXPECT_TRUE(area.contains(places[k])) << k;
                    for (int j = 0; j < k; ++j)
                        EXPECT_FALSE(places[k].intersects(places[j])) << j << " and " << k;
                    right = std::max(right, places[k].right());
                    bottom = std::max(bottom, places[k].bottom());
                }
                // Not crowded into the top left corner: each layout reaches past the middle and far
                // down the area, and the widest ones to its right quarter.
                EXPECT_GT(right, area.center().x());
                // Per layout the targets must pass the centre and reach the bottom quarter; across
                // all layouts in an area, one must reach the right quarter.
                EXPECT_GT(bottom, area.top() + 0.75 * area.height());
                widest = std::max(widest, right);
            }
        }
        EXPECT_GT(widest, area.left() + 0.75 * area.width()) << area.width();
    }
}

} // namespace
