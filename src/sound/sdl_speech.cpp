#include "sound/sdl_speech.h"

#include "sound/audio_device.h"
#include "sound/french_voice.h"

#include <QTimer>
#include <SDL_mixer.h>

static_assert(SdlSpeech::kChannel < AudioDevice::kChannels);

namespace {
// How often a word waiting for an effect looks again, and how long it waits at most: a looping
// jingle never ends by itself.
constexpr int kWaitStepMs = 25;
constexpr int kLongestWaitMs = 2000;
} // namespace

SdlSpeech::SdlSpeech(AudioDevice& device) : device_(device)
{
    worker_ = std::thread([this] { work(); });
}

SdlSpeech::~SdlSpeech()
{
    {
        const std::lock_guard lock(lock_);
        quit_ = true;
        ++latest_;  // a synthesis under way stops at its next block
    }
    wake_.notify_one();
    worker_.join();
    halt();
}

void SdlSpeech::speak(const QString& text)
{
    halt();  // the word still being spoken ends now, not when the next one is ready
    {
        const std::lock_guard lock(lock_);
        pending_ = Request{++latest_, text};
    }
    wake_.notify_one();
}

void SdlSpeech::work()
{
    // The engine and its voice load while nothing waits for them, so the first word comes as soon
    // as the others.
    FrenchVoice::warmUp();
    for (;;) {
        Request request;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_)
                return;
            request = std::move(*pending_);
            pending_.reset();
        }
        const quint64 number = request.number;
        const SpokenSamples spoken =
            FrenchVoice::speak(request.text, [this, number] { return latest_ != number; });
        if (spoken.samples.empty() || latest_ != number)
            continue;
        QMetaObject::invokeMethod(
            this, [this, number, wave = FrenchVoice::waveFile(spoken)] { play(number, wave); }, Qt::QueuedConnection);
    }
}

void SdlSpeech::play(quint64 number, const QByteArray& wave, int waitedMs)
{
    if (latest_ != number)
        return;
    if (waitedMs < kLongestWaitMs && device_.isOpen() && Mix_Playing(AudioDevice::kPlayerChannel)) {
        QTimer::singleShot(kWaitStepMs, this, [this, number, wave, waitedMs] { play(number, wave, waitedMs + kWaitStepMs); });
        return;
    }
    if (!device_.use())
        return;
    halt();
    // Loaded with the device open, so the samples are converted to its format once, here.
    speaking_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
    if (speaking_)
        Mix_PlayChannel(kChannel, speaking_, 0);
}

void SdlSpeech::halt()
{
    if (!speaking_)
        return;
    if (device_.isOpen())
        Mix_HaltChannel(kChannel);
    Mix_FreeChunk(speaking_);
    speaking_ = nullptr;
}
