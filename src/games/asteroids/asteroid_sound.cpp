/*
 * Wraps one mixer session for the game. OpenMixer must run before anything plays. A zero session
 * means the mixer is not open, and then playing and closing do nothing.
 */
#include "games/asteroids/asteroid_sound.h"

#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/services.h"

#include <QCoreApplication>

void AsteroidSound::OpenMixer()
{
    session_ = mixer_.WaveMixInit();
    if (session_ == 0) {
        // A box with no title of its own carries the program's name.
        Services::prompts().ok(QCoreApplication::applicationName(), QStringLiteral("Unable to Initialize Sound"));
        return;
    }
    laserWave_ = mixer_.WaveMixOpenWave(session_, Folders::soundPath(QStringLiteral("laser.wav")));
    boomWave_ = mixer_.WaveMixOpenWave(session_, Folders::soundPath(QStringLiteral("2.wav")));
    // Four channels are opened: the laser uses 0 and explosions use 1 and 2.
    mixer_.WaveMixOpenChannel(session_, 4);
    mixer_.WaveMixActivate(session_, true);
}

void AsteroidSound::CloseMixer()
{
    if (session_ == 0)
        return;
    mixer_.WaveMixCloseChannel(session_);
    mixer_.WaveMixFreeWave(session_, laserWave_);
    mixer_.WaveMixFreeWave(session_, boomWave_);
    mixer_.WaveMixCloseSession(session_);
    // Zeroing the handles makes a second CloseMixer, or any later play, a no-op.
    session_ = laserWave_ = boomWave_ = 0;
}

void AsteroidSound::PlayWave(int channel, int wave)
{
    if (session_ == 0)
        return;
    WaveMixer::PlayRequest request;
    request.session = session_;
    request.channel = channel;
    request.wave = wave;
    mixer_.WaveMixPlay(request);
}

void AsteroidSound::playBoom()
{
    PlayWave(boomChannel_, boomWave_);
    // Each explosion moves the channel on: 1, 2, 1, …
    boomChannel_ = boomChannel_ == 1 ? 2 : 1;
}
