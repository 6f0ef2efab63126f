/*
 * Builds the options dialog of the word game: a rules box, two sound options whose captions can be
 * clicked, and a speed scrollbar, all placed in twips through the small helpers below. Only the
 * Continuez button changes anything: it loads the current list, refuses lists the game cannot
 * play, writes speed and sound to the app state, opens the game window, and then closes the
 * chooser and the dialog. Quitter closes the dialog alone.
 */
#include "games/wordzap/zap_options.h"

#include "data/app_state.h"
#include "data/word_list_file.h"
#include "games/wordzap/word_zap_game.h"
#include "games/wordzap/zap.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "platform/window_style.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// One style sheet serves all three frames; its QLabel rule gives their captions the light text
// colour.
const QString kFrameStyle = QStringLiteral(
    "QGroupBox { color: #F1FAEE; font-weight: bold; border: 2px solid #2B2D42; border-radius: 6px; margin-top: 14px;"
    " background: rgba(29, 53, 87, 200); }"
    "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 6px; background: #1D3557;"
    " border: 2px solid #2B2D42; border-radius: 4px; }"
    "QLabel { color: #F1FAEE; }");

// Every frame has the same left edge and width, 240 and 6720 twips, which leaves 240 twips on each
// side of the 7200-twip dialog; only the top and height vary.
QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& title, double top, double height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setAccessibleName(title);
    frame->setStyleSheet(kFrameStyle);
    frame->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(frame, 240, top, 6720, height);
    return frame;
}

// The text also becomes the label's accessible name, and long text wraps within the given box.
QLabel* addText(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setFont(WindowStyle::serif(11, false));
    WindowStyle::setTwipsGeometry(label, left, top, width, height);
    return label;
}

// All buttons share one row at 5520 twips and are each 2400 by 600; only the left edge differs.
QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, double left)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(WindowStyle::serif(13.5));
    WindowStyle::setTwipsGeometry(button, left, 5520, 2400, 600);
    return button;
}

} // namespace

// The chooser is passed through so that the dialog can close it once the game opens.
void openWordZap(QWidget* chooser) { ZapOptions::showOptions(chooser); }

ZapOptions* ZapOptions::showOptions(QWidget* chooser)
{
    auto* options = new ZapOptions(chooser);
    options->show();
    options->activateWindow();
    return options;
}

// The Qt::Dialog flag makes the widget a dialog window of its own.
ZapOptions::ZapOptions(QWidget* chooser, QWidget* parent) : QWidget(parent, Qt::Dialog), chooser_(chooser)
{
    setObjectName(QStringLiteral("ZapOptions"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Mot Zap! Options"), 7200, 6420);
    WindowStyle::setBackgroundColour(this, 0x00573D1D);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    auto* title = new QLabel(QStringLiteral("Mot ZAP!"), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(title->text());
    title->setAlignment(Qt::AlignCenter);
    title->setFont(WindowStyle::serif(24, true, true));
    WindowStyle::setTextColour(title, 0x00573D1D);
    WindowStyle::setTwipsGeometry(title, 0, 120, 7200, 700);

    auto* rules = addFrame(this, QStringLiteral("RulesFrame"), QStringLiteral("R\u00E8gles:"), 900, 1900);
    addText(rules, QStringLiteral("Rules"),
            QStringLiteral("An English word will appear at the bottom of the screen. You must shoot only the French word "
                           "that matches it. Each correct shot will earn you 50 points. Each wrong shot will take away "
                           "50 points."),
            150, 330, 6420, 1450);

    auto* sound = addFrame(this, QStringLiteral("SoundFrame"), QStringLiteral("Son"), 2960, 900);
    soundOn_ = new QRadioButton(sound);
    soundOn_->setObjectName(QStringLiteral("SoundONOp"));
    soundOn_->setAccessibleName(QStringLiteral("Son: Oui"));
    WindowStyle::setTwipsGeometry(soundOn_, 900, 400, 300, 330);
    soundOnCaption_ = addText(sound, QStringLiteral("Label1"), QStringLiteral("Son: Oui"), 1230, 400, 1800, 330);
    soundOff_ = new QRadioButton(sound);
    soundOff_->setObjectName(QStringLiteral("SoundOFFOp"));
    soundOff_->setAccessibleName(QStringLiteral("Son: Non"));
    WindowStyle::setTwipsGeometry(soundOff_, 3900, 400, 300, 330);
    soundOffCaption_ = addText(sound, QStringLiteral("Label2"), QStringLiteral("Son: Non"), 4230, 400, 1800, 330);
    // A click on an option's caption selects it.
    soundOnCaption_->installEventFilter(this);
    soundOffCaption_->installEventFilter(this);
    (appState().SoundOn != 0 ? soundOn_ : soundOff_)->setChecked(true);

    auto* speed = addFrame(this, QStringLiteral("SpeedFrame"), QStringLiteral("Vitesse"), 4020, 1260);
    speedBar_ = new QScrollBar(Qt::Horizontal, speed);
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setAccessibleName(QStringLiteral("Vitesse"));
    // The value is the time a target stays, so the slow end (1250) is at the left.
    speedBar_->setRange(10, 1250);
    // Inverting the controls as well makes the keys and wheel that move right give shorter times,
    // toward 10.
    speedBar_->setInvertedAppearance(true);
    speedBar_->setInvertedControls(true);
    speedBar_->setSingleStep(50);
    // The start value of 650 sits near the middle of the range, under the Normal caption.
    speedBar_->setValue(650);
    WindowStyle::setTwipsGeometry(speedBar_, 240, 380, 6240, 300);
    addText(speed, QStringLiteral("Slow"), QStringLiteral("Slow"), 240, 760, 2000, 330);
    addText(speed, QStringLiteral("Normal"), QStringLiteral("Normal"), 2360, 760, 2000, 330, Qt::AlignCenter);
    addText(speed, QStringLiteral("Impossible"), QStringLiteral("Impossible"), 4480, 760, 2000, 330,
            Qt::AlignRight | Qt::AlignVCenter);

    auto* go = addButton(this, QStringLiteral("Command1"), QStringLiteral("Continuez"), 840);
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &ZapOptions::start);
    auto* quit = addButton(this, QStringLiteral("Command2"), QStringLiteral("Quitter"), 3960);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    WindowStyle::stayInFront(this, true);
}

// A release on a caption checks the matching option, and the event still goes on to the base
// class.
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

// The list is loaded before the check, so hasDecoys judges the list about to be played. On a
// refusal the dialog stays open with nothing written. The chooser is closed only after the game
// window is shown, and only if one was given.
void ZapOptions::start()
{
    AppState& state = appState();
    LoadCurrentList();
    if (!WordZapGame::hasDecoys(state)) {
        Services::prompts().ok(QStringLiteral("Mot Zap! Options"),
                               QStringLiteral("This list needs at least two different French words to play Mot Zap. "
                                              "Please choose another list."));
        return;
    }
    state.GameSpeed = speedBar_->value();
    state.GameSoundOn = soundOn_->isChecked();
    Zap::showGame();
    if (chooser_)
        chooser_->close();
    close();
}
