#pragma once

#include "ui/close_aware_window.h"

#include <QPointer>

// "Quiz Results": how many answers were right, the percentage and a word on it. "Continuez" goes back
// to the main menu; closing the window with its close box ends the program. It closes with its quiz.
class summary : public CloseAwareWindow {
    Q_OBJECT
public:
    explicit summary(QWidget* quiz = nullptr);
    static summary* showResults(QWidget* quiz);

    void carryOn();  // "Continuez"

private:
    QPointer<QWidget> quiz_;
};
