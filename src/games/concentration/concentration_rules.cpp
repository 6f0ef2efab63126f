/*
 * Holds Concentration's rules apart from any widget. It lays out the twenty slots, deals pairs of
 * French and English cards, and runs a game's state. ConcentrationGame's calls follow a cycle:
 * start with a deal, turn two cards with clickBack, which judges the second at once, then dismiss
 * the feedback before the next pair. Win and score are fixed at the judging of the last pair, and
 * tick then stops counting.
 */
#include "games/concentration/concentration_rules.h"

#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace ConcentrationRules {

int skillMaximum(int wordCount) { return wordCount < MaxCards / 2 ? 2 * wordCount : MaxCards; }

// Adding 2 before the second % makes the remainder 0 or 1 even for negative values: 7 gives 6, and
// -3 gives -4.
int evenSkill(int value) { return value - (value % 2 + 2) % 2; }

std::array<QRectF, Slots> slotLayout(double width, double height, int cardCount)
{
    // Cards are as wide as a seventh of the window, unless the four rows would then reach the bottom
    // fifth, where the feedback button and the counters sit: on a wide screen the height decides.
    constexpr int Rows = Slots / PerRow;
    // Four rows and three gaps must fit in 0.6 of the height. For a window of 12000 x 9000,
    // tallest is (5400 - 600) / 4 = 1200. The width bound is 0.6 x 1714 = 1029, so cards are 1029
    // high and 1714 wide. The grid then runs from y = 1800 down to at most 7050, a gap above the
    // bottom fifth at 7200.
    const double tallest = (0.6 * height - Rows * Gap) / Rows;
    const double h = std::min(0.6 * (width / 7), tallest);
    const double w = h / 0.6;
    const double rowLeft = width / 2 - (PerRow * w + 4 * Gap) / 2;
    // For 14 cards, the last row is row 2 and holds 4 cards. A full last row (20 cards) keeps the
    // common left edge.
    const int lastRow = (std::clamp(cardCount, 1, Slots) - 1) / PerRow;
    const int inLastRow = cardCount - lastRow * PerRow;

    std::array<QRectF, Slots> rects;
    for (int s = 0; s < Slots; ++s) {
        const int row = s / PerRow;
        const int column = s % PerRow;
        double left = rowLeft;
        if (row == lastRow && inLastRow > 0 && inLastRow < PerRow)
            left = width / 2 - (inLastRow * w + (inLastRow - 1) * Gap) / 2;
        rects[s] = QRectF(left + column * (w + Gap), height / 5 + row * (h + Gap), w, h);
    }
    return rects;
}

std::int32_t score(int cardCount, int tries, int seconds)
{
    // 16 cards, 10 tries and 60 seconds give 16000 - 2500 - 600 = 12900. Slow play can drive the
    // score below zero.
    return static_cast<std::int32_t>(1000 * cardCount - 250 * tries - 10 * seconds);
}

} // namespace ConcentrationRules

namespace {

// Int(r * cardCount), drawn until it names a slot nothing was dealt on yet.
int drawFreeSlot(const std::array<bool, ConcentrationRules::Slots>& dealt, int cardCount)
{
    for (;;) {
        // The loop ends only while a free slot remains below cardCount. The callers deal at most
        // cardCount cards, so one always does.
        const int s = static_cast<int>(std::floor(Rnd() * cardCount));
        if (s >= 0 && s < cardCount && !dealt[s])
            return s;
    }
}

} // namespace

Deal DealCards(int cardCount, int wordCount)
{
    // Capping the pairs at wordCount lets the distinct-word loop below always find an unused word.
    const int pairs = std::min(cardCount / 2, wordCount);
    Deal deal{};
    std::array<bool, ConcentrationRules::Slots> dealt{};
    std::vector<int> chosen;
    for (int i = 0; i < pairs; ++i) {
        int n = 0;
        do {
            // A word number already dealt is drawn again, so no pair repeats.
            n = RandomOneTo(wordCount);
        } while (std::find(chosen.begin(), chosen.end(), n) != chosen.end());
        chosen.push_back(n);
        const int s = drawFreeSlot(dealt, cardCount);
        dealt[s] = true;
        deal[s] = {n, false};
    }
    // The English sides follow in the same order as chosen, on the slots still free.
    for (int i = 0; i < pairs; ++i) {
        const int s = drawFreeSlot(dealt, cardCount);
        dealt[s] = true;
        deal[s] = {chosen[i], true};
    }
    return deal;
}

void ConcentrationGame::start(int cardCount, const Deal& deal)
{
    cardCount_ = cardCount;
    deal_ = deal;
    for (int s = 0; s < ConcentrationRules::Slots; ++s)
        cards_[s] = s < cardCount ? Card::Down : Card::Unused;
    firstCard_ = secondCard_ = None;
    tryCount_ = matchCount_ = elapsedSeconds_ = 0;
    feedback_ = Feedback::Nothing;
    won_ = false;
    score_ = 0;
}

ConcentrationGame::BackClick ConcentrationGame::clickBack(int slot)
{
    if (feedbackShown())
        return BackClick::Dismissed;
    // Removed, Unused and face-up cards are ignored, as is a third click while a judged pair is
    // still held.
    if (slot < 0 || slot >= cardCount_ || cards_[slot] != Card::Down || secondCard_ != None)
        return BackClick::Ignored;
    cards_[slot] = Card::Up;
    if (firstCard_ == None) {
        firstCard_ = slot;
        return BackClick::Turned;
    }
    secondCard_ = slot;
    judge();
    return BackClick::Judged;
}

void ConcentrationGame::judge()
{
    ++tryCount_;
    // Two cards match when they carry the same word number, which in a deal means one French and
    // one English side.
    if (deal_[firstCard_].word == deal_[secondCard_].word) {
        feedback_ = Feedback::Match;
        // matchCount_ counts only dismissed matches, so this match is the last one when the count
        // is one short. With 16 cards, that is 7 already cleared and this being the 8th. The score
        // counts this try.
        if (matchCount_ == cardCount_ / 2 - 1) {
            won_ = true;
            score_ = ConcentrationRules::score(cardCount_, tryCount_, elapsedSeconds_);
        }
    } else {
        feedback_ = Feedback::Mismatch;
    }
}

bool ConcentrationGame::dismiss()
{
    if (!feedbackShown())
        return false;
    const Card after = feedback_ == Feedback::Match ? Card::Removed : Card::Down;
    cards_[firstCard_] = after;
    cards_[secondCard_] = after;
    if (feedback_ == Feedback::Match)
        ++matchCount_;
    firstCard_ = secondCard_ = None;
    feedback_ = Feedback::Nothing;
    return won_;
}

bool ConcentrationGame::tick()
{
    // The win is set in judge, so the clock stops while the winning feedback is still shown.
    if (won_)
        return false;
    ++elapsedSeconds_;
    return true;
}
