// The main menu on a screen wider than the 800 pixels it was made for, as on most school computers.
#include "app/main_menu.h"
#include "data/app_state.h"
#include "platform/timer.h"
#include "ui/window_style.h"
#include "support/doubles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(MainMenuOnAWideScreen, TheSizeBoxOpensOnceOverTheFirstMenuAndTheMusicFollowsTheSetting)
{
    ASSERT_EQ(WindowStyle::screenSize(), QSize(1366, 768));
    Doubles d;
    d.writeLines("thelists.dat", {"Animaux", "le chat", "cat"});
    // A tick of the music timer may come while the box is open; each case's default is the opposite
    // of what the previous menu read, so a tick that ran before the load would follow the old one.
    const struct {
        const char* setting;
        int soundOn;
        bool music;
    } cases[] = {{"Sound On", 0, true}, {"Sound Off", 1, false}, {"Sound On", 0, true}};
    bool firstMenu = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        d.writeLines("parlevo.dat", {"pw", "x", c.setting});
        appState().session.SoundOn = c.soundOn;
        d.sound.calls.clear();
        d.prompts.shown.clear();
        First* menu = nullptr;
        bool menuShownUnderBox = false;
        d.prompts.onShow = [&](const ScriptedPrompts::Shown&) {
            menuShownUnderBox = menu && menu->isVisible();
            if (auto* music = menu ? menu->findChild<Timer*>("MusicTimer") : nullptr)
                music->trigger();
        };
        menu = First::showMainMenu();
        QCoreApplication::processEvents();

        // Only the run's first menu tells about the screen; the menus after each activity do not.
        if (firstMenu) {
            ASSERT_EQ(d.prompts.shown.size(), 1u);
            EXPECT_EQ(d.prompts.shown[0].title, "Resolution!");
            EXPECT_EQ(d.prompts.shown[0].text, First::resolutionMessage(1366 * 15));
            EXPECT_EQ(d.prompts.shown[0].owner, menu);
            EXPECT_TRUE(menuShownUnderBox);
        } else {
            EXPECT_TRUE(d.prompts.shown.empty());
            menu->findChild<Timer*>("MusicTimer")->trigger();
        }
        firstMenu = false;
        EXPECT_EQ(d.sound.calls.contains("play music"), c.music);
        menu->closeFromCode();
        QCoreApplication::processEvents();
    }
}

} // namespace
