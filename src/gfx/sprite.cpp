/*
 * Moves one sprite over a stage surface and copies only what changed to the screen.
 * TransparentDraw records the new place and keeps the old one as the previous place.
 * RestoreBackground writes the stored pixels back at the last drawn place, so it must come before
 * the next TransparentDraw. StoreBackground saves the stage under the new place. StageToScreen
 * then copies one rectangle covering both places, or two separate ones after a long jump. Create
 * sizes the background store to one cell of the sheet, so it needs setSpriteData first.
 */
#include "gfx/sprite.h"

#include "gfx/sprite_bitmaps.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

using namespace mGDI;

namespace {
QSize screenPixels()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    // With no primary screen, the starting offset falls back to 800 × 600.
    return {800, 600};
}
} // namespace

// Starting a whole screen away up and left means the first copy of the "old" place touches nothing
// visible.
cSprite::cSprite()
    : drawnX_(-screenPixels().width()), drawnY_(-screenPixels().height()), previousX_(drawnX_),
      previousY_(drawnY_)
{
}

void cSprite::IncrementPosition()
{
    x_ += xDir_;
    y_ += yDir_;
}

// The distance is counted along both axes: a move of 20 right and 5 down sums to 25, which is over
// 24, so the two places are copied separately.
bool cSprite::BltInTwo() const { return std::abs(previousY_ - drawnY_) + std::abs(previousX_ - drawnX_) > 24; }

void cSprite::StageToScreen(HDC screen, HDC stage) const
{
    if (BltInTwo()) {
        // A long jump: copying the strip between the two places would be wasted work.
        BitBlt(screen, previousX_, previousY_, width_, height_, stage, previousX_, previousY_, SRCCOPY);
        BitBlt(screen, drawnX_, drawnY_, width_, height_, stage, drawnX_, drawnY_, SRCCOPY);
        return;
    }
    // The smallest rectangle holding both places: moving a 32 × 32 sprite from (10,10) to (14,13)
    // copies 36 × 35 starting at (10,10).
    const int left = std::min(drawnX_, previousX_);
    const int top = std::min(drawnY_, previousY_);
    BitBlt(screen, left, top, std::abs(drawnX_ - previousX_) + width_, std::abs(drawnY_ - previousY_) + height_,
           stage, left, top, SRCCOPY);
}

void cSprite::StoreBackground(HDC source, int x, int y)
{
    BitBlt(store_.get(), 0, 0, width_, height_, source, x, y, SRCCOPY);
    backgroundStored_ = true;
}

void cSprite::RestoreBackground(HDC destination) const
{
    if (backgroundStored_)
        BitBlt(destination, drawnX_, drawnY_, width_, height_, store_.get(), 0, 0, SRCCOPY);
}

void cSprite::TransparentDraw(HDC destination, int x, int y, int cell, bool useBuildSurface)
{
    // The last drawn place becomes the previous place even when there is no sheet to draw with.
    previousX_ = drawnX_;
    previousY_ = drawnY_;
    drawnX_ = x;
    drawnY_ = y;
    cell_ = cell;
    if (sheet_)
        sheet_->TransparentDraw(destination, x, y, cell, useBuildSurface);
}

bool cSprite::Create(HDC)
{
    release();
    if (sheet_) {
        width_ = sheet_->CellWidth();
        height_ = sheet_->CellHeight();
    }
    // Without a sheet, the store keeps the size already set (0 × 0 after setSpriteData(nullptr))
    // and is made at scale 1.
    return CreateSurface(false, store_, width_, height_, sheet_ ? sheet_->Scale() : 1);
}

void cSprite::setSpriteData(cSpriteBitmaps* sheet)
{
    sheet_ = sheet;
    width_ = sheet_ ? sheet_->CellWidth() : 0;
    height_ = sheet_ ? sheet_->CellHeight() : 0;
}

void cSprite::release()
{
    FreeSurface(store_);
    backgroundStored_ = false;
}
