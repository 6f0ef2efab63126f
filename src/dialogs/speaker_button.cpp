#include "dialogs/speaker_button.h"

#include "platform/folders.h"
#include "sound/sound_system.h"

#include <QIcon>
#include <algorithm>

SpeakerButton::SpeakerButton(QWidget* parent, const QString& objectName, const QString& accessibleName)
    : QPushButton(parent), allowed_(SpeakingFrench())
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setIcon(QIcon(Folders::imagePath(QStringLiteral("speaker.png"))));
    // Tab reaches it; a click leaves the keyboard where it was (in the answer box of a word game).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    hide();
    connect(this, &QPushButton::clicked, this, [this] { SpeakFrench(word_); });
}

void SpeakerButton::setWord(const QString& french)
{
    word_ = french;
    setVisible(allowed_ && !french.trimmed().isEmpty());
}

void SpeakerButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    const int side = std::max(8, std::min(width(), height()) - 10);
    setIconSize(QSize(side, side));
}
