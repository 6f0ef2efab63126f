/*
 * Builds the lost-game result window on WordResultWindow, with its object name and caption from
 * look().
 */
#include "games/hangman/hangman_lose.h"

#include "games/hangman/hangman_window.h"

#include <QPointer>

namespace {
WordResultWindow::Look look()
{
    WordResultWindow::Look l;
    l.objectName = QStringLiteral("LoseForm");
    l.caption = QStringLiteral("Vous Avez Perdu!");
    return l;
}
} // namespace

// Both callbacks hold a QPointer, so a game window already deleted reaches playAgain or
// backToMainMenu as nullptr.
LoseForm::LoseForm(Hangman* game)
    : WordResultWindow(
          look(), game, [g = QPointer<Hangman>(game)] { Hangman::playAgain(g); },
          [g = QPointer<Hangman>(game)] { Hangman::backToMainMenu(g); })
{
}
