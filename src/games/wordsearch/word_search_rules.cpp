/*
 * Gathers the word-search rules as free functions plus the Selection type. filterList and
 * filterPairs cut a loaded list down to short enough words, and drawWords and moveChosenToFront
 * pick the puzzle's words and put them first. generate places the words into a PuzzleGrid by
 * random search, growing the grid when they don't fit, then fills the remaining cells with random
 * capitals. During play, Selection, dragMove, readsFrom and helpBox check clicks and drags against
 * the placed letters, using box indices laid out BoxColumns to a row. Grid coordinates are
 * 1-based.
 */
#include "games/wordsearch/word_search_rules.h"

#include "data/app_state.h"
#include "platform/random.h"

#include <QPoint>
#include <algorithm>
#include <vector>

namespace WordSearch {
namespace {

// Int(1 + Rnd * n), redrawn while the value was tried already. The generator must always end, so
// after a run of unlucky draws the next untried value above the last draw is taken instead.
int drawUntried(int n, std::vector<bool>& tried)
{
    // The function tries up to 64 random draws. After that it scans upward from the last draw and
    // wraps around: with n = 5 and a last draw of 4 it tries 5, 1, 2, 3 and then 4. If every value
    // has been tried, the last draw is returned unmarked; each caller draws at most n times. Index
    // 0 of tried is never used.
    int value = 1;
    for (int attempt = 0; attempt < 64; ++attempt) {
        value = static_cast<int>(1 + Rnd() * n);
        // The clamp keeps the value within 1 to n whatever Rnd returns.
        value = std::clamp(value, 1, n);
        if (!tried[value]) {
            tried[value] = true;
            return value;
        }
    }
    for (int step = 1; step <= n; ++step) {
        const int candidate = (value - 1 + step) % n + 1;
        if (!tried[candidate]) {
            tried[candidate] = true;
            return candidate;
        }
    }
    return value;
}

// A candidate fits when every cell it uses is empty or holds the word's own character (case counts).
bool fits(const PuzzleGrid& grid, const QString& word, int x0, int y0, Direction d)
{
    // The caller limits the starts so that the word stays inside the grid, so no bounds check is
    // made here.
    const QPoint s = step(d);
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = grid.at(x0 + i * s.x(), y0 + i * s.y());
        if (!c.isNull() && c != word.at(i))
            return false;
    }
    return true;
}

bool searchDirection(const PuzzleGrid& grid, const QString& word, Direction d, Placement& place)
{
    const int g = grid.size();
    const int starts = g - static_cast<int>(word.size());  // starts run from 1 to G - L only
    if (starts <= 0)
        return false;
    // A diagonal is bounded in both coordinates, so its line also runs only from 1 to G − L.
    // Across and Down may use any line from 1 to G. With G = 10 and L = 4 there are 6 starts, 6
    // diagonal lines and 10 other lines.
    const int outerCount = d == Direction::Diagonal ? starts : g;
    std::vector<bool> outerTried(outerCount + 1, false);
    // Lines and starts are each visited in random order without repeats, so a direction is used up
    // after outerCount × starts tries.
    for (int outer = 0; outer < outerCount; ++outer) {
        const int line = drawUntried(outerCount, outerTried);
        std::vector<bool> startTried(starts + 1, false);
        for (int inner = 0; inner < starts; ++inner) {
            const int start = drawUntried(starts, startTried);
            // Down fixes the column as the line and varies the row. Across and Diagonal fix the
            // row and vary the column.
            const int x0 = d == Direction::Down ? line : start;
            const int y0 = d == Direction::Down ? start : line;
            if (fits(grid, word, x0, y0, d)) {
                place = {x0, y0, d};
                return true;
            }
        }
    }
    return false;
}

bool placeWord(PuzzleGrid& grid, const QString& word, bool noDiagonals, Placement& place)
{
    // The drawn number from 1 to n is cast straight to Direction, so setting noDiagonals means
    // only values 1 and 2 are ever drawn. Each direction is tried at most once per word.
    const int n = noDiagonals ? 2 : 3;
    std::vector<bool> marks(n + 1, false);
    for (int attempt = 0; attempt < n; ++attempt) {
        Randomize();
        const auto d = static_cast<Direction>(drawUntried(n, marks));
        if (searchDirection(grid, word, d, place)) {
            const QPoint s = step(d);
            // The word is written exactly as given; fill upper-cases it later.
            for (int i = 0; i < word.size(); ++i)
                grid.set(place.x + i * s.x(), place.y + i * s.y(), word.at(i));
            return true;
        }
    }
    return false;
}

void fill(PuzzleGrid& grid)
{
    // An empty cell gets 64 plus a draw from 1 to 26, a capital A to Z. Placed letters are
    // upper-cased, so the finished grid holds only capitals.
    for (int y = 1; y <= grid.size(); ++y) {
        Randomize();
        for (int x = 1; x <= grid.size(); ++x) {
            if (grid.isEmpty(x, y))
                grid.set(x, y, QChar(64 + RandomOneTo(26)));
            else
                grid.set(x, y, grid.at(x, y).toUpper());
        }
    }
}

} // namespace

QPoint step(Direction d)
{
    switch (d) {
    case Direction::Across:
        return {1, 0};
    case Direction::Down:
        return {0, 1};
    case Direction::Diagonal:
        return {1, 1};
    }
    // This return is used for any value the switch does not name.
    return {1, 0};
}

Filtered filterList(const LoadedList& list)
{
    QStringList french;
    QStringList english;
    // The count is capped at MaxWords, and the arrays are read from index 1.
    const int n = std::min(list.WordCount, LoadedList::MaxWords);
    for (int i = 1; i <= n; ++i) {
        french.append(list.FrenchWords[i]);
        english.append(list.EnglishWords[i]);
    }
    return filterPairs(french, english);
}

Filtered filterPairs(const QStringList& french, const QStringList& english)
{
    Filtered out;
    // Collection stops once MaxUsableWords pairs are kept. Spaces are removed before the length
    // test, so "la mer" counts as "lamer", 5 characters long. A missing English entry becomes an
    // empty string.
    for (qsizetype i = 0; i < french.size() && out.french.size() < MaxUsableWords; ++i) {
        QString word = french.at(i);
        word.remove(QLatin1Char(' '));
        if (word.size() > MaxWordLength)
            continue;
        out.french.append(word);
        out.english.append(english.value(i));
    }
    return out;
}

QList<int> drawWords(int wordCount, int howMany)
{
    QList<int> chosen;
    if (wordCount <= 0)
        return chosen;
    // The indices are 1-based. The function returns min(howMany, wordCount) distinct indices in
    // the order drawn, or none when wordCount is 0 or less.
    std::vector<bool> taken(wordCount + 1, false);
    for (int i = 0; i < std::min(howMany, wordCount); ++i) {
        Randomize();
        chosen.append(drawUntried(wordCount, taken));
    }
    return chosen;
}

void moveChosenToFront(QStringList& french, QStringList& english, const QList<int>& chosen)
{
    QStringList frontFrench, frontEnglish, restFrench, restEnglish;
    for (int i = 0; i < french.size(); ++i) {
        // chosen holds 1-based indices, hence i + 1. Order is kept within both groups: choosing
        // {3, 1} from a, b, c, d gives a, c, b, d.
        const bool isChosen = chosen.contains(i + 1);
        (isChosen ? frontFrench : restFrench).append(french.at(i));
        (isChosen ? frontEnglish : restEnglish).append(english.value(i));
    }
    french = frontFrench + restFrench;
    english = frontEnglish + restEnglish;
}

Outcome generate(PuzzleGrid& grid, const QStringList& words, int gridSize, bool noDiagonals, int maxRebuildsAtLargest)
{
    Outcome out;
    // Each round clears the grid and places every word afresh. On a failure the size grows by 2 up
    // to MaxGrid, so a start of 15 goes 15, 17, 19, 20. At MaxGrid the first failure is followed
    // by up to maxRebuildsAtLargest more rounds before the function gives up with ok still false.
    int size = std::min(gridSize, MaxGrid);
    int failuresAtLargest = 0;
    for (;;) {
        grid.setSize(size);
        grid.clear();
        out.placements.clear();
        bool placedAll = true;
        for (const QString& word : words) {
            Placement place;
            if (!placeWord(grid, word, noDiagonals, place)) {
                placedAll = false;
                break;
            }
            out.placements.append(place);
        }
        // gridSize and placements describe the last round, even when the function fails.
        out.gridSize = size;
        if (placedAll) {
            fill(grid);
            out.ok = true;
            return out;
        }
        if (size < MaxGrid) {
            size = std::min(size + 2, MaxGrid);  // an odd size stops at 20, the largest board
        } else if (++failuresAtLargest > maxRebuildsAtLargest) {
            return out;
        }
        ++out.rebuilds;
    }
}

bool readsFrom(const PuzzleGrid& grid, const QString& word, int x, int y, Direction d)
{
    const QPoint s = step(d);
    for (int i = 0; i < word.size(); ++i) {
        const int cx = x + i * s.x();
        const int cy = y + i * s.y();
        // The steps never move left or up, so only the upper edge needs checking. An empty word
        // never counts as read.
        if (cx > grid.size() || cy > grid.size() || grid.at(cx, cy) != word.at(i))
            return false;
    }
    return !word.isEmpty();
}

QString directions(bool bankShowsFrench, bool noDiagonals)
{
    return QStringLiteral("Directions: Look in the puzzle for the ") +
           (bankShowsFrench ? QStringLiteral("French word shown ")
                            : QStringLiteral("French word that matches the English word shown ")) +
           QStringLiteral("below. Words can be hidden down") +
           (noDiagonals ? QStringLiteral(" or across.") : QStringLiteral(", across, or diagnally.")) +
           QStringLiteral("When you find the word, highlight it by clicking on each letter starting with the first.");
}

qint32 wordPoints(int puzzleWords, int seconds)
{
    // Ten times (30 per word minus one per second): 8 words in 100 seconds gives 10 × (240 − 100)
    // = 1400, and slower games go negative.
    return static_cast<qint32>(10) * (30 * static_cast<qint32>(puzzleWords) - static_cast<qint32>(seconds));
}

void Selection::setWord(const QString& upperWord)
{
    word_ = upperWord;
    nextLetter_ = 1;
}

void Selection::clear()
{
    started_ = false;
    nextLetter_ = 1;
    lastBox_ = -1;
}

bool Selection::areNeighbours(int a, int b)
{
    // Boxes are numbered row by row, BoxColumns to a row. Any of the eight surrounding boxes
    // counts, so consecutive letters must touch but need not keep one direction.
    if (a < 0 || b < 0 || a == b)
        return false;
    const int dc = a % BoxColumns - b % BoxColumns;
    const int dr = a / BoxColumns - b / BoxColumns;
    return std::abs(dc) <= 1 && std::abs(dr) <= 1;
}

Selection::Result Selection::select(int box, QChar letter, bool* stopDragging)
{
    // Once the whole word is found, every further click is ignored until setWord or clear resets
    // nextLetter_.
    if (nextLetter_ > word_.size())
        return Result::Ignored;
    const QChar wanted = word_.at(nextLetter_ - 1);
    // The first letter may be any box that holds the word's first letter, and a wrong first letter
    // also asks the caller to stop dragging. A later letter must match and must touch the previous
    // box. A miss leaves the progress as it was.
    if (!started_) {
        if (letter != wanted) {
            if (stopDragging)
                *stopDragging = true;
            return Result::Ignored;
        }
        started_ = true;
    } else if (letter != wanted || !areNeighbours(lastBox_, box)) {
        return Result::Ignored;
    }
    ++nextLetter_;
    lastBox_ = box;
    return nextLetter_ > word_.size() ? Result::Found : Result::Selected;
}

// Measured from the drag's start, the pointer moves the box one step. A diagonal step comes first,
// when the pointer is below one box height and beyond the boxes already stepped diagonally.
// Otherwise the box steps right or down once the pointer passes the next box. With w = 30 and
// nothing moved yet, a step right needs x > 59.7. The function returns -1 when nothing moves or
// when the step would leave the gridSize-wide board.
int dragMove(Drag& drag, double x, double y, double w, double h, int gridSize)
{
    const int column = drag.current % BoxColumns;
    const int row = drag.current / BoxColumns;
    const int moved = drag.current - drag.start;
    if (y > h && x > (drag.diagonalSteps + 1) * w) {
        if (column + 1 >= gridSize || row + 1 >= gridSize)
            return -1;
        drag.current += BoxColumns + 1;
        ++drag.diagonalSteps;
        return drag.current;
    }
    if (x > w * (moved + 1) + 0.99 * w) {
        if (column + 1 >= gridSize)
            return -1;
        drag.current += 1;
        return drag.current;
    }
    if (y > h * (moved / 20.0 + 1) + 0.99 * h) {
        if (row + 1 >= gridSize)
            return -1;
        drag.current += BoxColumns;
        return drag.current;
    }
    return -1;
}

int helpBox(const PuzzleGrid& grid, const QString& upperWord)
{
    // For a hint, returns the 0-based box where the word starts. The scan runs across rows from
    // the top, and the first reading found wins: a start at x = 3, y = 2 gives 2 + BoxColumns. It
    // returns -1 for an empty word or one not in the grid. upperWord must be in capitals to match
    // a filled grid.
    if (upperWord.isEmpty())
        return -1;
    for (int y = 1; y <= grid.size(); ++y) {
        for (int x = 1; x <= grid.size(); ++x) {
            if (grid.at(x, y) != upperWord.at(0))
                continue;
            for (Direction d : {Direction::Across, Direction::Down, Direction::Diagonal}) {
                if (readsFrom(grid, upperWord, x, y, d))
                    return (x - 1) + BoxColumns * (y - 1);
            }
        }
    }
    return -1;
}

} // namespace WordSearch
