#include "games/asteroids/asteroids_rules.h"

#include "data/app_state.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace AsteroidRules {

bool ChooseAsteroidWord(LoadedList& list)
{
    // An empty list would only ever draw whatever an earlier list left in slot 1.
    if (list.WordCount <= 0)
        return false;
    Randomize();
    int failures = 0;
    while (failures <= 1000) {
        const int k = static_cast<int>(list.WordCount * Rnd() + 1);
        if (k >= 1 && k <= LoadedList::MaxWords && list.FrenchWords[k].length() <= MaxWordLength) {
            list.CurrentFrench = list.FrenchWords[k];
            list.CurrentEnglish = list.EnglishWords[k];
            return true;
        }
        ++failures;
    }
    return false;
}

QString BuildLetterRow(const QString& word)
{
    QString row = word.toUpper();
    while (row.length() < RowLength) {
        const QChar c(64 + static_cast<int>(Rnd() * 26 + 1));
        const int p = static_cast<int>(Rnd() * row.length());
        row.insert(p, c);
    }
    return row;
}

ShotJudgement JudgeShot(const QString& visible, const QString& word)
{
    QString s = visible;
    const QString w = word.toUpper();
    int p = 0, q = 0;
    bool removed = false;
    // Greedy reading: drop every visible letter that is not the next one the word needs.
    while (s.length() > w.length()) {
        const QChar a = p < s.length() ? s[p] : QChar();
        const QChar b = q < w.length() ? w[q] : QChar();
        if (a != b) {
            s.remove(p, 1);
            removed = true;
        } else {
            ++p;
            ++q;
        }
    }
    ShotJudgement j;
    j.good = s == w;
    j.wordCleared = j.good && !removed;
    return j;
}

int LetterColumn(const std::array<int, RowLength>& left, const std::array<int, RowLength>& right, int x)
{
    if (right[0] > x)
        return 0;
    if (right[RowLength - 1] >= x) {
        // A bullet exactly on the edge between two boxes belongs to the box that starts there.
        for (int i = 1; i <= RowLength - 2; ++i) {
            if (right[i - 1] <= x && left[i + 1] > x)
                return i;
        }
    }
    return RowLength - 1;
}

int MoveShip(int x, bool leftDown, bool rightDown, int playWidth, int shipWidth)
{
    if (leftDown) {
        x -= ShipStep;
        return x < 1 ? 0 : x;
    }
    if (rightDown) {
        x += ShipStep;
        const int rightmost = std::max(0, playWidth - shipWidth);
        return x > rightmost ? rightmost : x;
    }
    return x;
}

std::int32_t RoundToEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

std::int32_t WordScore(int wordLength, int gameSpeed, bool showEnglish, double lettersTopTwips,
                       double windowHeightTwips)
{
    std::int32_t score = wordLength * 500 * gameSpeed;
    if (!showEnglish)
        score *= 10;
    // A word cleared late scores less, but a win is never announced as a loss of points.
    return std::max<std::int32_t>(0, score - RoundToEven(lettersTopTwips - 0.3 * windowHeightTwips));
}

int Bullets::fire(int inColumn, int fromY)
{
    for (int v = 0; v < Count; ++v) {
        if (!live[v]) {
            live[v] = true;
            column[v] = inColumn;
            y[v] = fromY;
            return v;
        }
    }
    return -1;
}

} // namespace AsteroidRules
