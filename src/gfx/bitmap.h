#pragma once

#include "gfx/gdi.h"

// One colour surface and its size.
class cBitmap {
public:
    bool CreateAtSize(int lDX, int lDY);
    bool CreateFromFile(const QString& sBitmapBitmap);
    bool CreateFromPicture(const QImage& picThis);
    int Width() const { return width_; }
    int Height() const { return height_; }
    mGDI::HDC hdc() const { return surface_.get(); }
    void RenderBitmap(mGDI::HDC lHDC, int lX, int lY, quint32 OpCode) const;

private:
    void release();
    bool takeSize(bool made);

    mGDI::SurfacePtr surface_;
    int width_ = 0;
    int height_ = 0;
};
