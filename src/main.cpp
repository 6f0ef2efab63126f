#include "ui/caret_blink.h"
#include "ui/keyboard_access.h"
#include "app/program_navigation.h"
#include "app/start_up.h"
#include "games/wordsearch/word_search_worksheet.h"
#include "platform/data_folder_setup.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "ui/qt_prompts.h"
#include "platform/services.h"
#include "platform/worksheets.h"
#include "ui/window_style.h"
#include "sound/audio_output.h"
#include "sound/audio_thread.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Painted parts go to the X server through its socket instead of shared memory: for an image in
    // shared memory the server answers when it has copied it, which wakes the program twice more for
    // every frame of a game (the X reader thread, then the main thread). What a frame changes is small;
    // a whole window goes through the socket only when it is first shown or resized.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlevo"));
    QApplication::setQuitOnLastWindowClosed(true);
    WindowStyle::installFontSubstitutes();
    const CaretBlink caretBlink;
    const KeyboardAccess keyboard;

    QtPrompts prompts;
    ProgramNavigation navigation;
    WordSearchWorksheets worksheets;
    // The data folder is made, given the delivered files it lacks and entered before any window:
    // without one there is nowhere to read lists from or keep scores in.
    QString folderError;
    if (!DataFolderSetup::setUp(Folders::programFolder(), &folderError)) {
        prompts.ok(QStringLiteral("Parlevo"), folderError);
        return 1;
    }
    AudioThread sound(AudioThread::libraryOpener(
        Folders::inFolder(Folders::programFolder(), QString::fromLatin1(AudioLibraryFile)),
        Folders::inFolder(Folders::programFolder(), QStringLiteral("sounds"))),
        AudioThread::Start::Later);
    Services::setPrompts(&prompts);
    Services::setNavigation(&navigation);
    Services::setWorksheets(&worksheets);
    Services::setSound(&sound);
    setWaveMixer(&sound.mixer());

    StartUp::begin();
    // The audio library takes a while to load, and the system's library loader serves one library
    // at a time: the banner's and the main menu's picture readers are loaded before it starts, or
    // the menu would wait for the sound on its way to the screen.
    WindowStyle::loadPictureReader("gif");
    sound.start();
    const int result = QApplication::exec();

    setWaveMixer(nullptr);
    Services::setSound(nullptr);
    Services::setWorksheets(nullptr);
    Services::setNavigation(nullptr);
    Services::setPrompts(nullptr);
    return result;
}
