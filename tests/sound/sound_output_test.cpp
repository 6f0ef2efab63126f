// Plays through SDL's disk audio driver, which writes the mixed samples to a file, to prove that an
// effect and the MIDI music really make sound.
#include "platform/folders.h"
#include "sound/sdl_sound.h"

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

qint64 peakOf(const QByteArray& pcm)
{
    qint64 peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        peak = std::max<qint64>(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

QByteArray playInto(const QString& outFile, const std::function<void(SdlSound&)>& play)
{
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", outFile.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "1");
    {
        SdlSound sound;
        if (!sound.isOpen())
            return {};
        play(sound);
        QTest::qWait(1500);
    }
    QFile f(outFile);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A program folder whose sounds/ holds a half-second beep, for the length of one test.
class BeepFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath("sounds");
        QFile wav(dir.filePath("sounds/beep.wav"));
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(sineWave());
        oldProgramFolder_ = Folders::programFolder();
        Folders::setProgramFolder(dir.path());
    }
    void TearDown() override { Folders::setProgramFolder(oldProgramFolder_); }

    QTemporaryDir dir;

private:
    QString oldProgramFolder_;
};

TEST_F(BeepFolder, AnEffectAndTheMusicMakeSound)
{
    QFile mid(dir.filePath("tune.mid"));
    ASSERT_TRUE(mid.open(QIODevice::WriteOnly));
    mid.write(oneNoteMidi());
    mid.close();

    const QByteArray effect = playInto(dir.filePath("effect.raw"), [](SdlSound& s) { s.playEffect("beep.wav"); });
    ASSERT_FALSE(effect.isEmpty()) << "the disk audio driver did not open";
    EXPECT_GT(peakOf(effect), 3000);

    if (SdlSound::soundFontPath().isEmpty())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    const QByteArray music = playInto(dir.filePath("music.raw"), [&](SdlSound& s) {
        s.openMusic(dir.filePath("tune.mid"));
        s.playMusic();
    });
    EXPECT_GT(peakOf(music), 300);
}

TEST_F(BeepFolder, ABusyPlayerDropsTheNextEffect)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    {
        SdlSound sound;
        ASSERT_TRUE(sound.isOpen());
        sound.playEffect("beep.wav");
        sound.playEffect("missing.wav");  // dropped while the first plays, and never an error
        sound.stopLoop();
        sound.closeMusic();  // closing with nothing open is harmless
    }
}

} // namespace
