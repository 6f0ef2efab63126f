#pragma once

#include "study/study_widgets.h"

class QLineEdit;
class QRadioButton;
class QScrollBar;

// "Examen De Vocabulaire": the kind of questions and how many (1 to 100). Opens over the list chooser,
// or again from the quiz with the same list.
class QuizOptions : public StudyOptionsWindow {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Examen De Vocabulaire");

    explicit QuizOptions(QWidget* chooser = nullptr);
    static QuizOptions* showOptions(QWidget* chooser);

    int questionCount() const;
    void setQuestionCount(int count);

    void begin() override;

private:
    QRadioButton* types_[3] = {};
    QScrollBar* counter_ = nullptr;
    QLineEdit* number_ = nullptr;
};

// The list chooser's way in.
void openQuiz(QWidget* chooser);
