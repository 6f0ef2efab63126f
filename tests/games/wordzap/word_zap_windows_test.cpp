/*
 * Drives the Word Zap windows through simulated mouse clicks: the options dialog, the Zap window
 * where turns are dealt, shot and timed, the ZapDone score window and the high score table.
 * ZapFixture writes a lists file holding "Animaux" with five pairs and "Un seul" with one. It then
 * creates the high score file, loads Animaux, and sets speed 650 with sound on. Clocks move only
 * when a test calls trigger(), except in the one test that turns Timer's manual mode off and back
 * on. Most tests push 0.0 and 0.5 before showing the game, which deals "chat" with its answer in
 * Target(2).
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/high_score_form.h"
#include "games/wordzap/word_zap_window.h"
#include "games/wordzap/word_zap_result.h"
#include "games/wordzap/word_zap_options.h"
#include "platform/timer.h"
#include "support/doubles.h"
#include "support/controls.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString text(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }

struct ZapFixture : ::testing::Test {
    Doubles d;

    void SetUp() override
    {
        // Each list is its title followed by alternating French and English lines; "<New List>"
        // separates one list from the next.
        d.writeLines(QStringLiteral("thelists.dat"),
                     {QStringLiteral("Animaux"), QStringLiteral("chat"), QStringLiteral("cat"), QStringLiteral("chien"),
                      QStringLiteral("dog"), QStringLiteral("oiseau"), QStringLiteral("bird"), QStringLiteral("poisson"),
                      QStringLiteral("fish"), QStringLiteral("cheval"), QStringLiteral("horse"), QStringLiteral("<New List>"),
                      QStringLiteral("Un seul"), QStringLiteral("chat"), QStringLiteral("cat")});
        ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
        AppState& s = appState();
        // Activity 6 is the table number that the high score checks later pass to
        // HighScoreFile::read.
        s.session.ActivityIndex = 6;
        s.session.ActivityName = QStringLiteral("Word Zap");
        s.session.CurrentList = QStringLiteral("Animaux");
        LoadCurrentList();
        s.session.SoundOn = 1;
        s.wordZap.GameSpeed = 650;
        s.wordZap.GameSoundOn = true;
    }
};

// A one-word list has no decoys, so the first Command1 click shows one prompt, opens no game and
// keeps the options up. After switching to Animaux, the same click stores speed and sound, opens
// the game, closes the options and hides the chooser.
TEST_F(ZapFixture, OptionsStartTheGameOrRefuseAListWithoutDecoys)
{
    auto* chooser = new QWidget;
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->show();
    appState().session.CurrentList = QStringLiteral("Un seul");
    LoadCurrentList();
    auto* options = ZapOptions::showOptions(chooser);
    EXPECT_EQ(options->windowTitle(), "Mot Zap! Options");
    auto* speed = child<QScrollBar>(options, "SpeedBar");
    EXPECT_EQ(speed->value(), 650);
    EXPECT_EQ(speed->minimum(), 10);
    EXPECT_EQ(speed->maximum(), 1250);
    EXPECT_TRUE(child<QRadioButton>(options, "SoundONOp")->isChecked());
    // Clicking the caption Label2 selects the off button, as a click on the button itself would.
    QTest::mouseClick(child(options, "Label2"), Qt::LeftButton);
    EXPECT_TRUE(child<QRadioButton>(options, "SoundOFFOp")->isChecked());
    speed->setValue(300);

    QTest::mouseClick(child(options, "Command1"), Qt::LeftButton);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(findWindow<Zap>(), nullptr);
    EXPECT_TRUE(options->isVisible());

    appState().session.CurrentList = QStringLiteral("Animaux");
    LoadCurrentList();
    // The first turn's two draws, consumed when the game opens.
    d.random.push(0.0);
    d.random.push(0.5);
    QTest::mouseClick(child(options, "Command1"), Qt::LeftButton);
    EXPECT_EQ(appState().wordZap.GameSpeed, 300);
    EXPECT_FALSE(appState().wordZap.GameSoundOn);
    EXPECT_NE(findWindow<Zap>(), nullptr);
    EXPECT_EQ(findWindow<ZapOptions>(), nullptr);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(ZapFixture, TurnHitThenTurnLostThenTimeUp)
{
    // Turn 1: chat, the answer in slot 3 (Target(2)), every decoy oiseau. Later draws all give 0.5.
    d.random.push(0.0);
    d.random.push(0.5);
    Zap* zap = Zap::showGame();
    EXPECT_EQ(zap->windowTitle(), "Mot Zap");
    EXPECT_EQ(text(zap, "DefLabel"), "cat");
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score:  0000");
    EXPECT_EQ(text(zap, "TimerLabel"), "Time:   60");
    EXPECT_EQ(text(zap, "Target(2)"), "chat");
    EXPECT_EQ(text(zap, "Target(0)"), "oiseau");
    EXPECT_TRUE(child(zap, "ReadyLabel")->isVisible());
    EXPECT_TRUE(child(zap, "BackShape2")->isVisible());
    // Until the ready prompt is clicked, the targets stay hidden behind it.
    EXPECT_FALSE(child(zap, "Target(2)")->isVisible());

    // Before the first turn the background only ricochets.
    QTest::mouseClick(child(zap, "Field"), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_EQ(d.sound.calls, QStringList{QStringLiteral("effect ricochet.wav")});
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score:  0000");
    EXPECT_FALSE(zap->gameClock()->isEnabled());
    // Nothing flashes behind the ready prompt: its clock does not run.
    EXPECT_FALSE(zap->flashClock()->isEnabled());

    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    EXPECT_TRUE(zap->targetsLive());
    // The vanishing clock ticks at GameSpeed, 650 ms from the fixture.
    EXPECT_EQ(zap->vanishClock()->interval(), 650);
    EXPECT_TRUE(zap->gameClock()->isEnabled());
    EXPECT_FALSE(child(zap, "ReadyLabel")->isVisible());
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k);
        QWidget* target = child(zap, qPrintable(QStringLiteral("Target(%1)").arg(n)));
        QWidget* backdrop = child(zap, qPrintable(QStringLiteral("BackShape1(%1)").arg(n)));
        EXPECT_TRUE(target->isVisible());
        EXPECT_TRUE(backdrop->isVisible());
        EXPECT_EQ(backdrop->width(), 2 * target->width());
        EXPECT_LT(backdrop->x(), target->x());
    }

    // A hit on the right word.
    QTest::mousePress(child(zap, "Target(2)"), Qt::LeftButton);
    QTest::mouseRelease(child(zap, "Target(2)"), Qt::LeftButton);
    EXPECT_FALSE(zap->targetsLive());
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score:  50");
    QLabel* result = child<QLabel>(zap, "LoseLabel");
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->text(), "Bien vis\u00E9!");
    const QColor before = result->palette().color(QPalette::Window);
    zap->flashClock()->trigger();
    EXPECT_NE(result->palette().color(QPalette::Window), before);

    // Dismissing the result gives a new word behind the ready prompt.
    QTest::mouseClick(result, Qt::LeftButton);
    EXPECT_FALSE(result->isVisible());
    EXPECT_FALSE(zap->flashClock()->isEnabled());
    EXPECT_TRUE(child(zap, "ReadyLabel")->isVisible());
    EXPECT_FALSE(child(zap, "Target(2)")->isVisible());
    // With chat gone from the pool, chien, oiseau, poisson and cheval remain, and the 0.5 draw
    // lands on index 2, poisson.
    EXPECT_EQ(appState().list.CurrentFrench, "poisson");

    // A turn lost to the vanishing clock: the targets go one by one every third tick.
    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    for (int tick = 0; tick < 3; ++tick)
        zap->vanishClock()->trigger();
    EXPECT_FALSE(child(zap, "Target(0)")->isVisible());
    EXPECT_FALSE(child(zap, "BackShape1(0)")->isVisible());
    EXPECT_TRUE(child(zap, "Target(1)")->isVisible());
    // Ticks 4 to 14 pass without a loss; the fifteenth shows the miss message and takes 50, so 50
    // − 50 = 0.
    for (int tick = 3; tick < 14; ++tick)
        zap->vanishClock()->trigger();
    EXPECT_FALSE(result->isVisible());
    zap->vanishClock()->trigger();
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->text(), "Non! Le mot \u00E9tait  --poisson--");
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score:  0");
    EXPECT_FALSE(zap->targetsLive());
    EXPECT_FALSE(zap->flashClock()->isEnabled());  // a miss message keeps its colour
    const QColor missColour = result->palette().color(QPalette::Window);
    zap->flashClock()->trigger();
    EXPECT_EQ(result->palette().color(QPalette::Window), missColour);

    // The minute runs out: the score window, its verdict and the table.
    for (int second = 0; second < 59; ++second)
        zap->gameClock()->trigger();
    EXPECT_EQ(text(zap, "TimerLabel"), "Temps:   1");
    EXPECT_EQ(findWindow<ZapDone>(), nullptr);
    zap->gameClock()->trigger();
    ASSERT_GE(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].title, "Il ne reste plus de temps!");
    EXPECT_EQ(d.prompts.shown[0].text, "C'est fini!");
    EXPECT_FALSE(zap->isEnabled());
    EXPECT_FALSE(child(zap, "TimerLabel")->isVisible());
    auto* done = findWindow<ZapDone>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(text(done, "Label1"), "Zut!");
    EXPECT_EQ(text(done, "Label2"), "Score:  0!");
    EXPECT_TRUE(d.sound.calls.contains(QStringLiteral("effect glasbk.wav")));
    EXPECT_TRUE(d.sound.calls.contains(QStringLiteral("effect whew.wav")));

    // 0 places first in a fresh table; initials left empty are kept as dashes.
    ASSERT_EQ(d.prompts.shown.size(), 2u);
    EXPECT_EQ(d.prompts.shown[1].text, "You placed number 1 in the high score records! Enter your initials.");
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 6).name(1), "---");
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 6).score(1), " 0     ");
    auto* table = findWindow<HighScoreForm>();
    ASSERT_NE(table, nullptr);
    QTest::mouseClick(child(table, "OK"), Qt::LeftButton);
    EXPECT_EQ(findWindow<HighScoreForm>(), nullptr);

    // Command1 returns to the options; posted deferred deletes are sent so the closed Zap and
    // ZapDone are really gone before the search.
    QTest::mouseClick(child(done, "Command1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = findWindow<ZapOptions>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(findWindow<Zap>(), nullptr);
    EXPECT_EQ(findWindow<ZapDone>(), nullptr);
    // With no chooser beneath any more, leaving the options opens one.
    QTest::mouseClick(child(again, "Command2"), Qt::LeftButton);
    EXPECT_EQ(d.navigation.calls.back(), QStringLiteral("chooser"));
}

// The game's minute must keep ticking across the shot, the dismissal and the next ready click, so
// the time text must have changed about 1.4 s after the first ready click.
TEST_F(ZapFixture, TheMinuteRunsOnThroughEveryReadyClick)
{
    // On the real clock: what matters is where the game's seconds fall.
    Timer::setManualMode(false);
    struct ManualAgain {
        // Restores manual mode when the test leaves scope, even after failed expectations, so
        // later tests again get manual clocks.
        ~ManualAgain() { Timer::setManualMode(true); }
    } manualAgain;
    d.random.push(0.0);
    d.random.push(0.5);
    Zap* zap = Zap::showGame();
    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    QElapsedTimer sinceStart;
    sinceStart.start();

    // A quick turn: the shot, the result dismissed and the next ready click, all within the first second.
    QTest::mousePress(child(zap, "Target(2)"), Qt::LeftButton);
    QTest::mouseClick(child(zap, "LoseLabel"), Qt::LeftButton);
    QTest::qWait(600);
    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    // Waits out the rest of 1400 ms from the ready click, at least 1 ms, so the game's first
    // second should have passed.
    QTest::qWait(static_cast<int>(std::max<qint64>(1, 1400 - sinceStart.elapsed())));
    EXPECT_NE(text(zap, "TimerLabel"), "Time:   60");
    // Real timers keep running, so every window is closed before the fixture ends.
    closeAllWindows();
}

TEST_F(ZapFixture, OnlyTheFieldItselfTakesAShotAtTheBackground)
{
    d.random.push(0.0);
    d.random.push(0.5);
    Zap* zap = Zap::showGame();
    // The pop picture of the ready prompt is not the background: not even a ricochet.
    QTest::mouseClick(child(zap, "BackShape2"), Qt::LeftButton);
    EXPECT_TRUE(d.sound.calls.isEmpty());

    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    const QStringList soundsBefore = d.sound.calls;
    // Clicks on the score, timer, frame and word are not shots: the turn stays live, with score
    // and sounds unchanged.
    for (const char* name : {"ScoreLabel", "TimerLabel", "Frame1", "DefLabel"}) {
        QTest::mouseClick(child(zap, name), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(zap->targetsLive()) << name;
        EXPECT_EQ(text(zap, "ScoreLabel"), "Score:  0000") << name;
    }
    EXPECT_EQ(d.sound.calls, soundsBefore);

    // Only a click on the field itself is a missed shot, costing 50.
    QTest::mouseClick(child(zap, "Field"), Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score: -50");
}

// The second click of a double click is part of the first, not a click of its own: a double click on
// the background is one miss whose message stays up, and one on the message deals one new turn, not
// two.
TEST_F(ZapFixture, ADoubleClickIsOneClick)
{
    d.random.push(0.0);
    d.random.push(0.5);
    Zap* zap = Zap::showGame();
    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    ASSERT_TRUE(zap->targetsLive());
    doubleClick(child(zap, "Field"), QPoint(5, 200));
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score: -50");
    QLabel* result = child<QLabel>(zap, "LoseLabel");
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->text().contains(QStringLiteral("--") + appState().list.CurrentFrench + QStringLiteral("--")))
        << result->text().toStdString();

    // Each dealt turn takes one word from the pool, so a drop of exactly one proves the double
    // click dealt one turn.
    const qsizetype wordsLeft = zap->game().poolSize();
    doubleClick(result, QPoint(3, 3));
    EXPECT_EQ(zap->game().poolSize(), wordsLeft - 1) << "one new turn";
    EXPECT_FALSE(result->isVisible());
    EXPECT_TRUE(child(zap, "ReadyLabel")->isVisible());
    EXPECT_FALSE(zap->targetsLive());
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score: -50");
}

TEST_F(ZapFixture, WrongShotAndQuitterToTheMainMenu)
{
    d.random.push(0.0);
    d.random.push(0.5);
    appState().wordZap.GameSoundOn = false;
    Zap* zap = Zap::showGame();
    QTest::mouseClick(child(zap, "ReadyLabel"), Qt::LeftButton);
    // BackShape1(4) is target 4's backdrop, not the answer's, so the click is a wrong shot costing
    // 50, and it is silent because game sound is off.
    QTest::mouseClick(child(zap, "BackShape1(4)"), Qt::LeftButton);
    EXPECT_EQ(text(zap, "LoseLabel"), "Non! Le mot \u00E9tait  --chat--");
    EXPECT_EQ(text(zap, "ScoreLabel"), "Score: -50");
    EXPECT_TRUE(d.sound.calls.isEmpty());
    // A click on a target still showing dismisses the result.
    QTest::mouseClick(child(zap, "Target(3)"), Qt::LeftButton);
    EXPECT_FALSE(child(zap, "LoseLabel")->isVisible());
    EXPECT_TRUE(child(zap, "ReadyLabel")->isVisible());

    // ZapDone is shown for a final score of −50 set directly, which places in no table.
    appState().scores.FinalScore = -50;
    auto* done = ZapDone::showDone(zap);
    EXPECT_EQ(findWindow<HighScoreForm>(), nullptr);  // -50 does not place
    // Command2 leaves for the main menu, and the game window is gone once deferred deletes run.
    QTest::mouseClick(child(done, "Command2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.navigation.wentHome());
    EXPECT_EQ(findWindow<Zap>(), nullptr);
}

} // namespace
