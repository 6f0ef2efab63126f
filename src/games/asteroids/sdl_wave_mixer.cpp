/*
 * Plays the game's waves through SDL_mixer. A session exists only while SDL_mixer's audio device
 * is open, and each loaded wave gets the next handle in waves_. The game's channels 0 to 3 play on
 * mixer channels 1 to 4. Calls made with session 0 do nothing, so a failed start leaves the game
 * silent.
 */
#include "games/asteroids/sdl_wave_mixer.h"

#include <SDL_mixer.h>

namespace {
constexpr int kFirstChannel = 1;
constexpr int kChannels = 4;

} // namespace

SdlWaveMixer::~SdlWaveMixer()
{
    // Mix_QuerySpec returns 0 when the audio device is not open.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0)
        return;
    for (Mix_Chunk* c : std::as_const(waves_))
        Mix_FreeChunk(c);
}

int SdlWaveMixer::WaveMixInit()
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0)
        return 0;
    // A count of -1 only reports the channels allocated; they are raised to five so that mixer
    // channel 4 exists.
    if (Mix_AllocateChannels(-1) < kFirstChannel + kChannels)
        Mix_AllocateChannels(kFirstChannel + kChannels);
    return 1;
}

int SdlWaveMixer::WaveMixOpenWave(int session, const QString& path)
{
    if (session == 0)
        return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.toLocal8Bit().constData());
    if (!chunk)
        return 0;
    waves_.insert(nextWave_, chunk);
    return nextWave_++;
}

void SdlWaveMixer::WaveMixPlay(const PlayRequest& request)
{
    Mix_Chunk* chunk = waves_.value(request.wave);
    // An unknown wave handle yields a null chunk and is ignored.
    if (request.session == 0 || !chunk || request.channel < 0 || request.channel >= kChannels)
        return;
    Mix_PlayChannel(kFirstChannel + request.channel, chunk, request.loops);
}

void SdlWaveMixer::WaveMixCloseChannel(int session)
{
    if (session == 0)
        return;
    for (int c = 0; c < kChannels; ++c)
        Mix_HaltChannel(kFirstChannel + c);
}

void SdlWaveMixer::WaveMixFreeWave(int session, int wave)
{
    if (session == 0)
        return;
    if (Mix_Chunk* chunk = waves_.take(wave))
        Mix_FreeChunk(chunk);
}
