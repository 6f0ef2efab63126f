/*
 * Stateless rules for a Scramble turn: shuffling a word, judging a guess and pricing a win.
 * Callers pass the word and the seconds in on each call, and nothing is kept between calls.
 */
#include "games/scramble/scramble_rules.h"

#include "platform/random.h"

#include <QList>
#include <algorithm>
#include <limits>

QString ScrambleTurn::scramble(const QString& word)
{
    const int n = static_cast<int>(word.size());
    QList<bool> taken(n, false);
    QString result;
    result.reserve(n);
    // A draw that lands on a position already used is thrown away and redrawn, so each character
    // is placed exactly once. An empty word skips the loop and returns an empty string.
    while (result.size() < n) {
        const int k = std::clamp(RandomOneTo(n), 1, n);
        if (taken[k - 1])
            continue;
        taken[k - 1] = true;
        result += word.at(k - 1);
    }
    return result;
}

bool ScrambleTurn::isRight(const QString& guess, const QString& word, Way way)
{
    if (way == Way::EnterKey)
        return guess.toLower() == word.toLower();
    return guess == word;
}

std::int32_t ScrambleTurn::winPoints(const QString& word, int seconds)
{
    // The sum is worked in 64 bits before the clamp. Five letters in 12 seconds gives 2000 × 5 −
    // 500 × 12 = 4000, and a slow turn goes negative.
    const std::int64_t points = std::int64_t{PointsPerLetter} * word.size() - std::int64_t{PointsPerSecond} * seconds;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
