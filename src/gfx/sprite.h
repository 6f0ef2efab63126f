#pragma once

#include "gfx/gdi.h"

class cSpriteBitmaps;

// One moving object drawn from a sheet. It keeps the pixels it covers so that it can put them back
// before it moves, and copies to the window only the part of the stage it changed.
class cSprite {
public:
    cSprite();

    int XDir() const { return xDir_; }
    void setXDir(int xDir) { xDir_ = xDir; }
    int YDir() const { return yDir_; }
    void setYDir(int yDir) { yDir_ = yDir; }
    void IncrementPosition();
    bool Active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    int X() const { return x_; }
    void setX(int x) { x_ = x; }
    int Y() const { return y_; }
    void setY(int y) { y_ = y; }
    void StageToScreen(mGDI::HDC screen, mGDI::HDC stage) const;
    int Cell() const { return cell_; }
    void setCell(int cell) { cell_ = cell; }
    int PreviousX() const { return previousX_; }
    int PreviousY() const { return previousY_; }
    int DrawnX() const { return drawnX_; }
    int DrawnY() const { return drawnY_; }
    bool BltInTwo() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    void StoreBackground(mGDI::HDC source, int x, int y);
    void TransparentDraw(mGDI::HDC destination, int x, int y, int cell, bool useBuildSurface);
    bool Create(mGDI::HDC surface = nullptr);
    void RestoreBackground(mGDI::HDC destination) const;
    void setSpriteData(cSpriteBitmaps* sheet);
    bool BackgroundStored() const { return backgroundStored_; }

private:
    void release();

    cSpriteBitmaps* sheet_ = nullptr;
    mGDI::SurfacePtr store_;
    int cell_ = 0;
    int x_ = 0, y_ = 0;
    int xDir_ = 0, yDir_ = 0;
    int drawnX_, drawnY_;
    int previousX_, previousY_;
    int width_ = 0, height_ = 0;
    bool backgroundStored_ = false;
    bool active_ = false;
};
