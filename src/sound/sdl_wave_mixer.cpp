/*
 * Maps the game's wave mixer onto SDL_mixer: waves are loaded into chunks kept under increasing
 * numbers, and the game's channels 0 to 3 play on mixer channels 1 to 4. WaveMixInit hands out
 * session 1, or 0 with no device, and the calls that check the session do nothing for 0.
 */
#include "sound/sdl_wave_mixer.h"

#include "sound/audio_device.h"

#include <SDL_mixer.h>

namespace {
constexpr int kFirstChannel = 1;
constexpr int kChannels = 4;

} // namespace

SdlWaveMixer::~SdlWaveMixer()
{
    for (Mix_Chunk* c : std::as_const(waves_))
        Mix_FreeChunk(c);
}

static_assert(AudioDevice::kChannels >= kFirstChannel + kChannels);

int SdlWaveMixer::WaveMixInit() { return device_.exists() ? 1 : 0; }

int SdlWaveMixer::WaveMixOpenWave(int session, const QString& path)
{
    if (session == 0 || !device_.use())
        return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.toLocal8Bit().constData());
    if (!chunk)
        return 0;
    // Wave numbers start at 1 and only count up, so 0 stays free to mean failure.
    waves_.insert(nextWave_, chunk);
    return nextWave_++;
}

void SdlWaveMixer::WaveMixPlay(const PlayRequest& request)
{
    Mix_Chunk* chunk = waves_.value(request.wave);
    // An unknown wave number yields a null chunk; for example, channel 2 plays on mixer channel 3.
    if (request.session == 0 || !chunk || request.channel < 0 || request.channel >= kChannels || !device_.use())
        return;
    Mix_PlayChannel(kFirstChannel + request.channel, chunk, request.loops);
}

void SdlWaveMixer::WaveMixCloseChannel(int session)
{
    if (session == 0 || !device_.isOpen())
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
