#include "ui/choix_menu.h"

#include "platform/navigation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <utility>

void ChoixMenu::addBeforeQuit(QAction* action) const
{
    // Actions made with the menu as their parent (a sound switch) are already at its end.
    menu->removeAction(action);
    menu->insertAction(quit, action);
}

void ChoixMenu::addFirst(QAction* action) const
{
    menu->removeAction(action);
    menu->insertAction(menu->actions().value(0), action);
}

ChoixMenu addChoixMenu(QMenuBar* bar, QWidget* window, std::function<void()> goHome)
{
    ChoixMenu result;
    // Alt+C opens it, as F10 does (readers hear "Choix": the mark is not read).
    result.menu = bar->addMenu(QStringLiteral("&Choix"));
    result.menu->setObjectName(QStringLiteral("Choix"));
    result.home = result.menu->addAction(QStringLiteral("Page Principale"));
    result.home->setObjectName(QStringLiteral("PagePrincipale"));
    if (!goHome) {
        goHome = [window] {
            // The main menu is up before this window goes, so the program never has no window.
            Services::navigation().showMainMenu();
            window->close();
        };
    }
    QObject::connect(result.home, &QAction::triggered, window, std::move(goHome));
    result.quit = result.menu->addAction(QStringLiteral("Quitter"));
    result.quit->setObjectName(QStringLiteral("Quitter"));
    QObject::connect(result.quit, &QAction::triggered, window, [] { Services::navigation().quit(); });
    return result;
}
