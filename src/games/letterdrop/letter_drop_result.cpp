/*
 * Builds the window shown at the end of a Letter drop game and decides where the player goes from
 * it. The constructor reads the drawn word, its meaning and the score from AppState and lays them
 * out from a table of labels. Oui and Non both go through leaveWith, which marks the close as
 * deliberate, opens the next window, then closes the game and itself. changeEvent and
 * checkStillInFront watch for this window losing focus and end the program when focus passes to
 * the disabled game window behind it.
 */
#include "games/letterdrop/letter_drop_result.h"

#include "data/app_state.h"
#include "data/high_scores.h"
#include "games/letterdrop/letter_drop_options.h"
#include "platform/navigation.h"
#include "ui/keyboard_access.h"
#include "ui/window_style.h"
#include "sound/sound_system.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

void openOptions() { LetterDropOptions::showOptions(); }
void openMainMenu() { Services::navigation().showMainMenu(); }

} // namespace

YouWin2* YouWin2::showWin(QWidget* game)
{
    auto* win = new YouWin2(game);
    win->show();
    win->raise();
    win->activateWindow();
    return win;
}

YouWin2::YouWin2(QWidget* game, QWidget* parent) : CloseAwareWindow(parent, Qt::Dialog), game_(game)
{
    setObjectName(QStringLiteral("YouWin2"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("You Win!"), 6600, 5700);
    // Its close box ends the program: a stray Escape must not.
    KeyboardAccess::closeOnEscape(this, false);
    WindowStyle::setBackgroundColour(this, 0x00573D1D);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    const AppState& state = appState();
    // Each row describes one label: its font size in points, its text colour, and its top and
    // height in twips. All the labels share the same left edge and width.
    struct Line {
        const char* name;
        QString text;
        double points;
        quint32 colour;
        double top;
        double height;
    };
    const Line lines[] = {
        {"Title", QStringLiteral("Vous avez gagn\u00E9!"), 24, 0x004639E6, 150, 700},
        {"WordIntro", QStringLiteral("Le mot \u00E9tait"), 14.25, 0x00573D1D, 950, 420},
        {"Word", state.list.CurrentFrench, 21.75, 0x00BF2C7B, 1380, 600},
        {"MeaningIntro", QStringLiteral("ce qui signifie"), 14.25, 0x00573D1D, 2010, 420},
        {"Meaning", state.list.CurrentEnglish, 18, 0x009D7B45, 2440, 560},
        {"Score", QStringLiteral("Your score: ") + signSpaced(state.scores.Score), 15.75, 0x004639E6, 3150, 480},
        {"Question", QStringLiteral("Voulez-vous jouer encore?"), 15.75, 0x00573D1D, 3750, 480},
    };
    for (const Line& line : lines) {
        auto* label = new QLabel(line.text, this);
        label->setObjectName(QString::fromLatin1(line.name));
        label->setAccessibleName(line.text);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(WindowStyle::serif(line.points));
        WindowStyle::setTextColour(label, line.colour);
        WindowStyle::setTwipsGeometry(label, 150, line.top, 6300, line.height);
    }

    auto* yes = new QPushButton(QStringLiteral("Oui"), this);
    yes->setObjectName(QStringLiteral("Oui"));
    yes->setFont(WindowStyle::serif(15.75));
    yes->setDefault(true);
    WindowStyle::setTwipsGeometry(yes, 1200, 4500, 1800, 600);
    connect(yes, &QPushButton::clicked, this, &YouWin2::playAgain);
    auto* no = new QPushButton(QStringLiteral("Non"), this);
    no->setObjectName(QStringLiteral("Non"));
    no->setFont(WindowStyle::serif(15.75));
    WindowStyle::setTwipsGeometry(no, 3600, 4500, 1800, 600);
    connect(no, &QPushButton::clicked, this, &YouWin2::stop);

    // The sound choice comes from the session record, not from the game window's sound switch.
    if (state.session.SoundOn == 1)
        PlayEffect(QStringLiteral("goodjob.wav"));
}

void YouWin2::playAgain() { leaveWith(&openOptions); }

void YouWin2::stop() { leaveWith(&openMainMenu); }

void YouWin2::leaveWith(void (*next)())
{
    // The close is marked before next() runs. Opening the next window takes focus from this one,
    // and without the mark changeEvent and checkStillInFront would take that as leaving for
    // another window and quit.
    markClosingFromCode();
    next();
    // game_ is a QPointer, so a game window that has already been destroyed is skipped. The
    // pointer is also null when the win window was opened with no game.
    if (game_)
        game_->close();
    close();
}

void YouWin2::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !closingFromCode()) {
        // Decide once the new active window is known.
        QTimer::singleShot(0, this, &YouWin2::checkStillInFront);
    }
}

void YouWin2::checkStillInFront()
{
    // Leaving the win window for another window of the program ends the program, but only while the
    // win window is the one window in front: that other window is then the disabled game behind it.
    // A window opened on purpose (the options after "Oui") or a message box never counts.
    QWidget* active = QApplication::activeWindow();
    // LetterFall::endGame disables the game window, which is what the isEnabled test looks for.
    // Any window whose parlevoPrompt property is set is let through as well.
    if (closingFromCode() || !isVisible() || !active || active == this || active->isEnabled() ||
        active->property("parlevoPrompt").toBool())
        return;
    Services::navigation().quit();
}
