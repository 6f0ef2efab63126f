#pragma once

#include "study/quiz/quiz_rules.h"

#include <QMainWindow>
#include <array>

class ClickableLabel;
class QLabel;
class QFrame;
class SoundSwitch;
class SpeakerButton;

// "Parlevo Vocabulary Quiz": one question at a time with four answers to choose from; the right answer
// turns red after every choice, the counts stay on screen, and the last "Continuer" opens the results.
class Quiz : public QMainWindow {
    Q_OBJECT
public:
    explicit Quiz(QWidget* parent = nullptr);
    static Quiz* showQuiz();

    void answer(int slot);  // a click on answer box 1 to 4
    void carryOn();         // "Continuer"

    bool feedbackShown() const;
    const QuizPool& pool() const { return pool_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layout();
    void nextQuestion();
    void showCounts();
    void showFeedback(bool right);

    QuizPool pool_;
    QWidget* page_ = nullptr;
    QLabel* background_ = nullptr;
    QLabel* directions_ = nullptr;
    QLabel* question_ = nullptr;
    std::array<ClickableLabel*, 5> answers_{};  // slots 1 to 4
    ClickableLabel* carryOn_ = nullptr;         // "Continuer"
    // The French is heard on a click: the question's speaker, or one speaker right of each French
    // answer; never both at once.
    SpeakerButton* questionSpeaker_ = nullptr;
    std::array<SpeakerButton*, 5> answerSpeakers_{};
    QFrame* scoreBox_ = nullptr;
    QLabel* correct_ = nullptr;
    QLabel* incorrect_ = nullptr;
    QLabel* remaining_ = nullptr;
    QFrame* feedbackBox_ = nullptr;
    QLabel* happyFaces_[2] = {};
    QLabel* sadFaces_[2] = {};
    QLabel* feedbackText_ = nullptr;
    QLabel* happyPicture_ = nullptr;
    QLabel* sadPicture_ = nullptr;
    SoundSwitch* sound_ = nullptr;
};
