/*
 * Shows the Letter drop options dialog and hands the player's choices to the game. The constructor
 * builds the rules text, a Oui/Non pair for the definition and a speed bar, all placed in twips.
 * "Commencent!" runs start, which writes both choices into the shared AppState before it opens the
 * game window. "Quitter" runs leave, which brings back the chooser or, without one, the list
 * chooser. The chooser is held through a QPointer, so a chooser that has been destroyed is
 * skipped.
 */
#include "games/letterdrop/letter_drop_options.h"

#include "data/app_state.h"
#include "games/letterdrop/letter_drop_window.h"
#include "platform/navigation.h"
#include "ui/window_style.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>


void openLetterDrop(QWidget* chooser) { LetterDropOptions::showOptions(chooser); }

LetterDropOptions* LetterDropOptions::showOptions(QWidget* chooser)
{
    // The chooser is kept as chooser_ and not as the Qt parent, so this is a top-level dialog of
    // its own that outlives the chooser's close in start.
    auto* options = new LetterDropOptions(chooser);
    options->show();
    options->activateWindow();
    return options;
}

LetterDropOptions::LetterDropOptions(QWidget* chooser, QWidget* parent) : QWidget(parent, Qt::Dialog), chooser_(chooser)
{
    setObjectName(QStringLiteral("LetterDropOptions"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Lettre Chute Options"), 7200, 6300);
    WindowStyle::setBackgroundColour(this, 0x00573D1D);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    WindowStyle::addOptionsTitle(this, QStringLiteral("Lettre Chute!"));

    auto* rules =
        WindowStyle::addOptionsFrame(this, QStringLiteral("RulesFrame"), QStringLiteral("R\u00E8gles:"), 240, 900, 6720, 2000);
    WindowStyle::addText(
        rules, QStringLiteral("Rules"),
        QStringLiteral("As the letters fall down the screen, use the arrow keys on the keyboard to guide them into the "
                       "correct spaces in the word at the bottom. If you place the letter correctly, you get 100 "
                       "points. If you miss, you lose 50 points."),
        150, 330, 6420, 1550);

    auto* definition = WindowStyle::addOptionsFrame(this, QStringLiteral("DefinitionFrame"),
                                                    QStringLiteral("Montrez la d\u00E9finition"), 240, 3060, 6720, 900);
    // The two radio buttons share the definition frame as their parent, so Qt makes them
    // exclusive. Oui starts checked, so the meaning shows unless the player turns it off.
    showYes_ = new QRadioButton(QStringLiteral("Oui"), definition);
    showYes_->setObjectName(QStringLiteral("DefinitionOui"));
    showYes_->setAccessibleName(showYes_->text());
    showYes_->setChecked(true);
    showYes_->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(showYes_, 1200, 390, 1800, 400);
    auto* showNo = new QRadioButton(QStringLiteral("Non"), definition);
    showNo->setObjectName(QStringLiteral("DefinitionNon"));
    showNo->setAccessibleName(showNo->text());
    showNo->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(showNo, 4000, 390, 1800, 400);

    auto* speed =
        WindowStyle::addOptionsFrame(this, QStringLiteral("SpeedFrame"), QStringLiteral("Vitesse"), 240, 4110, 6720, 1100);
    speedBar_ = new QScrollBar(Qt::Horizontal, speed);
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setAccessibleName(QStringLiteral("Vitesse"));
    // The value becomes DropSpeed, the number of twips the letter falls on each tick of
    // LetterDropGame::tick. So 30 is the slowest, 240 the fastest, and a new game starts at 90.
    speedBar_->setRange(30, 240);
    speedBar_->setSingleStep(50);
    speedBar_->setValue(90);
    WindowStyle::setTwipsGeometry(speedBar_, 240, 360, 6240, 300);
    WindowStyle::addText(speed, QStringLiteral("Facile"), QStringLiteral("Facile"), 240, 690, 2000, 330);
    WindowStyle::addText(speed, QStringLiteral("Impossible"), QStringLiteral("Impossible"), 4480, 690, 2000, 330,
                         Qt::AlignRight | Qt::AlignVCenter);

    auto* go = new QPushButton(QStringLiteral("Commencent!"), this);
    go->setObjectName(QStringLiteral("Commencent"));
    go->setFont(WindowStyle::serif(13.5));
    go->setDefault(true);
    WindowStyle::setTwipsGeometry(go, 840, 5420, 2400, 600);
    connect(go, &QPushButton::clicked, this, &LetterDropOptions::start);

    auto* quit = new QPushButton(QStringLiteral("Quitter"), this);
    quit->setObjectName(QStringLiteral("Quitter"));
    quit->setFont(WindowStyle::serif(13.5));
    WindowStyle::setTwipsGeometry(quit, 3960, 5420, 2400, 600);
    connect(quit, &QPushButton::clicked, this, &LetterDropOptions::leave);

    WindowStyle::stayInFront(this, true);
}

void LetterDropOptions::start()
{
    AppState& state = appState();
    // Both settings must be stored before showGame runs. The LetterFall constructor reads
    // DropSpeed through the game rules and ShowDefinition when it shows the meaning.
    state.letterDrop.DropSpeed = speedBar_->value();
    state.letterDrop.ShowDefinition = showYes_->isChecked();
    LetterFall::showGame();
    // The game window is already up when the chooser closes. chooser_ is null here if the chooser
    // was destroyed in the meantime.
    if (chooser_)
        chooser_->close();
    close();
}

void LetterDropOptions::leave()
{
    // The options can open with no chooser, as they do from the win window's "Oui" or the game's
    // "Jeu Nouveau". In that case the list chooser is opened afresh through the navigation
    // service.
    if (chooser_) {
        chooser_->show();
        chooser_->raise();
        chooser_->activateWindow();
    } else {
        Services::navigation().showListChooser();
    }
    close();
}
