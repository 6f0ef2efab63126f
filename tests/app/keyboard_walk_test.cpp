// Every activity reached and played from the keyboard alone: keys go to the control that has the
// keyboard, as a real keyboard delivers them; no click is sent.
#include "app/main_menu.h"
#include "data/app_state.h"
#include "data/high_scores.h"
#include "games/concentration/concentration_window.h"
#include "games/wordsearch/word_search_rules.h"
#include "games/wordsearch/word_search_window.h"
#include "games/wordzap/word_zap_window.h"
#include "study/quiz/quiz_window.h"
#include "support/controls.h"
#include "support/doubles.h"
#include "support/keys.h"
#include "ui/keyboard_access.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture: one list "Animaux" of ten pairs, a high-score file and 5000
// scripted draws. TearDown closes every window, so no test starts with another's windows open.
class KeyboardWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStringList lines{QStringLiteral("Animaux")};
        const char* french[] = {"chat",  "chien", "lapin",  "oiseau", "cheval",
                                "vache", "poule", "cochon", "mouton", "canard"};
        const char* english[] = {"cat", "dog", "rabbit", "bird", "horse", "cow", "hen", "pig", "sheep", "duck"};
        // Each pair is written French line first, then English, so the file reads Animaux, chat,
        // cat, chien, dog and so on.
        for (int i = 0; i < 10; ++i)
            lines << QString::fromLatin1(french[i]) << QString::fromLatin1(english[i]);
        d.writeLines(QStringLiteral("thelists.dat"), lines);
        ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
        // Draws spread over [0, 1), so every deal and scramble finds distinct words.
        unsigned seed = 12345;
        for (int i = 0; i < 5000; ++i) {
            // A linear congruential step; unsigned arithmetic wraps, so the state stays within 32
            // bits.
            seed = seed * 1103515245u + 12345u;
            // Dropping the eight low bits, which repeat quickly in this kind of generator, then
            // taking the rest modulo 10000 gives a draw from 0.0000 to 0.9999; a remainder of 4321
            // gives 0.4321.
            d.random.push(((seed >> 8) % 10000) / 10000.0);
        }
    }

    void TearDown() override { closeAllWindows(); }

    // The window that has the keyboard once the events of the last step have run.
    static QWidget* active()
    {
        // processEvents does not deliver deferred deletes, so they are sent first. A window the
        // last step closed is then gone before the active window is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    }

    // From the main menu to the activity of `tile`: arrows to the tile, Return, Return on the first
    // list in the chooser, and Return in the options window when the activity has one.
    QWidget* walkTo(int tile, bool hasOptions)
    {
        First* menu = First::showMainMenu();
        // Keys go to whichever window has the keyboard, so the menu must be active before the
        // first press.
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
        EXPECT_EQ(QApplication::focusWidget(), menu->findChild<QWidget*>(QStringLiteral("TileCaption(0)")));
        // The tiles are laid out in columns of five: tile / 5 Right presses pick the column and
        // tile % 5 Down presses pick the row. Tile 8 takes one Right and three Down.
        for (int i = 0; i < tile / 5; ++i)
            pressKey(Qt::Key_Right);
        for (int i = 0; i < tile % 5; ++i)
            pressKey(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("TileCaption(%1)").arg(tile));
        pressKey(Qt::Key_Return);
        // Return on the tile opens the chooser, and the keyboard must land on its list so that the
        // next Return chooses a row.
        QWidget* chooser = active();
        EXPECT_EQ(chooser ? chooser->objectName() : QString(), QStringLiteral("ChooseList"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("TheLists"));
        // Return takes the list's current row, the first name after sorting.
        pressKey(Qt::Key_Return);
        if (hasOptions)
            pressKey(Qt::Key_Return);
        // The play window, or null when no window has the keyboard; each test checks for null
        // before going on.
        return active();
    }

    Doubles d;
    const KeyboardAccess keyboard;
};

}  // namespace

TEST_F(KeyboardWalk, EveryActivityOpensFromTheMainMenuByKeysAndHasTheKeyboard)
{
    // For each tile: whether an options window comes between the chooser and the game, and the
    // object name the game's window must carry. Tile 7 is the flash cards, whose window is named
    // "Main".
    const struct {
        int tile;
        bool hasOptions;
        const char* playWindow;
    } activities[] = {
        {0, true, "Quiz"},           {1, false, "Hangman"},    {2, false, "Scramble"}, {3, true, "Concentration"},
        {4, false, "SafeCracker"},   {5, true, "LetterFall"},  {6, true, "Zap"},       {7, true, "Main"},
        {8, true, "WordSearchForm"}, {9, true, "RockCrusher"},
    };
    // Each activity is walked from a new main menu. Closing and deleting its windows first keeps
    // the next walk from meeting the previous activity's windows; SCOPED_TRACE names the activity
    // in any failure.
    for (const auto& activity : activities) {
        SCOPED_TRACE(activity.playWindow);
        QWidget* game = walkTo(activity.tile, activity.hasOptions);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->objectName(), QLatin1String(activity.playWindow));
        closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KeyboardWalk, QuizAnswersAndCarriesOnByKeys)
{
    // The quiz starts with the keyboard on the first answer. Two Down presses move it to
    // Answer(3), and Space chooses that answer.
    auto* quiz = qobject_cast<Quiz*>(walkTo(0, true));
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Answer(1)"));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(appState().quiz.ChosenSlot, 3);
    // Once an answer is given, the keyboard moves on to "Continuer".
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Continuer"));
    const QString question = child<QLabel>(quiz, QStringLiteral("Question"))->text();
    // Return goes on to the next question: the feedback hides, the keyboard is back on the first
    // answer, and the answer given counts once, right or wrong.
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(child(quiz, QStringLiteral("FeedbackBox"))->isHidden());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Answer(1)"));
    EXPECT_EQ(appState().quiz.CorrectCount + appState().quiz.WrongCount, 1);
}

TEST_F(KeyboardWalk, FlashCardsGoForwardAndBackByKeys)
{
    QWidget* viewer = walkTo(7, true);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ForwardPanel"));
    const int first = appState().flashCards.CardPosition;
    // Return and Space both press the forward panel, so the card position moves on by two.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(appState().flashCards.CardPosition, first + 2);
    pressKey(Qt::Key_Left);  // over "Montrez-le moi!" to "En Arrière"
    pressKey(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("BackPanel"));
    // One press back leaves the position one past where it started.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(appState().flashCards.CardPosition, first + 1);
}

TEST_F(KeyboardWalk, ConcentrationTurnsCardsAndDismissesTheVerdictByKeys)
{
    auto* board = qobject_cast<Concentration*>(walkTo(3, true));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Card(0)"));
    // Return turns the card that has the keyboard.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(board->game().card(0), ConcentrationGame::Card::Up);
    // The turned card is no longer a card to choose: the keyboard moved on to a card still down.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const QString second = QApplication::focusWidget()->objectName();
    EXPECT_TRUE(second.startsWith(QStringLiteral("Card("))) << second.toStdString();
    // Down moves to another face-down card and Space turns it. Two cards up bring the verdict, and
    // Return dismisses it.
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(board->game().feedbackShown());
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(board->game().feedbackShown());
}

TEST_F(KeyboardWalk, WordZapAimsWithTheArrowsAndShootsWithReturn)
{
    auto* zap = qobject_cast<Zap*>(walkTo(6, true));
    ASSERT_NE(zap, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ReadyLabel"));
    // Return on the ready label starts the round; the keyboard goes to the first target.
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(zap->targetsLive());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Target(0)"));
    // The arrows move the aim to another word, and only between words.
    const QWidget* first = QApplication::focusWidget();
    // The arrows are tried in turn, stopping at the first one that moves the aim, so the test does
    // not depend on where the words were placed.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        pressKey(key);
        if (QApplication::focusWidget() != first)
            break;
    }
    EXPECT_NE(QApplication::focusWidget(), first);
    // Return shoots the word that has the keyboard.
    const QString shot = QApplication::focusWidget()->objectName();
    ASSERT_TRUE(shot.startsWith(QStringLiteral("Target("))) << shot.toStdString();
    // Shooting ends the round. Here it ends on the lose label, and Space there goes back to the
    // ready label.
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(zap->targetsLive());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("LoseLabel"));
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(child(zap, QStringLiteral("LoseLabel"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ReadyLabel"));
}

TEST_F(KeyboardWalk, WordSearchPicksLettersWithTheArrowsAndReturn)
{
    auto* form = qobject_cast<WordSearchForm*>(walkTo(8, true));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("LetterBox(0)"));
    // helpBox gives the box where the current French word starts. The grid is 20 boxes wide, so
    // start % 20 Right presses and start / 20 Down presses reach it: start 47 takes seven Right
    // and two Down.
    const int start = WordSearch::helpBox(form->grid(), appState().list.CurrentFrench);
    ASSERT_GE(start, 0);
    for (int c = 0; c < start % 20; ++c)
        pressKey(Qt::Key_Right);
    for (int r = 0; r < start / 20; ++r)
        pressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("LetterBox(%1)").arg(start));
    // Return picks the letter under the keyboard, which turns its box pink.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(form->boxColour(start), WordSearchForm::Pink);
    // Tab leaves the grid in one step for the buttons beside it.
    pressKey(Qt::Key_Tab);
    EXPECT_FALSE(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("LetterBox")));
}
