/*
 * Builds and runs the teacher management hub: a title between two pictures, ten buttons in two
 * columns of five, and a menu bar, each wired to a lambda. Entries that lead to another teacher
 * screen pass through goOnTo, which opens that screen and only then closes this window from code.
 * Sound Options, Change Password, Import and About open on top and leave the hub open, and
 * Enable/Disable hides it instead. Backup, restore and clearing high scores ask a yes/no question
 * first, then work on the session's data folder while a DataLock::WaitAtMost object is alive.
 */
#include "teacher/manager.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "dialogs/about_form.h"
#include "platform/data_lock.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "sound/sound_options.h"
#include "teacher/change_password.h"
#include "teacher/create_list.h"
#include "teacher/delete_list.h"
#include "teacher/edit_choose_list.h"
#include "teacher/enable_disable.h"
#include "teacher/export_list.h"
#include "teacher/import_preview.h"
#include "teacher/list_backup.h"
#include "teacher/print_output.h"

#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {
// Height kept free for the menu bar, in the same twips the controls are placed in; every control's
// top below is offset by it so none sits under the bar.
constexpr double kMenuBarTwips = 360;
}

Manager::Manager(QWidget* parent) : CloseAwareWindow(parent)
{
    setObjectName(QStringLiteral("Manager"));
    const QString caption = QStringLiteral("Parlevo Teacher Management");
    // 7800 by 5940 is the window size in those units; the lowest buttons, in row 4, run from 360 +
    // 1380 + 4 × 840 = 5100 down to 5700, inside it.
    TeacherControls::setUp(this, caption, 7800, 5940, TeacherControls::Frame::Window);
    buildMenuBar();

    const double top = kMenuBarTwips;
    auto* title = TeacherControls::label(this, caption, QStringLiteral("Title"), 1200, top + 240, 5400, 840, 18);
    title->setFont(WindowStyle::serif(18));
    title->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(title, 0x004639E6);
    // The same picture is placed twice, at x 300 and 6780, each 720 wide, so both are 300 from
    // their edge (7800 − 7500 = 300) and frame the centred title evenly.
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        picture->setAccessibleName(QStringLiteral("French flag"));
        picture->setPixmap(WindowStyle::picture(QStringLiteral("about.gif")));
        picture->setScaledContents(true);
        WindowStyle::setTwipsGeometry(picture, i == 0 ? 300 : 6780, top + 180, 720, 720);
    }

    // Captions and actions sit in two tables of exactly five entries each, which the loop below
    // depends on by counting rows to 5; adding or removing an entry needs that count changed too.
    struct Entry {
        const char* caption;
        std::function<void()> action;
    };
    const Entry left[] = {
        {"Create New Word List", [this] { goOnTo([] { CreateList::showDialog(); }); }},
        {"View / Edit Word List", [this] { goOnTo([] { EditChooseList::showChooser(); }); }},
        {"Delete Word List", [this] { goOnTo([] { DeleteList::showWindow(); }); }},
        {"Backup Lists", [this] { backup(); }},
        {"Restore Backup Lists", [this] { restore(); }},
    };
    const Entry right[] = {
        {"Sound Options", [] { SoundOptions::showOptions(); }},
        {"Change Password", [] { ChangePassword::showDialog(); }},
        {"Clear High Scores", [this] { clearHighScores(); }},
        {"Enable/Disable Games", [this] {
             EnableDisable::showSwitches(this);
             hide();
         }},
        {"Quit Management", [this] { goOnTo([] { Services::navigation().showMainMenu(); }); }},
    };
    // Left column at x 840 and right at 4080, each 2880 wide, so the left ends at 3720 leaving a
    // 360 gap; rows step down 840 with buttons 600 tall.
    for (int column = 0; column < 2; ++column) {
        const Entry* entries = column == 0 ? left : right;
        for (int row = 0; row < 5; ++row) {
            const QString text = QString::fromUtf8(entries[row].caption);
            auto* b = TeacherControls::button(this, text, text, column == 0 ? 840 : 4080, top + 1380 + row * 840, 2880, 600);
            connect(b, &QPushButton::clicked, this, entries[row].action);
        }
    }
}

void Manager::buildMenuBar()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* go = bar->addMenu(QStringLiteral("Go"));
    go->setObjectName(QStringLiteral("Go"));
    QAction* exit = go->addAction(QStringLiteral("Exit List Management"));
    exit->setObjectName(QStringLiteral("ExitListManagement"));
    connect(exit, &QAction::triggered, this, [this] { goOnTo([] { Services::navigation().showMainMenu(); }); });
    QAction* quit = go->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("Quit"));
    // Quit ends the program directly, whereas Exit goes back to the main menu and closes the hub
    // through goOnTo.
    connect(quit, &QAction::triggered, this, [] { Services::navigation().quit(); });
    QMenu* lists = bar->addMenu(QStringLiteral("Lists"));
    lists->setObjectName(QStringLiteral("Lists"));
    addImportEntry(lists);
    addExportEntries(lists);
    QAction* about = bar->addAction(QStringLiteral("About this Program"));
    about->setObjectName(QStringLiteral("AboutThisProgram"));
    connect(about, &QAction::triggered, this, [] { AboutForm::showAbout(); });
    // The bar spans width() as it stands now, which is why the constructor calls this only after
    // TeacherControls::setUp has been given the window's size.
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
}

void Manager::addImportEntry(QMenu* lists)
{
    QAction* import = lists->addAction(QStringLiteral("Import Word List..."));
    import->setObjectName(QStringLiteral("ImportWordList"));
    // Import does not go through goOnTo: the preview receives the hub as its owner and the hub
    // stays open.
    connect(import, &QAction::triggered, this, [this] { ImportPreview::chooseAndShow(this); });
}

// Taking a list out of the program, to a file or to paper.
void Manager::addExportEntries(QMenu* lists)
{
    // Captureless lambdas convert to plain function pointers, the type goOnTo takes; each pointer
    // is copied into the connection's lambda, since this array ends with the function.
    const struct {
        const char* caption;
        const char* objectName;
        void (*open)();
    } entries[] = {
        {"Export Word List...", "ExportWordList", [] { ExportList::showChooser(); }},
        {"Print Word List...", "PrintWordList", [] { PrintOutput::showListChooser(); }},
        {"Print Word Search Worksheet...", "PrintWordSearchWorksheet", [] { PrintOutput::showWorksheetChooser(); }},
    };
    for (const auto& entry : entries) {
        QAction* action = lists->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromUtf8(entry.objectName));
        connect(action, &QAction::triggered, this, [this, open = entry.open] { goOnTo(open); });
    }
}

Manager* Manager::showManager()
{
    auto* manager = new Manager;
    manager->show();
    manager->activateWindow();
    return manager;
}

void Manager::goOnTo(void (*open)())
{
    // The next screen is opened first, and only then does the hub close itself through
    // closeFromCode.
    open();
    closeFromCode();
}

void Manager::backup()
{
    Prompts& prompts = Services::prompts();
    // Declining beeps and returns before the lock object exists or any file is touched.
    if (!prompts.yes(QStringLiteral("Backup"), QStringLiteral("Make a backup copy of your Vocabulary Lists?"))) {
        prompts.beep();
        return;
    }
    // The guard lives until the function returns, so it spans both the copy and the message shown
    // after it.
    const DataLock::WaitAtMost briefly;
    QString error;
    switch (ListBackup::backup(appState().session.DataFolder, &error)) {
    case ListBackup::Outcome::Done:
        prompts.ok(QStringLiteral("Backup Complete"), QStringLiteral("Backup successful."));
        break;
    case ListBackup::Outcome::NothingToCopy:
        prompts.ok(QStringLiteral("Error"),
                   QStringLiteral("The word list file thelists.dat cannot be read, so there is nothing to back up. "
                                  "The earlier backup was kept."));
        break;
    case ListBackup::Outcome::WriteFailed:
        // The text shown for a failed write is whatever ListBackup put in error.
        prompts.ok(QStringLiteral("Backup"), error);
        break;
    }
}

void Manager::restore()
{
    Prompts& prompts = Services::prompts();
    if (!prompts.yes(QStringLiteral("Restore"), QStringLiteral("Restore backup copy of your Vocabulary Lists?"))) {
        prompts.beep();
        return;
    }
    const DataLock::WaitAtMost briefly;
    QString error;
    // Restore follows the same steps as backup; here NothingToCopy is reported as a missing backup
    // file.
    switch (ListBackup::restore(appState().session.DataFolder, &error)) {
    case ListBackup::Outcome::Done:
        prompts.ok(QStringLiteral("Restore Complete"), QStringLiteral("Restore successful."));
        break;
    case ListBackup::Outcome::NothingToCopy:
        prompts.ok(QStringLiteral("Error"), QStringLiteral("No Backup file can be found"));
        break;
    case ListBackup::Outcome::WriteFailed:
        prompts.ok(QStringLiteral("Restore"), error);
        break;
    }
}

void Manager::clearHighScores()
{
    Prompts& prompts = Services::prompts();
    // Unlike backup and restore, saying no here returns silently, without a beep.
    if (!prompts.yes(QStringLiteral("Are you sure?"), QStringLiteral("Clear High Score Tables?")))
        return;
    // The tables are rewritten fresh rather than deleted, so that no name is left free in a classroom
    // folder; a write the folder refuses, or a folder in use by another copy, is said, the tables being
    // left as they were.
    const DataLock::WaitAtMost briefly;
    QString error;
    // Success shows nothing; only a failed clear reports the text HighScoreFile gave.
    if (!HighScoreFile::clear(appState().session.DataFolder, &error))
        prompts.ok(QStringLiteral("Clear High Scores"), error);
}
