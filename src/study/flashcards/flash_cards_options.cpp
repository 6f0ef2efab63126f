/*
 * Builds the flash-card options window and writes the chosen order and side into the shared app
 * state as each option is clicked, not on Commencent. The constructor resets both to alphabetical
 * and French first, matching the options it checks, so each opening starts from those defaults.
 * begin checks the starting letter only when the letter order is chosen, stores it, then calls
 * Main::showViewer and goOn.
 */
#include "study/flashcards/flash_cards_options.h"

#include "data/app_state.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "study/flashcards/flash_cards_rules.h"
#include "study/study_widgets.h"
#include "study/flashcards/flash_cards_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>


frmTitle::frmTitle(QWidget* chooser) : StudyOptionsWindow(chooser)
{
    setObjectName(QStringLiteral("frmTitle"));
    WindowStyle::makeFixedDialog(this, Caption, 6855, 5910);
    WindowStyle::setBackgroundColour(this, 0x00FF8080);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    auto* title = new QLabel(Caption, this);
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(Caption);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(WindowStyle::serif(24, true, false, true));
    WindowStyle::setTextColour(title, 0x0057351D);
    WindowStyle::setTwipsGeometry(title, 0, 120, 6855, 660);

    AppState& state = appState();
    // The options write state only when clicked, so without this reset a previous opening's choice
    // would remain while the window shows Alphabetical checked.
    state.flashCards.CardOrder = CardDeck::Alphabetical;
    // Direction 1 is French first and 2 English first, as the direction options below set.
    state.flashCards.CardDirection = 1;

    auto* order = StudyOptions::frame(QStringLiteral("Card Order"), "Frame1", this);
    WindowStyle::setTwipsGeometry(order, 360, 840, 6135, 2040);
    auto* alphabetical = StudyOptions::option(QStringLiteral("Alphabetical"), QStringLiteral("OptionAlphabetical"), order, 420, 4500);
    auto* random = StudyOptions::option(QStringLiteral("Random"), QStringLiteral("OptionRandom"), order, 900, 4500);
    auto* fromLetter = StudyOptions::option(QStringLiteral("Alphabetical, starting with the letter..."), QStringLiteral("OptionLetter"), order, 1380, 4800);
    alphabetical->setChecked(true);

    letter_ = new QLineEdit(order);
    letter_->setObjectName(QStringLiteral("StartLetter"));
    letter_->setAccessibleName(QStringLiteral("lettre de d\u00E9part"));
    // One character at most; the box stays hidden until the letter order is picked.
    letter_->setMaxLength(1);
    letter_->setAlignment(Qt::AlignCenter);
    letter_->setFont(WindowStyle::serif(14.25));
    WindowStyle::setTwipsGeometry(letter_, 5160, 1320, 540, 480);
    letter_->hide();

    // clicked is not emitted by the setChecked calls above, so the resets before them are what
    // give the checked defaults their state.
    connect(alphabetical, &QRadioButton::clicked, this, [] { appState().flashCards.CardOrder = CardDeck::Alphabetical; });
    connect(random, &QRadioButton::clicked, this, [] { appState().flashCards.CardOrder = CardDeck::Random; });
    // The letter box stays once shown, even if another order is picked afterwards.
    connect(fromLetter, &QRadioButton::clicked, this, [this] {
        appState().flashCards.CardOrder = CardDeck::FromLetter;
        letter_->show();
        letter_->setFocus();
    });

    auto* direction = StudyOptions::frame(QStringLiteral("Show English or French?"), "Frame2", this);
    WindowStyle::setTwipsGeometry(direction, 360, 3000, 6135, 1440);
    auto* frenchFirst = StudyOptions::option(QStringLiteral("fran\u00E7ais > anglais"), QStringLiteral("OptionFrench"), direction, 420, 4500);
    auto* englishFirst = StudyOptions::option(QStringLiteral("anglais > fran\u00E7ais"), QStringLiteral("OptionEnglish"), direction, 900, 4500);
    frenchFirst->setChecked(true);
    connect(frenchFirst, &QRadioButton::clicked, this, [] { appState().flashCards.CardDirection = 1; });
    connect(englishFirst, &QRadioButton::clicked, this, [] { appState().flashCards.CardDirection = 2; });

    addButtons(14.25, 4740, 600, 3855, 2400, 660);
}

frmTitle* frmTitle::showOptions(QWidget* chooser)
{
    auto* options = new frmTitle(chooser);
    options->show();
    options->activateWindow();
    return options;
}

void frmTitle::begin()
{
    AppState& state = appState();
    if (state.flashCards.CardOrder == CardDeck::FromLetter) {
        // An empty box stops here with a prompt, leaving the window open; any other order ignores
        // the box, even if a letter was typed.
        if (letter_->text().isEmpty()) {
            Services::prompts().ok(QStringLiteral("Hey!"), QStringLiteral("You need to choose a starting letter!"));
            return;
        }
        // The letter is stored as typed, with no change of case.
        state.flashCards.StartLetter = letter_->text();
    }
    Main::showViewer();
    goOn();
}

void openFlashCards(QWidget* chooser) { frmTitle::showOptions(chooser); }
