/*
 * Plays the scramble game through its windows with test doubles. A one-pair list is written, the
 * word draw and the scramble positions are scripted, and guesses typed into the Guess field are
 * sent by the Enter key or the Entrez button. The tests follow a turn through the clock, the hint,
 * and the win window, whose score timer adds the points and records a high score. They go on to
 * the Oui restart, a loss on letter case, giving up, and lists with nothing to play.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/error_notice.h"
#include "dialogs/give_hint.h"
#include "dialogs/high_score_form.h"
#include "games/scramble/scramble_lose.h"
#include "games/scramble/scramble_win.h"
#include "games/scramble/scramble_window.h"
#include "platform/timer.h"
#include "support/doubles.h"
#include "support/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One list holding "Chat", scrambled by the scripted positions given.
void startWith(Doubles& d, std::initializer_list<int> positions)
{
    // The capital in Chat lets the tests tell Enter's case-blind match from Entrez's exact one.
    d.writeLines(QStringLiteral("thelists.dat"), {QStringLiteral("Animaux"), QStringLiteral("Chat"), QStringLiteral("cat")});
    ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
    AppState& state = appState();
    state.session.CurrentList = QStringLiteral("Animaux");
    LoadCurrentList();
    state.session.ActivityName = QStringLiteral("Scramble");
    state.session.ActivityIndex = 2;
    // The first draw chooses the only word; the rest are scramble positions out of 4.
    d.random.push(ScriptedRandom::pick(1, 1));
    for (int k : positions)
        d.random.push(ScriptedRandom::pick(k, 4));
}

// Closed windows are deleted later; flushing deferred deletes lets QPointer checks and findWindow
// see them gone.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ScrambleWindow, WonByEnterWithAnotherCaseScoresAndGoesIntoTheTopTen)
{
    Doubles d;
    // Positions 4, 2, 1, 3 of Chat give t, h, C, a.
    startWith(d, {4, 2, 1, 3});
    QPointer<Scramble> game = Scramble::startTurn();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->windowTitle(), QStringLiteral("Embrouillement!"));
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Label1"))->text(), QStringLiteral("thCa"));

    auto* clock = child<Timer>(game, QStringLiteral("Clock"));
    for (int s = 0; s < 3; ++s)
        clock->trigger();
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Label4"))->text(), QStringLiteral("3"));

    // The hint shows the English meaning and takes 1000 off the score straight away.
    QTest::mouseClick(child<QPushButton>(game, QStringLiteral("Aide")), Qt::LeftButton);
    auto* hint = findWindow<GiveHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(child<QLabel>(hint, QStringLiteral("HintLabel"))->text(), QStringLiteral("cat"));
    hint->close();
    EXPECT_EQ(appState().scores.Score, -1000);

    auto* guess = child<QLineEdit>(game, QStringLiteral("Guess"));
    QTest::keyClick(guess, Qt::Key_Return);  // empty: a beep and nothing else
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_EQ(findWindow<ScrambleWin>(), nullptr);

    appState().session.SoundOn = 1;
    // Enter accepts cHAT for Chat because it ignores case.
    guess->setText(QStringLiteral("cHAT"));
    QTest::keyClick(guess, Qt::Key_Return);
    EXPECT_FALSE(clock->isEnabled());
    auto* win = findWindow<ScrambleWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(game->isEnabled());
    EXPECT_EQ(child<QLabel>(win, QStringLiteral("TimeLine"))->text(), QStringLiteral("Temps:  3 secondes."));
    EXPECT_EQ(child<QLabel>(win, QStringLiteral("Label3"))->text(), QStringLiteral("Chat"));
    EXPECT_EQ(d.sound.calls.last(), QStringLiteral("speak Chat"));  // heard as the window opens

    // The points are added just after the window opens: 4 letters, 3 seconds, one hint.
    d.prompts.type(QStringLiteral("Zo\u00E9"));
    child<Timer>(win, QStringLiteral("ScoreTimer"))->trigger();
    // winPoints for 4 letters and 3 seconds is 8000 - 1500 = 6500, and the earlier hint brings the
    // score to 5500.
    EXPECT_EQ(appState().scores.Score, 8000 - 1500 - 1000);
    const HighScoreRecord record = HighScoreFile::read(d.dataFolder(), 2);
    EXPECT_EQ(record.name(1), QStringLiteral("Zo\u00E9"));
    EXPECT_EQ(record.score(1), QStringLiteral(" 5500  "));
    auto* table = findWindow<HighScoreForm>();
    ASSERT_NE(table, nullptr);

    // After the table, the win window is still there; "Oui" starts a fresh turn.
    QTest::mouseClick(child<QPushButton>(table, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(findWindow<ScrambleWin>(), win);
    // The new turn draws its word and scramble as it starts, so its draws are queued before Oui is
    // clicked.
    d.random.push(ScriptedRandom::pick(1, 1));
    for (int k : {1, 2, 3, 4})
        d.random.push(ScriptedRandom::pick(k, 4));
    QTest::mouseClick(child<QPushButton>(win, QStringLiteral("Oui")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(game);
    auto* fresh = findWindow<Scramble>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEnabled());
    // The fresh turn starts with its score and its clock at 0.
    EXPECT_EQ(appState().scores.Score, 0);
    EXPECT_EQ(appState().scramble.ScrambleSeconds, 0);
}

TEST(ScrambleWindow, TheSameWordByEntrezLosesAndRecordsNothing)
{
    Doubles d;
    startWith(d, {1, 2, 3, 4});
    QPointer<Scramble> game = Scramble::startTurn();
    ASSERT_TRUE(game);
    // The score file's bytes are kept to show that a loss writes nothing.
    const QByteArray scoresBefore = d.readFile(HighScoreFile::FileName);

    auto* guess = child<QLineEdit>(game, QStringLiteral("Guess"));
    guess->setText(QStringLiteral("chat"));
    // Entrez compares exactly, so chat against Chat loses.
    QTest::mouseClick(child<QPushButton>(game, QStringLiteral("Entrez")), Qt::LeftButton);
    auto* lose = findWindow<ScrambleLose>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->windowTitle(), QStringLiteral("Vous Avez Perdu!"));
    EXPECT_FALSE(game->isEnabled());
    EXPECT_EQ(findWindow<ScrambleWin>(), nullptr);
    EXPECT_TRUE(d.prompts.shown.empty());
    EXPECT_EQ(d.readFile(HighScoreFile::FileName), scoresBefore);
    EXPECT_FALSE(d.sound.calls.join('|').contains(QStringLiteral("speak"))) << "sound is off by default";

    // Non closes the game and goes home.
    QTest::mouseClick(child<QPushButton>(lose, QStringLiteral("Non")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(game);
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST(ScrambleWindow, GivingUpLeavesTheScoreAlone)
{
    Doubles d;
    startWith(d, {1, 2, 3, 4});
    Scramble* game = Scramble::startTurn();
    ASSERT_NE(game, nullptr);
    QTest::mouseClick(child<QPushButton>(game, QStringLiteral("JeRenonce")), Qt::LeftButton);
    EXPECT_NE(findWindow<ScrambleLose>(), nullptr);
    EXPECT_EQ(appState().scores.Score, 0);
}

TEST(ScrambleWindow, ListsWithNoPlayableWordShowTheNoticeAndNoGame)
{
    // One list whose only French word has 21 characters, and one list with no pairs at all; each
    // case gets fresh doubles.
    for (const QStringList& pairs : {QStringList{QString(21, QLatin1Char('a')), QStringLiteral("long")}, QStringList{}}) {
        Doubles d;
        d.writeLines(QStringLiteral("thelists.dat"), QStringList{QStringLiteral("Mots")} + pairs);
        appState().session.CurrentList = QStringLiteral("Mots");
        LoadCurrentList();
        EXPECT_EQ(Scramble::startTurn(), nullptr);
        EXPECT_NE(findWindow<Error>(), nullptr);
        EXPECT_EQ(findWindow<Scramble>(), nullptr);
    }
}

} // namespace
