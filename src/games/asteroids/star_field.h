#pragma once

#include "gfx/gdi.h"

#include <array>

// Thirty stars falling over an 800 x 600 area from the window's top-left corner, drawn as single
// pixels straight on the window. Bigger stars speed up as they fall.
class StarField {
public:
    static constexpr int Count = 30;
    struct Star {
        double x = 0;
        int y = 0;
        int dx = 0;
        int dy = 0;
        int size = 1;
    };

    void SetUpStars();
    void tick(mGDI::HDC window);

    std::array<Star, Count> stars;

private:
    static void drawShape(mGDI::HDC window, int x, int y, int size, QRgb colour);
    static void reset(Star& s, int y);
};
