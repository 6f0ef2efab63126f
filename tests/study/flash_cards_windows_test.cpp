/*
 * Drives the flash-card windows end to end under Qt. The fixture writes a word-list file through
 * Doubles, loads the list Verbes into the shared app state, and opens the options window from a
 * placeholder chooser; begin presses Commencent to open the Main viewer. Tests then click panels,
 * covers, buttons and the sound action. They check the labels, panel visibility, the sound calls
 * Doubles records (page-turn effects and speak lines), prompts and beeps, and the card state left
 * in app state. Deferred deletes are flushed after each window change, so closed windows are gone
 * before the next lookup or QPointer check.
 */
#include "data/app_state.h"
#include "data/word_list_file.h"
#include "platform/timer.h"
#include "study/flashcards/flash_cards_options.h"
#include "study/flashcards/flash_cards_window.h"
#include "support/doubles.h"
#include "support/controls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString text(QWidget* window, const char* name) { return child<QLabel>(window, name)->text(); }
// Uses isHidden, not isVisible, so a widget counts as shown by its own flag whether or not its
// window is on screen.
bool shown(QWidget* window, const char* name) { return !child(window, name)->isHidden(); }

class FlashCards : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file names the list Verbes with three French and English pairs, then a separator
        // line and an empty list named Vide.
        d.writeLines(QStringLiteral("thelists.dat"), {"Verbes", "dormir", "to sleep", "avoir", "to have", "chat", "cat",
                                                      "<New List>", "Vide"});
        appState().session.CurrentList = "Verbes";
        LoadCurrentList();
        chooser = new QWidget;
        // Deleting on close lets tests see, through the QPointer, that the chooser is destroyed
        // once the viewer takes over.
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
        openFlashCards(chooser);
        // Opening the flash cards must produce the options window; every test begins from it.
        options = findWindow<frmTitle>();
        ASSERT_NE(options, nullptr);
    }

    // "Commencent" on the options window; the viewer that opens.
    Main* begin()
    {
        child<QPushButton>(options, "Commencent")->click();
        // Closing the options window only schedules its deletion, so the flush makes sure it and
        // the chooser are gone before findWindow looks for the viewer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return findWindow<Main>();
    }

    // Counts recorded page-turn effects. Each card reached by a move or by the start plays one.
    int pageTurns() const { return static_cast<int>(d.sound.calls.count("effect pageturn.wav")); }
    // Only the speak lines, in order, so a test can compare what a single action added.
    QStringList spoken() const { return d.sound.calls.filter(QRegularExpression("^speak ")); }

    Doubles d;
    // Guarded pointers drop to null when a window is destroyed, which is how tests prove a window
    // was closed.
    QPointer<QWidget> chooser;
    QPointer<frmTitle> options;
};

TEST_F(FlashCards, AlphabeticalPassToTheEndAndBack)
{
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(options.isNull());
    EXPECT_TRUE(chooser.isNull());
    // The status line counts the three pairs of Verbes.
    EXPECT_EQ(text(viewer, "Status"), "Total cards available in this set: 3");

    // The first row is the state right after Commencent. Each later row is a click on a panel, its
    // label or its picture, which turns one card and plays one page turn. Past the last card, both
    // labels show the end message.
    struct Step {
        const char* click;  // panel clicked, or "" for the start
        const char* french;
        const char* english;
        bool back;
        bool forward;
    } steps[] = {
        {"", "avoir", "to have", false, true},
        {"ForwardPanel", "chat", "", true, true},
        {"ForwardPanelLabel", "dormir", "", true, true},
        {"ForwardPanelPicture", "That's the end of the list!", "That's the end of the list!", true, false},
        {"BackPanel", "dormir", "", true, true},
        {"BackPanelLabel", "chat", "", true, true},
        {"BackPanelPicture", "avoir", "", false, true},
    };
    int turns = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        if (*step.click) {
            // Click where the part lies: the panel takes the click for its picture and its label too.
            QWidget* part = child(viewer, step.click);
            // A picture or label sits inside its panel. The click goes to the panel at the part's
            // centre, which is in panel coordinates, while a bare panel is clicked near its
            // corner.
            QWidget* panelWidget = part->parentWidget()->objectName().endsWith("Panel") ? part->parentWidget() : part;
            const QPoint at = part == panelWidget ? QPoint(2, 2) : part->geometry().center();
            QTest::mouseClick(panelWidget, Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(pageTurns(), ++turns);
        EXPECT_EQ(text(viewer, "FrenchWord"), step.french);
        EXPECT_EQ(text(viewer, "EnglishMeaning"), step.english);
        EXPECT_EQ(shown(viewer, "BackPanel"), step.back);
        EXPECT_EQ(shown(viewer, "ForwardPanel"), step.forward);
        // Moving never reveals the meaning: the French word stays uncovered and the English cover
        // stays up.
        EXPECT_FALSE(shown(viewer, "FrenchCover"));
        EXPECT_TRUE(shown(viewer, "EnglishCover"));
    }
    // After walking back to the first card, app state holds position 1 and that card's meaning.
    EXPECT_EQ(appState().flashCards.CardPosition, 1);
    EXPECT_EQ(appState().list.CurrentEnglish, "to have");
}

TEST_F(FlashCards, ADoubleClickOnAPanelTurnsOneCard)
{
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    // A double click must move only one card: chat. A single click then reaches dormir, and a
    // double click on back returns to chat. That makes four page turns, counting the start.
    doubleClick(child(viewer, "ForwardPanel"));
    EXPECT_EQ(text(viewer, "FrenchWord"), "chat");
    QTest::mouseClick(child(viewer, "ForwardPanel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(text(viewer, "FrenchWord"), "dormir");
    doubleClick(child(viewer, "BackPanel"));
    EXPECT_EQ(text(viewer, "FrenchWord"), "chat");
    EXPECT_EQ(pageTurns(), 4);
}

TEST_F(FlashCards, ShowMeWipesTheCoverSilentlyUnlessTheSoundIsOnAndForwardCoversAgain)
{
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    QWidget* cover = child(viewer, "EnglishCover");
    // The full height is kept so the forward click can later be checked to restore it.
    const int fullHeight = cover->height();
    child<QPushButton>(viewer, "ShowMe")->click();
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "to have");
    EXPECT_EQ(pageTurns(), 1);  // only the start's page turn: the switch starts off

    // The wipe is driven by hand through the viewer's Timer, without waiting on real time.
    Timer* wipe = viewer->findChild<Timer*>();
    ASSERT_NE(wipe, nullptr);
    // The timer must stay enabled through fourteen triggers, matching CardCover's fourteen
    // shrinking ticks. One more trigger ends the wipe and disables the timer.
    for (int tick = 0; tick < 14; ++tick) {
        EXPECT_TRUE(wipe->isEnabled()) << tick;
        wipe->trigger();
    }
    EXPECT_LE(cover->height(), 1);
    wipe->trigger();
    EXPECT_FALSE(wipe->isEnabled());  // nothing left to wipe: the timer rests

    QTest::mouseClick(child(viewer, "ForwardPanel"), Qt::LeftButton, {}, QPoint(2, 2));
    // Moving forward restores the cover to full height and clears the meaning for the next card.
    EXPECT_EQ(cover->height(), fullHeight);
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "");

    QAction* sound = viewer->findChild<QAction*>("SoundSwitch");
    ASSERT_NE(sound, nullptr);
    // The exact menu texts are pinned: before any toggle, after turning the sound on, and after
    // turning it off again.
    EXPECT_EQ(sound->text(), "Son-- Non");
    sound->trigger();
    EXPECT_EQ(sound->text(), "Sonde-- Oui");
    const int before = pageTurns();
    child<QPushButton>(viewer, "ShowMe")->click();
    // With the switch on, Show Me adds exactly one page turn.
    EXPECT_EQ(pageTurns(), before + 1);
    sound->trigger();
    EXPECT_EQ(sound->text(), "Sonde-- Non");
}

TEST_F(FlashCards, StartingLetterIsAskedForAndFallsBackWhenNoWordStartsWithIt)
{
    // Choosing the letter option shows the StartLetter field.
    child<QRadioButton>(options, "OptionLetter")->click();
    QLineEdit* letter = child<QLineEdit>(options, "StartLetter");
    EXPECT_FALSE(letter->isHidden());
    child<QRadioButton>(options, "OptionRandom")->click();
    EXPECT_FALSE(letter->isHidden());  // stays once shown
    child<QRadioButton>(options, "OptionLetter")->click();

    // With no letter entered, Commencent opens no viewer, shows the Hey! prompt and leaves the
    // options window open.
    EXPECT_EQ(begin(), nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].title, "Hey!");
    EXPECT_EQ(d.prompts.shown[0].text, "You need to choose a starting letter!");
    ASSERT_FALSE(options.isNull());

    // Typing zq leaves only z, so the field keeps a single character.
    QTest::keyClicks(letter, "zq");
    EXPECT_EQ(letter->text(), "z");
    // No word starts with z, so the test expects an Oops prompt with one beep. CardOrder becomes 1
    // and the viewer opens at avoir, as in the plain sorted order.
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 2u);
    EXPECT_EQ(d.prompts.shown[1].title, "Oops!");
    EXPECT_EQ(d.prompts.shown[1].text, "No words in this list start with z!");
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_EQ(appState().flashCards.CardOrder, 1);
    EXPECT_EQ(text(viewer, "FrenchWord"), "avoir");
}

TEST_F(FlashCards, StartingLetterFindsItsWordWhateverTheCase)
{
    child<QRadioButton>(options, "OptionLetter")->click();
    // Upper-case D still finds dormir without any prompt. Back shows because avoir and chat come
    // before it.
    QTest::keyClicks(child<QLineEdit>(options, "StartLetter"), "D");
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(d.prompts.shown.empty());
    EXPECT_EQ(text(viewer, "FrenchWord"), "dormir");
    EXPECT_TRUE(shown(viewer, "BackPanel"));
}

TEST_F(FlashCards, EnglishFirstAndTheClickOnTheWordCover)
{
    // English first swaps the covers: the French word is hidden and the meaning is shown.
    child<QRadioButton>(options, "OptionEnglish")->click();
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(shown(viewer, "FrenchCover"));
    EXPECT_FALSE(shown(viewer, "EnglishCover"));
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "to have");

    // On the first card there is nothing to go back to.
    QTest::mouseClick(child(viewer, "FrenchCover"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "to have");
    EXPECT_EQ(appState().flashCards.CardPosition, 1);

    // After moving forward, the meaning cat shows and the French label stays empty under its
    // cover.
    QTest::mouseClick(child(viewer, "ForwardPanel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "cat");
    EXPECT_EQ(text(viewer, "FrenchWord"), "");
    const int turns = pageTurns();
    // A click on the French cover goes back one card. It plays no page turn, keeps the French word
    // hidden, and hides back again on the first card.
    QTest::mouseClick(child(viewer, "FrenchCover"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "to have");
    EXPECT_EQ(text(viewer, "FrenchWord"), "");
    EXPECT_EQ(pageTurns(), turns);  // silent
    EXPECT_FALSE(shown(viewer, "BackPanel"));
}

TEST_F(FlashCards, EmptyListInRandomOrderShowsTheEndNotAnEarlierList)
{
    // Plants a stale word at index 1, so an empty list that showed leftover array data would fail
    // the test.
    appState().list.FrenchWords[1] = "reste";  // left by an earlier, longer list
    appState().session.CurrentList = "Vide";
    LoadCurrentList();
    child<QRadioButton>(options, "OptionRandom")->click();
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    // In random order, an empty list starts blank with no forward panel. Show Me then reveals the
    // end message on both sides.
    EXPECT_EQ(text(viewer, "FrenchWord"), "");
    EXPECT_FALSE(shown(viewer, "ForwardPanel"));
    child<QPushButton>(viewer, "ShowMe")->click();
    EXPECT_EQ(text(viewer, "FrenchWord"), "That's the end of the list!");
    EXPECT_EQ(text(viewer, "EnglishMeaning"), "That's the end of the list!");
}

// With sound on by default, each French card is heard as it is shown; the speaker beside it says it
// again on a click, whatever the sound; the end of the list is neither said nor offered.
TEST_F(FlashCards, TheFrenchCardIsSpokenWhenShownAndOnTheSpeaker)
{
    appState().session.SoundOn = 1;
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    auto* speaker = child<QPushButton>(viewer, "FrenchSpeaker");
    EXPECT_EQ(speaker->accessibleName(), QString::fromUtf8("\u00C9couter"));
    EXPECT_FALSE(speaker->icon().isNull());
    // Each step lists the speak calls it must add. Show Me adds none because the French side is
    // already uncovered. The end of the list adds none and hides the speaker.
    const struct Step {
        const char* action;
        QStringList heard;
        bool speakerShown;
    } steps[] = {
        {"start", {"speak avoir"}, true},
        {"ForwardPanel", {"speak chat"}, true},
        {"Speaker", {"speak chat"}, true},
        {"ShowMe", {}, true},
        {"ForwardPanel", {"speak dormir"}, true},
        {"ForwardPanel", {}, false},  // the end of the list
        {"BackPanel", {"speak dormir"}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const bool start = QLatin1String(step.action) == "start";
        // The start has nothing before it. Every other step takes a snapshot so that only the
        // calls it added are compared.
        const QStringList before = start ? QStringList() : spoken();
        if (QLatin1String(step.action) == "Speaker")
            QTest::mouseClick(speaker, Qt::LeftButton);
        else if (QLatin1String(step.action) == "ShowMe")
            child<QPushButton>(viewer, "ShowMe")->click();
        else if (!start)
            QTest::mouseClick(child(viewer, step.action), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(spoken().mid(before.size()), step.heard);
        EXPECT_EQ(speaker->isVisible(), step.speakerShown);
    }

    // Beside the card, clear of the card, its cover and every other control.
    const QRect place = speaker->geometry();
    // The speaker must sit to the right of the French cover.
    EXPECT_GT(place.left(), child(viewer, "FrenchCover")->geometry().right());
    QWidget* page = child(viewer, "Page");
    // Only direct children of the page are checked. A child that fills the whole page is taken as
    // the background and skipped.
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != speaker && other->geometry() != page->rect())  // the background lies under everything
            EXPECT_FALSE(other->geometry().intersects(place)) << other->objectName().toStdString();
}

TEST_F(FlashCards, ACoveredFrenchCardIsHeardOnlyWhenUncovered)
{
    appState().session.SoundOn = 1;
    child<QRadioButton>(options, "OptionEnglish")->click();
    Main* viewer = begin();
    ASSERT_NE(viewer, nullptr);
    // With English first, the French word is covered. Nothing is spoken at the start, and the
    // speaker stays hidden until Show Me uncovers the word.
    EXPECT_TRUE(spoken().isEmpty());
    EXPECT_FALSE(child(viewer, "FrenchSpeaker")->isVisible());
    child<QPushButton>(viewer, "ShowMe")->click();
    EXPECT_EQ(spoken(), QStringList{"speak avoir"});
    EXPECT_TRUE(child(viewer, "FrenchSpeaker")->isVisible());
}

// Sound off by default: no card speaks by itself, but the speaker still does. The teacher's switch
// off: nothing speaks and no speaker is offered.
TEST_F(FlashCards, TheSoundSettingAndTheTeachersSwitchSilenceTheCards)
{
    // With sound off and the switch on, only the speaker click speaks. With the switch-off line in
    // parlevo.dat, neither the move nor the click speaks, whatever SoundOn holds.
    const struct {
        int soundOn;
        bool speakingSwitchOff;
        QStringList heard;
    } cases[] = {
        {0, false, {"speak chat"}},
        {1, true, {}},
        {0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundOn);
        SCOPED_TRACE(c.speakingSwitchOff);
        d.sound.calls.clear();
        appState().session.SoundOn = c.soundOn;
        // parlevo.dat is rewritten for each case, and the cases differ only by the extra last
        // line.
        d.writeFile("parlevo.dat", c.speakingSwitchOff ? "pw\r\nx\r\nSound On\r\nSpeak French Words Off\r\n"
                                                       : "pw\r\nx\r\nSound On\r\n");
        // The first pass reuses the fixture's options window. Later passes reopen it, because
        // starting the viewer destroyed it.
        if (options.isNull()) {
            openFlashCards(nullptr);
            options = findWindow<frmTitle>();
        }
        Main* viewer = begin();
        ASSERT_NE(viewer, nullptr);
        QTest::mouseClick(child(viewer, "ForwardPanel"), Qt::LeftButton, {}, QPoint(2, 2));
        auto* speaker = child<QPushButton>(viewer, "FrenchSpeaker");
        EXPECT_EQ(speaker->isVisible(), !c.speakingSwitchOff);
        speaker->click();  // even a hidden button's click must not speak
        EXPECT_EQ(spoken(), c.heard);
        // Closing and flushing the viewer makes sure the next case's findWindow finds a fresh
        // Main.
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FlashCards, QuitterAndArreteGoBackToTheMainMenu)
{
    // Quitter on the options window destroys it and the chooser, and records one trip home.
    child<QPushButton>(options, "Quitter")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(options.isNull());
    EXPECT_TRUE(chooser.isNull());
    EXPECT_EQ(d.navigation.calls, QStringList{QStringLiteral("went home")});

    // Reopened with no parent window, since the chooser is gone.
    openFlashCards(nullptr);
    options = findWindow<frmTitle>();
    QPointer<Main> viewer = begin();
    ASSERT_FALSE(viewer.isNull());
    // Stop on the viewer destroys it and records a second trip home.
    child<QPushButton>(viewer, "Stop")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_EQ(d.navigation.calls, (QStringList{QStringLiteral("went home"), QStringLiteral("went home")}));
}

} // namespace

namespace {

TEST_F(FlashCards, OptionsComeBackToTheFrontWithABeep)
{
    // Activates the options first so that switching to the chooser counts as leaving them.
    QApplication::setActiveWindow(options);
    QCoreApplication::processEvents();
    const int before = d.prompts.beeps;
    QApplication::setActiveWindow(chooser);
    QCoreApplication::processEvents();
    // Leaving the options window beeps and brings it back, still visible.
    EXPECT_GT(d.prompts.beeps, before);
    EXPECT_TRUE(options->isVisible());
    const int afterSwitch = d.prompts.beeps;

    // A box the options raise themselves does not count as another window.
    QApplication::setActiveWindow(options);
    QCoreApplication::processEvents();
    // Commencent raises the viewer while the options window is active. This must not count as
    // switching away, so no beep is added.
    child<QPushButton>(options, "Commencent")->click();  // opens the viewer and goes on
    QCoreApplication::processEvents();
    EXPECT_NE(findWindow<Main>(), nullptr);
    EXPECT_EQ(d.prompts.beeps, afterSwitch);
}

} // namespace
