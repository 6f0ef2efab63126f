/*
 * Wraps one mGDI surface together with the size it reports. Each Create call frees the old surface
 * first and takes the new size only on success, so a failed call leaves a null surface and a size
 * of 0 by 0.
 */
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

bool cBitmap::CreateAtSize(int width, int height, int scale)
{
    release();
    return takeSize(mGDI::CreateSurface(false, surface_, width, height, scale));
}

bool cBitmap::CreateFromFile(const QString& fileName, int scale)
{
    release();
    return takeSize(mGDI::LoadSurface(false, fileName, surface_, scale));
}

bool cBitmap::CreateFromPicture(const QImage& picture, int scale)
{
    release();
    return takeSize(mGDI::CopyPictureToSurface(false, picture, surface_, scale));
}

// Draws the whole bitmap at (x, y) and leaves clipping to the destination to BitBlt.
void cBitmap::RenderBitmap(mGDI::HDC destination, int x, int y, quint32 rasterOp) const
{
    mGDI::BitBlt(destination, x, y, width_, height_, surface_.get(), 0, 0, rasterOp);
}
