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

// The game's use of the mixer: open with the two waves, the laser on channel 0, explosions on
// channels 1 and 2 in turn so that two quick ones overlap, and close. When the mixer cannot start,
// the player is told once and the game goes on silently.
class AsteroidSound {
public:
    explicit AsteroidSound(WaveMixer& mixer) : mixer_(mixer) {}

    void OpenMixer();
    void CloseMixer();
    void PlayWave(int channel, int wave);
    void playLaser() { PlayWave(0, laserWave_); }
    void playBoom();                      // on BoomChannel, then switch it
    void playBoomOn(int channel) { PlayWave(channel, boomWave_); }
    void resetBoomChannel() { boomChannel_ = 1; }
    bool isOpen() const { return session_ != 0; }
    int boomChannel() const { return boomChannel_; }

private:
    WaveMixer& mixer_;
    int session_ = 0;
    int laserWave_ = 0;
    int boomWave_ = 0;
    int boomChannel_ = 1;
};

// The program's mixer (the audio thread's, on SDL_mixer channels 1 to 4); tests install a recording
// one. With none installed, the game has no sound.
WaveMixer& waveMixer();
void setWaveMixer(WaveMixer* mixer);
