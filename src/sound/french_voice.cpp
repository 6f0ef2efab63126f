#include "sound/french_voice.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <espeak-ng/speak_lib.h>
#include <mutex>

namespace FrenchVoice {
namespace {

// A little slower than the engine's conversational default: the listeners are learning the words.
constexpr int kWordsPerMinute = 150;
// Blocks handed back by the engine; the cancel question is asked once per block.
constexpr int kBlockMs = 20;

std::mutex engineLock;  // one synthesis at a time, in the whole process
int sampleRate = 0;     // 0: not loaded yet; -1: no engine or no French voice

// Where the engine's callback puts what it makes; set only while engineLock is held.
struct Job {
    SpokenSamples* out = nullptr;
    const std::function<bool()>* cancelled = nullptr;
    bool stopped = false;
};
Job* currentJob = nullptr;

int receive(short* wav, int count, espeak_EVENT*)
{
    Job* job = currentJob;
    if (!job)
        return 1;
    if (wav && count > 0)
        job->out->samples.insert(job->out->samples.end(), wav, wav + count);
    if (*job->cancelled && (*job->cancelled)()) {
        job->stopped = true;
        return 1;  // the engine stops making this text
    }
    return 0;
}

bool loadLocked()
{
    if (sampleRate == 0) {
        // DONT_EXIT: a missing data folder is an error returned, not the end of the program.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBlockMs, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0 || espeak_SetVoiceByName("fr") != EE_OK) {
            sampleRate = -1;
        } else {
            sampleRate = rate;
            espeak_SetSynthCallback(&receive);
            espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
        }
    }
    return sampleRate > 0;
}

} // namespace

bool warmUp()
{
    const std::lock_guard lock(engineLock);
    return loadLocked();
}

SpokenSamples speak(const QString& text, const std::function<bool()>& cancelled)
{
    SpokenSamples spoken;
    const QByteArray utf8 = text.trimmed().toUtf8();
    if (utf8.isEmpty())
        return spoken;
    const std::lock_guard lock(engineLock);
    if (!loadLocked())
        return spoken;
    spoken.sampleRate = sampleRate;
    Job job{&spoken, &cancelled};
    currentJob = &job;
    // The size counts the terminating zero. No SSML and no phoneme input: a word list's text is
    // spoken as written.
    espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    currentJob = nullptr;
    if (job.stopped)
        return {};
    return spoken;
}

QByteArray waveFile(const SpokenSamples& speech)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 bytes = quint32(speech.samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(speech.sampleRate) << quint32(speech.sampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    for (std::int16_t s : speech.samples)
        out << qint16(s);
    return data;
}

} // namespace FrenchVoice
