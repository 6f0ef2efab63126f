// The menu music as a recording: defaults/FRANCE.MID played through FluidSynth with the soundfont the
// program itself uses for MIDI, at the loudness the program's MIDI player gives it, and compressed
// by sox to sounds/france.ogg. The program plays the recording instead of the MIDI file, so it needs
// neither the synthesiser nor the soundfont in memory for the delivered tune.
#include "content.h"
#include "sound/sound_font.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fluidsynth.h>
#include <vector>

namespace Content {
namespace {

constexpr int kRate = 44100;
// FluidSynth's own default gain is 0.2; the program's MIDI player runs it at 1.2 at full volume.
constexpr double kGain = 1.2;
constexpr int kBlock = 1024;              // frames rendered at a time
constexpr double kLongestTail = 4.0;      // seconds rendered after the last event, for the reverb
constexpr double kTailFloor = 1.0 / 2000;  // the tail ends when a block stays below this (-66 dB)
constexpr double kShortest = 45.0;        // seconds: a shorter render lost part of the tune
constexpr double kQuietest = 0.1;         // a peak below this is a silent or broken render

void quiet(int, const char*, void*) {}

// Stereo samples, interleaved, as FluidSynth renders them (full scale is 1.0).
using Frames = std::vector<float>;

bool synthesise(const QString& midi, const QString& font, Frames* out)
{
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quiet, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    bool ok = player && fluid_synth_sfload(synth, font.toLocal8Bit().constData(), 1) != FLUID_FAILED
        && fluid_player_add(player, midi.toLocal8Bit().constData()) == FLUID_OK
        && fluid_player_play(player) == FLUID_OK;
    float block[2 * kBlock];
    auto render = [&] {
        fluid_synth_write_float(synth, kBlock, block, 0, 2, block, 1, 2);
        out->insert(out->end(), block, block + 2 * kBlock);
        return *std::max_element(block, block + 2 * kBlock,
                                 [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    };
    while (ok && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
        render();
    for (int i = 0; ok && i < kLongestTail * kRate / kBlock; ++i) {
        if (std::fabs(render()) < kTailFloor)
            break;
    }
    if (player)
        delete_fluid_player(player);
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return ok;
}

} // namespace

bool renderMusic(const QString& programDir)
{
    const QString font = soundFontPath();
    if (font.isEmpty()) {
        std::fprintf(stderr, "parlevo_assetgen: a General MIDI soundfont is needed to render the music; "
                             "run scripts/install-deps\n");
        return false;
    }
    const QString midi = QDir(programDir).filePath(QStringLiteral("defaults/FRANCE.MID"));
    Frames frames;
    if (!synthesise(midi, font, &frames)) {
        std::fprintf(stderr, "parlevo_assetgen: FluidSynth could not play %s with %s\n", qPrintable(midi),
                     qPrintable(font));
        return false;
    }
    const double seconds = double(frames.size()) / 2 / kRate;
    float peak = 0;
    for (float s : frames)
        peak = std::max(peak, std::fabs(s));
    if (seconds < kShortest || peak < kQuietest || peak >= 1.0f) {
        std::fprintf(stderr, "parlevo_assetgen: the rendered music is %.1f s long with a peak of %.3f of full scale "
                             "(it must be at least %.0f s, audible and not clipped)\n",
                     seconds, peak, kShortest);
        return false;
    }

    QByteArray pcm(qsizetype(frames.size() * 2), Qt::Uninitialized);
    auto* at = reinterpret_cast<qint16*>(pcm.data());
    for (float s : frames)
        qToLittleEndian<qint16>(qint16(std::lround(s * 32767)), at++);
    QTemporaryDir work;
    const QString raw = QDir(work.path()).filePath(QStringLiteral("france.raw"));
    if (!work.isValid() || !writeFile(raw, pcm))
        return false;
    std::printf("parlevo_assetgen: music rendered, %.1f s, peak %.2f of full scale\n", seconds, peak);
    return runTool(QStringLiteral("sox"), qEnvironmentVariable("PARLEVO_SOX"),
                   {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"), QString::number(kRate),
                    QStringLiteral("-e"), QStringLiteral("signed-integer"), QStringLiteral("-b"), QStringLiteral("16"),
                    QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-L"), raw,
                    QDir(programDir).filePath(QStringLiteral("sounds/france.ogg"))});
}

} // namespace Content
