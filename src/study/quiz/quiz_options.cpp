/*
 * Builds the quiz options window and hands its choices to the app state. Three radio buttons pick
 * the question type, and a read-only box shows the count, which a scroll bar holds. begin checks
 * that the loaded list can give a wrong answer, stores the type and count, opens the quiz and then
 * calls goOn.
 */
#include "study/quiz/quiz_options.h"

#include "data/app_state.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "study/quiz/quiz_rules.h"
#include "study/quiz/quiz_window.h"
#include "study/study_widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Draws a thin red rule across the dialog, 6030 twips wide and 30 high, starting 240 twips from
// the left.
void redLine(QWidget* parent, double top)
{
    auto* line = new QFrame(parent);
    line->setStyleSheet(QStringLiteral("background: #E63946;"));
    WindowStyle::setTwipsGeometry(line, 240, top, 6030, 30);
}

} // namespace

QuizOptions::QuizOptions(QWidget* chooser) : StudyOptionsWindow(chooser)
{
    setObjectName(QStringLiteral("QuizOptions"));
    WindowStyle::makeFixedDialog(this, Caption, 6510, 6555);
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    auto* title = new QLabel(Caption, this);
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(Caption);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(WindowStyle::serif(20.25, true, false, true));
    WindowStyle::setTextColour(title, 0x0057351D);
    WindowStyle::setTwipsGeometry(title, 0, 120, 6510, 600);
    redLine(this, 780);

    auto* kinds = StudyOptions::frame(QStringLiteral("What type of questions?"), "Frame1", this);
    WindowStyle::setTwipsGeometry(kinds, 360, 900, 5790, 2040);
    const QString captions[3] = {QStringLiteral("French to English"), QStringLiteral("English to French"),
                                 QStringLiteral("Both French and English Translations")};
    for (int i = 0; i < 3; ++i) {
        // The buttons are named QuizType(1) to QuizType(3) and sit 480 twips apart, so button i
        // stands for type i + 1.
        types_[i] = StudyOptions::option(captions[i], QStringLiteral("QuizType(%1)").arg(i + 1), kinds, 420 + 480 * i, 5400);
    }
    // Both kinds of question is the default choice.
    types_[2]->setChecked(true);

    auto* count = StudyOptions::frame(QStringLiteral("How many questions?"), "Frame2", this);
    WindowStyle::setTwipsGeometry(count, 360, 3120, 5790, 1500);
    number_ = new QLineEdit(count);
    number_->setObjectName(QStringLiteral("QuestionCount"));
    number_->setAccessibleName(QStringLiteral("nombre de questions"));
    // The box only mirrors the scroll bar, so the user cannot type in it.
    number_->setReadOnly(true);
    number_->setAlignment(Qt::AlignCenter);
    number_->setFont(WindowStyle::serif(18));
    WindowStyle::setTwipsGeometry(number_, 1920, 480, 1200, 600);
    // The bar runs from -100 at the top to -1 at the bottom, so that its up arrow counts up.
    counter_ = new QScrollBar(Qt::Vertical, count);
    counter_->setObjectName(QStringLiteral("CountBar"));
    counter_->setAccessibleName(QStringLiteral("plus ou moins de questions"));
    counter_->setRange(-100, -1);
    counter_->setSingleStep(1);
    counter_->setPageStep(1);
    WindowStyle::setTwipsGeometry(counter_, 3240, 330, 330, 900);
    // Keeps the box showing the negated bar value, 1 to 100, whenever the bar moves.
    connect(counter_, &QScrollBar::valueChanged, this, [this](int value) { number_->setText(QString::number(-value)); });
    setQuestionCount(10);
    redLine(this, 4800);

    addButtons(18, 5100, 480, 3510, 2520, 780);
}

QuizOptions* QuizOptions::showOptions(QWidget* chooser)
{
    auto* options = new QuizOptions(chooser);
    options->show();
    options->activateWindow();
    return options;
}

// Negates the bar value back: a value of -10 gives 10 questions.
int QuizOptions::questionCount() const { return -counter_->value(); }

void QuizOptions::setQuestionCount(int count)
{
    // The bar clamps to its range, so 0 becomes 1 and 150 becomes 100. The text is also set
    // directly, because the bar sends no valueChanged when its value does not change.
    counter_->setValue(-count);
    number_->setText(QString::number(questionCount()));
}

void QuizOptions::begin()
{
    AppState& state = appState();
    // A question needs a wrong answer to offer: refuse a list that cannot give one, and stay here.
    if (!QuizRules::hasWrongAnswers(state.list)) {
        Services::prompts().ok(QuizRules::TooFewWordsTitle, QuizRules::TooFewWords);
        return;
    }
    // Both is the starting value. A checked button overwrites it with its index plus one, which
    // matches the Type values.
    state.quiz.QuizType = QuizRules::Both;
    for (int i = 0; i < 3; ++i) {
        if (types_[i]->isChecked())
            state.quiz.QuizType = i + 1;
    }
    state.quiz.QuestionsLeft = questionCount();
    // The quiz window opens before goOn is called.
    Quiz::showQuiz();
    goOn();
}

void openQuiz(QWidget* chooser) { QuizOptions::showOptions(chooser); }
