#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct LetterDropSettings;
struct LoadedList;
struct ScoreSheet;

// The rules of Letter drop, without any widget. Places and sizes are in twips, in the coordinates of
// the game window: the boxes of the word stand in a row near the bottom, the falling letter starts
// near the top and is steered with the arrow keys. Score and DropSpeed live in the program's records
// (ScoreSheet, LetterDropSettings), because the end screens and the next game read them.
class LetterDropGame {
public:
    static constexpr int MaxLength = 14;
    static constexpr double BoxStep = 600;  // from one box's left edge to the next
    static constexpr double FirstBoxWidth = 600;
    static constexpr double BoxWidth = 615;
    static constexpr double BoxHeight = 660;
    static constexpr double LetterSize = 600;
    static constexpr double StartLeft = 4050;
    static constexpr double StartTop = 405;
    static constexpr quint32 BoxColour = 0x00FFC0C0;
    static constexpr quint32 HintColour = 0x008080FF;

    enum class Arrow { Left, Right, Down };
    enum class Landing { None, Hit, Miss };

    struct Box {
        QChar letter;    // the word's character at this place
        double left = 0;
        double width = 0;
        bool visible = true;  // a space leaves a gap
        QString shown;        // what the box shows: a placed letter, "'" or "-"
    };

    // Draws the word for a new game from the loaded list: CurrentFrench (upper case) and
    // CurrentEnglish. A word longer than 14 characters is drawn again, up to twice the list's length;
    // returns false when no word was found and the game cannot start.
    static bool chooseWord(LoadedList& list);
    // Whether a word can be played: at most 14 characters and at least one letter to drop.
    static bool playable(const QString& upperWord);

    // Sets up the board for `word` (the list's CurrentFrench) in a window of the given size and draws
    // the first letter.
    LetterDropGame(const QString& word, ScoreSheet& scores, LetterDropSettings& settings, double windowWidth,
                   double windowHeight);
    // The window was given another size: the row of boxes is placed again by the same rule, and the
    // falling letter is kept inside it.
    void fitTo(double windowWidth, double windowHeight);

    // One tick of the letter clock: the letter falls, follows the held keys, and lands when it
    // reaches the row of boxes.
    Landing tick();
    void press(Arrow key);
    void release(Arrow key);  // letting go of Down is worth a point
    // The window lost the keyboard: the keys it saw pressed are let go where it cannot hear them, so
    // none counts as held any more (and no point is given for Down).
    void letGoOfAll() { leftHeld_ = rightHeld_ = downHeld_ = false; }

    // Lands the letter where it is now (the tick does this when the letter reaches the boxes).
    Landing land();
    // The box under the centre of the falling letter, -1 for none.
    int boxUnderLetter() const;

    void placeLetter(double left, double top) { letterLeft_ = left; letterTop_ = top; }
    double letterLeft() const { return letterLeft_; }
    double letterTop() const { return letterTop_; }
    double boxTop() const { return boxTop_; }
    const QString& word() const { return word_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    QString fallingLetter() const { return falling_; }
    int lettersLeft() const { return lettersLeft_; }
    int missRun() const { return missRun_; }
    int hintBox() const { return hintBox_; }
    // The back colour of box k now (the hint box blinks).
    quint32 boxColour(int k) const { return k == hintBox_ && hintLit_ ? HintColour : BoxColour; }
    bool finished() const { return lettersLeft_ == 0; }

    // " Score:  0" when the window loads, "Score: <n>" after each landing.
    static QString firstScoreText();
    QString scoreText() const;

private:
    void drawNextLetter();
    void hit(int box);
    void miss();

    ScoreSheet& scores_;
    LetterDropSettings& settings_;
    QString word_;
    double width_;
    double boxTop_;
    std::vector<Box> boxes_;
    std::array<QString, 16> pool_;  // 1 to 15 used: the letters still to place, by position
    int lettersLeft_ = 0;
    QString falling_;
    int poolIndex_ = 0;
    int missRun_ = 0;
    int hintBox_ = 0;
    bool hintLit_ = false;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool downHeld_ = false;
    double letterLeft_ = StartLeft;
    double letterTop_ = StartTop;
};
