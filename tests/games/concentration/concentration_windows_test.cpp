/*
 * Drives the Concentration skill dialog and game window through real Qt widgets. The fixture
 * writes an eight-pair list file into the Doubles data folder, loads it as the current list, and
 * creates the high score file. Random values are queued so the deal is known in advance, and the
 * window's timers are fired by hand through Timer::trigger. Prompts, sounds and navigation are
 * recorded by doubles, so tests queue answers before the step that asks and read the recorded
 * calls afterwards. Child widgets are found by object name, so these tests depend on names such as
 * Card(n), Face(n), FeedbackButton and Clock.
 */
#include "games/concentration/concentration_options.h"
#include "games/concentration/concentration_window.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/high_score_form.h"
#include "platform/timer.h"
#include "support/doubles.h"
#include "support/controls.h"
#include "support/window_sizes.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPointer>
#include <QAction>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A left click on a widget that does not take it itself (a label), as the window receives it.
void clickOn(QWidget* widget)
{
    // Only a press is sent, three pixels inside the widget. The tests that call this expect its
    // effect as soon as it returns.
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

QStringList listOf(int pairs)
{
    // A list named Animaux with `pairs` French and English lines, followed by a second list after
    // the <New List> line. Only the first list's pairs should reach the game.
    QStringList lines{QStringLiteral("Animaux")};
    for (int i = 1; i <= pairs; ++i)
        lines << QStringLiteral("mot %1").arg(i) << QStringLiteral("word %1").arg(i);
    return lines << QStringLiteral("<New List>") << QStringLiteral("Couleurs") << QStringLiteral("rouge")
                 << QStringLiteral("red");
}

class ConcentrationWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ActivityIndex 3 is also the index the high score record is read back with in the
        // full-game test.
        AppState& state = appState();
        state.session.ActivityIndex = 3;
        state.session.ActivityName = QStringLiteral("Concentration");
        state.session.CurrentList = QStringLiteral("Animaux");
        // Four cards is the size openGame deals unless the skill dialog changes it.
        state.concentration.CardCount = 4;
        d.writeLines(QStringLiteral("thelists.dat"), listOf(8));
        LoadCurrentList();
        HighScoreFile::createIfMissing(d.dataFolder());
    }

    // Words 1 and 2 in French on slots 0 and 1, in English on slots 2 and 3.
    void scriptFourCardDeal()
    {
        // The two pick values choose words 1 and 2 of 8, and the other values go to the deal's
        // remaining draws. The values are consumed in the order the deal draws them, so a change
        // to that order means queuing new values.
        for (double r : {ScriptedRandom::pick(1, 8), 0.1, ScriptedRandom::pick(2, 8), 0.3, 0.6, 0.8})
            d.random.push(r);
    }

    static QString text(QWidget* window, const QString& name) { return child<QLabel>(window, name)->text(); }
    static void clickCard(QWidget* window, int slot) { child<QPushButton>(window, QStringLiteral("Card(%1)").arg(slot))->click(); }
    static QPushButton* feedback(QWidget* window) { return child<QPushButton>(window, QStringLiteral("FeedbackButton")); }
    static void tick(QWidget* window, int times)
    {
        // trigger fires the Clock timer's timeout directly, one call per simulated second.
        for (int i = 0; i < times; ++i)
            window->findChild<Timer*>(QStringLiteral("Clock"))->trigger();
    }

    Doubles d;
};

TEST_F(ConcentrationWindowTest, SkillDialogOffersEvenValuesUpToTwoCardsAPairAndOpensTheGame)
{
    // Nine words make 18 the skill maximum, as the rules test shows.
    appState().list.WordCount = 9;
    QPointer<QWidget> chooser = new QWidget;
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->show();
    openConcentration(chooser);
    auto* skill = findWindow<ConSkill>();
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(chooser->isVisible());  // the chooser stays behind the dialog

    auto* scroll = child<QScrollBar>(skill, QStringLiteral("SkillScroll"));
    EXPECT_EQ(scroll->minimum(), 4);
    EXPECT_EQ(scroll->maximum(), 18);
    EXPECT_EQ(scroll->value(), 16);
    scroll->setValue(7);  // a dragged thumb
    // The odd value 7 is stored as 6, keeping the card count even.
    EXPECT_EQ(scroll->value(), 6);

    // The list grows to nine pairs, and the queue gets three word picks from nine plus six further
    // values for a six-card deal.
    d.writeLines(QStringLiteral("thelists.dat"), listOf(9));
    for (double r : {ScriptedRandom::pick(1, 9), 0.05, ScriptedRandom::pick(2, 9), 0.2, ScriptedRandom::pick(3, 9), 0.4,
                     0.55, 0.7, 0.9})
        d.random.push(r);
    child<QPushButton>(skill, QStringLiteral("Continuez"))->click();
    // Lets queued events run so the game window opens and the dialog and chooser close before the
    // checks.
    QCoreApplication::processEvents();

    EXPECT_EQ(appState().concentration.CardCount, 6);
    auto* game = findWindow<Concentration>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->game().cardCount(), 6);
    EXPECT_EQ(findWindow<ConSkill>(), nullptr);
    EXPECT_TRUE(chooser.isNull());  // closed (and gone) once the game opened
}

// "Page Principale" goes back to the main menu; "Quitter" and the close box end the program.
TEST_F(ConcentrationWindowTest, WaysOut)
{
    const struct {
        const char* how;
        std::function<void(Concentration*)> leave;
        QStringList navigation;
    } cases[] = {
        {"Page Principale", [](Concentration* w) { w->findChild<QAction*>("PagePrincipale")->trigger(); }, {"went home"}},
        {"Quitter", [](Concentration* w) { w->findChild<QAction*>("Quitter")->trigger(); }, {"quit"}},
        {"close box", [](Concentration* w) { w->close(); }, {"quit"}},
    };
    // Each case opens a fresh four-card game, leaves it one way and checks which navigation call
    // that one exit made.
    for (const auto& c : cases) {
        scriptFourCardDeal();
        Concentration* window = Concentration::openGame();
        ASSERT_NE(window, nullptr) << c.how;
        // Clearing here leaves only the calls made by the way out, not by opening the game.
        d.navigation.calls.clear();
        c.leave(window);
        EXPECT_EQ(d.navigation.calls, c.navigation) << c.how;
        // Closes whatever the case left open, so the next case's findWindow and navigation see no
        // leftovers.
        closeAllWindows();
    }
}

TEST_F(ConcentrationWindowTest, FourCardGamePlayedToEncore)
{
    scriptFourCardDeal();
    Concentration* window = Concentration::openGame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(window, QStringLiteral("Face(0)")), QStringLiteral("mot 1"));
    EXPECT_EQ(text(window, QStringLiteral("Face(3)")), QStringLiteral("word 2"));
    // There is no padding at the start, while after a try the label reads "Tentatives:  1" with
    // two spaces. The checks compare exact strings.
    EXPECT_EQ(text(window, QStringLiteral("Tries")), QStringLiteral("Tentatives: 0"));
    EXPECT_FALSE(child(window, QStringLiteral("Card(4)"))->isVisible());
    // The delivered card back and win picture are there.
    EXPECT_FALSE(child<QPushButton>(window, QStringLiteral("Card(0)"))->icon().isNull());
    EXPECT_FALSE(child<QLabel>(window, QStringLiteral("WinPicture"))->pixmap().isNull());

    // A miss, dismissed by clicking the face-up card.
    clickCard(window, 0);
    EXPECT_TRUE(child(window, QStringLiteral("Face(0)"))->isVisible());
    EXPECT_FALSE(child(window, QStringLiteral("Card(0)"))->isVisible());
    clickCard(window, 1);
    EXPECT_EQ(feedback(window)->text(), QStringLiteral("Non..."));
    EXPECT_TRUE(feedback(window)->isVisible());
    EXPECT_EQ(text(window, QStringLiteral("Tries")), QStringLiteral("Tentatives:  1"));
    // The face is a QLabel, so the click is sent as a raw press that the window handles.
    clickOn(child(window, QStringLiteral("Face(0)")));
    EXPECT_FALSE(feedback(window)->isVisible());
    EXPECT_TRUE(child(window, QStringLiteral("Card(0)"))->isVisible());
    EXPECT_TRUE(child(window, QStringLiteral("Card(1)"))->isVisible());

    // A match, dismissed with the button: the pair leaves the board.
    clickCard(window, 2);
    clickCard(window, 0);
    EXPECT_EQ(feedback(window)->text(), QStringLiteral("Bravo!"));
    feedback(window)->click();
    for (const char* name : {"Card(0)", "Face(0)", "Card(2)", "Face(2)"})
        EXPECT_FALSE(child(window, QString::fromLatin1(name))->isVisible()) << name;

    tick(window, 5);
    // Five manual ticks show "Temps:  5", matching the try counter's padded format.
    EXPECT_EQ(text(window, QStringLiteral("TimeLabel")), QStringLiteral("Temps:  5"));

    // The last pair wins; the clock stops and the last faces go a second later.
    clickCard(window, 3);
    clickCard(window, 1);
    EXPECT_EQ(feedback(window)->text(), QStringLiteral("Vous avez gagn\u00E9!"));
    EXPECT_TRUE(child(window, QStringLiteral("WinPicture"))->isVisible());
    // Two tries plus the winning one at 250 each, and 5 seconds: 4000 - 750 - 50 = 3200, the
    // figure the high score table shows below.
    EXPECT_EQ(appState().scores.Score, 4000 - 3 * 250 - 50);
    // A tick after the win leaves the time at 5 because the clock has stopped. The last faces stay
    // up until WinTimer fires.
    tick(window, 1);
    EXPECT_EQ(text(window, QStringLiteral("TimeLabel")), QStringLiteral("Temps:  5"));
    EXPECT_TRUE(child(window, QStringLiteral("Face(1)"))->isVisible());
    window->findChild<Timer*>(QStringLiteral("WinTimer"))->trigger();
    EXPECT_FALSE(child(window, QStringLiteral("Face(1)"))->isVisible());
    // Waiting on the win, the window runs no timer at all.
    for (const Timer* timer : window->findChildren<Timer*>())
        EXPECT_FALSE(timer->isEnabled()) << qPrintable(timer->objectName());

    // Dismissing the win places the score, and the table's OK asks "Encore?".
    d.prompts.type(QStringLiteral("ABC"));
    d.prompts.answer(Prompts::Answer::Yes);
    scriptFourCardDeal();
    clickOn(child(window, QStringLiteral("WinPicture")));
    // The game window stays disabled while the high score table is open.
    EXPECT_FALSE(window->isEnabled());
    auto* table = findWindow<HighScoreForm>();
    ASSERT_NE(table, nullptr);
    // Reads the record for activity 3. Entry 1 holds the new initials and the score in the table's
    // padded text form.
    const HighScoreRecord record = HighScoreFile::read(d.dataFolder(), 3);
    EXPECT_EQ(record.name(1), QStringLiteral("ABC"));
    EXPECT_EQ(record.score(1), QStringLiteral(" 3200  "));

    QPointer<Concentration> old(window);
    child<QPushButton>(table, QStringLiteral("OK"))->click();
    // Flushes deferred deletes so the old window's deleteLater takes effect and the QPointer goes
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(d.prompts.shown.empty());
    EXPECT_EQ(d.prompts.shown.back().title, QStringLiteral("Another Round?"));
    EXPECT_EQ(d.prompts.shown.back().text, QStringLiteral("Encore?"));
    EXPECT_TRUE(old.isNull());
    auto* again = findWindow<Concentration>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isEnabled());
    // The replay keeps the four-card size and starts with no tries.
    EXPECT_EQ(again->game().cardCount(), 4);
    EXPECT_EQ(again->game().tryCount(), 0);
}

TEST_F(ConcentrationWindowTest, ScoreThatDoesNotPlaceAsksAndResetsInPlace)
{
    scriptFourCardDeal();
    Concentration* window = Concentration::openGame();
    ASSERT_NE(window, nullptr);
    // 400 seconds at 10 each, with two tries, give 4000 - 500 - 4000 = -500, the score in the
    // prompt below.
    tick(window, 400);
    clickCard(window, 0);
    clickCard(window, 2);
    feedback(window)->click();
    clickCard(window, 1);
    clickCard(window, 3);

    d.prompts.answer(Prompts::Answer::Yes);
    scriptFourCardDeal();
    // Clicking the win feedback here leads straight to the replay prompt, because the score cannot
    // enter the table.
    feedback(window)->click();
    ASSERT_EQ(d.prompts.shown.size(), 1u);  // no initials: a negative score never places
    EXPECT_EQ(d.prompts.shown[0].title, QStringLiteral("Concentration"));
    EXPECT_EQ(d.prompts.shown[0].text, QStringLiteral("Score:-500!  Voulez-vous jouer encore?"));
    EXPECT_EQ(findWindow<HighScoreForm>(), nullptr);

    // The same window object is reused: the board, counters and clock are reset rather than the
    // window being rebuilt.
    EXPECT_EQ(findWindow<Concentration>(), window);
    EXPECT_EQ(text(window, QStringLiteral("Tries")), QStringLiteral("Tentatives: 0"));
    EXPECT_FALSE(child(window, QStringLiteral("WinPicture"))->isVisible());
    EXPECT_FALSE(feedback(window)->isVisible());
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(child(window, QStringLiteral("Card(%1)").arg(s))->isVisible()) << s;
    tick(window, 1);
    EXPECT_EQ(window->game().elapsedSeconds(), 1);
}

TEST_F(ConcentrationWindowTest, ListOfSevenPairsIsExplainedAndLeadsToTheMainMenu)
{
    // Seven pairs, one fewer than the fixture's list, is below what openGame accepts, so no window
    // opens.
    d.writeLines(QStringLiteral("thelists.dat"), listOf(7));
    LoadCurrentList();  // as the list chooser hands it on
    EXPECT_EQ(Concentration::openGame(), nullptr);
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].text, Concentration::TooShortText);
    // The trip back to the main menu happens from the event loop, so events are processed before
    // navigation is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.navigation.wentHome());
    EXPECT_EQ(findWindow<Concentration>(), nullptr);
}

} // namespace

// The window as a window manager maximises it: the whole screen without a bare display, or the
// screen less a panel and the title bar on a school desktop, wide screens included.
TEST_F(ConcentrationWindowTest, TheFeedbackButtonAndTheCountersKeepClearOfTheCardsAtEveryScreenSize)
{
    // Every slot is laid out, dealt or not: the four rows are where a twenty-card game puts them.
    scriptFourCardDeal();
    // Only four cards are dealt, but all twenty slots get geometry. That is why Card(19) can be
    // checked.
    Concentration* window = Concentration::openGame();
    ASSERT_NE(window, nullptr);
    // MaximisedSizes comes from the test support header; one portrait size is added to cover a
    // screen taller than it is wide.
    std::vector<QSize> sizes(MaximisedSizes.begin(), MaximisedSizes.end());
    sizes.push_back(QSize(1024, 1220));  // a screen turned upright
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // giveSize reports whether the window actually took the size. The checks below are
        // meaningless without it.
        ASSERT_TRUE(giveSize(window, size));
        // Card and control geometries are relative to this shared parent, so containment is tested
        // against its rect.
        const QWidget* board = feedback(window)->parentWidget();
        for (const char* name : {"FeedbackButton", "Tries", "TimeLabel"}) {
            const QRect control = child(window, QString::fromLatin1(name))->geometry();
            EXPECT_TRUE(board->rect().contains(control)) << name;
            for (int s = 0; s < 20; ++s)
                EXPECT_FALSE(control.intersects(child(window, QStringLiteral("Card(%1)").arg(s))->geometry()))
                    << name << " covers card " << s;
        }
        // The first and last slots bound the card area, so both must lie inside the board at every
        // size.
        EXPECT_TRUE(board->rect().contains(child(window, QStringLiteral("Card(0)"))->geometry()));
        EXPECT_TRUE(board->rect().contains(child(window, QStringLiteral("Card(19)"))->geometry()));
    }
}
