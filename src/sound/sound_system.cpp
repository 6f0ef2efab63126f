#include "sound/sound_system.h"

#include "platform/folders.h"
#include "platform/services.h"

#include <QStringList>

void PlayEffect(const QString& fileName) { Services::sound().playEffect(fileName); }

void SendMusicCommand(const QString& command)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString verb = words.first().toLower();
    if (verb == QLatin1String("open") && words.size() >= 2)
        Services::sound().openMusic(Folders::inFolder(Folders::workingFolder(), words.at(1)));
    else if (verb == QLatin1String("play"))
        Services::sound().playMusic();
    else if (verb == QLatin1String("close"))
        Services::sound().closeMusic();
}

void StartMenuMusic()
{
    SendMusicCommand(QStringLiteral("open FRANCE.MID type sequencer alias canyon"));
    SendMusicCommand(QStringLiteral("play canyon"));
}

void StopMenuMusic() { SendMusicCommand(QStringLiteral("close canyon")); }
