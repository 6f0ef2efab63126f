#pragma once

#include "gfx/bitmap.h"
#include "gfx/sprite.h"
#include "gfx/sprite_bitmaps.h"
#include "gfx/tile.h"

#include <array>
#include <memory>

// The play area of the asteroid game without its controls: the off-screen stage with the tiled
// backdrop, the ship and the twenty rocks, and one frame of the main loop. Every frame puts back
// what lay under the sprites, moves them, draws them on the stage and copies only the changed
// rectangles to the window's surface.
class AsteroidField {
public:
    static constexpr int RockCount = 20;

    // Loads the backdrop and the sheets from the images folder. `window` supplies the backdrop's
    // render object.
    bool load(TileTarget* window);
    // A fresh stage of the play size, tiled with the backdrop.
    void resetStage(int width, int height);
    void PlaceRock(int k, int gameSpeed);  // k = 1..20
    // The play area takes a new size: each rock keeps its column and how far down it has come, the
    // ship stays on the bottom edge at the same share of the width, and the stage is made anew.
    void fitTo(int width, int height);
    void placeRocks(int gameSpeed);
    void centreShip();
    void clearHits() { rockHit.fill(false); }

    // Main loop steps 2 to 9; returns ShipHit.
    bool frame(mGDI::HDC window, bool leftDown, bool rightDown);
    // One frame of the end after a wrong letter: the rocks home in on the ship.
    void homingFrame(mGDI::HDC window, int frameIndex);
    // Draws the rocks and the ship where they stand, moving nothing: a stage made anew while the
    // field is still (a resize after the round is over).
    void redraw(mGDI::HDC window);

    cSprite& rock(int k) { return *rocks_[k - 1]; }  // k = 1..20
    cSprite& ship() { return ship_; }
    cBitmap& stage() { return stage_; }
    cTile& backdrop() { return backdrop_; }

    std::array<bool, RockCount + 1> rockHit{};  // 1..20
    bool shipHit = false;
    int movePhase = 0;
    int playWidth = 0;
    int playHeight = 0;

private:
    int rockLeft(int k) const;
    void restoreAll(bool withShip);
    void drawAll(mGDI::HDC window);
    static void explode(cSprite& rock);
    void nextPhase();

    cBitmap stage_;
    cTile backdrop_;
    cSpriteBitmaps shipSheet_;
    cSpriteBitmaps rockSheet_;
    cSprite ship_;
    std::array<std::unique_ptr<cSprite>, RockCount> rocks_;
};
