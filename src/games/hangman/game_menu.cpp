#include "games/hangman/game_menu.h"

#include "app/main_menu.h"
#include "app/program.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

GameMenu addGameMenu(QMenuBar* bar, QWidget* window)
{
    GameMenu result;
    result.menu = bar->addMenu(QStringLiteral("Choix"));
    result.menu->setObjectName(QStringLiteral("Choix"));
    QAction* home = result.menu->addAction(QStringLiteral("Page Principale"));
    home->setObjectName(QStringLiteral("PagePrincipale"));
    QObject::connect(home, &QAction::triggered, window, [window] {
        window->close();
        First::showMainMenu();
    });
    result.quit = result.menu->addAction(QStringLiteral("Quitter"));
    result.quit->setObjectName(QStringLiteral("Quitter"));
    QObject::connect(result.quit, &QAction::triggered, window, [] { Program::quit(); });
    return result;
}
