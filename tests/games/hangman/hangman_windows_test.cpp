/*
 * Plays the Hangman window end to end with real widgets and recording doubles. startWith writes a
 * one-list data folder, loads it, sets the session and queues a random pick that selects the first
 * word. type enters one character in the GuessLetter box and presses Return, and settle flushes
 * deferred deletes so QPointers to closed windows go null. The tests cover the letter boxes and
 * their accessible names, the accent strip, the sound calls, the win window and its Oui, the sound
 * switch, the ten-miss loss with its falling head and loss window, the loss window closing with
 * its game, and lists with no playable word.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/accent_strip.h"
#include "dialogs/error_notice.h"
#include "games/hangman/hangman_window.h"
#include "games/hangman/hangman_lose.h"
#include "games/hangman/hangman_win.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "sound/sound_switch.h"
#include "support/doubles.h"
#include "support/controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A data folder with one list, the word drawn being its first.
void startWith(Doubles& d, const QStringList& pairs, int soundOn)
{
    // The list file holds the list name and then alternating French and English lines, so
    // pairs.size() / 2 is the number of words.
    d.writeLines(QStringLiteral("thelists.dat"), QStringList{QStringLiteral("Mots")} + pairs);
    AppState& state = appState();
    state.session.CurrentList = QStringLiteral("Mots");
    LoadCurrentList();
    state.session.ActivityName = QStringLiteral("Hangman");
    state.session.ActivityIndex = 1;
    // SoundOn is the default the sound switch starts from; the switch test runs it at 0 and 1.
    state.session.SoundOn = soundOn;
    // Picks word 1 out of however many words the list holds, so the game plays the first pair.
    d.random.push(ScriptedRandom::pick(1, static_cast<int>(pairs.size() / 2)));
}

void type(Hangman* game, QChar c)
{
    auto* box = child<QLineEdit>(game, QStringLiteral("GuessLetter"));
    // The box only holds text; the guess is taken when Return is pressed, so both steps are
    // needed.
    box->setText(QString(c));
    QTest::keyClick(box, Qt::Key_Return);
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(HangmanWindow, AWonGameCheersAndOuiStartsAFreshGame)
{
    Doubles d;
    startWith(d, {QStringLiteral("th\u00E9"), QStringLiteral("tea")}, 1);
    QPointer<Hangman> game = Hangman::startGame();
    ASSERT_TRUE(game);

    // The switch starts from the default setting.
    QAction* sound = child<QAction>(game, QStringLiteral("SoundSwitch"));
    // With SoundOn 1, the switch starts checked and reads "Sonde".
    EXPECT_TRUE(sound->isChecked());
    EXPECT_EQ(sound->text(), QStringLiteral("Sonde"));

    // "thé" has three letters, so boxes 0 to 2 are shown and box 3 is hidden.
    EXPECT_TRUE(child<QLabel>(game, QStringLiteral("Letter(2)"))->isVisible());
    EXPECT_FALSE(child<QLabel>(game, QStringLiteral("Letter(3)"))->isVisible());

    type(game, QLatin1Char('T'));
    // The box shows the word's own lowercase t, even though T was typed.
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Letter(0)"))->text(), QStringLiteral("t"));
    // A screen reader hears each box's letter once it is found.
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Letter(0)"))->accessibleName(), QStringLiteral("lettre 1 : t"));
    // A box whose letter is not found yet has only its position as its accessible name.
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Letter(1)"))->accessibleName(), QStringLiteral("lettre 2"));
    type(game, QLatin1Char('e'));  // e is not \u00E9
    // missStage starts at 1, so one miss makes it 2 and the head appears.
    EXPECT_EQ(game->game()->missStage(), 2);
    EXPECT_TRUE(child<QLabel>(game, QStringLiteral("Head"))->isVisible());
    type(game, QLatin1Char('h'));
    // Used letters are kept as typed, each preceded by a space.
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("AlreadyUsed"))->text(), QStringLiteral(" T e h"));

    // The accent strip guesses at once; the last letter is greeted by the win window, not by a whew.
    QTest::mouseClick(child<QPushButton>(game, QStringLiteral("Accent(6)")), Qt::LeftButton);
    // The accent strip button used here enters é; it fills the last box and wins at once.
    EXPECT_EQ(child<QLabel>(game, QStringLiteral("Letter(2)"))->text(), QStringLiteral("\u00E9"));
    // The win window says the word as it opens (the voice waits for "good job" to end).
    EXPECT_EQ(d.sound.calls, (QStringList{QStringLiteral("effect whew.wav"), QStringLiteral("effect oh-no.wav"),
                                          QStringLiteral("effect whew.wav"), QStringLiteral("speak th\u00E9"),
                                          QStringLiteral("effect goodjob.wav")}));

    auto* win = findWindow<youwin>();
    ASSERT_NE(win, nullptr);
    // The game window is disabled while the win window is open.
    EXPECT_FALSE(game->isEnabled());
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Vous avez gagn\u00E9!"));
    EXPECT_EQ(child<QLabel>(win, QStringLiteral("Label3"))->text(), QStringLiteral("th\u00E9"));
    EXPECT_EQ(child<QLabel>(win, QStringLiteral("Label5"))->text(), QStringLiteral("tea"));

    // Queued before Oui so the fresh game draws the same single word.
    d.random.push(ScriptedRandom::pick(1, 1));
    QTest::mouseClick(child<QPushButton>(win, QStringLiteral("Oui")), Qt::LeftButton);
    settle();
    // After settle, the old game is deleted and a new one has three letters left to find.
    EXPECT_FALSE(game);
    auto* fresh = findWindow<Hangman>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isEnabled());
    EXPECT_EQ(fresh->game()->lettersLeft(), 3);
    EXPECT_EQ(findWindow<youwin>(), nullptr);
}

TEST(HangmanWindow, TheSwitchSilencesTheGameButTheWinFollowsTheDefaultSetting)
{
    // Each setting gets fresh Doubles, so the recorded sound calls cover only that run.
    for (int soundOn : {0, 1}) {
        Doubles d;
        startWith(d, {QStringLiteral("ab"), QStringLiteral("ab")}, soundOn);
        Hangman* game = Hangman::startGame();
        ASSERT_NE(game, nullptr);
        QAction* sound = child<QAction>(game, QStringLiteral("SoundSwitch"));
        if (soundOn == 0) {
            // With SoundOn 0, the switch starts unchecked and reads "Son". Triggering it when on
            // turns it off and relabels it. Both paths leave it unchecked before play.
            EXPECT_EQ(sound->text(), QStringLiteral("Son"));
        } else {
            sound->trigger();
            EXPECT_EQ(sound->text(), QStringLiteral("Sound Effects-- Off"));
        }
        EXPECT_FALSE(sound->isChecked());
        // z misses, then a and b win "ab" while the switch is off.
        for (char c : {'z', 'a', 'b'})
            type(game, QLatin1Char(c));
        ASSERT_NE(findWindow<youwin>(), nullptr);
        const QStringList heard{QStringLiteral("speak ab"), QStringLiteral("effect goodjob.wav")};
        // The game's own effects are silent in both runs. The win window speaks and plays goodjob
        // only when the session default was on.
        EXPECT_EQ(d.sound.calls, soundOn ? heard : QStringList{});
    }
}

TEST(HangmanWindow, TheTenthMissDropsTheBladeAndNonGoesBackToTheMainMenu)
{
    Doubles d;
    startWith(d, {QStringLiteral("la mer"), QStringLiteral("the sea")}, 1);
    QPointer<Hangman> game = Hangman::startGame();
    ASSERT_TRUE(game);

    // Clicking the Frenchman tells where he stands, in twips.
    auto* figure = child<QLabel>(game, QStringLiteral("Frenchman(0)"));
    QTest::mouseClick(figure, Qt::LeftButton);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].text, QString::number(qRound(Twips::fromPixels(figure->y()))));

    // Nine body pieces appear for the first nine misses. None of the ten miss letters occur in "la
    // mer".
    const QStringList pieces = {"Head", "Body", "Arm1", "Arm2", "Hand1", "Hand2", "Leg1", "Leg2", "Foot1"};
    const QString misses = QStringLiteral("bcdfghijkn");
    type(game, QLatin1Char('b'));
    type(game, QLatin1Char('b'));  // refused: a beep, and no second miss
    EXPECT_EQ(d.prompts.beeps, 1);
    // Only the first b counted, so missStage is 2.
    EXPECT_EQ(game->game()->missStage(), 2);
    // Before miss i is typed, the piece for miss i - 1 is already visible, so each miss shows its
    // piece at once.
    for (int i = 1; i < misses.size(); ++i) {
        EXPECT_TRUE(child<QLabel>(game, pieces[i - 1])->isVisible());
        type(game, misses.at(i));
    }
    for (const QString& piece : pieces)
        EXPECT_TRUE(child<QLabel>(game, piece)->isVisible()) << qPrintable(piece);

    // The first nine misses each play oh-no; the tenth plays choke instead.
    QStringList expected;
    for (int i = 0; i < 9; ++i)
        expected << QStringLiteral("effect oh-no.wav");
    expected << QStringLiteral("effect choke.wav");
    EXPECT_EQ(d.sound.calls, expected);

    // On the loss, the figure is switched from one Frenchman picture to another.
    EXPECT_TRUE(child<QLabel>(game, QStringLiteral("Frenchman(3)"))->isVisible());
    EXPECT_FALSE(child<QLabel>(game, QStringLiteral("Frenchman(2)"))->isVisible());
    // The loss reveals every box's letter on a pale yellow background. The space at index 2 is
    // checked too but stays hidden.
    for (int i = 0; i < 6; ++i) {
        auto* box = child<QLabel>(game, QStringLiteral("Letter(%1)").arg(i));
        EXPECT_EQ(box->text(), QString(QStringLiteral("la mer").at(i)));
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
    }
    EXPECT_FALSE(child<QLabel>(game, QStringLiteral("Letter(2)"))->isVisible());  // still a gap
    EXPECT_TRUE(child<QLabel>(game, QStringLiteral("LoseLabel"))->isVisible());
    EXPECT_FALSE(child<QLineEdit>(game, QStringLiteral("GuessLetter"))->isVisible());
    EXPECT_FALSE(child<AccentStrip>(game, QStringLiteral("FLLetterFrame"))->isVisible());

    // The head falls in three steps, one a tick.
    auto* timer = child<Timer>(game, QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 700);
    const QStringList heads = {"Head1", "Head2", "Head3"};
    for (int step = 0; step < 3; ++step) {
        timer->trigger();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(child<QLabel>(game, heads[k])->isVisible(), k == step) << step << k;
    }
    EXPECT_FALSE(timer->isEnabled());

    // However often "Fin" is clicked, one loss window answers for the game.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(child<QPushButton>(game, QStringLiteral("Done")), Qt::LeftButton);
    int lossWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        lossWindows += qobject_cast<LoseForm*>(w) && w->isVisible();
    EXPECT_EQ(lossWindows, 1);
    auto* lose = findWindow<LoseForm>();
    ASSERT_NE(lose, nullptr);
    // Unlike the win window, the loss window leaves the game window enabled.
    EXPECT_TRUE(game->isEnabled());
    EXPECT_EQ(child<QLabel>(lose, QStringLiteral("Label3"))->text(), QStringLiteral("la mer"));
    EXPECT_EQ(d.sound.calls.last(), QStringLiteral("speak la mer"));  // "Le mot était ..." is heard

    // Non closes the loss window and the game, and navigates to the main menu.
    QTest::mouseClick(child<QPushButton>(lose, QStringLiteral("Non")), Qt::LeftButton);
    settle();
    EXPECT_FALSE(game);
    EXPECT_TRUE(d.navigation.wentHome());
    EXPECT_EQ(findWindow<LoseForm>(), nullptr);
}

// The loss window goes with its game: left through "Page Principale" or the close box while the loss
// window is open, the game takes it along, so its "Oui" can never open a game beside the main menu.
TEST(HangmanWindow, TheLossWindowClosesWithItsGame)
{
    const struct {
        const char* how;
        std::function<void(Hangman*)> leave;
    } ways[] = {
        {"Page Principale", [](Hangman* g) { child<QAction>(g, QStringLiteral("PagePrincipale"))->trigger(); }},
        {"close box", [](Hangman* g) { g->close(); }},
    };
    // Each way runs with fresh Doubles and sound off, losing on ten misses before leaving.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Doubles d;
        startWith(d, {QStringLiteral("la mer"), QStringLiteral("the sea")}, 0);
        QPointer<Hangman> game = Hangman::startGame();
        ASSERT_TRUE(game);
        for (QChar miss : QStringLiteral("bcdfghijkn"))
            type(game, miss);
        QTest::mouseClick(child<QPushButton>(game, QStringLiteral("Done")), Qt::LeftButton);
        QPointer<LoseForm> lose = findWindow<LoseForm>();
        ASSERT_TRUE(lose);

        way.leave(game);
        settle();  // the game goes, and closes its loss window
        settle();  // which goes in turn
        EXPECT_FALSE(game);
        EXPECT_FALSE(lose);
        EXPECT_EQ(findWindow<Hangman>(), nullptr);
        // Leaving here must not end the program; only the loss window goes with the game.
        EXPECT_FALSE(d.navigation.calls.contains(QStringLiteral("quit")));
        // Closes and flushes anything left so the next way starts with no windows.
        closeAllWindows();
        settle();
    }
}

TEST(HangmanWindow, ListsWithNoPlayableWordShowTheNoticeAndNoGame)
{
    // A fifteen-letter word, one more than the longest word the rules tests accept, and an empty
    // list each leave no playable word.
    const QStringList longOnly = {QStringLiteral("abcdefghijklmno"), QStringLiteral("too long")};
    for (const QStringList& pairs : {longOnly, QStringList{}}) {
        Doubles d;
        d.writeLines(QStringLiteral("thelists.dat"), QStringList{QStringLiteral("Mots")} + pairs);
        appState().session.CurrentList = QStringLiteral("Mots");
        LoadCurrentList();
        // startGame returns null and shows the Error notice instead of a game window.
        EXPECT_EQ(Hangman::startGame(), nullptr);
        EXPECT_NE(findWindow<Error>(), nullptr);
        EXPECT_EQ(findWindow<Hangman>(), nullptr);
    }
}

} // namespace
