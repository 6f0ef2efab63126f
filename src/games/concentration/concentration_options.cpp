/*
 * Builds the skill dialog that picks how many cards the next Concentration games deal. Its
 * horizontal scroll bar moves in steps of two between the rules' limits, with the top lowered for
 * a short word list. Odd values from a dragged thumb are pulled down to even ones. Continuez
 * stores the count in the app state, then opens the game and closes both this dialog and the list
 * chooser. Quitter only closes the dialog.
 */
#include "games/concentration/concentration_options.h"

#include "data/app_state.h"
#include "games/concentration/concentration_rules.h"
#include "games/concentration/concentration_window.h"
#include "ui/controls.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace {

} // namespace

void openConcentration(QWidget* chooser) { ConSkill::showSkill(chooser); }

ConSkill* ConSkill::showSkill(QWidget* chooser)
{
    // The dialog has no parent, so it is a top-level window of its own, in front of the chooser.
    auto* dialog = new ConSkill(chooser);
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

ConSkill::ConSkill(QWidget* chooser, QWidget* parent) : QWidget(parent), chooser_(chooser)
{
    setObjectName(QStringLiteral("ConSkill"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Concentration Skill Level"), 6300, 3600);
    WindowStyle::setBackgroundColour(this, 0x00C0FFFF);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("parlevo-flashy.jpg"));

    // Navy words, centred.
    const Controls::Look words =
        Controls::Look().withFont(WindowStyle::serif(12)).withColour(0x00573D1D).aligned(Qt::AlignCenter).wrapped();
    const Controls::Look question = words.withFont(WindowStyle::serif(14.25));
    Controls::label(this, QStringLiteral("Label1"),
                    QStringLiteral("Choose your skill level for this game of concentration"),
                    question.at({300, 200, 5700, 900}));
    Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Facile"), words.at({150, 1400, 1100, 400}));
    Controls::label(this, QStringLiteral("Label3"), QStringLiteral("Difficile"), words.at({5050, 1400, 1100, 400}));

    skillScroll_ = new QScrollBar(Qt::Horizontal, this);
    skillScroll_->setObjectName(QStringLiteral("SkillScroll"));
    skillScroll_->setAccessibleName(QStringLiteral("nombre de cartes"));
    skillScroll_->setRange(ConcentrationRules::MinCards, ConcentrationRules::MaxCards);
    skillScroll_->setSingleStep(2);
    skillScroll_->setPageStep(2);
    skillScroll_->setValue(ConcentrationRules::DefaultCards);
    WindowStyle::setTwipsGeometry(skillScroll_, 1300, 1450, 3700, 300);
    // Every change, however it is made, passes through keepEven.
    connect(skillScroll_, &QScrollBar::valueChanged, this, &ConSkill::keepEven);

    // A short list cannot fill the bigger boards: offer two cards a pair at most.
    const int wordCount = appState().list.WordCount;
    // Lists of ten or more pairs keep the full range. A list of 9 words gets a top of 18 cards.
    if (wordCount < ConcentrationRules::MaxCards / 2)
        skillScroll_->setMaximum(ConcentrationRules::skillMaximum(wordCount));

    auto* quit = new QPushButton(QStringLiteral("Quitter"), this);
    quit->setObjectName(QStringLiteral("Quitter"));
    quit->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(quit, 900, 2300, 1800, 600);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    auto* go = new QPushButton(QStringLiteral("Continuez"), this);
    go->setObjectName(QStringLiteral("Continuez"));
    go->setFont(WindowStyle::serif(12));
    go->setDefault(true);
    WindowStyle::setTwipsGeometry(go, 3600, 2300, 1800, 600);
    connect(go, &QPushButton::clicked, this, &ConSkill::goOn);

    WindowStyle::stayInFront(this, true);
}

void ConSkill::keepEven(int value)
{
    const int even = ConcentrationRules::evenSkill(value);
    // The clamp keeps a rounded-down value from falling under the scroll bar's minimum. A drag to
    // 7 settles on 6. The second valueChanged this causes finds an even value and does nothing.
    if (even != value)
        skillScroll_->setValue(std::max(even, skillScroll_->minimum()));
}

void ConSkill::goOn()
{
    // The count is stored first because the game reads it from the app state when it opens.
    appState().concentration.CardCount = skillScroll_->value();
    Concentration::openGame();
    close();
    // chooser_ is a QPointer, so a chooser already destroyed reads as null and is skipped.
    if (chooser_)
        chooser_->close();
}
