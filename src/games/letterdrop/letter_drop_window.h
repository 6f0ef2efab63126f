#pragma once

#include "games/letterdrop/letter_drop_rules.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QMenuBar;
class SoundSwitch;
class Timer;

// "Lettre Chute": the boxes of a French word along the bottom; its letters fall one at a time and
// the student steers each into its box with the arrow keys. The window reads the arrow keys before
// any of its controls, and a letter keeps moving while a key is held.
class LetterFall : public QWidget {
    Q_OBJECT
public:
    explicit LetterFall(QWidget* parent = nullptr);
    ~LetterFall() override;
    // Creates and shows the game; when the list has no word short enough, shows the notice instead,
    // and dismissing it closes the game and returns to the main menu.
    static LetterFall* showGame();

    bool hasWord() const { return game_ != nullptr; }
    const LetterDropGame* game() const { return game_.get(); }
    Timer* letterClock() const { return letterClock_; }
    Timer* startPromptClock() const { return startPromptClock_; }
    bool soundOn() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutField();
    void askReady();
    void clockTick();
    void showBoard();
    void placeBoard();
    void showLetter();
    void endGame();
    void newGame();
    void mainPage();

    QMenuBar* menuBar_;
    SoundSwitch* sound_;
    QWidget* field_;
    QLabel* background_;
    std::array<QLabel*, LetterDropGame::MaxLength> boxes_{};
    std::array<quint32, LetterDropGame::MaxLength> boxColours_{};
    QLabel* letterDrop_;
    QLabel* definition_;
    QLabel* scoreLabel_;
    Timer* letterClock_;
    Timer* startPromptClock_;
    std::unique_ptr<LetterDropGame> game_;
    bool gameOver_ = false;
};
