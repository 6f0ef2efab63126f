#pragma once

#include <QRectF>
#include <array>
#include <cstdint>

// The rules of Concentration, without widgets: where the card slots lie, the deal, the turning and
// judging of cards, the clock and the score.
namespace ConcentrationRules {

constexpr int Slots = 20;
constexpr int PerRow = 5;
constexpr int MinCards = 4;
constexpr int MaxCards = 20;
constexpr int DefaultCards = 16;
constexpr int MinPairs = 8;  // a shorter list cannot be played
constexpr double Gap = 150;  // twips between cards, both ways

// The highest card count the skill dialog offers for a list of `wordCount` pairs: 20, or two cards a
// pair for a list of fewer than ten.
int skillMaximum(int wordCount);
// Skill values are even; an odd value (a dragged thumb) is taken down to the even value below.
int evenSkill(int value);

// The 20 slots of a window of `width` x `height` twips: rows of five under the top fifth of the
// window, all starting at slot 0's left edge except a partly filled last row of `cardCount`, which is
// centred. Slots from `cardCount` on are laid out as if their rows were full. The last row ends a gap
// above the window's bottom fifth, whatever the window's shape.
std::array<QRectF, Slots> slotLayout(double width, double height, int cardCount);

std::int32_t score(int cardCount, int tries, int seconds);

} // namespace ConcentrationRules

// What lies on one slot: the pair it belongs to (its index in the word arrays, from 1) and which side.
struct DealtCard {
    int word = 0;
    bool english = false;
};
using Deal = std::array<DealtCard, ConcentrationRules::Slots>;

// Deals `cardCount` / 2 distinct words of the list, each once in French and once in English, onto
// slots 0 to cardCount - 1 with the program's random generator. Needs wordCount >= cardCount / 2.
Deal DealCards(int cardCount, int wordCount);

class ConcentrationGame {
public:
    enum class Card { Unused, Down, Up, Removed };
    enum class Feedback { Nothing, Match, Mismatch };
    static constexpr int None = -1;

    void start(int cardCount, const Deal& deal);

    // A click on the back of a face-down card. While the feedback is shown the click only dismisses
    // it (Dismissed: the window then calls dismiss()); otherwise the card turns up, and a second card
    // is judged at once.
    enum class BackClick { Dismissed, Turned, Judged, Ignored };
    BackClick clickBack(int slot);

    // Dismissing the feedback: the pair leaves the board or turns face down again. Returns true when
    // this was the feedback of the won game, which the window then finishes.
    bool dismiss();

    // One second of the clock; false once the game is won (the clock has stopped).
    bool tick();

    bool feedbackShown() const { return feedback_ != Feedback::Nothing; }
    Feedback feedback() const { return feedback_; }
    Card card(int slot) const { return cards_[slot]; }
    const Deal& deal() const { return deal_; }
    int cardCount() const { return cardCount_; }
    int firstCard() const { return firstCard_; }
    int secondCard() const { return secondCard_; }
    int tryCount() const { return tryCount_; }
    int matchCount() const { return matchCount_; }
    int elapsedSeconds() const { return elapsedSeconds_; }
    bool won() const { return won_; }
    std::int32_t score() const { return score_; }

private:
    void judge();

    std::array<Card, ConcentrationRules::Slots> cards_{};
    Deal deal_{};
    int cardCount_ = 0;
    int firstCard_ = None;
    int secondCard_ = None;
    int tryCount_ = 0;
    int matchCount_ = 0;
    int elapsedSeconds_ = 0;
    Feedback feedback_ = Feedback::Nothing;
    bool won_ = false;
    std::int32_t score_ = 0;
};
