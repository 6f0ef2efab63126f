#pragma once

class QAction;
class QMainWindow;
class QMenu;

// The "Choix" menu of a word game's window: "Page Principale" closes the game and shows the main menu,
// "Quitter" ends the program. A game puts its own items in between (before `quit`).
struct GameMenu {
    QMenu* menu = nullptr;
    QAction* quit = nullptr;
};

GameMenu addGameMenu(QMainWindow* window);
