/*
 * Routes the navigation interface to the program's real screens; each call simply hands on to the
 * main menu, list chooser or high-score dialog.
 */
#include "app/program_navigation.h"

#include "app/list_chooser.h"
#include "app/main_menu.h"
#include "dialogs/high_score_form.h"
#include "sound/sound_system.h"

#include <QCoreApplication>

void ProgramNavigation::showMainMenu() { First::showMainMenu(); }

void ProgramNavigation::quit()
{
    // The music stops before the event loop is told to exit with status 0.
    StopMenuMusic();
    QCoreApplication::exit(0);
}

bool ProgramNavigation::insertHighScore(std::int32_t score, const QString& promptStart, const QString& emptyInitials)
{
    return InsertHighScore(score, promptStart, emptyInitials);
}

void ProgramNavigation::showListChooser() { ChooseList::showChooser(); }
