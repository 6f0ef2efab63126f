/*
 * Holds the installed sound system, silent until one is set, and the free functions screens call:
 * effects, French speech gated by the settings file, and music driven by command strings parsed
 * into open, play and close calls.
 */
#include "sound/sound_system.h"

#include "data/app_state.h"
#include "data/settings_file.h"
#include "platform/folders.h"
#include "platform/installed.h"

#include <QFile>
#include <QStringList>

namespace Services {
namespace {

Installed<SoundSystem, SilentSound> installed;

} // namespace

SoundSystem& sound() { return installed.get(); }
void setSound(SoundSystem* s) { installed.install(s); }

} // namespace Services

void PlayEffect(const QString& fileName) { Services::sound().playEffect(fileName); }

bool SpeakingFrench() { return SettingsFile::readSpeaksFrench(appState().session.DataFolder); }

void SpeakFrench(const QString& french)
{
    // Blank text is dropped before the settings file is read; otherwise the file is read on every
    // call.
    if (!french.trimmed().isEmpty() && SpeakingFrench())
        Services::sound().speak(french);
}

QString musicToPlay(const QString& midiPath)
{
    QFile midi(midiPath);
    if (!midi.open(QIODevice::ReadOnly))
        return {};
    const QString rendered = Folders::soundPath(QStringLiteral("france.ogg"));
    QFile delivered(Folders::deliveredPath(QStringLiteral("FRANCE.MID")));
    // The recording is chosen only when it exists and the file matches the delivered FRANCE.MID in
    // size and bytes; a size mismatch skips reading both files.
    if (QFile::exists(rendered) && delivered.open(QIODevice::ReadOnly) && midi.size() == delivered.size()
        && midi.readAll() == delivered.readAll())
        return rendered;
    return midiPath;
}

void SendMusicCommand(const QString& command)
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString verb = words.first().toLower();
    // Only the verb and, for open, the second word count: in "open FRANCE.MID type sequencer alias
    // canyon" the rest is ignored, and an unknown verb does nothing.
    if (verb == QLatin1String("open") && words.size() >= 2)
        Services::sound().openMusic(musicToPlay(Folders::inFolder(Folders::workingFolder(), words.at(1))));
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
