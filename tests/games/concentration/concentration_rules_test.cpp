/*
 * Checks the pure Concentration rules: where each card slot goes on a board measured in the same
 * units as W and H, the skill range a word list allows, the score formula, the random deal, and
 * the ConcentrationGame state machine. The game test feeds a hand-built Deal to start and then
 * drives clickBack, dismiss and tick in the order a player and the window's clock would.
 */
#include "games/concentration/concentration_rules.h"

#include "platform/random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr double W = 12000;  // 800 x 600 pixels at 96 dpi
constexpr double H = 9000;
// A card is a seventh of the board wide and 0.6 of that tall: 12000 / 7 ≈ 1714.29 wide and ≈
// 1028.57 high.
constexpr double CardW = W / 7;
constexpr double CardH = 0.6 * CardW;
// Left edge of a full row of five cards: five widths plus four 150-unit gaps (600), centred on W /
// 2. That gives 6000 - (8571.43 + 600) / 2 ≈ 1414.29.
constexpr double FullRowLeft = W / 2 - (5 * CardW + 600) / 2;

// One expected slot: the number of cards dealt, the slot index and that slot's expected top-left
// corner.
struct LayoutCase {
    int cards;
    int slot;
    double left;
    double top;
};

TEST(ConcentrationLayout, FullRowsStartAtSlotZeroAndAPartLastRowIsCentred)
{
    // Rows hold five cards. The first row's top is at H / 5 and each later row is one card height
    // plus 150 lower. A short last row is centred on W / 2, and a four-card game is a single
    // centred short row.
    const LayoutCase cases[] = {
        // 4 cards: one row of four, centred
        {4, 0, W / 2 - (4 * CardW + 3 * 150) / 2, H / 5},
        {4, 3, W / 2 - (4 * CardW + 3 * 150) / 2 + 3 * (CardW + 150), H / 5},
        // 6 cards: a full row and one card centred below it
        {6, 0, FullRowLeft, H / 5},
        {6, 4, FullRowLeft + 4 * (CardW + 150), H / 5},
        {6, 5, W / 2 - CardW / 2, H / 5 + CardH + 150},
        // 16 cards: three full rows and one centred card
        {16, 10, FullRowLeft, H / 5 + 2 * (CardH + 150)},
        {16, 15, W / 2 - CardW / 2, H / 5 + 3 * (CardH + 150)},
        // 20 cards: four full rows
        {20, 15, FullRowLeft, H / 5 + 3 * (CardH + 150)},
        {20, 19, FullRowLeft + 4 * (CardW + 150), H / 5 + 3 * (CardH + 150)},
    };
    for (const LayoutCase& c : cases) {
        // slotLayout returns one rect per slot. Only the slot under test is checked, and every
        // card must be CardW by CardH whatever its row.
        const auto rects = ConcentrationRules::slotLayout(W, H, c.cards);
        SCOPED_TRACE(testing::Message() << c.cards << " cards, slot " << c.slot);
        EXPECT_NEAR(rects[c.slot].left(), c.left, 1e-6);
        EXPECT_NEAR(rects[c.slot].top(), c.top, 1e-6);
        EXPECT_NEAR(rects[c.slot].width(), CardW, 1e-6);
        EXPECT_NEAR(rects[c.slot].height(), CardH, 1e-6);
    }
}

TEST(ConcentrationSkill, ShortListsLowerTheMaximumAndValuesStayEven)
{
    // The maximum is two cards per word, capped at 20: 9 words give 18 and 8 give 16, while 10 and
    // 300 both give 20.
    EXPECT_EQ(ConcentrationRules::skillMaximum(9), 18);
    EXPECT_EQ(ConcentrationRules::skillMaximum(8), 16);
    EXPECT_EQ(ConcentrationRules::skillMaximum(10), 20);
    EXPECT_EQ(ConcentrationRules::skillMaximum(300), 20);
    // evenSkill lowers an odd value by one (17 to 16, 5 to 4) and leaves an even value unchanged.
    EXPECT_EQ(ConcentrationRules::evenSkill(17), 16);
    EXPECT_EQ(ConcentrationRules::evenSkill(16), 16);
    EXPECT_EQ(ConcentrationRules::evenSkill(5), 4);
}

TEST(ConcentrationScore, CardsTriesAndSeconds)
{
    // The expected values fit 1000 per card, less 250 per try, less 10 per second: 16000 - 2000 -
    // 600 = 13400. The second case shows the score may go negative.
    EXPECT_EQ(ConcentrationRules::score(16, 8, 60), 13400);
    EXPECT_EQ(ConcentrationRules::score(4, 30, 200), 4000 - 7500 - 2000);
}

TEST(ConcentrationDeal, EveryShownSlotHoldsOneCardAndEveryPairOneFrenchAndOneEnglish)
{
    // Passing nullptr leaves the deal on whatever default source setRandomSource selects. The
    // checks below are properties that must hold for any draw, repeated 25 times for each size.
    setRandomSource(nullptr);
    for (int cards = 4; cards <= 20; cards += 2) {
        // Word counts run from just enough words (one per pair) up to 40. The check that follows
        // skips 8 when a deal needs more pairs than that, as for 18 and 20 cards.
        for (int wordCount : {cards / 2, 8, 40}) {
            if (wordCount < cards / 2)
                continue;
            for (int round = 0; round < 25; ++round) {
                const Deal deal = DealCards(cards, wordCount);
                std::multiset<int> french, english;
                for (int s = 0; s < cards; ++s) {
                    // Dealt words are numbered from 1, because word 0 marks an unused slot, as the
                    // loop from slot `cards` up to Slots checks.
                    ASSERT_GE(deal[s].word, 1);
                    ASSERT_LE(deal[s].word, wordCount);
                    (deal[s].english ? english : french).insert(deal[s].word);
                }
                for (int s = cards; s < ConcentrationRules::Slots; ++s)
                    EXPECT_EQ(deal[s].word, 0);
                // As many distinct French words as pairs means no word was dealt twice in French.
                // Equal multisets then give each French card exactly one English partner.
                EXPECT_EQ(static_cast<int>(std::set<int>(french.begin(), french.end()).size()), cards / 2);
                EXPECT_EQ(french, english);
            }
        }
    }
}

// Four cards: words 1 and 2 in French on rects 0 and 1, in English on rects 2 and 3.
Deal fourCards()
{
    // Deal{} value-initialises every slot, so slots 4 and up hold word 0, which the game reports
    // as Card::Unused.
    Deal deal{};
    deal[0] = {1, false};
    deal[1] = {2, false};
    deal[2] = {1, true};
    deal[3] = {2, true};
    return deal;
}

TEST(ConcentrationGame, TurningJudgingAndDismissing)
{
    using Game = ConcentrationGame;
    Game game;
    game.start(4, fourCards());
    EXPECT_EQ(game.card(4), Game::Card::Unused);

    // The first click on a face-down card only turns it; nothing is judged until a second,
    // different card is turned.
    EXPECT_EQ(game.clickBack(0), Game::BackClick::Turned);
    EXPECT_EQ(game.clickBack(0), Game::BackClick::Ignored);  // already up: not a second card
    // Slots 0 and 1 hold different words, so the second card is judged a mismatch, and the try
    // counts at once.
    EXPECT_EQ(game.clickBack(1), Game::BackClick::Judged);
    EXPECT_EQ(game.feedback(), Game::Feedback::Mismatch);
    EXPECT_EQ(game.tryCount(), 1);

    // A third card while the feedback shows only dismisses it.
    EXPECT_EQ(game.clickBack(2), Game::BackClick::Dismissed);
    EXPECT_EQ(game.card(2), Game::Card::Down);
    // dismiss returns whether the game is won; here it is not. It turns the mismatched pair face
    // down and clears firstCard.
    EXPECT_FALSE(game.dismiss());
    EXPECT_EQ(game.card(0), Game::Card::Down);
    EXPECT_EQ(game.card(1), Game::Card::Down);
    EXPECT_EQ(game.firstCard(), Game::None);

    // Slots 2 and 0 both hold word 1, one in English and one in French, so this pair matches.
    game.clickBack(2);
    game.clickBack(0);
    EXPECT_EQ(game.feedback(), Game::Feedback::Match);
    EXPECT_FALSE(game.won());
    // Dismissing a match removes both cards and counts one match.
    EXPECT_FALSE(game.dismiss());
    EXPECT_EQ(game.card(0), Game::Card::Removed);
    EXPECT_EQ(game.matchCount(), 1);
    EXPECT_EQ(game.clickBack(0), Game::BackClick::Ignored);  // removed cards stay gone

    // Each tick returns true while the clock is running, so seven ticks give seven seconds.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(game.tick());
    game.clickBack(1);
    game.clickBack(3);
    EXPECT_TRUE(game.won());
    // Three tries (the miss and two matches) and 7 seconds give 4000 - 750 - 70 = 3180.
    EXPECT_EQ(game.score(), 4000 - 3 * 250 - 70);
    EXPECT_FALSE(game.tick());  // the clock stops at the last match
    EXPECT_EQ(game.elapsedSeconds(), 7);
    // dismiss now returns true because the game is won.
    EXPECT_TRUE(game.dismiss());
    EXPECT_EQ(game.matchCount(), 2);

    game.start(4, fourCards());  // a new game starts the clock again
    EXPECT_TRUE(game.tick());
    EXPECT_EQ(game.elapsedSeconds(), 1);
    EXPECT_EQ(game.tryCount(), 0);
}

} // namespace
