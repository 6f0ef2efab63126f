/*
 * Drives the safe-cracking window end to end against test doubles. A list file is written and
 * loaded with one playable pair, and scripted draws fix the scrambled row. Clicks on the dials
 * between letter boxes then swap neighbouring letters until the word reads right. The tests follow
 * a round from opening through clock ticks, the crack, the score, the high-score entry and the
 * Encore restart through a reset form. They also check the layout after a resize and the refusal
 * of lists with nothing to play.
 */
#include "games/safecracker/safe_cracker_window.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "data/high_scores.h"
#include "dialogs/error_notice.h"
#include "dialogs/high_score_form.h"
#include "platform/timer.h"
#include "support/doubles.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SafeCrackerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        AppState& state = appState();
        // Activity 4 is also the slot the high score is read back from below.
        state.session.ActivityIndex = 4;
        state.session.ActivityName = QStringLiteral("Safe Cracker");
        state.session.CurrentList = QStringLiteral("Animaux");
        // Lists are separated by <New List>. Animaux holds the single pair chat/cat, and Longs
        // holds only words over 20 characters.
        d.writeLines(QStringLiteral("thelists.dat"),
                     {QStringLiteral("Animaux"), QStringLiteral("chat"), QStringLiteral("cat"), QStringLiteral("<New List>"),
                      QStringLiteral("Longs"), QStringLiteral("anticonstitutionnellement"), QStringLiteral("very"),
                      QStringLiteral("intergouvernementalisation"), QStringLiteral("very")});
        LoadCurrentList();
        // A crack writes a high score, so the score file must exist before any round.
        HighScoreFile::createIfMissing(d.dataFolder());
    }

    // "chat" shown as "hcta".
    void scriptGame()
    {
        // The first draw picks the word; with one pair in the list it lands on chat. Then
        // positions 2, 2 (taken, so drawn again), 1, 4, 3 give h, c, t, a.
        d.random.push(0.5);
        for (int p : {2, 2, 1, 4, 3})
            d.random.push(ScriptedRandom::pick(p, 4));
    }

    static QLabel* label(QWidget* w, const QString& name) { return w->findChild<QLabel*>(name); }
    static QPushButton* button(QWidget* w, const QString& name) { return w->findChild<QPushButton*>(name); }
    // Letter and dial names are 0-based; dial k sits on the edge between letters k and k+1 and
    // swaps them.
    static QString letter(QWidget* w, int k) { return label(w, QStringLiteral("Letter(%1)").arg(k))->text(); }
    static QPushButton* dial(QWidget* w, int k) { return button(w, QStringLiteral("DialPic(%1)").arg(k)); }

    // Each test gets its own doubles, so scripted draws, prompts and sound calls start empty.
    Doubles d;
};

TEST_F(SafeCrackerWindowTest, SafeCrackedAndEncoreStartsAFreshGame)
{
    scriptGame();
    SafeCracker* window = SafeCracker::openGame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Voleur!"));
    EXPECT_EQ(letter(window, 0) + letter(window, 1) + letter(window, 2) + letter(window, 3), QStringLiteral("hcta"));
    // The row has four letters, so the fifth box is hidden and only dials 0 to 2 show: n letters
    // need n - 1 dials.
    EXPECT_FALSE(label(window, QStringLiteral("Letter(4)"))->isVisible());
    EXPECT_EQ(label(window, QStringLiteral("Label1"))->text(), QStringLiteral("Definition:  cat"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(dial(window, k)->isVisible()) << k;
    EXPECT_FALSE(dial(window, 3)->isVisible());
    // The delivered dial and the two safes are there.
    EXPECT_FALSE(dial(window, 0)->icon().isNull());
    EXPECT_FALSE(label(window, QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_FALSE(label(window, QStringLiteral("Image2"))->pixmap().isNull());
    // Each dial sits on the edge two boxes share.
    const QRect box0 = label(window, QStringLiteral("Letter(0)"))->geometry();
    EXPECT_NEAR(dial(window, 0)->geometry().center().x(), box0.right(), 2);

    // Each trigger is one clock tick counted as a second, so Label3 reads 3.
    for (int i = 0; i < 3; ++i)
        window->findChild<Timer*>()->trigger();
    EXPECT_EQ(label(window, QStringLiteral("Label3"))->text(), QStringLiteral("3"));

    // Dial 0 swaps letters 0 and 1, so hcta becomes chta.
    dial(window, 0)->click();
    EXPECT_EQ(letter(window, 0) + letter(window, 1), QStringLiteral("ch"));
    EXPECT_EQ(window->row(), QStringLiteral("chta"));
    EXPECT_FALSE(window->cracked());
    // The boxes come back side by side after the animation.
    EXPECT_EQ(label(window, QStringLiteral("Letter(0)"))->geometry().right() + 1,
              label(window, QStringLiteral("Letter(1)"))->geometry().left());

    // Initials typed ahead answer the high-score prompt that the crack raises.
    d.prompts.type(QStringLiteral("JLP"));
    appState().session.SoundOn = 1;
    // Dial 2 swaps the last two letters, so chta becomes chat; this second click opens the safe.
    dial(window, 2)->click();
    EXPECT_TRUE(window->cracked());
    EXPECT_EQ(d.sound.calls, QStringList{QStringLiteral("speak chat")});  // the word put together is heard
    // 4 letters x 3000, less 2 clicks and 3 seconds at 500 each: 12000 - 1000 - 1500 = 9500.
    EXPECT_EQ(appState().scores.Score, 12000 - 2 * 500 - 3 * 500);
    EXPECT_EQ(label(window, QStringLiteral("Label1"))->text(),
              QStringLiteral("Great job! You did this crack in 3 seconds with 2 clicks.  You earned a score of 9500!  Click "
                             "the <Restart> button to try another."));
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(dial(window, k)->isVisible()) << k;
    window->findChild<Timer*>()->trigger();  // the clock has stopped
    EXPECT_EQ(label(window, QStringLiteral("Label3"))->text(), QStringLiteral("3"));
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].text,
              QStringLiteral("You placed number 1 in the high score records! Enter your initials."));
    EXPECT_NE(findWindow<HighScoreForm>(), nullptr);
    // Place 1 of activity 4 holds the score in the file's padded text form.
    EXPECT_EQ(HighScoreFile::read(d.dataFolder(), 4).score(1), QStringLiteral(" 9500  "));

    // "Encore": the window goes, and a fresh one comes after the short pause.
    QPointer<SafeCracker> old(window);
    // The fresh game draws its word and scramble from the same scripted source, so the draws are
    // queued before Encore is clicked.
    scriptGame();
    button(window, QStringLiteral("Command2"))->click();
    // The old window goes by deferred delete, so those events are flushed before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(findWindow<SafeCracker>(), nullptr);
    ResetForm* reset = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<ResetForm*>(w))
            reset = r;
    ASSERT_NE(reset, nullptr);
    // The reset form waits hidden on a 100 ms timer, which is fired by hand to open the next game.
    EXPECT_FALSE(reset->isVisible());
    EXPECT_EQ(reset->timer()->interval(), 100);
    reset->timer()->trigger();
    auto* fresh = findWindow<SafeCracker>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->seconds(), 0);
    EXPECT_EQ(fresh->clicks(), 0);
    EXPECT_FALSE(fresh->cracked());
}

// Made smaller, the window lays itself out again: the buttons stay inside it, the row stays centred
// on it with each dial on its edge, and the letters keep the order the student has made.
TEST_F(SafeCrackerWindowTest, ResizingLaysTheWindowOutAgain)
{
    scriptGame();
    SafeCracker* window = SafeCracker::openGame();
    ASSERT_NE(window, nullptr);
    dial(window, 0)->click();
    ASSERT_EQ(window->row(), QStringLiteral("chta"));

    // The state is cleared so that the sizes given below stick.
    window->setWindowState(Qt::WindowNoState);
    for (const QSize given : {QSize(760, 540), QSize(1000, 700)}) {
        SCOPED_TRACE(given.width());
        window->resize(given);
        // Pending resize and layout events are run before anything is measured.
        QCoreApplication::processEvents();
        ASSERT_EQ(window->size(), given);
        for (const char* name : {"Command1", "Command2", "Label1", "Label3"})
            EXPECT_TRUE(window->rect().contains(window->findChild<QWidget*>(name)->geometry())) << name;
        const QRect first = label(window, QStringLiteral("Letter(0)"))->geometry();
        const QRect last = label(window, QStringLiteral("Letter(3)"))->geometry();
        // The row is centred when its left and right margins match, that is when first.left +
        // last.right is the window width, within 4 pixels.
        EXPECT_NEAR(first.left() + last.right(), given.width(), 4);
        EXPECT_NEAR(dial(window, 0)->geometry().center().x(), first.right(), 2);
        // The relayout keeps the order made by the click instead of scrambling again.
        EXPECT_EQ(letter(window, 0) + letter(window, 1) + letter(window, 2) + letter(window, 3),
                  QStringLiteral("chta"));
        EXPECT_EQ(label(window, QStringLiteral("Label1"))->text(), QStringLiteral("Definition:  cat"));
        EXPECT_TRUE(dial(window, 2)->isVisible());
    }
}

TEST_F(SafeCrackerWindowTest, ScrambleThatSpellsTheWordNeedsTwoClicksOnOneDial)
{
    // Positions 1, 2, 3, 4 leave chat in order, yet the window does not count it as cracked before
    // a click.
    d.random.push(0.5);
    for (int p : {1, 2, 3, 4})
        d.random.push(ScriptedRandom::pick(p, 4));
    SafeCracker* window = SafeCracker::openGame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->row(), QStringLiteral("chat"));
    EXPECT_FALSE(window->cracked());
    // Dial 1 swaps h and a to give caht; a second click on it restores chat and cracks the safe
    // with 2 clicks.
    dial(window, 1)->click();
    EXPECT_FALSE(window->cracked());
    dial(window, 1)->click();
    EXPECT_TRUE(window->cracked());
    EXPECT_EQ(window->clicks(), 2);
}

// A list with no word of 2 to 20 characters is refused with the notice that says why, and no round starts.
TEST_F(SafeCrackerWindowTest, AListWithoutAPlayableWordIsRefusedWithItsReason)
{
    // Longs holds only words over 20 characters, Lettres only one-letter French words, and Mixte
    // one-letter and too-long words.
    d.writeLines(QStringLiteral("thelists.dat"),
                 {QStringLiteral("Longs"), QStringLiteral("anticonstitutionnellement"), QStringLiteral("very"),
                  QStringLiteral("<New List>"), QStringLiteral("Lettres"), QStringLiteral("a"), QStringLiteral("has"),
                  QStringLiteral("y"), QStringLiteral("there"), QStringLiteral("<New List>"), QStringLiteral("Mixte"),
                  QStringLiteral("y"), QStringLiteral("there"), QStringLiteral("intergouvernementalisation"),
                  QStringLiteral("very")});
    const struct {
        const char* list;
        QString notice;
    } cases[] = {
        {"Longs", Error::Text},
        {"Lettres", Error::NoPlayableWordText},
        {"Mixte", Error::NoPlayableWordText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        appState().session.CurrentList = QString::fromUtf8(c.list);
        LoadCurrentList();
        EXPECT_EQ(SafeCracker::openGame(), nullptr);
        // Pending events are run before the notice is looked for.
        QCoreApplication::processEvents();
        Error* notice = findWindow<Error>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("ErrorText"))->text(), c.notice);
        EXPECT_EQ(findWindow<SafeCracker>(), nullptr);
        QTest::mouseClick(button(notice, QStringLiteral("OK")), Qt::LeftButton);
        // OK on the notice is expected to send the student home; the call log is cleared so each
        // case checks only its own call.
        EXPECT_TRUE(d.navigation.wentHome());
        d.navigation.calls.clear();
        // The notice is destroyed before the next case, so findWindow<Error> finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
