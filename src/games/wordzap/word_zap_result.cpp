/*
 * Builds the Word zap score window: two pictures, the verdict and score line from WordZapGame, and
 * two buttons. showDone shows the window over the finished game and then enters the final score
 * into the high-score table. Both buttons go through leaveWith. It marks the close as coming from
 * code, drops any visible high-score table, opens the next window, and closes this window and the
 * game. While the window is up, it pulls itself back in front each time it loses activation, but
 * not during a prompt or while the table is shown.
 */
#include "games/wordzap/word_zap_result.h"

#include "data/app_state.h"
#include "dialogs/high_score_form.h"
#include "games/wordzap/word_zap_rules.h"
#include "games/wordzap/word_zap_options.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "ui/controls.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"
#include "sound/sound_system.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// No chooser is passed, so the options dialog's "Quitter" opens the list chooser instead of
// leaving no window.
void openOptions() { ZapOptions::showOptions(); }
void openMainMenu() { Services::navigation().showMainMenu(); }

} // namespace

ZapDone* ZapDone::showDone(QWidget* game)
{
    auto* done = new ZapDone(game);
    done->show();
    done->raise();
    done->activateWindow();
    // Initials left empty are kept as dashes in this game's table.
    Services::navigation().insertHighScore(appState().scores.FinalScore, QStringLiteral("You placed number "), QStringLiteral("-----"));
    return done;
}

ZapDone::ZapDone(QWidget* game, QWidget* parent) : CloseAwareWindow(parent, Qt::Dialog), game_(game)
{
    setObjectName(QStringLiteral("ZapDone"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Score"), 6000, 4500);
    // Its close box ends the program: a stray Escape must not.
    KeyboardAccess::closeOnEscape(this, false);
    WindowStyle::setBackgroundColour(this, 0x00573D1D);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));
    // The score is read once from the app state. Both the verdict and the score line are built
    // from this one value, so they cannot disagree.
    const int score = appState().scores.FinalScore;

    Controls::picture(this, QStringLiteral("Image1"), QStringLiteral("image de cible"), QStringLiteral("zaptarget.gif"),
                      Controls::TwipsRect{360, 300, 1500, 600});
    Controls::picture(this, QStringLiteral("BackShape2"), QStringLiteral("image d'explosion"),
                      QStringLiteral("pop.gif"), Controls::TwipsRect{4200, 150, 1400, 980});

    auto* verdict = new QLabel(WordZapGame::verdict(score), this);
    verdict->setObjectName(QStringLiteral("Label1"));
    verdict->setAccessibleName(verdict->text());
    verdict->setAlignment(Qt::AlignCenter);
    verdict->setFont(WindowStyle::serif(26.25, true, true));
    WindowStyle::setTextColour(verdict, 0x004639E6);
    WindowStyle::setTwipsGeometry(verdict, 150, 1200, 5700, 800);

    auto* line = new QLabel(WordZapGame::finalScoreText(score), this);
    line->setObjectName(QStringLiteral("Label2"));
    line->setAccessibleName(line->text());
    line->setAlignment(Qt::AlignCenter);
    line->setFont(WindowStyle::serif(18));
    WindowStyle::setTextColour(line, 0x00573D1D);
    WindowStyle::setTwipsGeometry(line, 150, 2100, 5700, 600);

    // The high-score routine's scratch box; never shown.
    auto* scratch = new QLineEdit(this);
    scratch->setObjectName(QStringLiteral("Text1"));
    scratch->hide();

    auto* again = new QPushButton(QStringLiteral("Encore"), this);
    again->setObjectName(QStringLiteral("Command1"));
    again->setFont(WindowStyle::serif(15.75));
    again->setDefault(true);
    WindowStyle::setTwipsGeometry(again, 840, 3300, 1920, 600);
    connect(again, &QPushButton::clicked, this, &ZapDone::again);
    auto* quit = new QPushButton(QStringLiteral("Quitter"), this);
    quit->setObjectName(QStringLiteral("Command2"));
    quit->setFont(WindowStyle::serif(15.75));
    WindowStyle::setTwipsGeometry(quit, 3240, 3300, 1920, 600);
    connect(quit, &QPushButton::clicked, this, &ZapDone::leave);

    // The table's "OK" brings this window back.
    QPointer<ZapDone> self = this;
    // The lambda holds a QPointer instead of a raw this. If the score window is destroyed before
    // the table's OK, the action does nothing.
    HighScoreForm::setOkAction(QStringLiteral("Word Zap"), [self] {
        if (self) {
            self->raise();
            self->activateWindow();
        }
    });

    // GameSoundOn is the choice stored by the options dialog's start for this game.
    if (appState().wordZap.GameSoundOn)
        PlayEffect(QStringLiteral("whew.wav"));
}

void ZapDone::again() { leaveWith(&openOptions); }

void ZapDone::leave() { leaveWith(&openMainMenu); }

void ZapDone::leaveWith(void (*next)())
{
    // The close is marked as coming from code before any window opens or closes. The activation
    // changes that follow then trip neither changeEvent nor comeBackToFront, because both check
    // this mark.
    markClosingFromCode();
    // The table only closes through its "OK"; leaving the game takes it away with the rest.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only visible tables are removed. deleteLater frees each one after the current event is
        // handled, not while the loop is still going over the top-level list.
        if (qobject_cast<HighScoreForm*>(w) && w->isVisible()) {
            w->hide();
            w->deleteLater();
        }
    }
    next();
    close();
    // game_ is a QPointer, so a game window that is already gone is skipped.
    if (game_)
        game_->close();
}

void ZapDone::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The return is deferred by a zero-delay timer. By then the activation change has finished,
    // and QApplication::activeWindow names the window that took focus.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !closingFromCode())
        QTimer::singleShot(0, this, &ZapDone::comeBackToFront);
}

void ZapDone::comeBackToFront()
{
    // Back in front of the program's other windows, except while the high-score table is up.
    QWidget* active = QApplication::activeWindow();
    // The window stays put when no window of the program is active, when it is already active, or
    // when the active window is a prompt carrying the "parlevoPrompt" property. This keeps message
    // boxes usable.
    if (closingFromCode() || !isVisible() || !active || active == this || active->property("parlevoPrompt").toBool())
        return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<HighScoreForm*>(w) && w->isVisible())
            return;
    }
    raise();
    activateWindow();
}
