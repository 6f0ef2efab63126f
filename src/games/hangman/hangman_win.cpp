#include "games/hangman/hangman_win.h"

#include "data/app_state.h"
#include "games/hangman/hangman_window.h"
#include "sound/sound_system.h"

#include <QPointer>

namespace {
WordResultWindow::Look look()
{
    WordResultWindow::Look l;
    l.objectName = QStringLiteral("youwin");
    l.caption = QStringLiteral("Vous avez gagn\u00E9!");
    l.picture = QStringLiteral("frenchman0.png");
    return l;
}
} // namespace

youwin::youwin(Hangman* game)
    : WordResultWindow(
          look(), game, [g = QPointer<Hangman>(game)] { Hangman::playAgain(g); },
          [g = QPointer<Hangman>(game)] { Hangman::backToMainMenu(g); })
{
    // The win is cheered whenever sound is on by default, whatever the game's own switch says.
    if (appState().session.SoundOn == 1)
        PlayEffect(QStringLiteral("goodjob.wav"));
}
