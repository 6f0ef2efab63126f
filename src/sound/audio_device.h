#pragma once

#include <QObject>
#include <functional>

class QTimer;

// The SDL audio device, open only while something plays. A device that is open wakes the process
// for every buffer, even in silence (and so does a paused one), so it is opened when an effect, a
// loop, the music or a game channel starts, or a sound is loaded, and closed a moment after the
// last of them ends. The ends are reported by SDL_mixer's callbacks; nothing polls.
//
// The device is always opened in one fixed format, so the sounds loaded while it was open stay
// valid when it opens again. Lives on the audio thread and is used from there only; one per process
// (SDL_mixer has one device).
class AudioDevice final : public QObject {
public:
    // How long the device stays open after the last sound ends: a sound that follows soon (a
    // click after a click) reuses it.
    static constexpr int kLingerMs = 500;
    // SDL_mixer channels: 0 is the wave player's, 1 to 4 the game mixer's, 5 the speech's.
    static constexpr int kChannels = 8;
    static constexpr int kPlayerChannel = 0;  // the wave player's: effects, and the banner's loop

    // Opens the device once, briefly, to learn whether there is one.
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Whether the system has an audio device at all. Without one every sound is silently dropped.
    bool exists() const { return exists_; }
    bool isOpen() const { return open_; }

    // Opens the device unless it is open, before a sound is loaded or started. Returns whether it
    // is open. The device closes again kLingerMs after nothing plays.
    bool use();

    // While the music player holds a piece the device stays open: the music's decoder depends on it.
    void holdForMusic(bool hold);

    // Called on the audio thread after the music stopped: at its end, or halted.
    void setMusicFinished(std::function<void()> finished) { musicFinished_ = std::move(finished); }

private:
    bool open();
    void close();
    bool busy() const;
    void soundEnded();     // a channel or the music ended: close once nothing else plays
    void closeIfIdle();

    static void channelFinished(int channel);  // SDL_mixer callbacks, on SDL's mixing thread
    static void musicFinishedHook();

    bool exists_ = false;
    bool open_ = false;
    bool musicHeld_ = false;
    QTimer* linger_ = nullptr;
    std::function<void()> musicFinished_;
};
