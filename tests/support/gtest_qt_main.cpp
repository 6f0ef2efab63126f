// Runs every test inside a QApplication on the offscreen platform, with timers driven by hand, the
// program folder pointed at the build's generated pictures and sounds, and silent prompts and sound
// unless a test installs its own doubles.
#include "platform/folders.h"
#include "platform/timer.h"
#include "ui/window_style.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlevo"));
    WindowStyle::installFontSubstitutes();
    Folders::setProgramFolder(QStringLiteral(PARLEVO_PROGRAM_DIR));
    Timer::setManualMode(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
