/*
 * Builds the game's options window from fixed twips positions: a title, a rules frame, three
 * frames that each hold one pair of radio choices, and a speed bar. Each choice's label carries a
 * "choice" property that points at its button, and the window's event filter turns a press on the
 * label into checking that button. The sound choice starts from the session's SoundOn, English
 * starts shown, stars start hidden and speed starts at 1. Continuez writes the choices into the
 * shared app state's asteroid settings, clears the game's static HaltLoop, starts a new game
 * window, and closes both this window and the chooser.
 */
#include "games/asteroids/asteroids_options.h"

#include "data/app_state.h"
#include "games/asteroids/asteroids_window.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr quint32 kFrameBlue = 0xFF8080;

// All positions and sizes are in twips, and the frame is a child of parent.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                     double width, double height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setAccessibleName(caption);
    frame->setAutoFillBackground(true);
    WindowStyle::setBackgroundColour(frame, kFrameBlue);
    frame->setFont(WindowStyle::serif(10));
    WindowStyle::setTwipsGeometry(frame, left, top, width, height);
    return frame;
}

} // namespace

void openAsteroidsOptions(QWidget* chooser)
{
    // The chooser is passed to the constructor but not as a parent, so the options window is its
    // own window.
    auto* options = new RockCrusherOptions(chooser);
    options->show();
    options->activateWindow();
}

RockCrusherOptions::RockCrusherOptions(QWidget* chooser) : chooser_(chooser)
{
    setObjectName(QStringLiteral("RockCrusherOptions"));
    // The fixed size is 7500 by 6420 twips.
    WindowStyle::makeFixedDialog(this, QStringLiteral("Astéroïdes Options"), 7500, 6420);
    QLabel* picture = WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));
    picture->setObjectName(QStringLiteral("Image1"));

    QLabel* title = Controls::label(this, QStringLiteral("Label8"), QStringLiteral("Astéroïdes!"));
    title->setFont(WindowStyle::serif(24));
    title->setAlignment(Qt::AlignCenter);
    WindowStyle::setTextColour(title, 0x00FFFF);
    WindowStyle::outlineText(title);
    WindowStyle::setTwipsGeometry(title, 240, 120, 7020, 600);

    QGroupBox* rules = makeFrame(this, QStringLiteral("Frame4"), QStringLiteral("Règles:"), 240, 780, 7020, 1800);
    QLabel* ruleText = Controls::label(
        rules, QStringLiteral("Label7"),
        QStringLiteral("Your ship has flown into an asteroid field! Blast the asteroids until the only letters "
                       "remaining are those in your vocabulary word. Use the left and right arrow keys to move "
                       "your ship. Use the SPACEBAR to fire. Be careful! If you shoot a wrong letter, you lose!"));
    ruleText->setWordWrap(true);
    ruleText->setFont(WindowStyle::serif(9.75, false));
    WindowStyle::setTwipsGeometry(ruleText, 120, 300, 6780, 1440);

    QGroupBox* soundFrame = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Son"), 240, 2700, 3420, 1140);
    // Tops of 300 and 660 twips put the two choices one under the other inside their frame. The
    // same tops are used in every frame.
    soundOn_ = addChoice(soundFrame, QStringLiteral("SoundONOp"), QStringLiteral("Label1"), QStringLiteral("Son: Oui"), 300);
    soundOff_ = addChoice(soundFrame, QStringLiteral("SoundOFFOp"), QStringLiteral("Label2"), QStringLiteral("Son: Non"), 660);

    QGroupBox* englishFrame = makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Anglais?"), 3840, 2700, 3420, 1140);
    showEnglish_ = addChoice(englishFrame, QStringLiteral("Option1"), QStringLiteral("Label3"),
                             QStringLiteral("Show English Word"), 300);
    hideEnglish_ = addChoice(englishFrame, QStringLiteral("Option2"), QStringLiteral("Label4"),
                             QStringLiteral("Do Not Show English Word"), 660);
    showEnglish_->setChecked(true);

    QGroupBox* starFrame = makeFrame(this, QStringLiteral("Frame5"), QStringLiteral("Stars (Fast Computers Only)"),
                                     240, 3960, 3420, 1140);
    showStars_ = addChoice(starFrame, QStringLiteral("Option4"), QStringLiteral("Label10"), QStringLiteral("Show Stars"), 300);
    hideStars_ = addChoice(starFrame, QStringLiteral("Option3"), QStringLiteral("Label9"),
                           QStringLiteral("Do Not Show Stars"), 660);
    hideStars_->setChecked(true);

    QGroupBox* speedFrame = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Speed"), 3840, 3960, 3420, 1140);
    speedBar_ = new QScrollBar(Qt::Horizontal, speedFrame);
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setAccessibleName(QStringLiteral("Speed"));
    // Speed runs from 1 to 7, the multiplier that WordScore and the rocks' fall use. A page step
    // of 1 makes a click in the trough change it by one.
    speedBar_->setRange(1, 7);
    speedBar_->setPageStep(1);
    speedBar_->setValue(1);
    WindowStyle::setTwipsGeometry(speedBar_, 120, 330, 3180, 300);
    QLabel* easy = Controls::label(speedFrame, QStringLiteral("Label5"), QStringLiteral("Facile"));
    WindowStyle::setTwipsGeometry(easy, 120, 690, 1200, 300);
    QLabel* hard = Controls::label(speedFrame, QStringLiteral("Label6"), QStringLiteral("Difficile"));
    hard->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WindowStyle::setTwipsGeometry(hard, 2100, 690, 1200, 300);

    auto* start = new QPushButton(QStringLiteral("Continuez"), this);
    start->setObjectName(QStringLiteral("Command1"));
    start->setAccessibleName(start->text());
    start->setDefault(true);  // Return starts, as in the other options windows
    WindowStyle::setTwipsGeometry(start, 1200, 5400, 2160, 600);
    auto* stop = new QPushButton(QStringLiteral("Arrête"), this);
    stop->setObjectName(QStringLiteral("Command2"));
    stop->setAccessibleName(stop->text());
    WindowStyle::setTwipsGeometry(stop, 4140, 5400, 2160, 600);
    // Both buttons only close windows or start a game; neither keeps any state of its own.
    connect(start, &QPushButton::clicked, this, &RockCrusherOptions::Continuez);
    connect(stop, &QPushButton::clicked, this, &RockCrusherOptions::Arrete);

    (appState().session.SoundOn == 1 ? soundOn_ : soundOff_)->setChecked(true);
    // The window is kept in front of the chooser that stays open behind it.
    WindowStyle::stayInFront(this, true);
}

// Places a radio button at the given top, with its label beside it.
QRadioButton* RockCrusherOptions::addChoice(QWidget* frame, const QString& buttonName, const QString& labelName,
                                            const QString& caption, int top)
{
    // Each frame holds one pair of choices, so the frame is their group.
    auto* button = new QRadioButton(frame);
    button->setObjectName(buttonName);
    button->setAccessibleName(caption);
    WindowStyle::setTwipsGeometry(button, 120, top, 300, 300);
    QLabel* label = Controls::label(frame, labelName, caption);
    // With the label as buddy, the label's mnemonic moves focus to the button.
    label->setBuddy(button);
    // eventFilter reads this property back, so the label does not have to be looked up by name.
    label->setProperty("choice", QVariant::fromValue<QObject*>(button));
    label->installEventFilter(this);
    WindowStyle::setTwipsGeometry(label, 450, top, 2900, 300);
    return button;
}

// A mouse press on a watched label checks the button stored in its "choice" property and consumes
// the press. An object with no such property gives a null, which qobject_cast passes through, so
// the press goes on as normal.
bool RockCrusherOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* button = qobject_cast<QRadioButton*>(watched->property("choice").value<QObject*>())) {
            button->setChecked(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RockCrusherOptions::Continuez()
{
    AppState& state = appState();
    state.asteroids.ShowStars = showStars_->isChecked();
    // The scroll bar's value, 1 to 7, is stored as GameSpeed.
    state.asteroids.GameSpeed = speedBar_->value();
    state.asteroids.ShowEnglish = showEnglish_->isChecked();
    state.asteroids.GameSoundOn = soundOn_->isChecked();
    // HaltLoop is static and shared by every game window. An earlier quit, or a list with nothing
    // to play, leaves it true, and then the new window's MainTick would return at once.
    RockCrusher::HaltLoop = false;
    // The game window is created without a parent.
    auto* game = new RockCrusher;
    game->StartAsteroids();
    close();
    // chooser_ is a QPointer, so it reads as null once the chooser has been destroyed, and then
    // nothing is closed.
    if (chooser_)
        chooser_->close();
}

// Only this window closes; the chooser stays open.
void RockCrusherOptions::Arrete() { close(); }
