#include "gfx/bitmap.h"

void cBitmap::release()
{
    mGDI::FreeSurface(surface_);
    width_ = height_ = 0;
}

bool cBitmap::takeSize(bool made)
{
    if (made) {
        width_ = surface_->width();
        height_ = surface_->height();
    }
    return made;
}

bool cBitmap::CreateAtSize(int lDX, int lDY)
{
    release();
    return takeSize(mGDI::CreateSurface(false, surface_, lDX, lDY));
}

bool cBitmap::CreateFromFile(const QString& sBitmapBitmap)
{
    release();
    return takeSize(mGDI::LoadSurface(false, sBitmapBitmap, surface_));
}

bool cBitmap::CreateFromPicture(const QImage& picThis)
{
    release();
    return takeSize(mGDI::CopyPictureToSurface(false, picThis, surface_));
}

void cBitmap::RenderBitmap(mGDI::HDC lHDC, int lX, int lY, quint32 OpCode) const
{
    mGDI::BitBlt(lHDC, lX, lY, width_, height_, surface_.get(), 0, 0, OpCode);
}
