#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Speech made by eSpeak NG's French voice, as 16-bit mono samples.
struct SpokenSamples {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// The French voice. The engine keeps its state in globals and is not re-entrant, so the process makes
// one synthesis at a time: a call waits for the one before it to end. The engine and its voice are
// loaded by the first call (or by warmUp()), never again.
namespace FrenchVoice {

// Loads the engine and the French voice; false when either is missing (then nothing is ever spoken).
bool warmUp();

// Speaks `text` into samples, whole. `cancelled` is asked between blocks of a few milliseconds of
// speech; once it answers true the synthesis ends early and nothing is returned. Empty samples mean
// there was nothing to say or no voice.
SpokenSamples speak(const QString& text, const std::function<bool()>& cancelled = {});

// `speech` as a WAV file in memory, which the mixer loads like any other sound.
QByteArray waveFile(const SpokenSamples& speech);

} // namespace FrenchVoice
