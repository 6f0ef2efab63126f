#pragma once

#include <QChar>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct LoadedList;

// The rules of the word search, without any window: the list filter, the draw of the puzzle's words,
// the grid generator and the selection of letters during play.

namespace WordSearch {

constexpr int MaxGrid = 20;        // the board shows at most 20 x 20 boxes
constexpr int BoxColumns = 20;     // boxes are numbered c + 20 r
constexpr int MaxWordLength = 17;  // spaces removed
constexpr int MaxUsableWords = 300;
constexpr int MinUsableWords = 5;  // a list with fewer usable words makes no puzzle

// The words the puzzle can use: the loaded pairs, each French word with its spaces removed, dropping
// words longer than 17 characters, keeping at most 300.
struct Filtered {
    QStringList french;
    QStringList english;
};
Filtered filterList(const LoadedList& list);
// The same filter on pairs already read (0-based lists).
Filtered filterPairs(const QStringList& french, const QStringList& english);

// PuzzleWordCount distinct word numbers from 1 to wordCount, drawn with the clock-seeded generator.
QList<int> drawWords(int wordCount, int howMany);

// The chosen pairs moved to the front of the lists, keeping their list order.
void moveChosenToFront(QStringList& french, QStringList& english, const QList<int>& chosen);

// A square grid of up to 20 x 20 cells, addressed from 1.
class PuzzleGrid {
public:
    explicit PuzzleGrid(int size = 10) : size_(size) { clear(); }
    int size() const { return size_; }
    void setSize(int size) { size_ = size; }
    QChar at(int x, int y) const { return cells_[index(x, y)]; }
    void set(int x, int y, QChar c) { cells_[index(x, y)] = c; }
    bool isEmpty(int x, int y) const { return at(x, y).isNull(); }
    void clear() { cells_.fill(QChar()); }

private:
    static int index(int x, int y) { return (y - 1) * 21 + (x - 1); }
    int size_;
    std::array<QChar, 21 * 21> cells_{};
};

enum class Direction { Across = 1, Down = 2, Diagonal = 3 };
// From one letter of a word to the next: (+1, 0), (0, +1) or (+1, +1).
QPoint step(Direction d);
struct Placement {
    int x = 0;
    int y = 0;
    Direction direction = Direction::Across;
};

// Builds the puzzle. Each word goes in one of the allowed directions at a random free place (never
// touching the last column or row); words may cross on equal letters. When a word finds no place the
// grid grows by 2 (up to 20) and everything is built again; a puzzle that keeps failing at 20 gives up
// after `maxRebuildsAtLargest` more attempts. Empty cells are then filled with random capitals, and
// every letter is shown in capitals with its accent.
struct Outcome {
    bool ok = false;
    int gridSize = 0;
    int rebuilds = 0;
    QList<Placement> placements;
};
Outcome generate(PuzzleGrid& grid, const QStringList& words, int gridSize, bool noDiagonals,
                 int maxRebuildsAtLargest = 40);

// Whether `word` reads from (x, y) in `direction` within the grid's size.
bool readsFrom(const PuzzleGrid& grid, const QString& word, int x, int y, Direction direction);

// The directions line of the game window.
QString directions(bool bankShowsFrench, bool noDiagonals);

// Points for a word found after `seconds` in a puzzle of `puzzleWords` words (negative once slow).
qint32 wordPoints(int puzzleWords, int seconds);

// Selecting letters during play.
class Selection {
public:
    enum class Result { Ignored, Selected, Found };

    void setWord(const QString& upperWord);
    const QString& word() const { return word_; }
    int nextLetter() const { return nextLetter_; }
    bool started() const { return started_; }
    int lastBox() const { return lastBox_; }

    // Box b holding `letter`: the first letter of the word starts a selection; after that only a
    // neighbour of the last box holding the next letter is taken. `stopDragging` is set when a first
    // box is refused.
    Result select(int box, QChar letter, bool* stopDragging = nullptr);
    void clear();  // back to nothing selected

    static bool areNeighbours(int a, int b);

private:
    QString word_;
    int nextLetter_ = 1;
    bool started_ = false;
    int lastBox_ = -1;
};

// Where a drag that started on box `start` has got to. (x, y) is the pointer in twips relative to
// the start box's top-left corner, w x h the start box's size. Returns the new current box, or -1 when
// the movement changes nothing or would leave the grid.
struct Drag {
    int start = 0;
    int current = 0;
    int diagonalSteps = 0;
};
int dragMove(Drag& drag, double x, double y, double w, double h, int gridSize);

// "Aidez-moi!": the first box, row by row, from which the word reads across, down or diagonally.
int helpBox(const PuzzleGrid& grid, const QString& upperWord);

} // namespace WordSearch
