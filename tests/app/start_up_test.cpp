#include "app/main_menu.h"
#include "app/start_up.h"
#include "platform/timer.h"
#include "support/doubles.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

Timer* timer(QWidget* w, const char* name) { return w->findChild<Timer*>(name); }

TEST(Banner, NameTurnsTwiceThenLettersAppearAndBobUntilTheMenu)
{
    Doubles d;
    StartUp::begin();
    BlackBack* backdrop = findWindow<BlackBack>();
    ASSERT_NE(backdrop, nullptr);
    Splash* splash = backdrop->banner();
    ASSERT_NE(splash, nullptr);
    // A window manager stacks a window above the one it is transient for: the banner over the black.
    ASSERT_NE(splash->windowHandle(), nullptr);
    EXPECT_EQ(splash->windowHandle()->transientParent(), backdrop->windowHandle());

    timer(splash, "SoundTimer")->trigger();
    EXPECT_EQ(d.sound.calls, QStringList{"loop orvane.wav"});

    for (int i = 0; i < 200 && timer(splash, "TextTimer")->isEnabled(); ++i)
        timer(splash, "TextTimer")->trigger();
    EXPECT_EQ(splash->drawings(), 74);
    EXPECT_EQ(splash->textX(), 148);
    EXPECT_NEAR(splash->textY(), 88.8, 1e-9);
    EXPECT_EQ(splash->textSize(), 76);
    EXPECT_EQ(splash->angle(), 0);

    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(splash->letter(i)->isVisible());
        timer(splash, "LetterTimer")->trigger();
        EXPECT_TRUE(splash->letter(i)->isVisible());
    }
    timer(splash, "LetterTimer")->trigger();
    EXPECT_FALSE(timer(splash, "LetterTimer")->isEnabled());
    EXPECT_TRUE(timer(splash, "BobTimer")->isEnabled());

    // "S" stays still; "O" (top 156) moves down to 166, turning at 164, then back up.
    const int sTop = splash->letter(0)->y();
    for (int i = 0; i < 6; ++i)
        timer(splash, "BobTimer")->trigger();
    EXPECT_EQ(splash->letter(0)->y(), sTop);
    EXPECT_EQ(splash->letter(1)->y(), 164);

    for (int i = 0; i < 4; ++i)
        timer(splash, "SecondTimer")->trigger();
    EXPECT_EQ(findWindow<First>(), nullptr);
    timer(splash, "SecondTimer")->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(findWindow<First>(), nullptr);
    EXPECT_EQ(findWindow<Splash>(), nullptr);
    EXPECT_TRUE(d.sound.calls.contains("stop loop"));
}

TEST(Banner, AKeyEndsItAtOnce)
{
    Doubles d;
    StartUp::begin();
    BlackBack* backdrop = findWindow<BlackBack>();
    Splash* splash = backdrop->banner();
    QTest::keyClick(splash, Qt::Key_Shift);  // no character: nothing happens
    EXPECT_EQ(findWindow<First>(), nullptr);
    QTest::keyClick(splash, Qt::Key_Q);
    // The backdrop's timer, which shows the banner, does not bring it back over the menu while the
    // closed windows wait to be deleted (a box of the menu holds the event loop meanwhile).
    EXPECT_FALSE(timer(backdrop, "Timer1")->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_NE(findWindow<First>(), nullptr);
    EXPECT_EQ(findWindow<BlackBack>(), nullptr);
    EXPECT_EQ(findWindow<Splash>(), nullptr);
    EXPECT_TRUE(d.sound.calls.contains("stop loop"));
}

// A box the main menu shows while it loads (here: no word lists) opens with the banner gone and no
// longer raised over it, so it is never hidden behind the banner.
TEST(Banner, BoxesOfTheMenuLoadAreNotCoveredByTheBanner)
{
    Doubles d;
    StartUp::begin();
    BlackBack* backdrop = findWindow<BlackBack>();
    int boxes = 0;
    d.prompts.onShow = [&](const ScriptedPrompts::Shown&) {
        ++boxes;
        EXPECT_EQ(findWindow<Splash>(), nullptr);
        EXPECT_FALSE(timer(backdrop, "Timer1")->isEnabled());
    };
    QTest::keyClick(backdrop->banner(), Qt::Key_Q);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(findWindow<First>(), nullptr);
}

} // namespace
