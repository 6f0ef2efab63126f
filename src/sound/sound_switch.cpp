/*
 * Wraps a checkable menu action as a screen's sound switch: each trigger flips its check, swaps
 * the caption and emits toggled, and click and startFrom go through that same trigger so caption
 * and signal follow.
 */
#include "sound/sound_switch.h"

#include <QAction>
#include <QWidget>

SoundSwitch::SoundSwitch(QWidget* menu, QObject* parent, const QString& startCaption, const QString& onCaption,
                         const QString& offCaption)
    : QObject(parent), onCaption_(onCaption), offCaption_(offCaption)
{
    action_ = menu->addAction(startCaption);
    action_->setObjectName(QStringLiteral("SoundSwitch"));
    action_->setCheckable(true);
    action_->setChecked(false);
    // The item flips on each click.
    connect(action_, &QAction::triggered, this, [this](bool checked) {
        action_->setText(checked ? onCaption_ : offCaption_);
        emit toggled(checked);
    });
}

bool SoundSwitch::isOn() const { return action_->isChecked(); }

void SoundSwitch::click() { action_->trigger(); }

void SoundSwitch::startFrom(int soundOn)
{
    if (soundOn == 1)
        click();
}
