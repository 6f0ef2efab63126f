#include "sound/wave_mixer.h"

#include "platform/installed.h"

namespace {

// With no mixer installed (no audio device) there is no session, and the game plays silently.
class NoMixer final : public WaveMixer {
public:
    int WaveMixInit() override { return 0; }
    int WaveMixOpenWave(int, const QString&) override { return 0; }
    void WaveMixOpenChannel(int, int) override {}
    void WaveMixActivate(int, bool) override {}
    void WaveMixPlay(const PlayRequest&) override {}
    void WaveMixCloseChannel(int) override {}
    void WaveMixFreeWave(int, int) override {}
    void WaveMixCloseSession(int) override {}
};

Installed<WaveMixer, NoMixer> installed;

} // namespace

WaveMixer& waveMixer() { return installed.get(); }
void setWaveMixer(WaveMixer* mixer) { installed.install(mixer); }
