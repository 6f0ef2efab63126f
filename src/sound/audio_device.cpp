#include "sound/audio_device.h"

#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>

namespace {

// The device SDL_mixer's callbacks report to. Its callbacks carry no context of their own.
std::atomic<AudioDevice*> current{nullptr};

// What every sound is converted to when it is loaded. Opening with no changes allowed keeps it the
// same at every opening, so loaded sounds never need converting again.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

} // namespace

AudioDevice::AudioDevice()
{
    current = this;
    linger_ = new QTimer(this);
    linger_->setSingleShot(true);
    linger_->setInterval(kLingerMs);
    connect(linger_, &QTimer::timeout, this, [this] { closeIfIdle(); });

    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the program could not
    // be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    exists_ = open();
    if (exists_)
        close();
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice()
{
    linger_->stop();
    if (exists_) {
        if (open_)
            close();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    current = nullptr;
}

bool AudioDevice::open()
{
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples, nullptr, 0) != 0)
        return false;
    // Channels and callbacks are set at every opening: closing the device drops the channels.
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the wave player's channel is never handed out to a game mixer
    Mix_ChannelFinished(&AudioDevice::channelFinished);
    Mix_HookMusicFinished(&AudioDevice::musicFinishedHook);
    open_ = true;
    return true;
}

void AudioDevice::close()
{
    open_ = false;  // the channels halted by closing report their end to a closed device
    Mix_CloseAudio();
}

bool AudioDevice::use()
{
    if (!exists_ || (!open_ && !open()))
        return false;
    linger_->start();
    return true;
}

void AudioDevice::holdForMusic(bool hold)
{
    musicHeld_ = hold;
    if (!hold)
        soundEnded();
}

bool AudioDevice::busy() const { return musicHeld_ || Mix_Playing(-1) > 0 || Mix_PlayingMusic(); }

void AudioDevice::soundEnded()
{
    if (open_ && !busy())
        linger_->start();
}

void AudioDevice::closeIfIdle()
{
    if (open_ && !busy())
        close();
}

void AudioDevice::channelFinished(int)
{
    if (AudioDevice* device = current)
        QMetaObject::invokeMethod(device, [device] { device->soundEnded(); }, Qt::QueuedConnection);
}

void AudioDevice::musicFinishedHook()
{
    if (AudioDevice* device = current) {
        QMetaObject::invokeMethod(
            device,
            [device] {
                if (device->musicFinished_)
                    device->musicFinished_();
                device->soundEnded();
            },
            Qt::QueuedConnection);
    }
}
