#include "sound/sdl_sound.h"

#include "sound/audio_output.h"
#include "games/asteroids/sdl_wave_mixer.h"

#include <QDir>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int kPlayerChannel = 0;
constexpr int kChannels = 8;
} // namespace

QString SdlSound::soundFontPath()
{
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    }
    return {};
}

SdlSound::SdlSound(const QString& soundFolder) : soundFolder_(soundFolder)
{
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and the program could not
    // be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // MIDI support (FluidSynth and its libraries) loads when the music is first opened, not here:
    // it would slow every start-up.
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // the wave player's channel is never handed out to a game mixer
    // A wrong soundfont path gives silent music without an error, so only a file that exists is used.
    const QString font = soundFontPath();
    if (!font.isEmpty())
        Mix_SetSoundFonts(font.toLocal8Bit().constData());
    open_ = true;
}

SdlSound::~SdlSound()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    closeMusic();
    for (Mix_Chunk* c : std::as_const(chunks_))
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    if (!open_ || Mix_Playing(kPlayerChannel))
        return;
    if (Mix_Chunk* c = chunk(fileName))
        Mix_PlayChannel(kPlayerChannel, c, 0);
}

void SdlSound::playLoop(const QString& fileName)
{
    if (!open_)
        return;
    if (Mix_Chunk* c = chunk(fileName))
        Mix_PlayChannel(kPlayerChannel, c, -1);
}

void SdlSound::stopLoop()
{
    if (open_)
        Mix_HaltChannel(kPlayerChannel);
}

void SdlSound::openMusic(const QString& path)
{
    if (!open_)
        return;
    closeMusic();
    music_ = Mix_LoadMUS(path.toLocal8Bit().constData());
}

void SdlSound::playMusic()
{
    if (open_ && music_)
        Mix_PlayMusic(music_, 0);
}

void SdlSound::closeMusic()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

namespace {

// SDL keeps its error text per thread and frees it by itself only for threads it started. The audio
// thread is ours, so its share is freed here, when the audio closes.
struct ThreadStorageCleanup {
    ~ThreadStorageCleanup() { SDL_TLSCleanup(); }
};

class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(const QString& soundFolder) : sound_(soundFolder) {}
    bool isOpen() const { return sound_.isOpen(); }
    SoundSystem& sound() override { return sound_; }
    WaveMixer& mixer() override { return mixer_; }

private:
    ThreadStorageCleanup cleanup_;  // destroyed last, after the device is closed
    SdlSound sound_;                // opens the device the mixer shares, and closes it after the mixer
    SdlWaveMixer mixer_;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioOutput* parlevoOpenAudio(const QString& soundFolder)
{
    auto* audio = new SdlAudio(soundFolder);
    if (audio->isOpen())
        return audio;
    delete audio;
    return nullptr;
}
