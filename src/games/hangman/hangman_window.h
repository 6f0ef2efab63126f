#pragma once

#include "games/hangman/hangman_rules.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class AccentStrip;
class LoseForm;
class QLabel;
class QLineEdit;
class QPushButton;
class SoundSwitch;
class Timer;

// "Guillotine ": one game of hangman on the whole screen. Each wrong letter adds a piece to the
// guillotine on the right while the Frenchman on the left looks more and more worried; the tenth drops
// the blade. Every new game is a fresh window.
class Hangman : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Boxes = HangmanGame::MaxLength;

    // A game of `word`, drawn by startGame.
    explicit Hangman(const QString& word, QWidget* parent = nullptr);
    ~Hangman() override;

    // Draws a word of the loaded list and opens a game of it. When no word of the list fits, shows the
    // notice Error instead and opens no game window (returns nullptr).
    static Hangman* startGame();

    const HangmanGame* game() const { return game_.get(); }
    bool soundOn() const;

    // What the result windows' "Oui" and "Non" do with the game behind them (already gone when null).
    static void playAgain(Hangman* game);
    static void backToMainMenu(Hangman* game);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addPicture(const QString& name, const QString& description, const QString& image);
    void buildControls();
    void layoutControls();
    void layoutBoard();
    void showBoard();
    void showInBox(int i, const QString& letter);
    void go();
    void wrongGuess(int stage);
    void lose();
    void headTick();
    void showFigure(int k);
    void showLoseForm();

    std::unique_ptr<HangmanGame> game_;
    int headStep_ = 1;
    double widthTwips_ = 0;
    double heightTwips_ = 0;

    QLabel* image3_ = nullptr;
    QLabel* image4_ = nullptr;
    std::array<QLabel*, 9> pieces_{};
    std::array<QLabel*, 4> frenchman_{};
    std::array<QLabel*, 3> heads_{};
    std::array<QLabel*, Boxes> letters_{};
    QLineEdit* guessLetter_ = nullptr;
    QPushButton* go_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* alreadyUsed_ = nullptr;
    QPushButton* hint_ = nullptr;
    AccentStrip* strip_ = nullptr;
    QLabel* loseLabel_ = nullptr;
    QPushButton* done_ = nullptr;
    QPointer<LoseForm> loseForm_;  // one loss window, however often "Fin" is clicked
    Timer* timer1_ = nullptr;
    SoundSwitch* sound_ = nullptr;
};

// The list chooser's way in.
void openHangman(QWidget* chooser);
