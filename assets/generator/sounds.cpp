// Sound effects, made from oscillators, envelopes, filtered noise and a little echo, written as
// 16-bit mono PCM at 22050 Hz. The spoken clips come from espeak-ng and are trimmed and levelled
// the same way. Every random choice uses a fixed seed, so each build makes the same sounds.
#include "content.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace Content {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;
using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

class Noise {
public:
    explicit Noise(unsigned seed) : engine_(seed) {}
    double white() { return dist_(engine_); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (dist_(engine_) + 1) / 2; }

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
};

// The two-pole filters of the audio cookbook, enough for shaping noise and buzz.
class Biquad {
public:
    static Biquad bandPass(double freq, double q) { return make(freq, q, 0); }
    static Biquad lowPass(double freq, double q) { return make(freq, q, 1); }
    static Biquad highPass(double freq, double q) { return make(freq, q, 2); }
    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    void retune(double freq, double q, int kind) // keeps the filter's memory, so sweeps are smooth
    {
        Biquad fresh = make(freq, q, kind);
        b0_ = fresh.b0_, b1_ = fresh.b1_, b2_ = fresh.b2_, a1_ = fresh.a1_, a2_ = fresh.a2_;
    }

private:
    static Biquad make(double freq, double q, int kind)
    {
        const double w = kTau * std::min(freq, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        Biquad f;
        if (kind == 0) {
            f.b0_ = alpha / a0, f.b1_ = 0, f.b2_ = -alpha / a0;
        } else if (kind == 1) {
            f.b0_ = (1 - c) / 2 / a0, f.b1_ = (1 - c) / a0, f.b2_ = (1 - c) / 2 / a0;
        } else {
            f.b0_ = (1 + c) / 2 / a0, f.b1_ = -(1 + c) / a0, f.b2_ = (1 + c) / 2 / a0;
        }
        f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack then exponential decay: the shape of every struck or plucked sound here.
double strike(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

double midiFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds a sound into a buffer at a time; with wrap the tail runs on from the buffer's start, which
// is how the looping jingle joins seamlessly.
void mixAt(Samples& into, const Samples& sound, double at, double gain, bool wrap = false)
{
    const size_t start = static_cast<size_t>(at * kRate);
    for (size_t i = 0; i < sound.size(); ++i) {
        size_t k = start + i;
        if (k >= into.size()) {
            if (!wrap)
                break;
            k %= into.size();
        }
        into[k] += gain * sound[i];
    }
}

void addEcho(Samples& s, double delay, double feedback)
{
    const size_t d = static_cast<size_t>(delay * kRate);
    for (size_t i = d; i < s.size(); ++i)
        s[i] += feedback * s[i - d];
}

void fadeEdges(Samples& s, double in, double out)
{
    const size_t nIn = static_cast<size_t>(in * kRate), nOut = static_cast<size_t>(out * kRate);
    for (size_t i = 0; i < std::min(nIn, s.size()); ++i)
        s[i] *= double(i) / nIn;
    for (size_t i = 0; i < std::min(nOut, s.size()); ++i)
        s[s.size() - 1 - i] *= double(i) / nOut;
}

void normalise(Samples& s, double peak = 0.89)
{
    double top = 0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    if (top > 0)
        for (double& v : s)
            v *= peak / top;
}

// The last step of every effect: level it and soften its edges so it never clicks.
Samples finished(Samples s, double peak, double fadeIn, double fadeOut)
{
    normalise(s, peak);
    fadeEdges(s, fadeIn, fadeOut);
    return s;
}

QByteArray wavBytes(const Samples& s)
{
    QByteArray out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.append("RIFF");
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (double v : s)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return out;
}

// --- the effects -------------------------------------------------------------------------------

// A short hit of filtered noise: a shaker, a single clap, a page landing, a crackle.
Samples noiseBurst(Noise& noise, Biquad filter, double length, double attack, double decay)
{
    Samples s = silence(length);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = filter(noise.white()) * strike(double(i) / kRate, attack, decay);
    return s;
}

// A marimba-like note: the fundamental with the bar's bright fourth partial, which fades faster.
Samples marimba(int note, double length)
{
    Samples s = silence(length);
    const double f = midiFrequency(note);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = strike(t, 0.003, 0.32) * std::sin(kTau * f * t) + 0.35 * strike(t, 0.002, 0.08) * std::sin(kTau * 4 * f * t)
            + 0.12 * strike(t, 0.002, 0.05) * std::sin(kTau * 10 * f * t);
    }
    return s;
}

Samples pluckedBass(int note, double length)
{
    Samples s = silence(length);
    const double f = midiFrequency(note);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = strike(t, 0.005, 0.25) * (std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t));
    }
    return s;
}

// Sixteen quick notes climbing through C, F and G and home again, over a plucked bass, with a soft
// shaker on the off-beats. Every tail wraps to the start, so the loop has no seam.
Samples jingle()
{
    const double step = 0.15;
    const int melody[16] = {72, 76, 79, 76, 77, 81, 84, 81, 79, 83, 86, 83, 84, 79, 76, 79};
    const int bass[4] = {48, 53, 55, 48};
    Samples s = silence(16 * step);
    for (int i = 0; i < 16; ++i)
        mixAt(s, marimba(melody[i], 0.9), i * step, i % 4 == 0 ? 0.55 : 0.42, true);
    for (int i = 0; i < 4; ++i) {
        mixAt(s, pluckedBass(bass[i], 0.6), i * 4 * step, 0.5, true);
        mixAt(s, pluckedBass(bass[i] + 7, 0.4), (i * 4 + 2) * step, 0.3, true);
    }
    Noise noise(7);
    for (int i = 1; i < 16; i += 2)
        mixAt(s, noiseBurst(noise, Biquad::highPass(6000, 0.7), 0.06, 0.004, 0.015), i * step, 0.25, true);
    normalise(s, 0.8);
    return s;
}

// A page flicked over: a breathy swish whose pitch rises as the page lifts, fluttering, then a
// soft slap as it lands.
Samples pageTurn()
{
    Samples s = silence(0.5);
    Noise noise(11);
    Biquad band = Biquad::bandPass(1200, 1.2);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        if (i % 32 == 0)
            band.retune(1200 + 3200 * std::min(1.0, t / 0.3), 1.2, 0);
        const double swish = t < 0.16 ? t / 0.16 : std::exp(-(t - 0.16) / 0.09);
        const double flutter = 0.65 + 0.35 * std::abs(std::sin(kTau * 17 * t));
        s[i] = band(noise.white()) * swish * flutter;
    }
    mixAt(s, noiseBurst(noise, Biquad::lowPass(900, 0.8), 0.08, 0.002, 0.018), 0.3, 1.6);
    return finished(s, 0.7, 0.005, 0.03);
}

// A burst of applause: many single claps, each a short crack of band-limited noise, crowding in
// and thinning out, in a small room.
Samples applause()
{
    Samples s = silence(1.1);
    Noise noise(23);
    for (int k = 0; k < 140; ++k) {
        // More claps early on: the start time is drawn from a falling density.
        const double at = 0.85 * std::pow(noise.uniform(0, 1), 1.6);
        const Biquad band = Biquad::bandPass(noise.uniform(900, 2400), 1.4);
        const double decay = noise.uniform(0.006, 0.014);
        const Samples clap = noiseBurst(noise, band, 0.05, 0.001, decay);
        mixAt(s, clap, at, noise.uniform(0.4, 1.0) * (1.0 - 0.5 * at));
    }
    addEcho(s, 0.031, 0.25);
    return finished(s, 0.85, 0.002, 0.15);
}

// Glass breaking: a bright crack, then shards ringing at high pitches and tinkling down.
Samples glassBreak()
{
    Samples s = silence(1.3);
    Noise noise(5);
    mixAt(s, noiseBurst(noise, Biquad::highPass(2500, 0.7), 0.2, 0.001, 0.035), 0, 0.9);
    for (int k = 0; k < 55; ++k) {
        const double at = k < 12 ? noise.uniform(0, 0.05) : 0.02 + 0.9 * std::pow(noise.uniform(0, 1), 2.0);
        const double f = noise.uniform(2600, 7800), decay = noise.uniform(0.03, 0.12);
        Samples shard = silence(0.5);
        for (size_t i = 0; i < shard.size(); ++i) {
            const double t = double(i) / kRate;
            shard[i] = strike(t, 0.0008, decay) * (std::sin(kTau * f * t) + 0.4 * std::sin(kTau * f * 1.51 * t));
        }
        mixAt(s, shard, at, noise.uniform(0.15, 0.45) * (1.0 - 0.6 * at));
    }
    addEcho(s, 0.023, 0.2);
    return finished(s, 0.85, 0.001, 0.2);
}

// A comic choke and gulp: three strangled "ack"s of a buzzing throat, then a big swallow.
Samples choke()
{
    Samples s = silence(1.0);
    Noise noise(31);
    for (int k = 0; k < 3; ++k) {
        Samples ack = silence(0.12);
        Biquad f1 = Biquad::bandPass(750, 4), f2 = Biquad::bandPass(1250, 5);
        double phase = 0;
        for (size_t i = 0; i < ack.size(); ++i) {
            const double t = double(i) / kRate;
            const double pitch = (170 - 40 * k) * (1 + 0.25 * t / 0.12) * (1 + 0.02 * noise.white());
            phase += pitch / kRate;
            const double buzz = 2 * (phase - std::floor(phase)) - 1;
            const double gate = std::sin(M_PI * t / 0.12);
            ack[i] = (f1(buzz) + 0.6 * f2(buzz)) * gate * gate;
        }
        mixAt(s, ack, 0.04 + k * 0.16, 1.0 - 0.15 * k);
    }
    Samples gulp = silence(0.3);
    double phase = 0;
    for (size_t i = 0; i < gulp.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = t < 0.09 ? 160 + 420 * (t / 0.09) * (t / 0.09) : 580 - 200 * (t - 0.09);
        phase += f / kRate;
        gulp[i] = std::sin(kTau * phase) * strike(t - 0.01, 0.01, 0.07);
    }
    mixAt(s, gulp, 0.62, 1.4);
    Samples thump = silence(0.2);
    for (size_t i = 0; i < thump.size(); ++i) {
        const double t = double(i) / kRate;
        thump[i] = std::sin(kTau * 95 * t) * strike(t, 0.004, 0.05);
    }
    mixAt(s, thump, 0.6, 0.8);
    return finished(s, 0.85, 0.003, 0.05);
}

// The classic bullet ricochet: a crack, then a whining ping sliding down in pitch.
Samples ricochet()
{
    Samples s = silence(0.9);
    Noise noise(41);
    Biquad hp = Biquad::highPass(1800, 0.7);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = (900 + 2300 * std::exp(-t / 0.25)) * (1 + 0.025 * std::sin(kTau * 31 * t));
        phase += f / kRate;
        const double tri = 2 * std::abs(2 * (phase - std::floor(phase + 0.5))) - 1;
        s[i] = 0.6 * tri * strike(t - 0.012, 0.01, 0.3) + hp(noise.white()) * strike(t, 0.0005, 0.012);
    }
    addEcho(s, 0.07, 0.18);
    return finished(s, 0.8, 0.001, 0.1);
}

// A sci-fi "pew": a bright square wave dropping fast in pitch, with a sine an octave below.
Samples laser()
{
    Samples s = silence(0.35);
    Biquad low = Biquad::lowPass(5000, 0.7);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = 220 + 1700 * std::exp(-t / 0.055);
        phase += f / kRate;
        const double frac = phase - std::floor(phase);
        const double square = frac < 0.5 ? 1.0 : -1.0;
        s[i] = low(0.5 * square + 0.6 * std::sin(kTau * phase * 0.5)) * strike(t, 0.002, 0.11);
    }
    return finished(s, 0.75, 0.001, 0.03);
}

// An explosion: a deep thump under a rumble of noise whose brightness falls away, with crackle.
Samples explosion()
{
    Samples s = silence(1.8);
    Noise noise(53);
    Biquad low = Biquad::lowPass(2000, 0.7);
    double phase = 0, brown = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        if (i % 32 == 0)
            low.retune(150 + 2200 * std::exp(-t / 0.18), 0.8, 1);
        brown = 0.98 * brown + 0.2 * noise.white();
        const double rumble = low(brown + 0.3 * noise.white()) * strike(t, 0.006, 0.45);
        phase += (35 + 55 * std::exp(-t / 0.12)) / kRate;
        const double thump = std::sin(kTau * phase) * strike(t, 0.004, 0.28);
        s[i] = rumble * 1.6 + thump * 0.9;
    }
    for (int k = 0; k < 30; ++k) {
        const double at = 0.05 + 0.6 * std::pow(noise.uniform(0, 1), 1.5);
        const Samples pop = noiseBurst(noise, Biquad::bandPass(noise.uniform(800, 3000), 2), 0.02, 0.0005, 0.004);
        mixAt(s, pop, at, 0.5 * (1 - at));
    }
    for (double& v : s)
        v = std::tanh(1.5 * v);  // a little saturation gives the boom its punch
    return finished(s, 0.89, 0.002, 0.3);
}

// --- spoken clips ------------------------------------------------------------------------------

bool readWav(const QString& path, Samples* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = file.readAll();
    auto u32 = [&](qsizetype at) {
        return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
            | uint32_t(uint8_t(b[at + 3])) << 24;
    };
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    int channels = 0, bits = 0;
    uint32_t rate = 0;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        // espeak-ng streams its output and leaves the sizes at their maximum: stop at the file's end.
        const qsizetype size = std::min<qsizetype>(u32(at + 4), b.size() - at - 8);
        if (id == "fmt " && size >= 16) {
            channels = uint8_t(b[at + 10]) | uint8_t(b[at + 11]) << 8;
            rate = u32(at + 12);
            bits = uint8_t(b[at + 22]) | uint8_t(b[at + 23]) << 8;
        } else if (id == "data") {
            if (channels != 1 || bits != 16 || rate != kRate)
                return false;
            out->clear();
            for (qsizetype i = 0; i + 1 < size; i += 2)
                out->push_back(int16_t(uint8_t(b[at + 8 + i]) | uint8_t(b[at + 9 + i]) << 8) / 32768.0);
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

void trimSilence(Samples& s, double threshold)
{
    auto loud = [&](double v) { return std::abs(v) > threshold; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first >= last) {
        s.clear();
        return;
    }
    const size_t pad = kRate / 50;
    const size_t begin = std::max<ptrdiff_t>(0, (first - s.begin()) - ptrdiff_t(pad));
    const size_t end = std::min(s.size(), size_t(last - s.begin()) + pad);
    s = Samples(s.begin() + begin, s.begin() + end);
}

struct Speech {
    const char* file;
    const char* text;
    const char* voice;
    int speed;  // words per minute
    int pitch;  // 0-99
};

bool speak(const Speech& clip, const QString& work, Samples* out)
{
    const QString raw = QDir(work).filePath(QStringLiteral("speech.wav"));
    if (!runTool(QStringLiteral("espeak-ng"), qEnvironmentVariable("PARLEVO_ESPEAK_NG"),
                 {QStringLiteral("-v"), QString::fromLatin1(clip.voice), QStringLiteral("-s"), QString::number(clip.speed),
                  QStringLiteral("-p"), QString::number(clip.pitch), QStringLiteral("-w"), raw,
                  QString::fromLatin1(clip.text)})) {
        std::fprintf(stderr, "parlevo_assetgen: (speaking \"%s\")\n", clip.text);
        return false;
    }
    if (!readWav(raw, out)) {
        std::fprintf(stderr, "parlevo_assetgen: espeak-ng gave no usable 16-bit 22050 Hz speech for \"%s\"\n", clip.text);
        return false;
    }
    trimSilence(*out, 0.01);
    if (out->empty()) {
        std::fprintf(stderr, "parlevo_assetgen: espeak-ng spoke nothing for \"%s\"\n", clip.text);
        return false;
    }
    normalise(*out, 0.85);
    fadeEdges(*out, 0.005, 0.03);
    return true;
}

} // namespace

bool makeSounds(const QString& programDir)
{
    const QDir out(QDir(programDir).filePath(QStringLiteral("sounds")));
    const std::pair<const char*, Samples (*)()> effects[] = {
        {"orvane.wav", jingle},   {"pageturn.wav", pageTurn}, {"clap.wav", applause},
        {"glasbk.wav", glassBreak}, {"choke.wav", choke},     {"ricochet.wav", ricochet},
        {"laser.wav", laser},     {"2.wav", explosion},
    };
    for (const auto& [name, make] : effects)
        if (!writeFile(out.filePath(QString::fromLatin1(name)), wavBytes(make())))
            return false;

    const Speech clips[] = {
        {"whew.wav", "whew!", "en-us+f3", 120, 45},
        {"oh-no.wav", "oh no!", "en-us+m3", 130, 40},
        {"goodjob.wav", "good job!", "en-us+f2", 150, 65},
    };
    QTemporaryDir work;
    for (const Speech& clip : clips) {
        Samples speech;
        if (!work.isValid() || !speak(clip, work.path(), &speech)
            || !writeFile(out.filePath(QString::fromLatin1(clip.file)), wavBytes(speech)))
            return false;
    }
    return true;
}

} // namespace Content
