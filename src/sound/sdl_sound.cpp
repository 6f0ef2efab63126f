#include "sound/sdl_sound.h"

#include "sound/audio_device.h"
#include "sound/audio_output.h"
#include "sound/sound_font.h"
#include "sound/sdl_wave_mixer.h"

#include <QDir>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int kPlayerChannel = AudioDevice::kPlayerChannel;
} // namespace

SdlSound::SdlSound(AudioDevice& device, const QString& soundFolder)
    : device_(device), soundFolder_(soundFolder), speech_(device)
{
    // A wrong soundfont path gives silent music without an error, so only a file that exists is used.
    // (The soundfont itself is read only when a MIDI file is opened.)
    const QString font = soundFontPath();
    if (!font.isEmpty())
        Mix_SetSoundFonts(font.toLocal8Bit().constData());
    device_.setMusicFinished([this] { musicStopped(); });
}

SdlSound::~SdlSound()
{
    device_.setMusicFinished({});
    if (device_.isOpen())
        Mix_HaltChannel(kPlayerChannel);
    closeMusic();
    // Loaded sounds do not depend on the device being open.
    for (Mix_Chunk* c : std::as_const(chunks_))
        Mix_FreeChunk(c);
}

Mix_Chunk* SdlSound::chunk(const QString& fileName)
{
    auto it = chunks_.constFind(fileName);
    if (it != chunks_.constEnd())
        return it.value();
    Mix_Chunk* c = Mix_LoadWAV(QDir(soundFolder_).filePath(fileName).toLocal8Bit().constData());
    if (c)
        chunks_.insert(fileName, c);
    return c;
}

void SdlSound::playEffect(const QString& fileName)
{
    if (device_.isOpen() && Mix_Playing(kPlayerChannel))
        return;
    if (!device_.use())
        return;
    if (Mix_Chunk* c = chunk(fileName))
        Mix_PlayChannel(kPlayerChannel, c, 0);
}

void SdlSound::playLoop(const QString& fileName)
{
    if (!device_.use())
        return;
    if (Mix_Chunk* c = chunk(fileName))
        Mix_PlayChannel(kPlayerChannel, c, -1);
}

void SdlSound::stopLoop()
{
    if (device_.isOpen())
        Mix_HaltChannel(kPlayerChannel);
}

void SdlSound::openMusic(const QString& path)
{
    closeMusic();
    if (path.isEmpty() || !device_.use())
        return;
    music_ = Mix_LoadMUS(path.toLocal8Bit().constData());
    device_.holdForMusic(music_ != nullptr);
}

void SdlSound::playMusic()
{
    if (!music_ || !device_.use())
        return;
    musicStarted_ = Mix_PlayMusic(music_, 0) == 0;
}

void SdlSound::closeMusic()
{
    if (!music_)
        return;
    if (device_.isOpen())
        Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicStarted_ = false;
    device_.holdForMusic(false);
}

void SdlSound::musicStopped()
{
    // A report from a piece halted before the one now loaded started is not about this one.
    if (musicStarted_ && !Mix_PlayingMusic())
        closeMusic();
}

namespace {

// SDL keeps its error text per thread and frees it by itself only for threads it started. The audio
// thread is ours, so its share is freed here, when the audio closes.
struct ThreadStorageCleanup {
    ~ThreadStorageCleanup() { SDL_TLSCleanup(); }
};

class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(const QString& soundFolder) : sound_(device_, soundFolder), mixer_(device_) {}
    bool hasDevice() const { return device_.exists(); }
    SoundSystem& sound() override { return sound_; }
    WaveMixer& mixer() override { return mixer_; }

private:
    ThreadStorageCleanup cleanup_;  // destroyed last, after the device is closed
    AudioDevice device_;            // shared by the player and the mixer, and closed after both
    SdlSound sound_;
    SdlWaveMixer mixer_;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioOutput* parlevoOpenAudio(const QString& soundFolder)
{
    auto* audio = new SdlAudio(soundFolder);
    if (audio->hasDevice())
        return audio;
    delete audio;
    return nullptr;
}
