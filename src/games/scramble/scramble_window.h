#pragma once

#include "games/scramble/scramble_rules.h"

#include <QMainWindow>

class AccentStrip;
class QLabel;
class QLineEdit;
class QPushButton;
class Timer;

// "Embrouillement!": one word with its letters shuffled, to be typed back in one guess, against the
// clock. Every turn is a fresh window.
class Scramble : public QMainWindow {
    Q_OBJECT
public:
    // A turn of `word`, drawn by startTurn.
    explicit Scramble(const QString& word, QWidget* parent = nullptr);

    // Loads the chosen list and starts a turn. When no word of the list fits, shows the notice Error
    // instead, and no game window stays open (returns nullptr).
    static Scramble* startTurn();

    QString scrambled() const;

    // What the result windows' "Oui" and "Non" do with the game behind them (already gone when null).
    static void playAgain(Scramble* game);
    static void backToMainMenu(Scramble* game);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void layoutControls();
    void guess(ScrambleTurn::Way way);
    void giveUp();
    void tick();

    QLabel* background_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* guess_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* giveUp_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label4_ = nullptr;
    AccentStrip* strip_ = nullptr;
    Timer* clock_ = nullptr;
};

// The list chooser's way in.
void openScramble(QWidget* chooser);
