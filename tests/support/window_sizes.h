#pragma once

// The sizes a play window is given, for layout tests that must hold on every screen.

#include <QCoreApplication>
#include <QSize>
#include <QWidget>

#include <array>

// What a maximised play window gets: the whole of a bare 800 x 600 display, and a school desktop of
// 1366 x 768 or 1920 x 1080 less its panel and the title bar.
inline constexpr std::array<QSize, 3> MaximisedSizes = {QSize(800, 600), QSize(1366, 708), QSize(1920, 1020)};

// Gives a top-level window `size` as a window manager would after it shows, and lets it lay itself
// out there. True when the window took that size.
inline bool giveSize(QWidget* window, QSize size)
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(size);
    QCoreApplication::processEvents();
    return window->size() == size;
}
