// The program's sound and the game mixer reach whatever main() installed, and a quiet stand-in before
// it does and after it is taken back.
#include "sound/sound_system.h"
#include "sound/wave_mixer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records only the effect names it is asked to play; every other call does nothing.
class CountingSound final : public SoundSystem {
public:
    void playEffect(const QString& fileName) override { played << fileName; }
    void playLoop(const QString&) override {}
    void stopLoop() override {}
    void openMusic(const QString&) override {}
    void playMusic() override {}
    void closeMusic() override {}
    void speak(const QString&) override {}
    QStringList played;
};

class OpenMixer final : public WaveMixer {
public:
    int WaveMixInit() override { return 7; }
    int WaveMixOpenWave(int, const QString&) override { return 1; }
    void WaveMixOpenChannel(int, int) override {}
    void WaveMixActivate(int, bool) override {}
    void WaveMixPlay(const PlayRequest&) override { ++plays; }
    void WaveMixCloseChannel(int) override {}
    void WaveMixFreeWave(int, int) override {}
    void WaveMixCloseSession(int) override {}
    int plays = 0;
};

TEST(SoundAccessors, ReachTheInstalledServiceAndAQuietStandInOtherwise)
{
    CountingSound sound;
    OpenMixer mixer;

    // Nothing is installed yet, so this effect must not reach the CountingSound created above.
    PlayEffect(QStringLiteral("before.wav"));
    EXPECT_EQ(waveMixer().WaveMixInit(), 0) << "no session before a mixer is installed";

    Services::setSound(&sound);
    setWaveMixer(&mixer);
    PlayEffect(QStringLiteral("clap.wav"));
    EXPECT_EQ(&Services::sound(), &sound);
    EXPECT_EQ(waveMixer().WaveMixInit(), 7);
    waveMixer().WaveMixPlay({});

    Services::setSound(nullptr);
    setWaveMixer(nullptr);
    PlayEffect(QStringLiteral("after.wav"));
    EXPECT_NE(&Services::sound(), &sound);
    EXPECT_EQ(waveMixer().WaveMixInit(), 0) << "no session once the mixer is taken back";
    waveMixer().WaveMixPlay({});

    // before.wav and after.wav were played while the double was not installed, so only clap.wav is
    // recorded.
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("clap.wav")});
    EXPECT_EQ(mixer.plays, 1);
}

} // namespace
