#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class AudioDevice;
struct Mix_Chunk;

// French words spoken on a mixer channel of their own, so that speech neither waits for an effect nor
// drops one. Synthesis runs on a worker thread (a 200-character phrase takes the engine a while, and
// the audio thread keeps playing meanwhile); the samples come back to the audio thread to be played.
// A new word cuts off the one still being spoken or made. A word waits for the effect under way (a
// page turn, "good job") to end, so that the two are not heard on top of each other. Part of the audio library: lives on the
// audio thread and is called from there only.
class SdlSpeech final : public QObject {
public:
    // SDL_mixer's channel for speech, beside the wave player's and the game mixer's.
    static constexpr int kChannel = 5;

    explicit SdlSpeech(AudioDevice& device);
    ~SdlSpeech() override;
    SdlSpeech(const SdlSpeech&) = delete;
    SdlSpeech& operator=(const SdlSpeech&) = delete;

    void speak(const QString& text);

private:
    struct Request {
        quint64 number = 0;
        QString text;
    };
    void work();                                    // the worker thread
    void play(quint64 number, const QByteArray& wave, int waitedMs = 0);  // back on the audio thread
    void halt();

    AudioDevice& device_;
    Mix_Chunk* speaking_ = nullptr;

    std::atomic<quint64> latest_{0};  // the number of the newest request: older ones are abandoned
    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<Request> pending_;  // guarded by lock_, as is quit_
    bool quit_ = false;
    std::thread worker_;
};
