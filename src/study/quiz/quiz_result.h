#pragma once

#include <QPointer>
#include <QWidget>

// "Quiz Results": how many answers were right, the percentage and a word on it. "Continuez" goes back
// to the main menu; closing the window with its close box ends the program.
class summary : public QWidget {
    Q_OBJECT
public:
    explicit summary(QWidget* quiz = nullptr);
    static summary* showResults(QWidget* quiz);

    void carryOn();  // "Continuez"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> quiz_;
    bool goingOn_ = false;
};
