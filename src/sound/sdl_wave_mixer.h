#pragma once

#include "sound/wave_mixer.h"

#include <QHash>

class AudioDevice;
struct Mix_Chunk;

// The mixer on SDL_mixer channels 1 to 4 of the audio device the sound service shares (its channel
// 0 belongs to the wave player). With no audio device there is no session.
class SdlWaveMixer final : public WaveMixer {
public:
    explicit SdlWaveMixer(AudioDevice& device) : device_(device) {}
    ~SdlWaveMixer() override;
    int WaveMixInit() override;
    int WaveMixOpenWave(int session, const QString& path) override;
    void WaveMixOpenChannel(int, int) override {}
    void WaveMixActivate(int, bool) override {}
    void WaveMixPlay(const PlayRequest& request) override;
    void WaveMixCloseChannel(int session) override;
    void WaveMixFreeWave(int session, int wave) override;
    void WaveMixCloseSession(int) override {}

private:
    AudioDevice& device_;
    QHash<int, Mix_Chunk*> waves_;
    int nextWave_ = 1;
};
