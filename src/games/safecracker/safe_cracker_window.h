#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class Timer;

// "Voleur!": the letters of a French word scrambled in a row of boxes, a dial between every two
// neighbours that makes them trade places, the meaning below, and a clock.
class SafeCracker : public QWidget {
    Q_OBJECT
public:
    static constexpr int LetterCount = 20;

    explicit SafeCracker(QWidget* parent = nullptr);

    // Opens a fresh game on the current list; a list with no word that fits the row shows the
    // notice Error instead (nullptr).
    static SafeCracker* openGame();

    int seconds() const { return seconds_; }
    int clicks() const { return clicks_; }
    QString scrambledWord() const { return scrambledWord_; }
    QString row() const { return row_; }
    bool cracked() const { return cracked_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool load();
    void layoutControls();
    void layoutRow();  // the scrambled word's captions, then placeRow
    void placeRow();   // the boxes and dials of the row, where the window's size puts them
    void dialClicked(int k);
    void crack();
    void tick();
    void encore();

    std::array<QLabel*, LetterCount> letters_{};
    std::array<QPushButton*, LetterCount + 1> dials_{};
    QLabel* directions_ = nullptr;  // Label2
    QLabel* message_ = nullptr;     // Label1
    QLabel* scoreLabel_ = nullptr;
    QLabel* secondsLabel_ = nullptr;  // Label3
    QPushButton* encore_ = nullptr;   // Command2
    QPushButton* quit_ = nullptr;     // Command1
    QLabel* safes_[2] = {};           // Image1, Image2
    Timer* clock_ = nullptr;          // Timer1

    int seconds_ = 0;
    int clicks_ = 0;
    QString scrambledWord_;
    QString row_;  // the captions of the visible boxes, left to right
    bool cracked_ = false;
};

// The short pause between one game and the next: never shown, it opens a fresh SafeCracker 100 ms
// after it is created and then closes.
class ResetForm : public QWidget {
    Q_OBJECT
public:
    explicit ResetForm(QWidget* parent = nullptr);
    Timer* timer() const { return timer_; }

private:
    Timer* timer_ = nullptr;
};

// The list chooser's way into the game.
void openSafeCracker(QWidget* chooser);
