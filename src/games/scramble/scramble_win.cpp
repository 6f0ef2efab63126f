/*
 * Shows the Scramble win dialog and credits the turn's points. The constructor fills in the shared
 * result-window look and wires the play-again and main-menu answers through QPointers. It also
 * disables the game behind the dialog and starts a short timer. On its first timeout that timer
 * runs recordScore, which stops the timer, adds winPoints for the current word and the shared
 * seconds to the shared score, and hands the score to the high-score insert.
 */
#include "games/scramble/scramble_win.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "dialogs/high_score_form.h"
#include "games/scramble/scramble_rules.h"
#include "games/scramble/scramble_window.h"
#include "platform/navigation.h"
#include "platform/timer.h"

#include <QApplication>
#include <algorithm>
#include <climits>
#include <QPointer>

namespace {

WordResultWindow::Look look()
{
    WordResultWindow::Look l;
    l.objectName = QStringLiteral("ScrambleWin");
    l.caption = QStringLiteral("Vous avez gagn\u00E9!");
    l.title = l.caption;
    l.timeLine = QStringLiteral("Temps: ") + signSpaced(appState().scramble.ScrambleSeconds) + QStringLiteral(" secondes.");
    return l;
}

// The win window gives way to the high-score table while that is open.
bool highScoresHidden()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<HighScoreForm*>(w) && w->isVisible())
            return false;
    }
    return true;
}

} // namespace

ScrambleWin::ScrambleWin(Scramble* game)
    : WordResultWindow(
          look(), game, [g = QPointer<Scramble>(game)] { Scramble::playAgain(g); },
          [g = QPointer<Scramble>(game)] { Scramble::backToMainMenu(g); }, &highScoresHidden)
{
    if (game)
        game->setEnabled(false);
    // The scoring is deferred to the timer's timeout so that it runs after the constructor
    // returns. recordScore stops the timer first, so the points are added once.
    scoreTimer_ = new Timer(this, 10, true);
    scoreTimer_->setObjectName(QStringLiteral("ScoreTimer"));
    connect(scoreTimer_, &Timer::timeout, this, &ScrambleWin::recordScore);
}

void ScrambleWin::recordScore()
{
    scoreTimer_->stop();
    AppState& state = appState();
    // Summed in 64 bits and clamped to the int32 range, so a large score plus the turn's points
    // cannot wrap around.
    const std::int64_t total = std::int64_t{state.scores.Score} + ScrambleTurn::winPoints(state.list.CurrentFrench, state.scramble.ScrambleSeconds);
    state.scores.Score = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    Services::navigation().insertHighScore(state.scores.Score);
}
