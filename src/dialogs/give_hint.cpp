/*
 * Shows a fixed "Aide:" dialog with the current word's English meaning in a wrapped label, and a
 * "Continuez" button. showHint makes a new parentless dialog on each call, then shows and
 * activates it.
 */
#include "dialogs/give_hint.h"

#include "data/app_state.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>

GiveHint::GiveHint(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("GiveHint"));
    WindowStyle::makeFixedDialog(this, QStringLiteral("Aide:"), 5400, 2700);
    WindowStyle::addBackgroundPicture(this, QStringLiteral("tessory.jpg"));

    // The meaning is read from appState once, when the dialog is built. Later changes to
    // CurrentEnglish do not update a hint that is already open.
    hint_ = new QLabel(appState().list.CurrentEnglish, this);
    hint_->setObjectName(QStringLiteral("HintLabel"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    hint_->setFont(WindowStyle::serif(18));
    WindowStyle::setTextColour(hint_, 0x00800000);
    WindowStyle::setTwipsGeometry(hint_, 240, 240, 4920, 1300);
    hint_->setAccessibleName(hint_->text());

    auto* ok = new QPushButton(QStringLiteral("Continuez"), this);
    ok->setObjectName(QStringLiteral("Continuez"));
    ok->setFont(WindowStyle::serif(12));
    WindowStyle::setTwipsGeometry(ok, 1800, 1700, 1800, 500);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    WindowStyle::closeWhenOtherWindowActivates(this);
}

GiveHint* GiveHint::showHint()
{
    auto* dialog = new GiveHint;
    dialog->show();
    dialog->activateWindow();
    return dialog;
}
