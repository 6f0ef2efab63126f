#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The "Choix" menu on a game window's menu bar: "Page Principale" closes the game and shows the main menu,
// "Quitter" ends the program. A game puts its own items in between (before `quit`).
struct GameMenu {
    QMenu* menu = nullptr;
    QAction* quit = nullptr;
};

GameMenu addGameMenu(QMenuBar* bar, QWidget* window);
