#pragma once

#include "sound/wave_mixer.h"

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
