#pragma once

#include "sound/sdl_speech.h"
#include "sound/sound_system.h"

#include <QHash>
#include <QString>

class AudioDevice;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// SDL2_mixer behind the sound service, playing the sounds kept in one folder. Channel 0 is the wave
// player; channels 1 to 4 are a game's own mixer's. The music is loaded when it is opened
// and freed when it ends; MIDI goes through FluidSynth with the General MIDI soundfont. French words
// are spoken on a channel of their own (SdlSpeech). Part of the audio library: used from the audio
// thread only.
class SdlSound final : public SoundSystem {
public:
    SdlSound(AudioDevice& device, const QString& soundFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playEffect(const QString& fileName) override;
    void playLoop(const QString& fileName) override;
    void stopLoop() override;
    void openMusic(const QString& path) override;
    void playMusic() override;
    void closeMusic() override;
    void speak(const QString& french) override { speech_.speak(french); }

private:
    Mix_Chunk* chunk(const QString& fileName);
    void musicStopped();

    AudioDevice& device_;
    QString soundFolder_;
    QHash<QString, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    bool musicStarted_ = false;
    SdlSpeech speech_;
};
