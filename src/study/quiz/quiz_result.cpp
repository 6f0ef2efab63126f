/*
 * Shows the quiz result as three centred lines and a Continuez button, using the app state's right
 * and wrong counts. carryOn sets goingOn_ before closing. That is how closeEvent tells Continuez
 * apart from the close box: only a close without it quits the program.
 */
#include "study/quiz/quiz_result.h"

#include "data/app_state.h"
#include "platform/navigation.h"
#include "platform/twips.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"
#include "study/quiz/quiz_rules.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr double kWidth = 6810, kHeight = 4320;

// A line sized to its text and centred across the window.
QLabel* centredLine(QWidget* parent, const char* name, const QString& text, double points, double top, bool boxed)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setFont(WindowStyle::serif(points));
    label->setMargin(4);
    if (boxed) {
        label->setFrameShape(QFrame::Box);
        WindowStyle::setBackgroundColour(label, 0x00FFC0C0);
    }
    // The label is sized to its text first, so its width can centre it: left = (window width -
    // label width) / 2, both in pixels.
    label->adjustSize();
    label->move((Twips::toPixels(kWidth) - label->width()) / 2, Twips::toPixels(top));
    return label;
}

} // namespace

summary::summary(QWidget* quiz) : QWidget(nullptr, Qt::Dialog), quiz_(quiz)
{
    setObjectName(QStringLiteral("summary"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Quiz Results"), kWidth, kHeight);
    // Its close box ends the program: a stray Escape must not.
    KeyboardAccess::closeOnEscape(this, false);
    WindowStyle::setBackgroundColour(this, 0x00C0C000);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("results.jpg"));

    const AppState& state = appState();
    // The total is right plus wrong answers; when both are 0, percentFor gives 0.
    const int total = state.quiz.CorrectCount + state.quiz.WrongCount;
    const int percent = QuizRules::percentFor(state.quiz.CorrectCount, total);
    centredLine(this, "CorrectLine", QuizRules::correctLine(state.quiz.CorrectCount, total), 14.25, 360, true);
    centredLine(this, "ScoreLine", QuizRules::scoreLine(percent), 14.25, 1020, true);
    QLabel* verdict = centredLine(this, "Verdict", QuizRules::verdictFor(percent), 20.25, 1800, false);
    WindowStyle::setTextColour(verdict, 0x0000FFFF);

    auto* go = new QPushButton(QStringLiteral("Continuez"), this);
    go->setObjectName(QStringLiteral("Continuez"));
    go->setFont(WindowStyle::serif(20.25));
    // As the default button, Continuez answers the Enter key.
    go->setDefault(true);
    WindowStyle::setTwipsGeometry(go, (kWidth - 3000) / 2, 2880, 3000, 780);
    connect(go, &QPushButton::clicked, this, &summary::carryOn);

    // The quiz behind is disabled: a click that brings it forward would leave nothing to click.
    WindowStyle::stayInFront(this, false);
}

summary* summary::showResults(QWidget* quiz)
{
    auto* results = new summary(quiz);
    results->show();
    results->activateWindow();
    return results;
}

void summary::carryOn()
{
    // Set first, so that the close at the end does not quit the program.
    goingOn_ = true;
    Services::navigation().showMainMenu();
    // QPointer is null if the quiz window is already gone.
    if (quiz_)
        quiz_->close();
    close();
}

void summary::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!goingOn_)
        Services::navigation().quit();
}
