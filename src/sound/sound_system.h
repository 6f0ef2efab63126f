#pragma once

#include <QString>

// All the program's sound. The wave player plays one sound at a time: an effect asked for while
// another sound (an effect or the banner's looping jingle) is still playing is dropped, not queued.
// Background music is a MIDI piece played once. Every call returns at once; with no audio device
// every call does nothing.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    // Plays <program folder>/sounds/<fileName> unless the player is busy.
    virtual void playEffect(const QString& fileName) = 0;
    // Plays <program folder>/sounds/<fileName> over and over until stopLoop().
    virtual void playLoop(const QString& fileName) = 0;
    // Stops whatever the wave player is playing.
    virtual void stopLoop() = 0;

    // The music player: open a MIDI file or a recording (an empty path opens nothing), play it once
    // from its start, close it (harmless when nothing is open). A piece that plays to its end is
    // closed by itself.
    virtual void openMusic(const QString& path) = 0;
    virtual void playMusic() = 0;
    virtual void closeMusic() = 0;

    // Speaks a French word or phrase aloud, on a voice of its own beside the wave player, cutting off
    // the one still being spoken. Returns at once; the speech is made on another thread.
    virtual void speak(const QString& french) = 0;
};

class SilentSound final : public SoundSystem {
public:
    void playEffect(const QString&) override {}
    void playLoop(const QString&) override {}
    void stopLoop() override {}
    void openMusic(const QString&) override {}
    void playMusic() override {}
    void closeMusic() override {}
    void speak(const QString&) override {}
};

namespace Services {

// The program's sound; until main() or a test installs it, sound is off.
SoundSystem& sound();
void setSound(SoundSystem* sound);

} // namespace Services

// PlayEffect("clap.wav"): the shared way screens play an effect.
void PlayEffect(const QString& fileName);

// Whether the teacher lets French words be spoken (Sound Options' "Speak French words"), read from
// the settings file in DataFolder at each call.
bool SpeakingFrench();
// Speaks a French word or phrase when the teacher lets French words be spoken. A screen that speaks
// by itself (a card shown, a word found) calls it only while its sound is on; a click on a speaker
// button is a request, and speaks whatever the screen's sound.
void SpeakFrench(const QString& french);

// The file the music player opens for the MIDI file at `midiPath`: the delivered tune rendered at
// build time (<program folder>/sounds/france.ogg) when the file is the delivered FRANCE.MID byte for
// byte, which needs no synthesiser or soundfont; the MIDI file itself when it is any other (a
// teacher's own tune); empty when there is no such file.
QString musicToPlay(const QString& midiPath);

// The music is driven by three command strings: "open <file> type sequencer alias canyon",
// "play canyon" and "close canyon". The file is a bare name, looked up in the working folder.
void SendMusicCommand(const QString& command);
void StartMenuMusic();  // open FRANCE.MID, then play it
void StopMenuMusic();   // close canyon
