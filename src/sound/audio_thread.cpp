/*
 * Forwards sound and game-mixer calls to the audio thread by queuing lambdas on a context object
 * that lives there. The constructor queues the opening first, so every later call runs after
 * output_ is set, and does nothing when the opener gave no output. Most calls return at once;
 * ask() blocks the caller until an int answer comes back. The destructor queues the output's
 * deletion and the thread's quit behind the pending calls, then waits for the thread to end.
 */
#include "sound/audio_thread.h"

#include "sound/audio_output.h"

#include <QLibrary>

AudioThread::AudioThread(Opener open, Start when)
{
    thread_.setObjectName(QStringLiteral("audio"));
    context_ = new QObject;
    context_->moveToThread(&thread_);
    // Posted first, so every call waits behind it in the thread's queue.
    post([this, open = std::move(open)] { output_ = open ? open() : nullptr; });
    if (when == Start::Now)
        thread_.start();
}

AudioThread::~AudioThread()
{
    if (!thread_.isRunning() && !thread_.isFinished()) {
        delete context_;  // never started: nothing was opened, and what was asked for goes with it
        return;
    }
    // Everything asked for before runs first; the device closes on the thread that opened it.
    post([this] {
        delete output_;
        output_ = nullptr;
        // The queue runs in order, so every call posted before this one has already been played
        // when the loop is asked to quit.
        thread_.quit();
    });
    thread_.wait();
    delete context_;
}

AudioThread::Opener AudioThread::libraryOpener(const QString& libraryPath, const QString& soundFolder)
{
    return [libraryPath, soundFolder]() -> AudioOutput* {
        // The library stays loaded for the rest of the run: the device it opened lives in it.
        QLibrary library(libraryPath);
        // The QLibrary object goes out of scope at the end of the lambda, but its destructor does
        // not unload the library; a null resolve, from a missing file or symbol, gives no sound.
        const auto open = reinterpret_cast<OpenAudioFunction>(library.resolve(OpenAudioSymbol));
        return open ? open(soundFolder) : nullptr;
    };
}

void AudioThread::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

void AudioThread::postSound(std::function<void(SoundSystem&)> call)
{
    // The output is checked when the call runs, not when it is posted, so calls made while the
    // device was still opening reach it.
    post([this, call = std::move(call)] {
        if (output_)
            call(output_->sound());
    });
}

void AudioThread::postMixer(std::function<void(WaveMixer&)> call)
{
    post([this, call = std::move(call)] {
        if (output_)
            call(output_->mixer());
    });
}

int AudioThread::ask(std::function<int(WaveMixer&)> call)
{
    // A blocking queued call to a thread that never runs would wait forever.
    if (!thread_.isRunning() && !thread_.isFinished())
        start();  // a question waits for its answer, so the thread must run
    int answer = 0;
    // The answer stays 0 when there is no output; the call is captured by reference, which holds
    // because this thread waits until the lambda has run.
    QMetaObject::invokeMethod(
        context_, [this, &call] { return output_ ? call(output_->mixer()) : 0; }, Qt::BlockingQueuedConnection,
        &answer);
    return answer;
}

void AudioThread::playEffect(const QString& fileName)
{
    postSound([fileName](SoundSystem& s) { s.playEffect(fileName); });
}

void AudioThread::playLoop(const QString& fileName)
{
    postSound([fileName](SoundSystem& s) { s.playLoop(fileName); });
}

void AudioThread::stopLoop()
{
    postSound([](SoundSystem& s) { s.stopLoop(); });
}

void AudioThread::openMusic(const QString& path)
{
    postSound([path](SoundSystem& s) { s.openMusic(path); });
}

void AudioThread::playMusic()
{
    postSound([](SoundSystem& s) { s.playMusic(); });
}

void AudioThread::closeMusic()
{
    postSound([](SoundSystem& s) { s.closeMusic(); });
}

void AudioThread::speak(const QString& french)
{
    postSound([french](SoundSystem& s) { s.speak(french); });
}

int AudioThread::Mixer::WaveMixInit()
{
    // Opening a session or a wave needs its number at once, so these two go through ask; every
    // other mixer call is posted and returns at once.
    return thread_.ask([](WaveMixer& m) { return m.WaveMixInit(); });
}

int AudioThread::Mixer::WaveMixOpenWave(int session, const QString& path)
{
    return thread_.ask([session, path](WaveMixer& m) { return m.WaveMixOpenWave(session, path); });
}

void AudioThread::Mixer::WaveMixOpenChannel(int session, int channels)
{
    thread_.postMixer([session, channels](WaveMixer& m) { m.WaveMixOpenChannel(session, channels); });
}

void AudioThread::Mixer::WaveMixActivate(int session, bool activate)
{
    thread_.postMixer([session, activate](WaveMixer& m) { m.WaveMixActivate(session, activate); });
}

void AudioThread::Mixer::WaveMixPlay(const PlayRequest& request)
{
    thread_.postMixer([request](WaveMixer& m) { m.WaveMixPlay(request); });
}

void AudioThread::Mixer::WaveMixCloseChannel(int session)
{
    thread_.postMixer([session](WaveMixer& m) { m.WaveMixCloseChannel(session); });
}

void AudioThread::Mixer::WaveMixFreeWave(int session, int wave)
{
    thread_.postMixer([session, wave](WaveMixer& m) { m.WaveMixFreeWave(session, wave); });
}

void AudioThread::Mixer::WaveMixCloseSession(int session)
{
    thread_.postMixer([session](WaveMixer& m) { m.WaveMixCloseSession(session); });
}
