// Plays through SDL's disk audio driver, which writes the mixed samples to a file, to prove that an
// effect and the MIDI music really make sound, and that the audio device is open only while
// something plays.
#include "sound/audio_thread.h"
#include "support/audio_device_probe.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QByteArray sineWave()
{
    const int rate = 22050;
    const int samples = rate / 2;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(std::lround(12000 * std::sin(2 * M_PI * 440 * i / rate)));
    return data;
}

// One piano note held for a second.
QByteArray oneNoteMidi()
{
    const QByteArray track = QByteArray::fromHex("00c000" "00903c64" "8360803c00" "00ff2f00");
    QByteArray data = QByteArray::fromHex("4d546864000000060000000100f0");  // format 0, 1 track, 240 ticks a beat
    data += "MTrk";
    const quint32 n = track.size();
    data += char(n >> 24);
    data += char(n >> 16);
    data += char(n >> 8);
    data += char(n);
    data += track;
    return data;
}

// Seconds of the device's output (16-bit stereo at 44.1 kHz) that are not near-silence.
double audibleSeconds(const QByteArray& pcm)
{
    constexpr int kWindow = 441 * 2;  // 10 ms
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    int audible = 0;
    for (qsizetype start = 0; start + kWindow <= pcm.size() / 2; start += kWindow) {
        int peak = 0;
        for (int i = 0; i < kWindow; ++i)
            peak = std::max(peak, std::abs(int(s[start + i])));
        audible += peak > 500;
    }
    return audible / 100.0;
}

qint64 peakOf(const QByteArray& pcm)
{
    qint64 peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        peak = std::max<qint64>(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

QByteArray readAllOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Polls against a generous deadline (the sanitizers and a busy machine slow everything down);
// measures nothing.
bool eventually(const std::function<bool()>& condition)
{
    for (int i = 0; i < 600 && !condition(); ++i)
        QTest::qWait(50);
    return condition();
}

// What the device wrote once its output reaches `loudness` (or the deadline passes: a silent device
// shows in the caller's check of the same peak).
QByteArray playInto(const QString& outFile, const QString& soundFolder, qint64 loudness,
                    const std::function<void(AudioThread&)>& play)
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", outFile.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "1");
    {
        // Started after the calls, as the program starts it after its first window: they wait for it.
        AudioThread audio(AudioThread::libraryOpener(QStringLiteral(PARLEVO_AUDIO_LIBRARY), soundFolder),
                          AudioThread::Start::Later);
        play(audio);
        audio.start();
        eventually([&] { return peakOf(readAllOf(outFile)) > loudness; });
    }
    return readAllOf(outFile);
}

// A sounds folder holding a half-second beep, for the length of one test.
class BeepFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath("sounds"));
        QFile wav(sounds() + "/beep.wav");
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(sineWave());
    }
    QString sounds() const { return dir.filePath("sounds"); }

    QTemporaryDir dir;
};

// The program's road: the audio library loaded on the audio thread, each call handed to it.
TEST_F(BeepFolder, AnEffectTheMusicAndTheGameMixerMakeSound)
{
    const QByteArray effect =
        playInto(dir.filePath("effect.raw"), sounds(), 3000, [](AudioThread& a) { a.playEffect("beep.wav"); });
    ASSERT_FALSE(effect.isEmpty()) << "the disk audio driver did not open";
    EXPECT_GT(peakOf(effect), 3000);

    const QByteArray mixed = playInto(dir.filePath("mixer.raw"), sounds(), 3000, [&](AudioThread& a) {
        WaveMixer& mixer = a.mixer();
        WaveMixer::PlayRequest request;
        request.session = mixer.WaveMixInit();
        ASSERT_NE(request.session, 0);
        request.wave = mixer.WaveMixOpenWave(request.session, sounds() + "/beep.wav");
        ASSERT_NE(request.wave, 0);
        request.channel = 2;
        mixer.WaveMixPlay(request);
    });
    EXPECT_GT(peakOf(mixed), 3000);

    QFile mid(dir.filePath("tune.mid"));
    ASSERT_TRUE(mid.open(QIODevice::WriteOnly));
    mid.write(oneNoteMidi());
    mid.close();
    if (QDir(QStringLiteral("/usr/share/sounds/sf2")).entryList({QStringLiteral("*.sf2")}).isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const QByteArray music = playInto(dir.filePath("music.raw"), sounds(), 300, [&](AudioThread& a) {
        a.openMusic(dir.filePath("tune.mid"));
        a.playMusic();
    });
    EXPECT_GT(peakOf(music), 300);
}

TEST_F(BeepFolder, WithoutTheLibraryOrADeviceEveryCallIsHarmless)
{
    const struct Case {
        const char* library;
        const char* driver;  // "none": SDL has no such driver, so there is no audio device
        bool session;
    } cases[] = {
        {PARLEVO_AUDIO_LIBRARY, "dummy", true},
        {PARLEVO_AUDIO_LIBRARY, "none", false},
        {"/nonexistent/libparlevo-audio.so", "dummy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.library) + " with the driver " + c.driver);
        qputenv("SDL_AUDIODRIVER", c.driver);
        AudioThread audio(AudioThread::libraryOpener(QString::fromLocal8Bit(c.library), sounds()));
        audio.playEffect("beep.wav");
        audio.playEffect("missing.wav");  // dropped while the first plays, and never an error
        audio.stopLoop();
        audio.closeMusic();  // closing with nothing open is harmless
        audio.openMusic(dir.filePath("missing.mid"));
        audio.playMusic();
        audio.openMusic(QString());  // no music file at all
        audio.playMusic();
        audio.speak(QStringLiteral("le chat"));
        audio.speak(QString());  // nothing to say
        EXPECT_EQ(audio.mixer().WaveMixInit() != 0, c.session);
    }
    // A thread never started (the program ended first) opens nothing and ends cleanly.
    AudioThread never(AudioThread::libraryOpener(PARLEVO_AUDIO_LIBRARY, sounds()), AudioThread::Start::Later);
    never.playLoop("beep.wav");
}

// Each step starts a sound on a closed device. The device opens for it, and closes once the sound has
// ended, its end reported by the mixer; what was loaded at one opening plays at the next.
TEST_F(BeepFolder, TheDeviceIsOpenOnlyWhileSomethingPlays)
{
    const QString out = dir.filePath("device.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "1");
    QFile tune(dir.filePath("tune.wav"));  // music need not be MIDI: the mixer plays a wave as music
    ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
    tune.write(sineWave());
    tune.close();

    AudioThread audio(AudioThread::libraryOpener(QStringLiteral(PARLEVO_AUDIO_LIBRARY), sounds()));
    WaveMixer& mixer = audio.mixer();
    const int session = mixer.WaveMixInit();  // answered once the device was found
    ASSERT_NE(session, 0) << "the disk audio driver did not open";
    EXPECT_FALSE(deviceThreadRuns()) << "the device stays open after it was found";

    int wave = 0;
    const struct Step {
        const char* what;
        bool audible;
        std::function<void()> start;
    } steps[] = {
        {"an effect", true, [&] { audio.playEffect("beep.wav"); }},
        {"the same effect again, loaded at the last opening", true, [&] { audio.playEffect("beep.wav"); }},
        {"a loop until stopped", true,
         [&] {
             audio.playLoop("beep.wav");
             QTest::qWait(300);
             audio.stopLoop();
         }},
        {"the music, closed by itself at its end", true,
         [&] {
             audio.openMusic(dir.filePath("tune.wav"));
             audio.playMusic();
         }},
        {"a French word spoken", true, [&] { audio.speak(QStringLiteral("bonjour")); }},
        {"a wave loaded by the game mixer", false, [&] { wave = mixer.WaveMixOpenWave(session, sounds() + "/beep.wav"); }},
        {"that wave played on a game channel, loaded at the last opening", true,
         [&] {
             WaveMixer::PlayRequest request;
             request.session = session;
             request.wave = wave;
             request.channel = 3;
             mixer.WaveMixPlay(request);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        QFile::remove(out);
        step.start();
        EXPECT_TRUE(eventually([&] { return QFile::exists(out) && deviceThreadRuns(); })) << "the device did not open";
        EXPECT_TRUE(eventually([] { return !deviceThreadRuns(); })) << "the device did not close";
        mixer.WaveMixInit();  // the closing, under way on the audio thread, has written the whole file
        QFile played(out);
        ASSERT_TRUE(played.open(QIODevice::ReadOnly));
        if (step.audible) {
            EXPECT_GT(peakOf(played.readAll()), 3000);
        }
    }
    EXPECT_NE(wave, 0);

    // A piece opened but not yet played keeps the device; closing it lets the device go.
    audio.openMusic(dir.filePath("tune.wav"));
    mixer.WaveMixInit();  // waits for the calls before it
    QTest::qWait(1000);
    EXPECT_TRUE(deviceThreadRuns()) << "the device closed under an opened piece";
    audio.closeMusic();
    EXPECT_TRUE(eventually([] { return !deviceThreadRuns(); }));
}

// A phrase of about thirteen seconds is being heard when a short word is asked for: the phrase stops
// at once, the word is spoken, and the device closes soon after.
TEST_F(BeepFolder, ANewWordCutsOffThePhraseStillSpoken)
{
    const QString out = dir.filePath("speech.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    // In real time, as a loudspeaker plays: the seconds heard before the cut then do not depend on how
    // fast a busy machine synthesises the new word.
    qunsetenv("SDL_DISKAUDIODELAY");
    const auto heard = [&out] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? audibleSeconds(f.readAll()) : 0.0;
    };

    AudioThread audio(AudioThread::libraryOpener(QStringLiteral(PARLEVO_AUDIO_LIBRARY), sounds()));
    ASSERT_NE(audio.mixer().WaveMixInit(), 0) << "the disk audio driver did not open";
    audio.speak(QStringLiteral("Le matin, avant d'aller \u00E0 l'\u00E9cole, ma petite s\u0153ur pr\u00E9pare son "
                               "cartable, boit un grand bol de chocolat chaud et cherche partout ses chaussures "
                               "rouges, qu'elle oublie toujours sous le grand lit de sa chambre."));
    ASSERT_TRUE(eventually([&] { return heard() > 0.3; })) << "the phrase was not heard";
    audio.speak(QStringLiteral("oui"));
    EXPECT_TRUE(eventually([] { return !deviceThreadRuns(); })) << "the device did not close";
    audio.mixer().WaveMixInit();  // the closing has written the whole file
    const double seconds = heard();
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 4.0) << "the phrase went on under the new word";
}

} // namespace
