#pragma once

#include "gfx/gdi.h"

class cSpriteBitmaps;

// One moving object drawn from a sheet. It keeps the pixels it covers so that it can put them back
// before it moves, and copies to the window only the part of the stage it changed.
class cSprite {
public:
    cSprite();

    int XDir() const { return xDir_; }
    void setXDir(int lXDir) { xDir_ = lXDir; }
    int YDir() const { return yDir_; }
    void setYDir(int lYDir) { yDir_ = lYDir; }
    void IncrementPosition();
    bool Active() const { return active_; }
    void setActive(bool bActive) { active_ = bActive; }
    int X() const { return x_; }
    void setX(int lX) { x_ = lX; }
    int Y() const { return y_; }
    void setY(int lY) { y_ = lY; }
    void StageToScreen(mGDI::HDC lHDC, mGDI::HDC lStageHDC) const;
    int Cell() const { return cell_; }
    void setCell(int iCell) { cell_ = iCell; }
    int PreviousX() const { return previousX_; }
    int PreviousY() const { return previousY_; }
    int DrawnX() const { return drawnX_; }
    int DrawnY() const { return drawnY_; }
    bool BltInTwo() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    void StoreBackground(mGDI::HDC hdc, int lX, int lY);
    void TransparentDraw(mGDI::HDC hDCDest, int lX, int lY, int lCell, bool bUseBuildDC);
    bool Create(mGDI::HDC hdc = nullptr);
    void RestoreBackground(mGDI::HDC hdc) const;
    void setSpriteData(cSpriteBitmaps* cSpriteData);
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
