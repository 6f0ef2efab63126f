/*
 * Keeps the play area: an off-screen stage tiled with the backdrop, a ship sprite, and twenty rock
 * sprites that share one sheet. load must run first, because it creates the sprites that
 * placeRocks, centreShip and fitTo then position. Each frame puts back what lay under the sprites
 * on the stage, moves or explodes the rocks, stores the new backgrounds, draws the rocks and then
 * the ship, and copies each sprite's area to the window. movePhase and the 1-based rockHit array
 * are shared by frame and homingFrame, and the window that owns the field reads and writes them
 * too.
 */
#include "games/asteroids/asteroid_field.h"

#include "games/asteroids/asteroids_rules.h"
#include "platform/folders.h"

#include <algorithm>

namespace {
constexpr quint32 kGreen = 0x00FF00;
// Cells 1 to 4 are the rolling rock; cells above that, up to kLastExplosionFrame, show the
// explosion.
constexpr int kRockFrames = 4;
constexpr int kLastExplosionFrame = 9;
// The ship sheet holds three cells: 1 is the whole ship and 3 is the wreck that the crash
// animation stops on.
constexpr int kCrashedShipCell = 3;

// Cycles 1→2→3→4→1, so a rock at cell 4 goes back to 1. It is only called for rocks that have not
// been hit, so explosion cells never pass through it.
int nextRockFrame(int cell) { return cell >= kRockFrames ? 1 : cell + 1; }
} // namespace

bool AsteroidField::load(TileTarget* window)
{
    backdrop_.Initialise(window);
    backdrop_.setFileName(Folders::imagePath(QStringLiteral("bck_002.bmp")));
    // The last argument is passed the same way to both sheets. The ship sheet holds three cells in
    // one row.
    bool ok = shipSheet_.CreateFromFile(Folders::imagePath(QStringLiteral("m_sh.bmp")), 3, 1, QString(), kGreen);
    ship_.setSpriteData(&shipSheet_);
    ship_.Create();
    // `&& ok` comes after the call, so the rock sheet is still loaded when the ship sheet failed,
    // and the result reports either failure.
    ok = rockSheet_.CreateFromFile(Folders::imagePath(QStringLiteral("a_large.bmp")), 9, 1, QString(), kGreen) && ok;
    // Every rock gets its own sprite that shares rockSheet_. Create runs only after the sheet is
    // set, as it does for the ship.
    for (auto& r : rocks_) {
        r = std::make_unique<cSprite>();
        r->setSpriteData(&rockSheet_);
        r->Create();
    }
    return ok;
}

void AsteroidField::resetStage(int width, int height)
{
    stage_.CreateAtSize(width, height);
    // The whole stage is covered with the backdrop, which is what the sprites later store and
    // restore as their background.
    backdrop_.TileDC(stage_.hdc(), width, height);
}

// A rock falls straight down, gameSpeed pixels per move. It starts at 30 % of the play height, for
// example 184 for a height of 615 (184.5 rounds to even).
void AsteroidField::PlaceRock(int k, int gameSpeed)
{
    cSprite& r = rock(k);
    r.setXDir(0);
    r.setYDir(gameSpeed);
    r.setX(rockLeft(k));
    r.setY(AsteroidRules::RoundToEven(playHeight * 0.3));
    r.setActive(true);
}

// Rock k sits in the (k-1)th twentieth of the width. With playWidth 800, rock 1 is at 0 and rock 3
// at 80.
int AsteroidField::rockLeft(int k) const { return AsteroidRules::RoundToEven(playWidth / 20.0 * (k - 1)); }

void AsteroidField::fitTo(int width, int height)
{
    // The ratios use the old size, so they are taken before playWidth and playHeight change. A
    // zero old size gives a ratio of 1 and leaves positions as they were.
    const double fall = playHeight > 0 ? static_cast<double>(height) / playHeight : 1.0;
    const double across = playWidth > 0 ? static_cast<double>(width) / playWidth : 1.0;
    playWidth = width;
    playHeight = height;
    for (int k = 1; k <= RockCount; ++k) {
        cSprite& r = rock(k);
        r.setX(rockLeft(k));
        // A rock 300 down in a 600-high area goes to 450 when the height becomes 900.
        r.setY(AsteroidRules::RoundToEven(r.Y() * fall));
    }
    // The ship's centre is scaled, not its left edge. With X 380, width 40 and a width going from
    // 800 to 1000, the centre 400 becomes 500, so the new X is 480.
    const int shipLeft = AsteroidRules::RoundToEven((ship_.X() + ship_.Width() / 2.0) * across - ship_.Width() / 2.0);
    // std::max keeps the upper bound at 0 or more, so std::clamp always gets lo ≤ hi, even when
    // the ship is wider than the play area.
    ship_.setX(std::clamp(shipLeft, 0, std::max(0, playWidth - ship_.Width())));
    ship_.setY(playHeight - ship_.Height());
    // A new stage drops every stored background. Callers must store and draw again (see redraw)
    // before the next restore.
    resetStage(width, height);
}

void AsteroidField::placeRocks(int gameSpeed)
{
    for (int k = 1; k <= RockCount; ++k) {
        PlaceRock(k, gameSpeed);
        // Cell 1 also undoes any explosion cell left over from the last round.
        rock(k).setCell(1);
    }
}

void AsteroidField::centreShip()
{
    // With playWidth 800 and a ship 40 wide, X is 380. The ship sits on the bottom edge.
    ship_.setX((playWidth - ship_.Width()) / 2);
    ship_.setY(playHeight - ship_.Height());
    ship_.setCell(1);
}

// Only active sprites are restored, so a rock that has finished exploding no longer paints an old
// background.
void AsteroidField::restoreAll(bool withShip)
{
    for (auto& r : rocks_) {
        if (r->Active())
            r->RestoreBackground(stage_.hdc());
    }
    if (withShip)
        ship_.RestoreBackground(stage_.hdc());
}

void AsteroidField::drawAll(mGDI::HDC window)
{
    // The ship's background is stored before any rock is drawn, so it holds only the stage and
    // never a copy of a rock.
    ship_.StoreBackground(stage_.hdc(), ship_.X(), ship_.Y());
    for (auto& r : rocks_) {
        if (r->Active())
            r->TransparentDraw(stage_.hdc(), r->X(), r->Y(), r->Cell(), false);
    }
    // The ship is drawn after the rocks, so it stays on top where they overlap.
    ship_.TransparentDraw(stage_.hdc(), ship_.X(), ship_.Y(), ship_.Cell(), false);
    // Only the sprites' own rectangles go to the window, not the whole stage.
    for (auto& r : rocks_) {
        if (r->Active())
            r->StageToScreen(window, stage_.hdc());
    }
    ship_.StageToScreen(window, stage_.hdc());
}

// A shot rock shows its next explosion frame and is gone after the last one.
void AsteroidField::explode(cSprite& r)
{
    // A rock at cell 9 moves to 10, which is past the last frame, so it turns inactive and is
    // drawn no more.
    r.setCell(r.Cell() + 1);
    if (r.Cell() > kLastExplosionFrame)
        r.setActive(false);
}

// Rocks move when the phase is 1: every sixth tick, the first time on the second tick of a round.
void AsteroidField::nextPhase()
{
    // Starting from 0, successive calls give 1, 2, …, 6, then 1 again. Because frame checks the
    // phase before calling this, its first call sees 0 and its second sees 1.
    if (movePhase > 5)
        movePhase = 0;
    ++movePhase;
}

// After the stage is made anew, each active rock stores its background before drawAll draws over
// it; drawAll stores the ship's own.
void AsteroidField::redraw(mGDI::HDC window)
{
    for (auto& r : rocks_) {
        if (r->Active())
            r->StoreBackground(stage_.hdc(), r->X(), r->Y());
    }
    drawAll(window);
}

bool AsteroidField::frame(mGDI::HDC window, bool leftDown, bool rightDown)
{
    // Every sprite's old image is wiped from the stage before anything moves.
    restoreAll(true);
    for (int k = 1; k <= RockCount; ++k) {
        cSprite& r = rock(k);
        if (r.Active()) {
            // Unhit rocks move only on phase 1, but hit rocks advance one explosion cell every
            // tick, so an explosion runs six times faster than the fall.
            if (!rockHit[k] && movePhase == 1) {
                r.IncrementPosition();
                r.setCell(nextRockFrame(r.Cell()));
            } else if (rockHit[k]) {
                explode(r);
            }
            // The background is stored at the new position, ready for the next restoreAll.
            r.StoreBackground(stage_.hdc(), r.X(), r.Y());
        }
        // Even a rock that was shot ends the game once its lower part reaches the ship.
        if (r.Y() + 0.7 * r.Height() > ship_.Y())
            shipHit = true;
    }
    nextPhase();
    // Once shipHit is set, the ship goes one cell further each frame: 1, then 2, then 3, where it
    // stays.
    if (shipHit && ship_.Cell() < kCrashedShipCell)
        ship_.setCell(ship_.Cell() + 1);
    // Returns shipHit. It stays true until the caller clears it.
    ship_.setX(AsteroidRules::MoveShip(ship_.X(), leftDown, rightDown, playWidth, ship_.Width()));
    drawAll(window);
    return shipHit;
}

void AsteroidField::homingFrame(mGDI::HDC window, int frameIndex)
{
    // The ship is left in place; only the rocks are wiped and moved.
    restoreAll(false);
    for (int k = 1; k <= RockCount; ++k) {
        cSprite& r = rock(k);
        if (r.Active()) {
            // On a move tick each unhit rock steps 80 pixels sideways toward the ship and 50 down
            // until it reaches the ship's top.
            if (!rockHit[k] && movePhase == 1) {
                if (r.X() < ship_.X())
                    r.setX(r.X() + 80);
                if (r.Y() < ship_.Y())
                    r.setY(r.Y() + 50);
                if (ship_.X() < r.X())
                    r.setX(r.X() - 80);
                // A rock that has come down to the ship's row is marked hit, so on later frames it
                // explodes.
                if (r.Y() >= ship_.Y())
                    rockHit[k] = true;
                r.setCell(nextRockFrame(r.Cell()));
            } else if (rockHit[k]) {
                explode(r);
            }
            r.StoreBackground(stage_.hdc(), r.X(), r.Y());
        }
        // This test differs from frame's: it trips once a rock's top passes one rock height above
        // the ship's top.
        if (ship_.Y() - r.Height() < r.Y())
            shipHit = true;
    }
    nextPhase();
    if (shipHit)
        ship_.setCell(2);
    // Frames counted from 0, so a caller running 100 frames ends on the wreck cell.
    if (frameIndex == 99)
        ship_.setCell(kCrashedShipCell);
    drawAll(window);
}
