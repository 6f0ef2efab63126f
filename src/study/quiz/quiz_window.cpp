/*
 * Builds and runs the quiz window: a question label, four clickable answer boxes with speaker
 * buttons, a score box, and a feedback box that stays hidden until an answer is chosen. The
 * constructor resets the shared AppState quiz counts, builds a QuizPool from the current word list
 * and asks the first question. Each click goes through answer, which scores it against
 * state.choices.AnswerSlot and shows the feedback. "Continuer" goes through carryOn, which counts
 * one question down, hides the feedback and asks the next question, opening the results once
 * QuestionsLeft drops below zero. All placement is in twips and is redone by layout on every
 * resize.
 */
#include "study/quiz/quiz_window.h"

#include "data/app_state.h"
#include "platform/folders.h"
#include "platform/twips.h"
#include "ui/controls.h"
#include "dialogs/speaker_button.h"
#include "ui/window_style.h"
#include "sound/sound_switch.h"
#include "sound/sound_system.h"
#include "study/study_widgets.h"
#include "ui/choix_menu.h"
#include "study/quiz/quiz_options.h"
#include "study/quiz/quiz_result.h"

#include <QFrame>
#include <QMenu>
#include <QPixmap>
#include <algorithm>

namespace {

// All lengths here are twips for WindowStyle::setTwipsGeometry; layout subtracts the margins from
// the page width, so the question and answers stay centred at any width.
constexpr double kMargin = 360, kQuestionTop = 480, kQuestionHeight = 1095;
constexpr double kAnswerLeft = 1755, kAnswerHeight = 840;
// Indexed by answer slot 1 to 4, like answers_ and answerSpeakers_, so element 0 is unused; slot
// 1's top also places the question speaker and the large pictures.
constexpr double kAnswerTops[5] = {0, 1725, 2700, 3690, 4680};
constexpr double kBoxWidth = 3900, kBoxHeight = 1500;
// The speakers sit in the wide margin right of the answers: one beside each French answer, or the
// French question's at the top, just under the question's end (the question itself fills the width).
constexpr double kSpeakerGap = 150, kSpeakerSize = 600;
// kAnswerColour is each box's resting colour, restored in carryOn; kRightColour marks the right
// answer in answer.
constexpr quint32 kAnswerColour = 0x00C00000;
constexpr quint32 kRightColour = 0x000000FF;
// White words stay readable over the light background picture on a band of navy.
const QString kWhiteOnNavy = QStringLiteral("background: rgba(29, 53, 87, 210); border-radius: 6px; padding: 0 6px;");

// The faces come up with the verdict.
QLabel* hiddenPicture(QWidget* parent, const QString& name, const QString& file, const QString& description)
{
    // The picture is hidden at once, so it appears only when showFeedback makes it visible.
    QLabel* label = Controls::picture(parent, name, description, file);
    label->hide();
    return label;
}

} // namespace

// The widgets are created and placed first; only then is the quiz state reset and the first
// question asked, because nextQuestion and showCounts write into these widgets.
Quiz::Quiz(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Quiz"));
    WindowStyle::makePlayWindow(this, QStringLiteral("Parlevo Vocabulary Quiz"), 0x00C00000);
    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("Page"));
    setCentralWidget(page_);
    // The background is created before the other children of page_, so they stack above it; layout
    // stretches it to the page's rect.
    background_ = WindowStyle::addBackgroundPicture(page_, QStringLiteral("tessory.jpg"));

    directions_ = Controls::label(page_, QStringLiteral("Directions"), QStringLiteral("Directions:"),
                                  Controls::Look().withFont(WindowStyle::serif(12)).withColour(0x00FFFFFF));
    directions_->setStyleSheet(kWhiteOnNavy);
    question_ = Controls::label(page_, QStringLiteral("Question"), QString(),
                                Controls::Look().withFont(WindowStyle::serif(15.75)).withColour(0x00000000));
    // The names of the question and the answer boxes are the words they show; the descriptions say
    // which box is which.
    question_->setAccessibleDescription(QStringLiteral("question"));
    question_->setAlignment(Qt::AlignCenter);
    question_->setWordWrap(true);
    question_->setFrameShape(QFrame::Box);
    WindowStyle::setBackgroundColour(question_, 0x0000FFFF);

    // Index 0 of answers_ and answerSpeakers_ stays null. The lambda captures slot by value, so
    // each box reports its own number to answer.
    for (int slot = 1; slot <= 4; ++slot) {
        auto* box = new ClickableLabel(page_);
        box->setObjectName(QStringLiteral("Answer(%1)").arg(slot));
        box->setAccessibleDescription(QStringLiteral("r\u00E9ponse %1").arg(slot));
        box->setFont(WindowStyle::serif(12));
        box->setAlignment(Qt::AlignCenter);
        box->setWordWrap(true);
        box->setFrameShape(QFrame::Box);
        box->setCursor(Qt::PointingHandCursor);
        WindowStyle::setBackgroundColour(box, kAnswerColour);
        WindowStyle::setTextColour(box, 0x00FFFFFF);
        connect(box, &ClickableLabel::clicked, this, [this, slot] { answer(slot); });
        answers_[slot] = box;
        answerSpeakers_[slot] = new SpeakerButton(page_, QStringLiteral("AnswerSpeaker(%1)").arg(slot),
                                                  QStringLiteral("\u00C9couter la r\u00E9ponse %1").arg(slot));
    }
    questionSpeaker_ = new SpeakerButton(page_, QStringLiteral("QuestionSpeaker"),
                                         QStringLiteral("\u00C9couter la question"));

    scoreBox_ = new QFrame(page_);
    scoreBox_->setObjectName(QStringLiteral("ScoreBox"));
    scoreBox_->setFrameShape(QFrame::Box);
    WindowStyle::setBackgroundColour(scoreBox_, 0x00FFC0C0);
    scoreBox_->resize(Twips::size(kBoxWidth, kBoxHeight));
    // One row per count: a caption and a count label share a colour. The count pointer is written
    // into the member, so correct_, incorrect_ and remaining_ are set only by this loop. Rows sit
    // at 90 + 450·i twips, that is at 90, 540 and 990.
    const struct {
        const char* name;
        const char* countName;
        QString caption;
        quint32 colour;
        QLabel** count;
    } rows[] = {
        {"CorrectCaption", "Correct", QStringLiteral("Correct:"), 0x00FF0000, &correct_},
        {"IncorrectCaption", "Incorrect", QStringLiteral("Incorrect:"), 0x008080FF, &incorrect_},
        {"RemainingCaption", "Remaining", QStringLiteral("Questions restantes:"), 0x00000000, &remaining_},
    };
    for (int i = 0; i < 3; ++i) {
        QLabel* caption =
            Controls::label(scoreBox_, QLatin1String(rows[i].name), rows[i].caption,
                            Controls::Look().withFont(WindowStyle::serif(14.25)).withColour(rows[i].colour));
        WindowStyle::setTwipsGeometry(caption, 120, 90 + 450 * i, 2880, 420);
        QLabel* count =
            Controls::label(scoreBox_, QLatin1String(rows[i].countName), QStringLiteral("0"),
                            Controls::Look().withFont(WindowStyle::serif(14.25)).withColour(rows[i].colour));
        WindowStyle::setTwipsGeometry(count, 3000, 90 + 450 * i, 780, 420);
        *rows[i].count = count;
    }

    feedbackBox_ = new QFrame(page_);
    feedbackBox_->setObjectName(QStringLiteral("FeedbackBox"));
    feedbackBox_->setFrameShape(QFrame::Box);
    WindowStyle::setBackgroundColour(feedbackBox_, 0x00C0FFC0);
    feedbackBox_->resize(Twips::size(kBoxWidth, kBoxHeight));
    for (int i = 0; i < 2; ++i) {
        happyFaces_[i] = hiddenPicture(feedbackBox_, QStringLiteral("HappyFace(%1)").arg(i),
                                       QStringLiteral("happy-face.gif"), QStringLiteral("visage content"));
        sadFaces_[i] = hiddenPicture(feedbackBox_, QStringLiteral("SadFace(%1)").arg(i), QStringLiteral("sad-face.gif"),
                                     QStringLiteral("visage triste"));
        // The two faces sit at opposite ends of the box: one at 150, the other at 3900 − 150 − 780
        // = 2970. Both are 780 twips square.
        const double left = i == 0 ? 150 : kBoxWidth - 150 - 780;
        WindowStyle::setTwipsGeometry(happyFaces_[i], left, 360, 780, 780);
        WindowStyle::setTwipsGeometry(sadFaces_[i], left, 360, 780, 780);
    }
    auto* carryOnLabel = new ClickableLabel(QStringLiteral("Continuer"), feedbackBox_);
    carryOnLabel->setObjectName(QStringLiteral("Continuer"));
    carryOnLabel->setAccessibleName(QStringLiteral("Continuer"));
    carryOnLabel->setFont(WindowStyle::serif(21.75));
    carryOnLabel->setAlignment(Qt::AlignCenter);
    carryOnLabel->setCursor(Qt::PointingHandCursor);
    WindowStyle::setTextColour(carryOnLabel, 0x0057351D);
    // "Continuer" spans 1000 to 2900 twips, between the two faces.
    WindowStyle::setTwipsGeometry(carryOnLabel, 1000, 300, kBoxWidth - 2000, 900);
    connect(carryOnLabel, &ClickableLabel::clicked, this, &Quiz::carryOn);
    carryOn_ = carryOnLabel;
    // A hidden feedbackBox_ is what feedbackShown reads as "no verdict showing", so answers are
    // accepted from the start.
    feedbackBox_->hide();

    feedbackText_ = Controls::label(page_, QStringLiteral("FeedbackText"), QString(),
                                    Controls::Look().withFont(WindowStyle::serif(18)).withColour(0x00FFFFFF));
    feedbackText_->setAlignment(Qt::AlignCenter);
    feedbackText_->setStyleSheet(kWhiteOnNavy);
    feedbackText_->hide();
    happyPicture_ = hiddenPicture(page_, QStringLiteral("HappyPicture"), QStringLiteral("happy.gif"),
                                  QStringLiteral("grand visage content"));
    sadPicture_ = hiddenPicture(page_, QStringLiteral("SadPicture"), QStringLiteral("sad.gif"),
                                QStringLiteral("grand visage triste"));

    // addStudyMenu stores the switch it creates in sound_, so sound_ is usable only after this
    // call. The extra item reopens the quiz options and closes this window.
    addStudyMenu(this, &sound_, [this](const ChoixMenu& choix) {
        auto* again = new QAction(QStringLiteral("Choix De Vocabulaire"), choix.menu);
        again->setObjectName(QStringLiteral("ChoixDeVocabulaire"));
        connect(again, &QAction::triggered, this, [this] {
            QuizOptions::showOptions(nullptr);
            close();
        });
        choix.addBeforeQuit(again);
    });

    // Places everything at the current page size; resizeEvent repeats this on each later resize.
    layout();

    AppState& state = appState();
    sound_->startFrom(state.session.SoundOn);
    state.quiz.CorrectCount = 0;
    state.quiz.WrongCount = 0;
    // The first question is counted down here, before it is asked; carryOn counts down each later
    // one. Starting from 3: the first question shows 2, and after three answers the count reaches
    // −1 and the results open, so exactly 3 questions are asked.
    state.quiz.QuestionsLeft -= 1;
    QStringList french, english;
    // The word list is read from index 1 to WordCount. Both lists are appended in the same order,
    // so each French word stays paired with its English word by position.
    for (int i = 1; i <= state.list.WordCount; ++i) {
        french.append(state.list.FrenchWords[i]);
        english.append(state.list.EnglishWords[i]);
    }
    pool_ = QuizPool(french, english);
    nextQuestion();
    showCounts();
}

// Creates the window without a parent, so it is a top-level window, then shows it and brings it
// forward.
Quiz* Quiz::showQuiz()
{
    auto* quiz = new Quiz;
    quiz->show();
    quiz->activateWindow();
    return quiz;
}

void Quiz::layout()
{
    // The page size is converted to twips, so all placement uses the same unit as the constants.
    const double w = Twips::fromPixels(page_->width());
    const double h = Twips::fromPixels(page_->height());
    background_->setGeometry(page_->rect());
    WindowStyle::setTwipsGeometry(directions_, kMargin, 120, w - 2 * kMargin, 330);
    WindowStyle::setTwipsGeometry(question_, kMargin, kQuestionTop, w - 2 * kMargin, kQuestionHeight);
    // The question speaker shares the answer speakers' left edge: the answer boxes end at w −
    // kAnswerLeft, and the gap follows.
    WindowStyle::setTwipsGeometry(questionSpeaker_, w - kAnswerLeft + kSpeakerGap, kAnswerTops[1], kSpeakerSize,
                                  kSpeakerSize);
    for (int slot = 1; slot <= 4; ++slot) {
        // A width of w − 2·kAnswerLeft centres the boxes; with w = 9000 they run from 1755 to
        // 7245.
        WindowStyle::setTwipsGeometry(answers_[slot], kAnswerLeft, kAnswerTops[slot], w - 2 * kAnswerLeft, kAnswerHeight);
        // Centres each speaker on its answer: (840 − 600) / 2 = 120 twips below the answer's top.
        WindowStyle::setTwipsGeometry(answerSpeakers_[slot], w - kAnswerLeft + kSpeakerGap,
                                      kAnswerTops[slot] + (kAnswerHeight - kSpeakerSize) / 2, kSpeakerSize, kSpeakerSize);
    }
    // Both boxes share one row ending 1200 twips above the page bottom. The score box lines up
    // with the answers' left edge and the feedback box with their right edge.
    const double boxTop = h - kBoxHeight - 1200;
    WindowStyle::setTwipsGeometry(scoreBox_, kAnswerLeft, boxTop, kBoxWidth, kBoxHeight);
    WindowStyle::setTwipsGeometry(feedbackBox_, w - kBoxWidth - kAnswerLeft, boxTop, kBoxWidth, kBoxHeight);
    // The large picture and the word of praise or comfort sit in the margin left of the answers.
    WindowStyle::setTwipsGeometry(happyPicture_, 120, kAnswerTops[1], kAnswerLeft - 240, kAnswerLeft - 240);
    WindowStyle::setTwipsGeometry(sadPicture_, 120, kAnswerTops[1], kAnswerLeft - 240, kAnswerLeft - 240);
    // The picture is kAnswerLeft − 240 tall from kAnswerTops[1]. The text starts kAnswerLeft below
    // that top, so it sits 240 twips under the picture: 1725 + 1515 = 3240, then text at 3480.
    WindowStyle::setTwipsGeometry(feedbackText_, 60, kAnswerTops[1] + kAnswerLeft, kAnswerLeft - 180, 540);
}

void Quiz::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; then every widget is placed again for the new size.
    QMainWindow::resizeEvent(event);
    layout();
}

// The direction is chosen anew for each question from QuizType. makeQuestion then fills
// QuestionText and state.choices (ChoiceWords, AnswerSlot) from pool_, and the widgets only copy
// those results.
void Quiz::nextQuestion()
{
    AppState& state = appState();
    state.quiz.QuestionDirection = QuizRules::directionFor(state.quiz.QuizType);
    directions_->setText(QuizRules::directionsText(state.quiz.QuestionDirection));
    directions_->setAccessibleName(directions_->text());
    QuizRules::makeQuestion(state.list, state.choices, state.quiz, pool_, state.quiz.QuestionDirection);
    question_->setText(state.quiz.QuestionText);
    question_->setAccessibleName(state.quiz.QuestionText);
    // Only the French side is spoken: questionSpeaker_ gets the word when the question is French,
    // and otherwise each answer speaker gets its own answer.
    const bool frenchQuestion = state.quiz.QuestionDirection == QuizRules::FrenchShown;
    questionSpeaker_->setWord(frenchQuestion ? state.quiz.QuestionText : QString());
    for (int slot = 1; slot <= 4; ++slot) {
        answers_[slot]->setText(state.choices.ChoiceWords[slot]);
        answers_[slot]->setAccessibleName(state.choices.ChoiceWords[slot]);
        answerSpeakers_[slot]->setWord(frenchQuestion ? QString() : state.choices.ChoiceWords[slot]);
    }
}

// The counts are read from AppState, not kept here. Each label's accessible name is copied from
// its text, so assistive tools read the number.
void Quiz::showCounts()
{
    const AppState& state = appState();
    correct_->setText(QString::number(state.quiz.CorrectCount));
    incorrect_->setText(QString::number(state.quiz.WrongCount));
    // The count runs one past the last question to end the quiz; the student never sees it below zero.
    remaining_->setText(QString::number(std::max(state.quiz.QuestionsLeft, 0)));
    for (QLabel* count : {correct_, incorrect_, remaining_})
        count->setAccessibleName(count->text());
}

bool Quiz::feedbackShown() const { return !feedbackBox_->isHidden(); }

// The guard stops a second click on the same question from being scored twice while the verdict
// shows.
void Quiz::answer(int slot)
{
    if (feedbackShown())
        return;
    AppState& state = appState();
    state.quiz.ChosenSlot = slot;
    const bool right = slot == state.choices.AnswerSlot;
    if (right)
        state.quiz.CorrectCount += 1;
    else
        state.quiz.WrongCount += 1;
    // The right answer is recoloured whichever box was clicked; carryOn restores all four.
    WindowStyle::setBackgroundColour(answers_[state.choices.AnswerSlot], kRightColour);
    showFeedback(right);
    showCounts();
    if (sound_->isOn())
        PlayEffect(right ? QStringLiteral("clap.wav") : QStringLiteral("glasbk.wav"));
}

// Every picture is set visible or hidden on each call, so no face from the previous verdict stays
// up.
void Quiz::showFeedback(bool right)
{
    feedbackText_->setText(right ? QStringLiteral("Bravo!") : QStringLiteral("D\u00E9sol\u00E9"));
    feedbackText_->setAccessibleName(feedbackText_->text());
    feedbackText_->setVisible(true);
    happyPicture_->setVisible(right);
    sadPicture_->setVisible(!right);
    for (int i = 0; i < 2; ++i) {
        happyFaces_[i]->setVisible(right);
        sadFaces_[i]->setVisible(!right);
    }
    feedbackBox_->show();
    // raise puts the box above its siblings on page_.
    feedbackBox_->raise();
    // The keyboard goes where the next step is: Return carries on.
    carryOn_->setFocus(Qt::OtherFocusReason);
}

// Counts the finished question down before anything else, so showCounts and the end test both see
// the new number.
void Quiz::carryOn()
{
    AppState& state = appState();
    state.quiz.QuestionsLeft -= 1;
    showCounts();
    // With N questions, the N-th carryOn brings the count to −1.
    if (state.quiz.QuestionsLeft < 0) {
        summary::showResults(this);
        // Disabling the window, menu bar included, stops any answers behind the results.
        setEnabled(false);
    }
    // Undoes the right answer's colour from answer.
    for (int slot = 1; slot <= 4; ++slot)
        WindowStyle::setBackgroundColour(answers_[slot], kAnswerColour);
    // Back to the answers before "Continuer" hides, so the keyboard stays on the quiz.
    answers_[1]->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : {static_cast<QWidget*>(happyPicture_), static_cast<QWidget*>(sadPicture_),
                       static_cast<QWidget*>(feedbackText_), static_cast<QWidget*>(feedbackBox_)})
        w->hide();
    // The next question is made even after the last one, behind the results.
    nextQuestion();
}
