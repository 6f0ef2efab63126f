/*
 * Drives the word search options window and game window with test doubles. A list of up to 25
 * animal words is written and loaded, and the options set how many words to play and pick the easy
 * mode. The game is then played by pressing and releasing boxes or by dragging across them. The
 * tests check the refusal of short lists, the word-count bar, points per word found, the flash,
 * the end of a game with its high score, Help Me and the hint, and the layout after a resize.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "dialogs/high_score_form.h"
#include "games/wordsearch/word_search_window.h"
#include "games/wordsearch/word_search_options.h"
#include "platform/timer.h"
#include "support/doubles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pairs the first `words` animal names with en0, en1 and so on (25 are available), and loads the
// list as the current one.
void writeList(Doubles& d, int words)
{
    QStringList lines{"Mots"};
    const char* sample[] = {"chat", "chien", "lapin", "oiseau", "cheval", "vache", "poule", "cochon", "mouton", "canard",
                            "souris", "tigre", "lion", "ours", "loup", "renard", "singe", "zebre", "girafe", "panda",
                            "hibou", "aigle", "pigeon", "dinde", "chevre"};
    for (int i = 0; i < words; ++i)
        lines << QString::fromLatin1(sample[i]) << QStringLiteral("en%1").arg(i);
    d.writeLines("thelists.dat", lines);
    appState().session.CurrentList = "Mots";
    LoadCurrentList();
}

TEST(WordSearchOptions, TooFewWordsAreRefusedAndTheBarFollowsTheList)
{
    Doubles d;
    auto* chooser = new QWidget;
    writeList(d, 4);
    // With 4 words the options do not open; a prompt explains why and the chooser stays enabled.
    openWordSearchOptions(chooser);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.prompts.texts(),
              QStringList{"There are not enough usable words on this list for this game. Please choose another list."});
    EXPECT_TRUE(chooser->isEnabled());
    EXPECT_EQ(findWindow<WordSearchOptions>(), nullptr);

    writeList(d, 5);
    // Five words are enough: the options open and disable the chooser until they close.
    openWordSearchOptions(chooser);
    auto* options = findWindow<WordSearchOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(chooser->isEnabled());
    auto* howMany = options->findChild<QScrollBar*>("HowManyScroll");
    // The bar runs from 2 up to the word count, and here it starts at 5.
    EXPECT_EQ(howMany->minimum(), 2);
    EXPECT_EQ(howMany->maximum(), 5);
    EXPECT_EQ(howMany->value(), 5);
    EXPECT_EQ(options->findChild<QLabel*>("Label9")->text(), "5");
    // Closed with its close box, the options give the chooser back as "Quitter" does.
    options->close();
    EXPECT_TRUE(chooser->isEnabled());
    closeAllWindows();

    writeList(d, 25);
    chooser = new QWidget;
    openWordSearchOptions(chooser);
    options = findWindow<WordSearchOptions>();
    howMany = options->findChild<QScrollBar*>("HowManyScroll");
    // With 25 words the bar stops at 20 and starts at 10.
    EXPECT_EQ(howMany->maximum(), 20);
    EXPECT_EQ(howMany->value(), 10);
    delete chooser;
}

// Starts a game of `count` words of the list with French in the bank and no diagonals.
WordSearchForm* startGame(Doubles& d, int count)
{
    writeList(d, 8);
    openWordSearchOptions(nullptr);
    auto* options = findWindow<WordSearchOptions>();
    // The count is set on the bar before Command1 starts the game.
    options->findChild<QScrollBar*>("HowManyScroll")->setValue(count);
    QTest::mouseClick(options->findChild<QLabel*>("Label3(0)"), Qt::LeftButton);  // the easy mode, through its label
    QTest::mouseClick(options->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Pending events are run before the game window is looked up.
    QCoreApplication::processEvents();
    return findWindow<WordSearchForm>();
}

// Clicks the letters of the bank's current word where the generator can be found reading it.
void findCurrentWordByClicks(WordSearchForm* game)
{
    // The bank's current word is searched for as the shared state holds it, across or down only,
    // since the easy mode places no diagonals.
    const QString word = appState().list.CurrentFrench;
    const auto& grid = game->grid();
    for (int y = 1; y <= grid.size(); ++y)
        for (int x = 1; x <= grid.size(); ++x)
            for (auto dir : {WordSearch::Direction::Across, WordSearch::Direction::Down}) {
                if (!WordSearch::readsFrom(grid, word, x, y, dir))
                    continue;
                for (int i = 0; i < word.size(); ++i) {
                    // Boxes are numbered 0-based, 20 to a row whatever the grid size: a word
                    // across from x = 3, y = 2 has its second letter in box (3 - 1 + 1) + 20 x (2
                    // - 1) = 22.
                    const int box = (x - 1 + (dir == WordSearch::Direction::Across ? i : 0)) +
                                    20 * (y - 1 + (dir == WordSearch::Direction::Down ? i : 0));
                    // A press followed by a release on each box clicks it, so the selection grows
                    // one neighbour at a time.
                    game->pressBox(box);
                    game->releaseBox();
                }
                // Only the first place where the word reads is clicked.
                return;
            }
}

TEST(WordSearchGame, FoundByClicksAndByADragThenTheEnd)
{
    Doubles d;
    // ABC answers the initials prompt when the game ends in the top ten.
    d.prompts.type(QStringLiteral("ABC"));
    appState().session.ActivityIndex = 8;
    appState().session.ActivityName = "Word Search";
    WordSearchForm* game = startGame(d, 2);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->findChild<QLabel*>("WLLabel")->text(), "Words Left: 2");
    EXPECT_TRUE(game->findChild<QLabel*>("Directlabel")->text().contains("down or across."));
    EXPECT_FALSE(game->findChild<QPushButton*>("HintButton")->isVisible());

    // Three seconds pass, then the first word is found by clicks: 10 x (30 x 2 - 3) points.
    for (int i = 0; i < 3; ++i)
        game->findChild<Timer*>("Timer1")->trigger();
    appState().session.SoundOn = 1;
    const QString first = appState().list.CurrentFrench;
    findCurrentWordByClicks(game);
    // The word found is heard, as the list writes it.
    ASSERT_EQ(d.sound.calls.size(), 1);
    EXPECT_TRUE(d.sound.calls.first().startsWith(QStringLiteral("speak ")));
    EXPECT_EQ(d.sound.calls.first().mid(6).toUpper(), first);
    EXPECT_EQ(game->findChild<QLabel*>("WLLabel")->text(), "Words Left: 1");
    // Points are 10 x (30 x words in the game - seconds), so 2 words and 3 seconds give 10 x 57 =
    // 570.
    EXPECT_EQ(appState().scores.Score, 570);
    EXPECT_EQ(game->findChild<QLabel*>("ScoreLabel")->text(), "Score: 570");
    // Eleven flash ticks end the flash; the found word's boxes are then counted light blue across
    // all 400 boxes of the full 20 x 20 numbering.
    for (int i = 0; i < 11; ++i)
        game->findChild<Timer*>("FlashTimer")->trigger();
    EXPECT_FALSE(game->findChild<Timer*>("FlashTimer")->isEnabled());
    int lightBlue = 0;
    for (int b = 0; b < 400; ++b)
        lightBlue += game->boxColour(b) == WordSearchForm::LightBlue;
    EXPECT_GE(lightBlue, 3);

    // The last word by a drag across its letters (found at its first place across or down).
    const QString word = appState().list.CurrentFrench;
    const auto& grid = game->grid();
    bool dragged = false;
    for (int y = 1; y <= grid.size() && !dragged; ++y)
        for (int x = 1; x <= grid.size() && !dragged; ++x) {
            if (WordSearch::readsFrom(grid, word, x, y, WordSearch::Direction::Across)) {
                // Drag positions are measured from the start box; 375 x i + 0.995 x 375 puts the
                // pointer 99.5 % into the i-th box along, past the 99 % a drag needs before it
                // moves on.
                const int start = (x - 1) + 20 * (y - 1);
                game->pressBox(start);
                for (int i = 1; i < word.size(); ++i)
                    game->dragTo(start, 375 * i + 0.995 * 375, 100);
                game->releaseBox();
                dragged = true;
            } else if (WordSearch::readsFrom(grid, word, x, y, WordSearch::Direction::Down)) {
                const int start = (x - 1) + 20 * (y - 1);
                game->pressBox(start);
                for (int i = 1; i < word.size(); ++i) {
                    // The box height in pixels x 15 gives twips; (20 x (i - 1)) / 20 + 1 equals i,
                    // so the pointer again lands 99.5 % into the i-th box below.
                    const double h = game->findChild<QLabel*>(QStringLiteral("LetterBox(%1)").arg(start))->height() * 15.0;
                    game->dragTo(start, 100, h * ((20.0 * (i - 1)) / 20 + 1) + 0.995 * h);
                }
                game->releaseBox();
                dragged = true;
            }
        }
    ASSERT_TRUE(dragged);
    EXPECT_EQ(appState().scores.Score, 570);  // the last word adds no points

    // Selecting the last word again while it flashes finds nothing more: the bank is already empty.
    findCurrentWordByClicks(game);
    EXPECT_TRUE(game->bankWords().isEmpty());
    EXPECT_EQ(game->findChild<QLabel*>("WLLabel")->text(), "Words Left: 1");
    EXPECT_EQ(appState().scores.Score, 570);
    for (int i = 0; i < 11; ++i)
        game->findChild<Timer*>("FlashTimer")->trigger();
    // After the last flash the end picture shows and the high-score table opens.
    EXPECT_TRUE(game->findChild<QLabel*>("Image1")->isVisible());
    EXPECT_NE(findWindow<HighScoreForm>(), nullptr);
    // The initials typed at the start are written into the score file.
    EXPECT_EQ(d.readFile("highscores.dat").mid(7 * 110 + 3, 3), "ABC");
}

TEST(WordSearchGame, HelpMeSelectsTheFirstLetterAndCostsTheNextWord)
{
    Doubles d;
    WordSearchForm* game = startGame(d, 3);
    ASSERT_NE(game, nullptr);
    // Help Me selects the word's first letter, so the next letter wanted is the second.
    game->helpMe();
    EXPECT_EQ(game->selection().nextLetter(), 2);
    game->clearSelection();
    EXPECT_EQ(game->selection().nextLetter(), 1);
    findCurrentWordByClicks(game);
    // A word found after Help Me earns no points.
    EXPECT_EQ(appState().scores.Score, 0);
    // The hint costs 5000 and names the word sought in a prompt.
    game->hint();
    EXPECT_EQ(appState().scores.Score, -5000);
    EXPECT_EQ(d.prompts.shown.back().title, "You are looking for:");
}

TEST(WordSearchGame, TheGridAndThePanelFollowTheWindowSize)
{
    Doubles d;
    WordSearchForm* game = startGame(d, 2);
    ASSERT_NE(game, nullptr);
    // A window manager maximises the window inside its frame and beside the panel, after it shows.
    game->setWindowState(Qt::WindowNoState);
    game->resize(720, 480);
    QCoreApplication::processEvents();
    // The size must stick before the layout is checked.
    ASSERT_EQ(game->size(), QSize(720, 480));

    const QWidget* area = game->findChild<QWidget*>("PlayArea");
    // The play area fills the window to its last pixel row and across its full width.
    EXPECT_EQ(area->geometry().bottom(), 479);
    EXPECT_EQ(area->width(), 720);
    const QWidget* panel = game->findChild<QWidget*>("Frame1");
    EXPECT_LE(panel->geometry().right(), 720);
    const int g = game->grid().size();
    // These are the four corner boxes of the g x g grid, numbered 20 to a row.
    for (int i : {0, g - 1, 20 * (g - 1), 20 * (g - 1) + g - 1}) {
        const QRect box = game->findChild<QLabel*>(QStringLiteral("LetterBox(%1)").arg(i))->geometry();
        EXPECT_TRUE(area->rect().contains(box)) << i;
        EXPECT_LT(box.right(), panel->x()) << i;  // the grid stays left of the panel
    }
    // Half the panel's left edge is the grid's centre line, as on a screen of that size.
    const QRect first = game->findChild<QLabel*>("LetterBox(0)")->geometry();
    const QRect last = game->findChild<QLabel*>(QStringLiteral("LetterBox(%1)").arg(g - 1))->geometry();
    // The grid's horizontal centre is compared with half the panel's left edge, within 2 pixels.
    EXPECT_NEAR((first.left() + last.right()) / 2.0, panel->x() / 2.0, 2);
}

} // namespace
