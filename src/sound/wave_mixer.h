#pragma once

#include <QString>
#include <cstdint>

// The wave mixer the asteroid game plays its laser and explosions through: a session, waves loaded
// from files and four channels that sound together. Play never waits for the sound to end.
class WaveMixer {
public:
    struct PlayRequest {
        std::int16_t size = 24;
        std::int32_t session = 0;
        std::int32_t channel = 0;
        std::int32_t wave = 0;
        std::int32_t notifyWindow = 0;
        std::int32_t flags = 5;
        std::int16_t loops = 0;
    };

    virtual ~WaveMixer() = default;
    virtual int WaveMixInit() = 0;  // a session; 0 when sound cannot start
    virtual int WaveMixOpenWave(int session, const QString& path) = 0;
    virtual void WaveMixOpenChannel(int session, int channels) = 0;
    virtual void WaveMixActivate(int session, bool activate) = 0;
    virtual void WaveMixPlay(const PlayRequest& request) = 0;
    virtual void WaveMixCloseChannel(int session) = 0;  // closes every channel
    virtual void WaveMixFreeWave(int session, int wave) = 0;
    virtual void WaveMixCloseSession(int session) = 0;
};

// The program's mixer (the audio thread's, on SDL_mixer channels 1 to 4); tests install a recording
// one. With none installed there is no session, and the game plays silently.
WaveMixer& waveMixer();
void setWaveMixer(WaveMixer* mixer);
