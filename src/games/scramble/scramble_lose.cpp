/*
 * Shows Scramble's loss window, which disables the game behind it and offers playing again or
 * returning to the main menu.
 */
#include "games/scramble/scramble_lose.h"

#include "games/scramble/scramble_window.h"

#include <QPointer>

namespace {
WordResultWindow::Look look()
{
    WordResultWindow::Look l;
    l.objectName = QStringLiteral("ScrambleLose");
    l.caption = QStringLiteral("Vous Avez Perdu!");
    l.title = l.caption;
    return l;
}
} // namespace

// QPointer turns null if the game is deleted before a choice.
ScrambleLose::ScrambleLose(Scramble* game)
    : WordResultWindow(
          look(), game, [g = QPointer<Scramble>(game)] { Scramble::playAgain(g); },
          [g = QPointer<Scramble>(game)] { Scramble::backToMainMenu(g); })
{
    if (game)
        game->setEnabled(false);
}
