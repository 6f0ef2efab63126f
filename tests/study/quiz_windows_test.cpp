/*
 * Drives the quiz windows through their named controls. Each test writes a word-list file holding
 * two lists, loads "Animaux", opens the quiz options from a plain top-level widget, and presses
 * "Commencent" to reach the Quiz window. The tests then click answers, speakers and "Continuer",
 * and check the labels, colours, recorded sound calls and the shared AppState the quiz writes.
 * Deferred deletions are flushed after every step that closes a window, so the QPointer fields
 * show whether that window went away.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "ui/window_style.h"
#include "study/quiz/quiz_options.h"
#include "study/quiz/quiz_result.h"
#include "study/quiz/quiz_window.h"
#include "support/doubles.h"
#include "support/controls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The text of the label called `name` inside `window`; child() records a failure when there is no
// such label.
QString text(QWidget* window, const QString& name) { return child<QLabel>(window, name)->text(); }
// Answer slots are named Answer(1) to Answer(4), the same numbers AppState uses for AnswerSlot.
QWidget* answerBox(QWidget* quiz, int slot) { return child(quiz, QStringLiteral("Answer(%1)").arg(slot)); }

class QuizWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lines alternate French then English after each list name, and "<New List>" starts the
        // next list: "Animaux" has three pairs and "Un seul" has only one.
        d.writeLines(QStringLiteral("thelists.dat"), {"Animaux", "le chat", "cat", "le chien", "dog", "la vache", "cow",
                                                      "<New List>", "Un seul", "le chat", "cat"});
        appState().session.CurrentList = "Animaux";
        LoadCurrentList();
        chooser = new QWidget;
        // Deleted on close, so the `chooser` pointer turns null once starting the quiz closes it.
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
        openQuiz(chooser);
        options = findWindow<QuizOptions>();
        ASSERT_NE(options, nullptr);
    }

    // Starts the quiz and flushes deferred deletions, so the options and chooser it closed are
    // gone; returns nullptr when no quiz window opened, as when the options refuse the list.
    Quiz* begin()
    {
        child<QPushButton>(options, "Commencent")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return findWindow<Quiz>();
    }

    // Declared before the pointers, so it is destroyed after them; its destructor closes every
    // window still open.
    Doubles d;
    // Guarded pointers, null once their window is deleted, which the tests check.
    QPointer<QWidget> chooser;
    QPointer<QuizOptions> options;
};

TEST_F(QuizWindows, CounterStartsAtTenAndItsUpArrowCountsUp)
{
    // The bar runs opposite to the count: a SingleStepSub raises it, so 10 goes to 11, two adds
    // bring it to 9, and the count stays at 100 going up and at 1 going down.
    auto* bar = child<QScrollBar>(options, "CountBar");
    auto* number = child<QLineEdit>(options, "QuestionCount");
    EXPECT_EQ(number->text(), "10");
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(number->text(), "11");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(number->text(), "9");
    options->setQuestionCount(100);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(options->questionCount(), 100);
    options->setQuestionCount(1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(number->text(), "1");
    // Type 3 is the type chosen when the options open.
    EXPECT_TRUE(child<QRadioButton>(options, "QuizType(3)")->isChecked());
}

// The French is heard on a click: the question's speaker when the question is French, a speaker
// beside each answer when the answers are, each clear of everything else on the page.
TEST_F(QuizWindows, SpeakersOfferTheFrenchQuestionOrTheFrenchAnswers)
{
    // Type 1 shows a French question, type 2 offers French answers.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        // Starting the quiz deleted the options, so passes after the first open them again, with
        // no owner.
        if (options.isNull()) {
            openQuiz(nullptr);
            options = findWindow<QuizOptions>();
        }
        child<QRadioButton>(options, QStringLiteral("QuizType(%1)").arg(type))->click();
        Quiz* quiz = begin();
        ASSERT_NE(quiz, nullptr);
        const AppState& state = appState();
        const bool frenchQuestion = type == 1;
        auto* question = child<QPushButton>(quiz, "QuestionSpeaker");
        EXPECT_EQ(question->isVisible(), frenchQuestion);
        QStringList expected;
        if (frenchQuestion) {
            question->click();
            expected << "speak " + state.quiz.QuestionText;
        }
        for (int slot = 1; slot <= 4; ++slot) {
            auto* speaker = child<QPushButton>(quiz, QStringLiteral("AnswerSpeaker(%1)").arg(slot));
            EXPECT_EQ(speaker->isVisible(), !frenchQuestion);
            EXPECT_EQ(speaker->accessibleName(), QStringLiteral("\u00C9couter la r\u00E9ponse %1").arg(slot));
            if (!frenchQuestion) {
                QTest::mouseClick(speaker, Qt::LeftButton);
                // ChoiceWords is indexed by slot, from 1 to 4.
                expected << "speak " + state.choices.ChoiceWords[slot];
            }
        }
        // Only the speak calls are compared, so any effect sounds in the log do not matter.
        EXPECT_EQ(d.sound.calls.filter(QRegularExpression("^speak ")), expected);
        EXPECT_FALSE(quiz->feedbackShown()) << "a speaker answered the question";

        QWidget* page = child(quiz, "Page");
        // Only the page's direct children are checked, and only buttons whose names contain
        // "Speaker" count as speakers.
        const QList<QWidget*> parts = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* speaker : parts) {
            if (!qobject_cast<QPushButton*>(speaker) || !speaker->objectName().contains("Speaker"))
                continue;
            EXPECT_TRUE(page->rect().contains(speaker->geometry())) << speaker->objectName().toStdString();
            // Speakers of the question and of the answers are never shown together.
            for (QWidget* other : parts)
                if (!other->objectName().contains("Speaker") && other->geometry() != page->rect())  // the background lies under all
                    EXPECT_FALSE(other->geometry().intersects(speaker->geometry()))
                        << speaker->objectName().toStdString() << " covers " << other->objectName().toStdString();
        }
        // Emptied so the next pass compares only its own speak calls.
        d.sound.calls.clear();
        quiz->close();
        // Deleting the quiz here lets the next pass find the new quiz window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(QuizWindows, WholeQuizOfThreeQuestionsToTheResults)
{
    appState().session.SoundOn = 1;
    child<QRadioButton>(options, "QuizType(1)")->click();
    options->setQuestionCount(3);
    Quiz* quiz = begin();
    ASSERT_NE(quiz, nullptr);
    // Starting the quiz closes both the options and the window they were opened from.
    EXPECT_TRUE(options.isNull());
    EXPECT_TRUE(chooser.isNull());
    EXPECT_EQ(appState().quiz.QuizType, 1);
    EXPECT_EQ(quiz->findChild<QAction*>("SoundSwitch")->text(), "Sonde-- Oui");
    EXPECT_EQ(text(quiz, "Directions"), "Directions:  Choose the English meaning of this French word.");
    // With three questions and the first one on screen, two remain.
    EXPECT_EQ(text(quiz, "Remaining"), "2");

    // The answer boxes' usual colour and the colour the right answer takes while the feedback
    // shows.
    const QColor blue = WindowStyle::bgr(0x00C00000);
    const QColor red = WindowStyle::bgr(0x000000FF);
    QSet<QString> asked;
    // Right, wrong, right: two correct out of three.
    const bool answerRight[] = {true, false, true};
    for (int question = 0; question < 3; ++question) {
        SCOPED_TRACE(question);
        const AppState& state = appState();
        asked.insert(text(quiz, "Question"));
        EXPECT_EQ(text(quiz, QStringLiteral("Answer(%1)").arg(state.choices.AnswerSlot)), state.list.CurrentEnglish);
        const int right = state.choices.AnswerSlot;
        // A wrong slot always differs from the right one and stays in 1 to 4: right 4 gives 1,
        // right 2 gives 3.
        const int chosen = answerRight[question] ? right : right % 4 + 1;
        QTest::mouseClick(answerBox(quiz, chosen), Qt::LeftButton);
        EXPECT_EQ(text(quiz, "FeedbackText"), answerRight[question] ? "Bravo!" : "D\u00E9sol\u00E9");
        EXPECT_EQ(!child(quiz, "HappyPicture")->isHidden(), answerRight[question]);
        EXPECT_EQ(!child(quiz, "SadFace(1)")->isHidden(), !answerRight[question]);
        // The right answer turns red during the feedback, whichever box was clicked.
        EXPECT_EQ(answerBox(quiz, right)->palette().color(QPalette::Window), red);
        EXPECT_EQ(d.sound.calls.last(), answerRight[question] ? "effect clap.wav" : "effect glasbk.wav");
        // A second click while the feedback shows changes nothing.
        QTest::mouseClick(answerBox(quiz, chosen % 4 + 1), Qt::LeftButton);
        // The counts have grown by one per question, so the second click added nothing.
        EXPECT_EQ(state.quiz.CorrectCount + state.quiz.WrongCount, question + 1);

        QTest::mouseClick(child(quiz, "Continuer"), Qt::LeftButton);
        EXPECT_EQ(answerBox(quiz, right)->palette().color(QPalette::Window), blue);
        EXPECT_TRUE(child(quiz, "FeedbackBox")->isHidden());
    }
    EXPECT_EQ(asked.size(), 3);  // each pair once
    EXPECT_EQ(text(quiz, "Correct"), "2");
    EXPECT_EQ(text(quiz, "Incorrect"), "1");
    // QuestionsLeft ends at -1 after the last question, while the label stops at 0.
    EXPECT_EQ(text(quiz, "Remaining"), "0");  // never shown below zero behind the results
    EXPECT_EQ(appState().quiz.QuestionsLeft, -1);
    // The quiz stays disabled while the results window is open.
    EXPECT_FALSE(quiz->isEnabled());

    QPointer<summary> results = findWindow<summary>();
    ASSERT_FALSE(results.isNull());
    EXPECT_EQ(results->windowTitle(), "Quiz Results");
    EXPECT_EQ(text(results, "CorrectLine"), "You got  2 correct out of  3");
    // 2 out of 3 shows as 66%, cut off rather than rounded to 67%.
    EXPECT_EQ(text(results, "ScoreLine"), "This gives you a score of  66%.");
    EXPECT_EQ(text(results, "Verdict"), "Non mauvais...");

    // A click that brings the disabled quiz forward puts the results back in front of it.
    results->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), results.data());
    quiz->activateWindow();
    QCoreApplication::processEvents();  // the quiz comes forward, the results learn of it,
    QCoreApplication::processEvents();  // and take the activation back
    EXPECT_EQ(QApplication::activeWindow(), results.data());

    // Kept to see whether the results' "Continuez" closes the quiz as well.
    QPointer<Quiz> quizWindow = quiz;
    child<QPushButton>(results, "Continuez")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(results.isNull());
    EXPECT_TRUE(quizWindow.isNull());
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST_F(QuizWindows, SilentWhenSoundIsOffAndBothDirectionsFollowTheDraw)
{
    // Every draw after the scripted values gets the last one, 0.9.
    appState().session.SoundOn = 0;
    // Direction draws: question 1 French shown, question 2 English shown.
    for (double r : {0.2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9})
        d.random.push(r);
    options->setQuestionCount(2);
    Quiz* quiz = begin();
    ASSERT_NE(quiz, nullptr);
    QAction* sound = quiz->findChild<QAction*>("SoundSwitch");
    // With sound off the switch reads "Non", and no sound at all is asked for, not even the answer
    // effects.
    EXPECT_EQ(sound->text(), "Son-- Non");
    EXPECT_EQ(appState().quiz.QuestionDirection, 1);
    QTest::mouseClick(answerBox(quiz, appState().choices.AnswerSlot), Qt::LeftButton);
    EXPECT_TRUE(d.sound.calls.isEmpty());
    QTest::mouseClick(child(quiz, "Continuer"), Qt::LeftButton);
    EXPECT_EQ(appState().quiz.QuestionDirection, 2);
    EXPECT_EQ(text(quiz, "Directions"), "Directions:  Choose the French translation of this word.");
    // In the English-shown direction the right answer is the French word.
    EXPECT_EQ(text(quiz, QStringLiteral("Answer(%1)").arg(appState().choices.AnswerSlot)), appState().list.CurrentFrench);
}

TEST_F(QuizWindows, ListWithoutAWrongAnswerIsRefusedOnTheOptions)
{
    // With a single pair there is no word left to serve as a wrong answer.
    appState().session.CurrentList = "Un seul";
    LoadCurrentList();
    EXPECT_EQ(begin(), nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].text, QuizRules::TooFewWords);
    // The refusal leaves the options and the chooser open.
    EXPECT_FALSE(options.isNull());
    EXPECT_FALSE(chooser.isNull());
}

TEST_F(QuizWindows, ChoixDeVocabulaireStartsAgainOnTheSameList)
{
    Quiz* quiz = begin();
    ASSERT_NE(quiz, nullptr);
    QPointer<Quiz> quizWindow = quiz;
    // Closes this quiz and opens the options again on the list that was already loaded.
    quiz->findChild<QAction*>("ChoixDeVocabulaire")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(quizWindow.isNull());
    options = findWindow<QuizOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(appState().session.CurrentList, "Animaux");
    options->setQuestionCount(1);
    quiz = begin();
    ASSERT_NE(quiz, nullptr);
    // A fresh quiz of one question starts its counters again from zero.
    EXPECT_EQ(text(quiz, "Remaining"), "0");
    EXPECT_EQ(text(quiz, "Correct"), "0");
    // Slot 1 answers the question whether it is right or wrong; after "Continuer" the last
    // question leads to the results.
    QTest::mouseClick(answerBox(quiz, 1), Qt::LeftButton);
    QTest::mouseClick(child(quiz, "Continuer"), Qt::LeftButton);
    EXPECT_NE(findWindow<summary>(), nullptr);
}

} // namespace
