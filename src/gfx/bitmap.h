#pragma once

#include "gfx/gdi.h"

// One colour surface and its size (logical pixels; `scale` device pixels each way for one of them).
class cBitmap {
public:
    bool CreateAtSize(int width, int height, int scale = 1);
    bool CreateFromFile(const QString& fileName, int scale = 1);
    bool CreateFromPicture(const QImage& picture, int scale = 1);
    int Width() const { return width_; }
    int Height() const { return height_; }
    mGDI::HDC hdc() const { return surface_.get(); }
    void RenderBitmap(mGDI::HDC destination, int x, int y, quint32 rasterOp) const;

private:
    void release();
    bool takeSize(bool made);

    mGDI::SurfacePtr surface_;
    int width_ = 0;
    int height_ = 0;
};
