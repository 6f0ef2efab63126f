/*
 * Declares the game window: a PuzzleGrid and a Selection from the rules, 400 letter boxes with a
 * colour recorded for each, and the word bank as two parallel lists browsed by a 1-based index.
 * Mouse and button actions are public so they can be driven without events.
 */
#pragma once

#include "games/wordsearch/word_search_rules.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;
class Timer;

// "Recherche De Mot": the grid, the word bank beside it, the clock and the score.
class WordSearchForm : public QWidget {
    Q_OBJECT
public:
    // Box backgrounds: white untouched, pink selected, light green the other colour of a flash,
    // light blue found.
    static constexpr quint32 White = 0x00FFFFFF;
    static constexpr quint32 Pink = 0x00C0C0FF;
    static constexpr quint32 LightGreen = 0x00C0FFC0;
    static constexpr quint32 LightBlue = 0x00FFC0C0;

    explicit WordSearchForm(QWidget* parent = nullptr);
    static WordSearchForm* showGame();
    // False when the puzzle could not be built (the window then closed and the menu is shown).
    bool load();

    // Play, as the mouse and buttons drive it (public for tests).
    void pressBox(int box);
    void dragTo(int startBox, double xTwips, double yTwips);
    void releaseBox();
    void clearSelection();
    void helpMe();
    void hint();
    void showBankEntry(int index);

    const WordSearch::PuzzleGrid& grid() const { return grid_; }
    quint32 boxColour(int box) const { return colours_[box]; }
    QStringList bankWords() const { return wordList_; }
    int bankIndex() const { return bankIndex_; }
    const WordSearch::Selection& selection() const { return selection_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPanel();
    void layOut();
    void layoutGrid();
    void placeGrid();
    void selectBox(int box);
    void wordFound();
    void flashTick();
    void clockTick();
    void endGame();
    void setBoxColour(int box, quint32 colour);
    void setScoreColour(quint32 colour);
    void showScore();

    WordSearch::PuzzleGrid grid_;
    WordSearch::Selection selection_;
    WordSearch::Drag drag_;
    // Box c + 20 r shows grid cell (c + 1, r + 1).
    std::array<QLabel*, 400> boxes_{};
    // The colour last set on each box; the flash and clear logic read it instead of the style
    // sheets.
    std::array<quint32, 400> colours_{};
    // Bank words not yet found, paired by position with answerList_.
    QStringList wordList_;
    QStringList answerList_;
    // 1-based position in the bank, matching the scroll bar's value.
    int bankIndex_ = 1;
    int wordsLeft_ = 0;
    int flashTicks_ = 0;
    // Seconds since load, used for each word's points.
    int seconds_ = 0;
    bool dragging_ = false;
    bool allFound_ = false;
    // Set by Aidez-moi; the next word found scores nothing.
    bool helpUsed_ = false;
    quint32 scoreColour_ = Pink;

    QWidget* bar_ = nullptr;
    QWidget* area_ = nullptr;
    QLabel* background_ = nullptr;
    QWidget* frame1_ = nullptr;
    QLabel* directLabel_ = nullptr;
    QLabel* label1_ = nullptr;
    QScrollBar* showScroll_ = nullptr;
    QLabel* cardLabel_ = nullptr;
    QLabel* wlLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    QLabel* oopsLabel_ = nullptr;
    QLabel* image1_ = nullptr;
    QWidget* shape1_ = nullptr;
    QWidget* shape2_ = nullptr;
    Timer* timer1_ = nullptr;
    Timer* flashTimer_ = nullptr;
};

