#pragma once

#include "sound/wave_mixer.h"
#include "sound/sound_system.h"

#include <QThread>
#include <functional>

class AudioOutput;

// The program's sound, played from a thread of its own. The audio device is opened there once the
// program has started, so no window waits for it, and every call is handed to that thread in order
// and returns at once. Calls made while the device is still opening are played when it is open.
class AudioThread final : public SoundSystem {
public:
    // Runs on the audio thread; nullptr means no sound.
    using Opener = std::function<AudioOutput*()>;
    // Later: the thread waits for start(), so that loading the audio library does not hold up the
    // first window (the system loads one library at a time, the picture plugins included).
    enum class Start { Now, Later };
    explicit AudioThread(Opener open, Start when = Start::Now);
    ~AudioThread() override;
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Starts a thread made with Start::Later. What was asked for before is played once the device opens.
    void start() { thread_.start(); }  // (a mixer call that answers starts it too)

    // Loads the audio library at `libraryPath` and opens its device for the sounds in `soundFolder`.
    static Opener libraryOpener(const QString& libraryPath, const QString& soundFolder);

    void playEffect(const QString& fileName) override;
    void playLoop(const QString& fileName) override;
    void stopLoop() override;
    void openMusic(const QString& path) override;
    void playMusic() override;
    void closeMusic() override;
    void speak(const QString& french) override;

    // The game mixer on the same device. Opening a session or a wave waits for the answer.
    WaveMixer& mixer() { return mixer_; }

private:
    class Mixer final : public WaveMixer {
    public:
        explicit Mixer(AudioThread& thread) : thread_(thread) {}
        int WaveMixInit() override;
        int WaveMixOpenWave(int session, const QString& path) override;
        void WaveMixOpenChannel(int session, int channels) override;
        void WaveMixActivate(int session, bool activate) override;
        void WaveMixPlay(const PlayRequest& request) override;
        void WaveMixCloseChannel(int session) override;
        void WaveMixFreeWave(int session, int wave) override;
        void WaveMixCloseSession(int session) override;

    private:
        AudioThread& thread_;
    };

    void post(std::function<void()> call);
    void postSound(std::function<void(SoundSystem&)> call);
    void postMixer(std::function<void(WaveMixer&)> call);
    int ask(std::function<int(WaveMixer&)> call);

    QThread thread_;
    QObject* context_ = nullptr;   // lives on the audio thread: what is posted to it runs there
    AudioOutput* output_ = nullptr;  // touched on the audio thread only
    Mixer mixer_{*this};
};
