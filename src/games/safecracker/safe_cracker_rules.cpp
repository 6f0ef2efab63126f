#include "games/safecracker/safe_cracker_rules.h"

#include "data/app_state.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace SafeCrackerRules {

bool playable(const QString& word) { return word.size() >= 2 && word.size() <= Boxes; }

namespace {

// One of the words of the list that `fits`, drawn at random; 0 when there is none.
template <typename Fits>
int drawAmong(const LoadedList& list, int count, Fits fits)
{
    std::vector<int> candidates;
    for (int i = 1; i <= count; ++i)
        if (fits(list.FrenchWords[i]))
            candidates.push_back(i);
    if (candidates.empty())
        return 0;
    return candidates[RandomOneTo(static_cast<int>(candidates.size())) - 1];
}

} // namespace

int chooseWord(const LoadedList& list)
{
    if (list.WordCount <= 0)
        return 0;
    const int count = std::min(list.WordCount, LoadedList::MaxWords);
    Randomize();
    int index = RandomOneTo(count);
    int redraws = 0;
    while (!playable(list.FrenchWords[index])) {
        // Random draws can miss the one playable word of a long list: look for it before saying that
        // the words are too long.
        if (++redraws > 2 * count)
            return drawAmong(list, count, playable);
        index = RandomOneTo(count);
    }
    return index;
}

bool allTooLong(const LoadedList& list)
{
    const int count = std::min(list.WordCount, LoadedList::MaxWords);
    for (int i = 1; i <= count; ++i)
        if (list.FrenchWords[i].size() <= Boxes)
            return false;
    return true;
}

QString scramble(const QString& word)
{
    const qsizetype length = word.size();
    QString result;
    std::vector<bool> taken(length, false);
    Randomize();
    while (result.size() < length) {
        const auto p = static_cast<qsizetype>(std::floor(Rnd() * length + 1));
        if (p >= 1 && p <= length && !taken[p - 1]) {
            taken[p - 1] = true;
            result.append(word[p - 1]);
        }
    }
    return result;
}

std::vector<SwapFrame> swapFrames(double left, double neighbourLeft)
{
    std::vector<SwapFrame> frames;
    for (double s = 1; s <= FullWidth; s += Step)
        frames.push_back({left + s, FullWidth - s, false});
    for (double s = 1; s <= FullWidth; s += Step)
        frames.push_back({neighbourLeft - s, s, true});
    return frames;
}

std::int32_t score(int length, int clicks, int seconds)
{
    // 32-bit arithmetic as the table stores it; the products stay far inside its range for a row of
    // 20 boxes and 16-bit counters.
    return static_cast<std::int32_t>(3000 * length - 500 * clicks - 500 * seconds);
}

QString crackedMessage(int seconds, int clicks, std::int32_t score)
{
    return QStringLiteral("Great job! You did this crack in ") + QString::number(seconds) +
           QStringLiteral(" seconds with ") + QString::number(clicks) +
           QStringLiteral(" clicks.  You earned a score of ") + QString::number(score) +
           QStringLiteral("!  Click the <Restart> button to try another.");
}

} // namespace SafeCrackerRules
