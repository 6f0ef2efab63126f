// From the call that a click makes (speak a ten-letter word) to the first sample of the word in the
// mixer's output, beside the same call for a stored effect of the same length (the same word, saved
// as a wave file): "ratio" is speech over effect, both measured in the same iteration. Each call is
// made after the device has closed, as a click after a moment of quiet finds it, and goes the
// program's whole way: the audio library loaded on the audio thread, SDL's disk driver playing in
// real time. The first sample is seen by a post-mix hook in the mixer itself.
#include "sound/audio_thread.h"
#include "sound/french_voice.h"
#include "support/audio_device_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const QString kWord = QStringLiteral("grenouille");  // ten letters
static_assert(sizeof("grenouille") == 11);

std::atomic<bool> armed{false};
std::atomic<Clock::rep> firstSample{0};

void watchOutput(void*, Uint8* stream, int length)
{
    if (!armed)
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i)
        if (samples[i] != 0) {
            firstSample = Clock::now().time_since_epoch().count();
            armed = false;
            return;
        }
}

struct Rig {
    QTemporaryDir dir;
    std::unique_ptr<AudioThread> audio;
    double wordSeconds = 0;

    Rig()
    {
        // The stored effect: the word itself, as a wave file of the sounds folder.
        const SpokenSamples spoken = FrenchVoice::speak(kWord);
        wordSeconds = spoken.seconds();
        QDir(dir.path()).mkpath(QStringLiteral("sounds"));
        QFile wav(dir.filePath(QStringLiteral("sounds/word.wav")));
        if (spoken.samples.empty() || !wav.open(QIODevice::WriteOnly) || wav.write(FrenchVoice::waveFile(spoken)) <= 0)
            std::abort();
        wav.close();
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", dir.filePath(QStringLiteral("out.raw")).toLocal8Bit());
        audio = std::make_unique<AudioThread>(AudioThread::libraryOpener(
            QStringLiteral(PARLEVO_AUDIO_LIBRARY), dir.filePath(QStringLiteral("sounds"))));
        if (audio->mixer().WaveMixInit() == 0)
            std::abort();  // no device: nothing to measure
    }

    // Seconds from `call` to the first sample it brings, called on a closed device.
    template <typename Call>
    double trial(const Call& call)
    {
        while (deviceThreadRuns())
            QThread::msleep(20);
        armed = false;
        firstSample = 0;
        const auto start = Clock::now();
        armed = true;
        call();
        // The hook is set again at each opening, before anything can play: SDL_mixer forgets it
        // when the device closes.
        while (firstSample == 0) {
            Mix_SetPostMix(&watchOutput, nullptr);
            QThread::usleep(200);
        }
        const Clock::time_point first{Clock::duration{firstSample.load()}};
        return std::chrono::duration<double>(first - start).count();
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Made in main() and ended before the application object: the audio thread ends through Qt.
std::unique_ptr<Rig> rig;

void BM_ClickToFirstSample(benchmark::State& state)
{
    AudioThread& audio = *rig->audio;
    rig->trial([&] { audio.speak(kWord); });  // once unmeasured, as the program's first word
    rig->trial([&] { audio.playEffect(QStringLiteral("word.wav")); });
    std::vector<double> speech, effect;
    for (auto _ : state) {
        speech.push_back(rig->trial([&] { audio.speak(kWord); }));
        effect.push_back(rig->trial([&] { audio.playEffect(QStringLiteral("word.wav")); }));
        state.SetIterationTime(speech.back());
    }
    state.counters["speech_ms"] = median(speech) * 1000;
    state.counters["speech_max_ms"] = *std::max_element(speech.begin(), speech.end()) * 1000;
    state.counters["effect_ms"] = median(effect) * 1000;
    state.counters["ratio"] = median(speech) / median(effect);
    state.counters["word_s"] = rig->wordSeconds;
}
BENCHMARK(BM_ClickToFirstSample)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    rig = std::make_unique<Rig>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rig.reset();
    return 0;
}
