/*
 * Adds a "Choix" menu to a game window's menu bar with a home entry and a quit entry. It returns
 * both the menu and the quit action so a caller can insert its own items before quitting. Home
 * closes the window and then asks navigation for the main menu.
 */
#include "games/hangman/game_menu.h"

#include "platform/navigation.h"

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
        Services::navigation().showMainMenu();
    });
    result.quit = result.menu->addAction(QStringLiteral("Quitter"));
    result.quit->setObjectName(QStringLiteral("Quitter"));
    // The action is parented to the window, so its connection ends with the window.
    QObject::connect(result.quit, &QAction::triggered, window, [] { Services::navigation().quit(); });
    return result;
}
