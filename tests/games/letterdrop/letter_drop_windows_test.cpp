/*
 * Plays the Letter Drop windows through Qt test input against the test doubles. Before each test
 * the fixture writes a word-list file, creates the high score file and loads the list "Mots" as
 * the current one. Each test opens the options or game window and fires its timers with trigger()
 * instead of waiting. It feeds keys and clicks through QTest, then checks labels, prompts, sounds,
 * the high score file and the return to the menu. Random values pushed before showGame pick the
 * word first, then the order its letters fall in, and steerInto plays one letter into a chosen
 * box.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/error_notice.h"
#include "dialogs/high_score_form.h"
#include "games/letterdrop/letter_drop_options.h"
#include "games/letterdrop/letter_drop_window.h"
#include "games/letterdrop/letter_drop_result.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString labelText(QWidget* window, const char* name)
{
    // A missing label yields a placeholder naming it, so the failure shows up as a text mismatch
    // that says which label was absent.
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

void click(QWidget* window, const char* name)
{
    // Buttons are found by object name, so a renamed button fails here with its name rather than
    // crashing later.
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

struct LetterDropFixture : ::testing::Test {
    Doubles d;

    void SetUp() override
    {
        // Two lists, each a name line followed by a French word and its English meaning, with the
        // "<New List>" line between them; "Longs" holds only a word too long to play.
        d.writeLines(QStringLiteral("thelists.dat"),
                     {QStringLiteral("Mots"), QStringLiteral("o\u00F9"), QStringLiteral("where"), QStringLiteral("<New List>"),
                      QStringLiteral("Longs"), QStringLiteral("anticonstitutionnellement"), QStringLiteral("unconstitutionally")});
        // A finished word writes into this file, so it must exist before any game ends.
        ASSERT_TRUE(HighScoreFile::createIfMissing(d.dataFolder()));
        AppState& s = appState();
        // Index 5 is the same activity index the win test later reads the high score table under.
        s.session.ActivityIndex = 5;
        s.session.ActivityName = QStringLiteral("Letter Drop");
        s.session.CurrentList = QStringLiteral("Mots");
        // Must follow setting CurrentList so that "où"/"where" is the list the game draws from.
        LoadCurrentList();
        // Sound on, so the sound double records effects; the long-word test turns it off to check
        // the menu text.
        s.session.SoundOn = 1;
    }

    // Steers the falling letter with the arrow keys until it is over `box`, then lets it fall there.
    void steerInto(LetterFall* window, int box)
    {
        const LetterDropGame* game = window->game();
        const int lettersBefore = game->lettersLeft();
        const int missesBefore = game->missRun();
        const auto& target = game->boxes().at(box);
        Qt::Key held = Qt::Key_unknown;
        // Stops as soon as one letter is placed (lettersLeft drops) or one miss is counted, with
        // 500 ticks as a cap so a stuck letter cannot loop forever.
        for (int tick = 0; tick < 500 && game->lettersLeft() == lettersBefore && game->missRun() == missesBefore; ++tick) {
            const double centre = game->letterLeft() + LetterDropGame::LetterSize / 2;
            Qt::Key wanted = Qt::Key_unknown;
            // The 50-twip margin keeps the centre off the box edges, where a landing counts as a
            // miss. For a box at left 6000 and width 600, Right is held while the centre is at or
            // below 6050, Left while it is at or above 6550, and no key in between.
            if (centre <= target.left + 50)
                wanted = Qt::Key_Right;
            else if (centre >= target.left + target.width - 50)
                wanted = Qt::Key_Left;
            // Keys change only when the wanted direction changes, and the old key is released
            // first, so at most one arrow is ever held.
            if (wanted != held) {
                if (held != Qt::Key_unknown)
                    QTest::keyRelease(window, held);
                if (wanted != Qt::Key_unknown)
                    QTest::keyPress(window, wanted);
                held = wanted;
            }
            // One synchronous tick of the falling clock: the letter moves by the held keys and may
            // land.
            window->letterClock()->trigger();
        }
        // Releases the last key so nothing stays held into the next steerInto call.
        if (held != Qt::Key_unknown)
            QTest::keyRelease(window, held);
    }
};

TEST_F(LetterDropFixture, OptionsHandTheirChoicesToTheGame)
{
    auto* options = LetterDropOptions::showOptions();
    EXPECT_EQ(options->windowTitle(), "Lettre Chute Options");
    auto* speed = options->findChild<QScrollBar*>(QStringLiteral("SpeedBar"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->minimum(), 30);
    EXPECT_EQ(speed->maximum(), 240);
    EXPECT_EQ(speed->value(), 90);
    speed->setValue(140);
    auto* no = options->findChild<QWidget*>(QStringLiteral("DefinitionNon"));
    // The click lands 8 pixels in from the left at mid-height of the widget named "DefinitionNon",
    // not at its centre.
    QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(8, no->height() / 2));
    // Starting hands the speed and the definition choice to appState, opens the game and closes
    // the options window.
    click(options, "Commencent");
    EXPECT_EQ(appState().letterDrop.DropSpeed, 140);
    EXPECT_FALSE(appState().letterDrop.ShowDefinition);
    auto* game = findWindow<LetterFall>();
    ASSERT_NE(game, nullptr);
    // isVisibleTo checks the definition label is hidden within the game, whether or not the window
    // itself is on screen.
    EXPECT_FALSE(game->findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(game));
    EXPECT_EQ(findWindow<LetterDropOptions>(), nullptr);
}

TEST_F(LetterDropFixture, ShortWordPlayedToTheWinWindow)
{
    AppState& s = appState();
    s.letterDrop.DropSpeed = 90;
    s.letterDrop.ShowDefinition = true;
    // The word, then the falling letters: the U first, then the accented O (pool positions 2 and 1).
    for (double r : {0.0, ScriptedRandom::pick(2, 15), ScriptedRandom::pick(1, 15)})
        d.random.push(r);
    // Initials queued for the prompt that the high score entry will show.
    d.prompts.type(QStringLiteral("Zoé"));

    LetterFall* window = LetterFall::showGame();
    ASSERT_TRUE(window->hasWord());
    EXPECT_EQ(window->windowTitle(), "Lettre Chute");
    EXPECT_EQ(labelText(window, "Label1"), "Definition:  where");
    EXPECT_EQ(labelText(window, "ScoreLabel"), " Score:  0");
    EXPECT_EQ(labelText(window, "LetterDrop"), "\u00D9");
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Letter(1)"))->isVisible());
    // "OÙ" has two boxes, so box 1 shows and box 2 stays hidden.
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("Letter(2)"))->isVisible());

    // Nothing falls before the start prompt is answered.
    EXPECT_FALSE(window->letterClock()->isEnabled());
    // Answering the start prompt is what turns the letter clock on and this clock off.
    window->startPromptClock()->trigger();
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].title, "\u00CAtes-vous pr\u00EAt??");
    EXPECT_EQ(d.prompts.shown[0].text, "D\u00E9clic <OK> quand vous \u00EAtes pr\u00EAt");
    EXPECT_TRUE(window->letterClock()->isEnabled());
    EXPECT_FALSE(window->startPromptClock()->isEnabled());

    steerInto(window, 1);
    EXPECT_EQ(labelText(window, "Letter(1)"), "\u00D9");
    EXPECT_EQ(labelText(window, "ScoreLabel"), "Score:  450");
    steerInto(window, 0);
    EXPECT_EQ(labelText(window, "Letter(0)"), "O");

    // The word is complete: the score goes into the table, whose OK opens the win window.
    EXPECT_EQ(s.scores.Score, 450 + 525);
    EXPECT_FALSE(window->letterClock()->isEnabled());
    // The game stays disabled while the high score table is open; the win window appears only
    // after the table's OK.
    EXPECT_FALSE(window->isEnabled());
    ASSERT_EQ(d.prompts.shown.size(), 2u);
    EXPECT_EQ(d.prompts.shown[1].text, "Bravo! You placed number 1 in the high score records! Enter your initials.");
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 5).name(1), "Zo\u00E9");
    auto* table = findWindow<HighScoreForm>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(findWindow<YouWin2>(), nullptr);
    click(table, "OK");

    auto* win = findWindow<YouWin2>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->windowTitle(), "You Win!");
    EXPECT_EQ(labelText(win, "Word"), "O\u00D9");
    EXPECT_EQ(labelText(win, "Meaning"), "where");
    EXPECT_EQ(labelText(win, "Score"), "Your score:  975");
    // One "whew" for each hit, then "goodjob" for the finished word.
    EXPECT_EQ(d.sound.calls, (QStringList{QStringLiteral("effect whew.wav"), QStringLiteral("effect whew.wav"),
                                          QStringLiteral("effect goodjob.wav")}));

    click(win, "Non");
    // Processes deferred deletes so that windows closed by "Non" are actually gone before they are
    // looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow<LetterFall>(), nullptr);
    EXPECT_EQ(findWindow<YouWin2>(), nullptr);
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST_F(LetterDropFixture, MissesSoundAndTheSoundItemSilencesThem)
{
    // The fastest speed shortens the number of ticks each miss takes.
    appState().letterDrop.DropSpeed = 240;
    d.random.push(0.0);
    d.random.push(ScriptedRandom::pick(1, 15));
    LetterFall* window = LetterFall::showGame();
    window->startPromptClock()->trigger();
    // Straight down from the left misses the word in the middle.
    for (int tick = 0; tick < 200 && window->game()->missRun() == 0; ++tick)
        window->letterClock()->trigger();
    EXPECT_EQ(window->game()->missRun(), 1);
    EXPECT_EQ(labelText(window, "ScoreLabel"), "Score: -50");
    EXPECT_EQ(d.sound.calls, QStringList{QStringLiteral("effect oh-no.wav")});

    auto* sound = window->findChild<QAction*>(QStringLiteral("SoundSwitch"));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isChecked());
    // Switching sound off relabels the item "Son", and the second miss then plays nothing.
    sound->trigger();
    EXPECT_EQ(sound->text(), "Son");
    for (int tick = 0; tick < 200 && window->game()->missRun() == 1; ++tick)
        window->letterClock()->trigger();
    EXPECT_EQ(window->game()->missRun(), 2);
    EXPECT_EQ(d.sound.calls.size(), 1);
}

TEST_F(LetterDropFixture, ListOfLongWordsShowsTheNoticeAndGoesBackToTheMenu)
{
    // The only word in "Longs" is too long to drop, so no word can be chosen.
    appState().session.CurrentList = QStringLiteral("Longs");
    LoadCurrentList();
    appState().session.SoundOn = 0;
    LetterFall* window = LetterFall::showGame();
    EXPECT_FALSE(window->hasWord());
    // With no word, the start prompt clock is never turned on.
    EXPECT_FALSE(window->startPromptClock()->isEnabled());
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("SoundSwitch"))->text(), "Sound Effects-- Off");
    auto* notice = findWindow<Error>();
    ASSERT_NE(notice, nullptr);
    // OK on the notice closes the game and returns to the main menu.
    click(notice, "OK");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow<LetterFall>(), nullptr);
    EXPECT_TRUE(d.navigation.wentHome());
}

TEST_F(LetterDropFixture, TheBoardFollowsTheWindowSize)
{
    d.random.push(0.0);
    LetterFall* window = LetterFall::showGame();
    ASSERT_TRUE(window->hasWord());
    // A window manager maximises the window inside its frame and beside the panel, after it shows.
    window->setWindowState(Qt::WindowNoState);
    window->resize(700, 450);
    // Lets the resize and layout run so the game can reread the field size.
    QCoreApplication::processEvents();
    ASSERT_EQ(window->size(), QSize(700, 450));

    const QWidget* field = window->findChild<QWidget*>(QStringLiteral("Field"));
    const LetterDropGame* game = window->game();
    EXPECT_DOUBLE_EQ(game->boxTop(), 0.8 * Twips::fromPixels(field->height()));
    // The row is centred in the new width: "OÙ" is two boxes 600 twips apart.
    EXPECT_DOUBLE_EQ(game->boxes().at(0).left, Twips::fromPixels(field->width()) / 2 - 600);
    for (int k = 0; k < 2; ++k) {
        const QRect box = window->findChild<QLabel*>(QStringLiteral("Letter(%1)").arg(k))->geometry();
        EXPECT_TRUE(field->rect().contains(box)) << k;
    }
    const QRect letter = window->findChild<QLabel*>(QStringLiteral("LetterDrop"))->geometry();
    EXPECT_TRUE(field->rect().contains(letter));
}

TEST_F(LetterDropFixture, ArrowKeysHeldWhenAnotherWindowTakesTheKeyboardAreLetGo)
{
    d.random.push(0.0);
    LetterFall* window = LetterFall::showGame();
    window->startPromptClock()->trigger();  // "OK" to the start prompt: the letter falls
    // The window must be active for the key press to reach it.
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    QTest::keyPress(window, Qt::Key_Right);
    // A box opens and takes the keyboard; the key is let go there, and this window never hears of it.
    QWidget box;
    box.show();
    // Activating the other window takes the keyboard away, and the game lets go of every held key.
    QApplication::setActiveWindow(&box);
    QCoreApplication::processEvents();
    const double left = window->game()->letterLeft();
    window->letterClock()->trigger();
    // With Right let go, the tick moves the letter only downwards.
    EXPECT_EQ(window->game()->letterLeft(), left);
}

} // namespace
