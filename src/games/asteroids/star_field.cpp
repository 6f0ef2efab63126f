/*
 * Moves and draws the falling stars straight on the window's pixels. SetUpStars scatters them over
 * the 800 x 600 area. Each tick erases every star in black at its old place and draws it in white
 * one step on, then moves it. A star that passes row 600 restarts on row 1 with a new column, size
 * and speed.
 */
#include "games/asteroids/star_field.h"

#include "platform/random.h"

#include <cmath>

// y < 0: a random height (the first set-up), else the given row.
void StarField::reset(Star& s, int y)
{
    Randomize();
    s.size = static_cast<int>(Rnd() * 5 + 1);
    s.x = static_cast<int>(Rnd() * 800 + 1);
    s.y = y < 0 ? static_cast<int>(Rnd() * 600 + 1) : y;
    s.dx = 0;
    s.dy = static_cast<int>(Rnd() * 19 + 1);
}

void StarField::SetUpStars()
{
    for (Star& s : stars)
        reset(s, -1);
}

void StarField::drawShape(mGDI::HDC window, int x, int y, int size, QRgb colour)
{
    static constexpr std::array<QPoint, 7> shape = {QPoint(0, 0),  QPoint(-1, 0), QPoint(-1, -1), QPoint(0, -1),
                                                    QPoint(0, -2), QPoint(-1, -2), QPoint()};
    // Sizes 1 to 4 light that many pixels of the shape; size 5 lights six, a block two wide and
    // three high.
    const int pixels = size >= 5 ? 6 : size;
    for (int i = 0; i < pixels; ++i)
        mGDI::SetPixel(window, x + shape[i].x(), y + shape[i].y(), colour);
}

void StarField::tick(mGDI::HDC window)
{
    auto nearest = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (Star& s : stars) {
        mGDI::SetPixel(window, 400, 300, 0x404040);
        mGDI::SetPixel(window, 400, 300, 0xFFFFFF);
        const int x = nearest(s.x);
        drawShape(window, x, s.y, s.size, 0x000000);
        drawShape(window, x + s.dx, s.y + s.dy, s.size, 0xFFFFFF);
        s.x += s.dx;
        s.y += s.dy;
        s.dx = nearest(s.dx + sign(s.dx) * s.size / 5.0);
        // Speed grows by size / 5, rounded. With a dy of 3, a size-3 star falls 4 next tick, while
        // sizes 1 and 2 (adding 0.2 or 0.4) keep their speed.
        s.dy = nearest(s.dy + sign(s.dy) * s.size / 5.0);
        if (s.y > 600)
            reset(s, 1);
    }
}
