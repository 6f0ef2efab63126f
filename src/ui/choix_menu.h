#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The "Choix" menu on the menu bar of a game or study window: "Page Principale" goes back to the main
// menu and closes the window, "Quitter" ends the program. A window puts its own items in between
// (`addBeforeQuit`) or ahead of "Page Principale" (`addFirst`).
struct ChoixMenu {
    QMenu* menu = nullptr;
    QAction* home = nullptr;
    QAction* quit = nullptr;

    void addBeforeQuit(QAction* action) const;
    void addFirst(QAction* action) const;
};

// `goHome` replaces what "Page Principale" does (showing the main menu, then closing `window`).
ChoixMenu addChoixMenu(QMenuBar* bar, QWidget* window, std::function<void()> goHome = {});
