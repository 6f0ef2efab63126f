#include "app/list_chooser.h"
#include "app/main_menu.h"
#include "app/program_navigation.h"
#include "data/app_state.h"
#include "dialogs/high_score_form.h"
#include "platform/navigation.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "support/doubles.h"
#include "teacher/manager.h"
#include "teacher/password_form.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

QLabel* tileCaption(First* menu, int i) { return menu->findChild<QLabel*>(QStringLiteral("TileCaption(%1)").arg(i)); }
QWidget* tile(First* menu, int i) { return menu->findChild<QWidget*>(QStringLiteral("Tile(%1)").arg(i)); }

TEST(MainMenu, ResolutionMessages)
{
    EXPECT_EQ(First::resolutionMessage(12000), QString());
    // A larger screen is filled: nobody is told to go back to 800 x 600.
    EXPECT_EQ(First::resolutionMessage(15360),
              "Parlevo was created to run at 800 X 600 resolution. It now fills larger screens too: there is no need to "
              "change your screen resolution.");
    EXPECT_EQ(First::resolutionMessage(9600),
              "Parlevo was created to run at 800 X 600 resolution. For best results, you should increase your screen resolution.");
}

TEST(MainMenu, LoadReadsTheDataFolderFilesAndHidesSwitchedOffTiles)
{
    Doubles d;
    d.writeLines("thelists.dat", {"No Lists"});
    d.writeLines("parlevo.dat", {"pw", "x", "Sound On"});
    d.writeLines("pvdata2.dat", {"O", "O", "X", "O", "O", "X"});
    First* menu = First::showMainMenu();

    EXPECT_EQ(menu->windowTitle(), "Parlevo!");
    EXPECT_EQ(appState().session.DataFolder, d.dataFolder());
    EXPECT_EQ(appState().session.SoundOn, 1);
    EXPECT_EQ(d.readFile("highscores.dat").size(), 1100);
    EXPECT_TRUE(menu->findChild<QLabel*>("NoLists")->isVisible());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tile(menu, i)->isVisible(), i != 2 && i != 5) << i;
    // Hidden tiles leave their place empty: the others keep theirs.
    EXPECT_EQ(tile(menu, 6)->y(), tile(menu, 1)->y());
    EXPECT_EQ(tile(menu, 5)->y(), tile(menu, 0)->y());
    EXPECT_EQ(tileCaption(menu, 1)->text(), "Guillotine ");

    // The music starts on the first tick when sound is on.
    menu->findChild<Timer*>("MusicTimer")->trigger();
    EXPECT_TRUE(d.sound.calls.contains("play music"));
}

// What is wrong with the data folder is told in a window, naming what and where, and once a run
// rather than at every return to the main menu.
TEST(MainMenu, DataFolderProblemsAreToldOnceAndNamed)
{
    const struct {
        const char* what;
        std::function<void(const Doubles&)> spoil;
        const char* says;
    } cases[] = {
        {"no list file", [](const Doubles&) {}, "There is no word list file"},
        {"a folder for a list file", [](const Doubles& d) { QDir(d.dataFolder()).mkdir("thelists.dat"); }, "cannot be read"},
        {"the folder deleted", [](const Doubles& d) { QDir(d.dataFolder()).removeRecursively(); }, "is not there any more"},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeLines("parlevo.dat", {"pw", "x", "Sound Off"});
        c.spoil(d);
        for (int shown = 0; shown < 3; ++shown) {
            First::showMainMenu()->closeFromCode();
            QCoreApplication::processEvents();
        }
        int told = 0;
        for (const auto& box : d.prompts.shown) {
            if (box.text.contains(c.says)) {
                ++told;
                EXPECT_TRUE(box.text.contains(d.dataFolder())) << box.text.toStdString();
            }
        }
        EXPECT_EQ(told, 1) << c.what << ": " << d.prompts.texts().join(" | ").toStdString();
        // Nothing else is told about it: one box says it all.
        EXPECT_EQ(d.prompts.shown.size(), 1u) << c.what << ": " << d.prompts.texts().join(" | ").toStdString();
    }
}

TEST(MainMenu, TileLayoutFollowsTheScreen)
{
    Doubles d;
    First* menu = First::showMainMenu();
    menu->resize(800, 600);
    // Two columns 3750 twips wide, 500 apart, the top row at 35 % of the height (at 96 dpi).
    EXPECT_EQ(tile(menu, 0)->geometry().topLeft(), QPoint(133, 210));
    EXPECT_EQ(tile(menu, 5)->x(), Twips::toPixels(2000 + 3750 + 500));
    EXPECT_EQ(tile(menu, 1)->y(), Twips::toPixels(3150 + 690 + 200));
    EXPECT_EQ(tile(menu, 9)->y(), Twips::toPixels(3150 + 4 * (690 + 200)));
    // A missing list file counts as one holding no lists.
    EXPECT_TRUE(menu->findChild<QLabel*>("NoLists")->isVisible());
}

TEST(MainMenu, TileClickRecordsTheActivityAndOpensTheChooser)
{
    Doubles d;
    d.writeLines("thelists.dat", {"Animaux", "le chat", "cat"});
    First* menu = First::showMainMenu();
    QTest::mouseClick(tileCaption(menu, 9), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(appState().session.ActivityIndex, 9);
    EXPECT_EQ(appState().session.ActivityName, "Asteroid Blast");
    EXPECT_NE(findWindow<ChooseList>(), nullptr);
    EXPECT_EQ(findWindow<First>(), nullptr);
    EXPECT_TRUE(d.sound.calls.contains("close music"));
}

// The menu ends the program from its "Quitter" button and its close box, but not when a tile or the
// teacher gate closes it to go on elsewhere.
TEST(MainMenu, QuitsOnlyWhenTheUserClosesIt)
{
    const struct {
        const char* how;
        std::function<void(Doubles&, First*)> close;
        bool menuGone;  // "Quitter" leaves it to the end of the program
        QStringList navigation;
    } cases[] = {
        {"Quitter", [](Doubles&, First* menu) { QTest::mouseClick(menu->findChild<QWidget*>("Quitter"), Qt::LeftButton); },
         false, {"quit"}},
        {"close box", [](Doubles&, First* menu) { menu->close(); }, true, {"quit"}},
        {"tile", [](Doubles&, First* menu) { QTest::mouseClick(tileCaption(menu, 0), Qt::LeftButton); }, true, {}},
        {"right password",
         [](Doubles& d, First* menu) {
             d.writeLines("parlevo.dat", {"Secret", "x", "Sound Off"});
             QTest::mouseClick(menu->findChild<QWidget*>("Professeur"), Qt::LeftButton);
             auto* gate = findWindow<PasswordForm>();
             ASSERT_NE(gate, nullptr);
             gate->findChild<QLineEdit*>("EnterPassword")->setText("secret");
             gate->findChild<QPushButton*>("OK")->click();
             EXPECT_NE(findWindow<Manager>(), nullptr);
         },
         true, {}},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeLines("thelists.dat", {"Animaux", "le chat", "cat"});
        QPointer<First> menu = First::showMainMenu();
        c.close(d, menu);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(menu.isNull(), c.menuGone) << c.how;
        EXPECT_EQ(d.navigation.calls, c.navigation) << c.how;
    }
}

// The program's own way home opens the real windows.
TEST(ProgramNavigation, OpensTheMenuTheChooserAndTheTopTen)
{
    Doubles d;
    d.writeLines("thelists.dat", {"Animaux", "le chat", "cat"});
    ProgramNavigation program;
    Services::setNavigation(&program);

    program.showMainMenu();
    EXPECT_NE(findWindow<First>(), nullptr);
    closeAllWindows();
    program.showListChooser();
    EXPECT_NE(findWindow<ChooseList>(), nullptr);

    appState().session.ActivityIndex = 4;
    appState().session.ActivityName = "Safe Cracker";
    d.prompts.type(QStringLiteral("Zo\u00E9"));
    EXPECT_TRUE(program.insertHighScore(900, QStringLiteral("Bravo! You placed number "), QString()));
    EXPECT_EQ(d.prompts.shown.back().text, "Bravo! You placed number 1 in the high score records! Enter your initials.");
    EXPECT_NE(findWindow<HighScoreForm>(), nullptr);
    EXPECT_FALSE(program.insertHighScore(-5, QStringLiteral("You placed number "), QString()));
}

} // namespace
