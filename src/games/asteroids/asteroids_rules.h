#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct LoadedList;

// The rules of the asteroid game that need no window: the letter row, the judgement of a shot, the
// letter columns, the ship's moves, the bullets and the score.
namespace AsteroidRules {

constexpr int RowLength = 20;
constexpr int MaxWordLength = 14;  // words of 15 characters or more are never played
constexpr int ShipStep = 15;

// Picks the word to play into CurrentFrench/CurrentEnglish. False when the list has no word or
// 1001 draws found only long words: the caller shows the too-long message and stops the set-up.
bool ChooseAsteroidWord(LoadedList& list);

// The word in upper case with random letters A to Z inserted until the row is 20 long; the word's
// own characters keep their order.
QString BuildLetterRow(const QString& word);

struct ShotJudgement {
    bool good = false;         // the word can still be read in the visible letters
    bool wordCleared = false;  // the visible letters are now exactly the word
};
// `visible` is the captions of the boxes still shown (the shot one already hidden).
ShotJudgement JudgeShot(const QString& visible, const QString& word);

// The letter box a bullet fired at x flies up in (box edges in pixels).
int LetterColumn(const std::array<int, RowLength>& left, const std::array<int, RowLength>& right, int x);

// The ship's X after one tick with the arrow keys as they are. It stops at the left edge and with its
// right side at the right edge, so it never leaves the screen.
int MoveShip(int x, bool leftDown, bool rightDown, int playWidth, int shipWidth);

// The round's score: 500 a letter times the speed, ten times that with the English hidden, less how
// far the letters fell below 30 % of the window (tops in twips), and never below 0.
std::int32_t WordScore(int wordLength, int gameSpeed, bool showEnglish, double lettersTopTwips,
                       double windowHeightTwips);

// Nearest whole number, ties to even.
std::int32_t RoundToEven(double v);

// The three bullet slots.
struct Bullets {
    static constexpr int Count = 3;
    std::array<bool, Count> live{};
    std::array<int, Count> y{};
    std::array<int, Count> column{};

    // The first free slot, now flying from y in `column`; -1 (and nothing changes) when all three fly.
    int fire(int column, int fromY);
    void clear() { live.fill(false); }
};

} // namespace AsteroidRules
