#pragma once

#include "sound/wave_mixer.h"
#include "sound/sound_system.h"

#include <QString>

// What the audio library gives the program: the wave player with the music, and the game mixer, on
// one opened audio device. The library is loaded at run time, on the audio thread, so that starting
// the program never waits for the sound system and its many libraries; everything it returns is used
// from that thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual SoundSystem& sound() = 0;
    virtual WaveMixer& mixer() = 0;
};

// The library's one entry point: opens the audio device for sounds kept in `soundFolder`. Returns
// nullptr when there is no audio device.
using OpenAudioFunction = AudioOutput* (*)(const QString& soundFolder);
inline constexpr char OpenAudioSymbol[] = "parlevoOpenAudio";
inline constexpr char AudioLibraryFile[] = "libparlevo-audio.so";
