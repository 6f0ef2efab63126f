#pragma once

#include "dialogs/word_result_window.h"

class Scramble;
class Timer;

// "Vous avez gagné!": the word found and the time taken. Just after it opens, the turn's points are
// added and the score goes into the top ten.
class ScrambleWin : public WordResultWindow {
    Q_OBJECT
public:
    explicit ScrambleWin(Scramble* game);

private:
    void recordScore();
    Timer* scoreTimer_;
};
