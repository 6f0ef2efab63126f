#pragma once

#include <QString>
#include <cstdint>
#include <vector>

struct LoadedList;

// The rules of Safe cracker, without widgets: which word is played, its scramble, the swap
// animation's steps and the score.
namespace SafeCrackerRules {

constexpr int Boxes = 20;         // the row holds at most 20 characters
constexpr double BoxWidth = 600;  // twips between the left edges of neighbouring boxes
constexpr double FullWidth = 615; // a box's full width, which the swap animation works from
constexpr double Step = 200;

// A word is played by choice when it has 2 to 20 characters: a longer one has no room and a single
// character has no dial to turn.
bool playable(const QString& word);

// Draws a word index (1 to WordCount) the way Scramble does: draw, and draw again while the word is
// not playable, at most 2 x WordCount times. When those draws all miss, one of the list's playable
// words is drawn instead. 0 when the list has no playable word: a round of one-character words
// could never be won (no dial to turn, the clock running on), so it is not started.
int chooseWord(const LoadedList& list);

// Whether every word of the list is too long for the row (the usual reason a list is refused), as
// against a list refused because its words are too short.
bool allTooLong(const LoadedList& list);

// A random order of the word's characters: positions are drawn until every one is taken. Re-seeds
// the generator first. It can spell the word itself.
QString scramble(const QString& word);

// One frame of the swap animation of boxes k and k + 1: the left and width of box k and the width of
// box k + 1 (whose left edge never moves), in twips.
struct SwapFrame {
    double leftOfFirst;
    double width;
    bool swapped;  // the captions have been exchanged (the growing half)
};
// The boxes shrink towards their shared edge, trade captions, then grow back: `left` is box k's left
// before the click, `neighbourLeft` box k + 1's.
std::vector<SwapFrame> swapFrames(double left, double neighbourLeft);

std::int32_t score(int length, int clicks, int seconds);

QString crackedMessage(int seconds, int clicks, std::int32_t score);

} // namespace SafeCrackerRules
