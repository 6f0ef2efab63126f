#include "app/start_up.h"
#include "platform/qt_prompts.h"
#include "platform/services.h"
#include "platform/window_style.h"
#include "sound/sdl_sound.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlevo"));
    QApplication::setQuitOnLastWindowClosed(true);
    WindowStyle::installFontSubstitutes();

    QtPrompts prompts;
    SdlSound sound;
    Services::setPrompts(&prompts);
    Services::setSound(&sound);

    StartUp::begin();
    const int result = QApplication::exec();

    Services::setSound(nullptr);
    Services::setPrompts(nullptr);
    return result;
}
