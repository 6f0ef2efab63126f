#pragma once

#include "gfx/gdi.h"

// One colour surface and its size.
class cBitmap {
public:
    bool CreateAtSize(int width, int height);
    bool CreateFromFile(const QString& fileName);
    bool CreateFromPicture(const QImage& picture);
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
