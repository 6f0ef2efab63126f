#include "app/program_navigation.h"
#include "app/start_up.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "ui/qt_prompts.h"
#include "platform/services.h"
#include "ui/window_style.h"
#include "sound/audio_output.h"
#include "sound/audio_thread.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlevo"));
    QApplication::setQuitOnLastWindowClosed(true);
    WindowStyle::installFontSubstitutes();

    QtPrompts prompts;
    ProgramNavigation navigation;
    AudioThread sound(AudioThread::libraryOpener(
        Folders::inFolder(Folders::programFolder(), QString::fromLatin1(AudioLibraryFile)),
        Folders::inFolder(Folders::programFolder(), QStringLiteral("sounds"))),
        AudioThread::Start::Later);
    Services::setPrompts(&prompts);
    Services::setNavigation(&navigation);
    Services::setSound(&sound);
    setWaveMixer(&sound.mixer());

    StartUp::begin();
    sound.start();  // once the banner is made: its pictures need the system's library loader first
    const int result = QApplication::exec();

    setWaveMixer(nullptr);
    Services::setSound(nullptr);
    Services::setNavigation(nullptr);
    Services::setPrompts(nullptr);
    return result;
}
