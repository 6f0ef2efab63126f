/*
 * Builds and runs the Mot Zap options dialog, laid out in twips. It holds the rules text, two
 * sound radio buttons whose captions can also be clicked, and a speed scroll bar. showOptions
 * makes and shows a new dialog on each call, and remembers the window it was opened over, if any.
 * "Continuez" first checks that the loaded list can offer wrong choices. It then writes the speed
 * and sound into the shared app state, opens the game, and closes the chooser and the dialog.
 * "Quitter" closes the dialog and reopens the list chooser when none lies beneath. The sound
 * buttons start from the session's SoundOn value.
 */
#include "games/wordzap/word_zap_options.h"

#include "data/app_state.h"
#include "games/wordzap/word_zap_rules.h"
#include "games/wordzap/word_zap_window.h"
#include "platform/navigation.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

} // namespace

// The dialog is not kept here. showOptions has already shown it and made it the active window.
void openWordZap(QWidget* chooser) { ZapOptions::showOptions(chooser); }

ZapOptions* ZapOptions::showOptions(QWidget* chooser)
{
    // The chooser is only stored, not made the Qt parent. The dialog is therefore its own
    // top-level window, and closing the chooser in start does not destroy the dialog with it.
    auto* options = new ZapOptions(chooser);
    options->show();
    options->activateWindow();
    return options;
}

ZapOptions::ZapOptions(QWidget* chooser, QWidget* parent) : QWidget(parent, Qt::Dialog), chooser_(chooser)
{
    setObjectName(QStringLiteral("ZapOptions"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Mot Zap! Options"), 7200, 6420);
    WindowStyle::setBackgroundColour(this, 0x00573D1D);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    WindowStyle::addOptionsTitle(this, QStringLiteral("Mot ZAP!"));

    auto* rules =
        WindowStyle::addOptionsFrame(this, QStringLiteral("RulesFrame"), QStringLiteral("R\u00E8gles:"), 240, 900, 6720, 1900);
    WindowStyle::addText(
        rules, QStringLiteral("Rules"),
        QStringLiteral("An English word will appear at the bottom of the screen. You must shoot only the French word "
                       "that matches it. Each correct shot will earn you 50 points. Each wrong shot will take away "
                       "50 points."),
        150, 330, 6420, 1450);

    auto* sound = WindowStyle::addOptionsFrame(this, QStringLiteral("SoundFrame"), QStringLiteral("Son"), 240, 2960, 6720, 900);
    soundOn_ = new QRadioButton(sound);
    soundOn_->setObjectName(QStringLiteral("SoundONOp"));
    soundOn_->setAccessibleName(QStringLiteral("Son: Oui"));
    WindowStyle::setTwipsGeometry(soundOn_, 900, 400, 300, 330);
    soundOnCaption_ =
        WindowStyle::addText(sound, QStringLiteral("Label1"), QStringLiteral("Son: Oui"), 1230, 400, 1800, 330);
    soundOff_ = new QRadioButton(sound);
    soundOff_->setObjectName(QStringLiteral("SoundOFFOp"));
    soundOff_->setAccessibleName(QStringLiteral("Son: Non"));
    WindowStyle::setTwipsGeometry(soundOff_, 3900, 400, 300, 330);
    soundOffCaption_ =
        WindowStyle::addText(sound, QStringLiteral("Label2"), QStringLiteral("Son: Non"), 4230, 400, 1800, 330);
    // A click on an option's caption selects it.
    soundOnCaption_->installEventFilter(this);
    // Both captions report to this dialog's eventFilter, which tells them apart by comparing the
    // watched object with the two stored caption pointers.
    soundOffCaption_->installEventFilter(this);
    (appState().session.SoundOn != 0 ? soundOn_ : soundOff_)->setChecked(true);

    auto* speed =
        WindowStyle::addOptionsFrame(this, QStringLiteral("SpeedFrame"), QStringLiteral("Vitesse"), 240, 4020, 6720, 1260);
    speedBar_ = new QScrollBar(Qt::Horizontal, speed);
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setAccessibleName(QStringLiteral("Vitesse"));
    // The value is the time a target stays, so the slow end (1250) is at the left.
    speedBar_->setRange(10, 1250);
    // Inverting both the look and the controls puts value 1250 at the left edge and 10 at the
    // right. The arrows, keys and wheel then move the thumb the way it is drawn. The start value
    // of 650 sits at (650 - 10) / 1240, about 52% of the way from the slow end, under "Normal".
    speedBar_->setInvertedAppearance(true);
    speedBar_->setInvertedControls(true);
    // A click on an arrow changes the time by 50. This gives about 25 steps across the range from
    // 10 to 1250.
    speedBar_->setSingleStep(50);
    speedBar_->setValue(650);
    WindowStyle::setTwipsGeometry(speedBar_, 240, 380, 6240, 300);
    WindowStyle::addText(speed, QStringLiteral("Slow"), QStringLiteral("Slow"), 240, 760, 2000, 330);
    WindowStyle::addText(speed, QStringLiteral("Normal"), QStringLiteral("Normal"), 2360, 760, 2000, 330, Qt::AlignCenter);
    WindowStyle::addText(speed, QStringLiteral("Impossible"), QStringLiteral("Impossible"), 4480, 760, 2000, 330,
                         Qt::AlignRight | Qt::AlignVCenter);

    auto* go = Controls::button(this, QStringLiteral("Command1"), QStringLiteral("Continuez"),
                                Controls::Look().withFont(WindowStyle::serif(13.5)).at({840, 5520, 2400, 600}));
    // As the default button, "Continuez" is the one that Enter presses.
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &ZapOptions::start);
    auto* quit = Controls::button(this, QStringLiteral("Command2"), QStringLiteral("Quitter"),
                                  Controls::Look().withFont(WindowStyle::serif(13.5)).at({3960, 5520, 2400, 600}));
    connect(quit, &QPushButton::clicked, this, &ZapOptions::leave);

    WindowStyle::stayInFront(this, true);
}

void ZapOptions::leave()
{
    // Opened again after a game ("Encore"), the options have no chooser beneath them any more: one is
    // opened, so that leaving never ends the program.
    if (!chooser_)
        Services::navigation().showListChooser();
    close();
}

// Only the release of a mouse button selects an option, so pressing on a caption and dragging off
// still selects it when the button comes up. The event is always handed on to the base filter, and
// it normally goes on to the caption as well.
bool ZapOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == soundOnCaption_)
            soundOn_->setChecked(true);
        else if (watched == soundOffCaption_)
            soundOff_->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

// Settings are written only when the list is accepted, so a refused list leaves the previous speed
// and sound in the state. The dialog then stays open so another list can be chosen.
void ZapOptions::start()
{
    AppState& state = appState();
    // hasDecoys is checked here as well as in chooseWord. Without it, a list with a single
    // distinct French word would fill all five targets with the answer.
    if (!WordZapGame::hasDecoys(state.list)) {
        Services::prompts().ok(QStringLiteral("Mot Zap! Options"),
                               QStringLiteral("This list needs at least two different French words to play Mot Zap. "
                                              "Please choose another list."));
        return;
    }
    state.wordZap.GameSpeed = speedBar_->value();
    state.wordZap.GameSoundOn = soundOn_->isChecked();
    Zap::showGame();
    // chooser_ is a QPointer, so it is null if the chooser has already been destroyed. It is also
    // null when the dialog was opened from the score window's "Encore".
    if (chooser_)
        chooser_->close();
    close();
}
