#pragma once

#include "games/wordsearch/word_search_rules.h"
#include "platform/worksheets.h"

#include <QList>
#include <QPoint>
#include <optional>

class QPagedPaintDevice;

// The word search on paper, made by the game's own filter and generator: page 1 holds the puzzle and
// a word bank of English meanings (the student finds and writes the French word), page 2 the answers,
// the same grid with every word ringed and the bank with its French words. A bank too long to share a
// page with its grid follows on a page of its own.
namespace WordSearchWorksheet {

constexpr int MaxWords = 15;  // what a word bank on one page holds comfortably
constexpr int SmallestGrid = 12;

struct Sheet {
    QString title;
    WordSearch::PuzzleGrid grid;
    bool noDiagonals = false;
    QStringList words;  // the hidden French words, spaces removed, in list order
    QStringList clues;  // their English meanings
    QList<WordSearch::Placement> placements;
};

// The puzzle for a list: its usable words as the game filters them, at most MaxWords of them drawn at
// random, placed across, down or diagonally in a grid of at least SmallestGrid cells a side that fits
// the longest. nullopt, with a sentence for the teacher, when the list has too few usable words or they
// find no place.
std::optional<Sheet> make(const QString& title, const QStringList& french, const QStringList& english,
                          QString* error = nullptr);

// Why the list makes no puzzle: too few usable words; nullopt when it makes one.
std::optional<QString> tooFewWords(const QString& title, const QStringList& french, const QStringList& english);

// The cells of word i, first letter first: what the answer page rings.
QList<QPoint> cellsOf(const Sheet& sheet, int i);

// Draws both pages; returns the number of pages, 0 when the device could not be painted.
int layOut(QPagedPaintDevice& device, const Sheet& sheet);

}  // namespace WordSearchWorksheet

// The worksheets the program installs for Teacher Management.
class WordSearchWorksheets final : public Worksheets {
public:
    bool canMakeWordSearch(const QString& listName, const QStringList& french, const QStringList& english,
                           QString* error) override;
    int printWordSearch(QPagedPaintDevice& device, const QString& listName, const QStringList& french,
                        const QStringList& english, QString* error) override;
};
