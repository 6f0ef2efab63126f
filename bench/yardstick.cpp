// The least any Qt Widgets program costs: one empty top-level window with a caption, shown
// maximised. bench/startup.py starts it side by side with Parlevo as the yardstick of start-up time
// and memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return QApplication::exec();
}
