/*
 * Tests the asteroid options window opened from a bare chooser widget. The tests cover its
 * starting choices and how its two buttons act. Clicking a label selects the radio button it
 * belongs to. Continuez copies the choices into the asteroid settings, opens the game and deletes
 * the chooser. Arrête closes only the options window and leaves the chooser and the settings
 * untouched.
 */
#include "asteroid_fixture.h"
#include "games/asteroids/asteroids_window.h"
#include "games/asteroids/asteroids_options.h"
#include "platform/timer.h"
#include "support/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Each test gets the fixture's folder, mixer and settings, and the fixture's destructor closes
// whatever windows the test leaves open.
struct OptionsTest : ::testing::Test, AsteroidFixture {
    QWidget* chooser = nullptr;
    RockCrusherOptions* options = nullptr;

    void open()
    {
        chooser = new QWidget;
        // The chooser is deleted when it closes, which lets the Continuez test see it vanish
        // through a QPointer.
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->show();
        openAsteroidsOptions(chooser);
        // openAsteroidsOptions returns nothing usable, so the window is looked up among the open
        // windows.
        options = findWindow<RockCrusherOptions>();
        ASSERT_NE(options, nullptr);
    }
};
} // namespace

TEST_F(OptionsTest, StartsFromTheSoundSettingWithEnglishShownStarsOffSpeedOne)
{
    appState().session.SoundOn = 1;
    open();
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Astéroïdes Options"));
    EXPECT_TRUE(child<QRadioButton>(options, "SoundONOp")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(options, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(options, "Option3")->isChecked());
    EXPECT_EQ(child<QScrollBar>(options, "SpeedBar")->value(), 1);
    // The first options window is closed before reopening, so findWindow can only find the new
    // one, built from SoundOn 0.
    closeAllWindows();
    appState().session.SoundOn = 0;
    open();
    EXPECT_TRUE(child<QRadioButton>(options, "SoundOFFOp")->isChecked());
}

TEST_F(OptionsTest, ContinuezTakesTheChoicesOpensTheGameAndClosesTheChooser)
{
    open();
    QPointer<QWidget> chooserAlive = chooser;
    // These three clicks are what turn sound on, English off and stars on, as the checks below
    // show.
    for (const char* label : {"Label1", "Label4", "Label10"})
        QTest::mouseClick(child<QLabel>(options, label), Qt::LeftButton);
    child<QScrollBar>(options, "SpeedBar")->setValue(5);
    // HaltLoop is set beforehand, so the check below proves that opening the game clears it.
    RockCrusher::HaltLoop = true;
    child<QPushButton>(options, "Command1")->click();
    const AppState& s = appState();
    EXPECT_TRUE(s.asteroids.GameSoundOn);
    EXPECT_FALSE(s.asteroids.ShowEnglish);
    EXPECT_TRUE(s.asteroids.ShowStars);
    EXPECT_EQ(s.asteroids.GameSpeed, 5);
    EXPECT_FALSE(RockCrusher::HaltLoop);
    RockCrusher* game = findWindow<RockCrusher>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->starTimer()->isEnabled());
    // The chooser is deleted later, not at once, so pending deferred deletes are run before the
    // QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooserAlive.isNull());
    EXPECT_EQ(findWindow<RockCrusherOptions>(), nullptr);
}

TEST_F(OptionsTest, ArreteLeavesTheChooserAndTheSettings)
{
    open();
    // The speed is changed behind the window's back, so keeping 3 shows that Arrête writes nothing
    // back from the speed bar.
    appState().asteroids.GameSpeed = 3;
    QTest::mouseClick(child<QLabel>(options, "Label2"), Qt::LeftButton);
    EXPECT_TRUE(child<QRadioButton>(options, "SoundOFFOp")->isChecked());
    child<QPushButton>(options, "Command2")->click();
    EXPECT_EQ(findWindow<RockCrusherOptions>(), nullptr);
    // Leaving the options must not close or hide the window that opened them.
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(appState().asteroids.GameSpeed, 3);
    EXPECT_EQ(findWindow<RockCrusher>(), nullptr);
}
