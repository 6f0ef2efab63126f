/*
 * Drives the teacher management window and its enable/disable child through the window helpers. A
 * Doubles object supplies the data folder, scripted prompt answers, beep counts and a record of
 * navigation calls. Each test writes its files and opens the window with Manager::showManager. It
 * then sets the answer the next confirmation gets, clicks a button by its caption, and checks the
 * files, the last prompt shown and where navigation went. Each looped case builds its own Doubles,
 * so it starts from its own files and records.
 */
#include "data/high_scores.h"
#include "support/doubles.h"
#include "teacher/enable_disable.h"
#include "teacher/manager.h"
#include "window_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <functional>

TEST(ManagerWindow, BackupThenRestoreGivesTheListsBack)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\nle chat\r\ncat");
    d.writeFile("thelists.bak", "old backup\r\n");
    Manager* manager = Manager::showManager();

    // Answering No refuses the backup with a single beep, and the earlier .bak keeps its bytes.
    d.prompts.answer(Prompts::Answer::No);
    click(manager, "Backup Lists");
    EXPECT_EQ(d.prompts.beeps, 1);
    EXPECT_EQ(d.readFile("thelists.bak"), QByteArray("old backup\r\n"));

    d.prompts.answer(Prompts::Answer::Yes);
    click(manager, "Backup Lists");
    EXPECT_EQ(d.prompts.shown.back().title, "Backup Complete");
    EXPECT_EQ(d.prompts.shown.back().text, "Backup successful.");
    // The list file has no final line ending, yet the backup ends with one, so the copy gains a
    // closing CRLF.
    EXPECT_EQ(d.readFile("thelists.bak"), QByteArray("Animaux\r\nle chat\r\ncat\r\n"));

    // The list file is spoiled first, so only a real restore can bring back the three lines
    // checked below.
    d.writeFile("thelists.dat", "No Lists\r\n");
    d.prompts.answer(Prompts::Answer::Yes);
    click(manager, "Restore Backup Lists");
    EXPECT_EQ(d.prompts.shown.back().title, "Restore Complete");
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\nle chat\r\ncat\r\n"));
}

TEST(ManagerWindow, RestoreWithoutBackupAndBackupWithoutLists)
{
    Doubles d;
    d.writeFile("thelists.dat", "Animaux\r\n");
    Manager* manager = Manager::showManager();
    d.prompts.answer(Prompts::Answer::Yes);
    // Even after Yes, restoring with no .bak present reports an error and leaves the list file as
    // it was.
    click(manager, "Restore Backup Lists");
    EXPECT_EQ(d.prompts.shown.back().title, "Error");
    EXPECT_EQ(d.prompts.shown.back().text, "No Backup file can be found");
    EXPECT_EQ(d.readFile("thelists.dat"), QByteArray("Animaux\r\n"));

    // With no list file, an earlier backup is not replaced by an empty one.
    QFile::remove(d.path("thelists.dat"));
    d.writeFile("thelists.bak", "Animaux\r\n");
    d.prompts.answer(Prompts::Answer::Yes);
    click(manager, "Backup Lists");
    EXPECT_EQ(d.prompts.shown.back().title, "Error");
    EXPECT_EQ(d.readFile("thelists.bak"), QByteArray("Animaux\r\n"));
}

TEST(ManagerWindow, ClearHighScoresAndLeaving)
{
    Doubles d;
    // The old score file is filler whose length differs from the fresh tables, so the check below
    // shows the whole file was replaced.
    d.writeFile("highscores.dat", QByteArray(1100, ' '));
    Manager* manager = Manager::showManager();
    d.prompts.answer(Prompts::Answer::No);
    click(manager, "Clear High Scores");
    EXPECT_TRUE(QFile::exists(d.path("highscores.dat")));
    d.prompts.answer(Prompts::Answer::Yes);
    click(manager, "Clear High Scores");
    // Fresh tables in place of the old ones: the file is rewritten, never deleted.
    const QByteArray fresh = HighScoreRecord::fresh().bytes();
    // Clearing writes ten copies of one fresh record's bytes, back to back.
    EXPECT_EQ(d.readFile("highscores.dat"), fresh.repeated(10));
    // The last prompt is the confirmation itself, so no message follows a finished clear.
    EXPECT_EQ(d.prompts.shown.back().title, "Are you sure?");
    EXPECT_EQ(d.prompts.shown.back().text, "Clear High Score Tables?");

    click(manager, "Quit Management");
    EXPECT_EQ(findWindow<Manager>(), nullptr);
    EXPECT_TRUE(d.navigation.wentHome());
}

// Its own ways out go back to the main menu or end the program; its close box ends the program.
TEST(ManagerWindow, WaysOut)
{
    const struct {
        const char* how;
        std::function<void(Manager*)> leave;
        QStringList navigation;
    } cases[] = {
        {"Quit Management", [](Manager* m) { click(m, "Quit Management"); }, {"went home"}},
        {"Exit List Management", [](Manager* m) { m->findChild<QAction*>("ExitListManagement")->trigger(); }, {"went home"}},
        {"Quit", [](Manager* m) { m->findChild<QAction*>("Quit")->trigger(); }, {"quit"}},
        {"close box", [](Manager* m) { m->close(); }, {"quit"}},
    };
    for (const auto& c : cases) {
        Doubles d;
        Manager* manager = Manager::showManager();
        c.leave(manager);
        // The whole call list is compared, so an exit that navigates twice fails its case.
        EXPECT_EQ(d.navigation.calls, c.navigation) << c.how;
    }
}

TEST(EnableDisableWindow, BoxesFollowTheFileAndDoneWritesTenLines)
{
    // In the first case, the third line "X" stays hidden, "o" and " O" come back as "O", and the
    // eleventh line is dropped. The second case shows that lowercase "x" hides nothing. The third
    // clears box 9, which is the tenth line, and leaves by the close box; that writes the file
    // just as "Done" does.
    const struct {
        QByteArray file;
        int uncheck;  // a box the teacher clears, or -1
        bool closeBox;
        QByteArray written;
    } cases[] = {
        // Only "X" hides an activity on the main menu, so the boxes show every other line as offered
        // and "Done" without a change keeps what the menu showed.
        {"O\r\nO\r\nX\r\nO\r\no\r\n O\r\nO\r\nO\r\nO\r\nO\r\nextra\r\n", -1, false,
         "O\r\nO\r\nX\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\n"},
        {"x\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\n", -1, false, "O\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\n"},
        {"O\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\n", 9, true, "O\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nO\r\nX\r\n"},
    };
    for (const auto& c : cases) {
        Doubles d;
        d.writeFile("pvdata2.dat", c.file);
        Manager* manager = Manager::showManager();
        click(manager, "Enable/Disable Games");
        // Opening the child hides the manager until the child is gone.
        EXPECT_FALSE(manager->isVisible());
        auto* window = findWindow<EnableDisable>();
        ASSERT_NE(window, nullptr);
        if (c.uncheck >= 0)
            child<QCheckBox>(window, QStringLiteral("ActCheck(%1)").arg(c.uncheck))->setChecked(false);
        if (c.closeBox)
            window->close();
        else
            click(window, "Done");
        // Lets work queued by closing the child run before the window and visibility checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.readFile("pvdata2.dat"), c.written);
        EXPECT_EQ(findWindow<EnableDisable>(), nullptr);
        EXPECT_TRUE(manager->isVisible());
    }
}
