#pragma once

#include "ui/close_aware_window.h"

#include <QPointer>

// "You Win!": the word, its meaning and the score at the end of a Letter drop game. "Oui" plays
// again from the options, "Non" goes back to the main menu; closing it ends the program, and so does
// leaving it for another window of the program while it is the only window in front.
class YouWin2 : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit YouWin2(QWidget* game, QWidget* parent = nullptr);
    static YouWin2* showWin(QWidget* game);

    void playAgain();  // "Oui"
    void stop();       // "Non"

protected:
    void changeEvent(QEvent* event) override;

private:
    void leaveWith(void (*next)());
    void checkStillInFront();

    QPointer<QWidget> game_;
};
