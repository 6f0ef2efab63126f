/*
 * Fills a surface by repeating one bitmap in rows and columns from the top-left corner. The bitmap
 * is loaded from a file or copied from a picture at the tile's scale. TileObject sizes the fill
 * from the render target and tiles its surface. clear drops the bitmap, the render target and the
 * stored file name together.
 */
#include "gfx/tile.h"

#include "platform/twips.h"

cTile::cTile() : bitmap_(std::make_unique<cBitmap>()) {}

cTile::~cTile() { clear(); }

void cTile::TileObject()
{
    if (!render_)
        return;
    // The render target's scale size is turned into pixels by dividing it by Twips::perPixel().
    const int width = static_cast<int>(render_->ScaleWidth()) / static_cast<int>(Twips::perPixel());
    const int height = static_cast<int>(render_->ScaleHeight()) / static_cast<int>(Twips::perPixel());
    TileDC(render_->hdc(), width, height);
}

void cTile::TileDC(mGDI::HDC destination, int width, int height) const
{
    const int stepX = bitmap_ ? bitmap_->Width() : 0;
    const int stepY = bitmap_ ? bitmap_->Height() : 0;
    // An empty tile would never advance; the area keeps what it had.
    if (stepX <= 0 || stepY <= 0)
        return;
    // The loop bounds include the edge, so the last copies start at or before it and are cut off
    // by clipping: a 100-wide area with a 32-wide tile is drawn at 0, 32, 64 and 96.
    for (int y = 0; y <= height; y += stepY) {
        for (int x = 0; x <= width; x += stepX)
            bitmap_->RenderBitmap(destination, x, y, mGDI::SRCCOPY);
    }
}

void cTile::setFileName(const QString& fileName)
{
    if (fileName == fileName_)
        return;
    if (fileName.isEmpty()) {
        clear();
        return;
    }
    if (!initialised()) {
        ErrorHook(1, QStringLiteral("Object not initialised"));
        return;
    }
    if (!bitmap_)
        bitmap_ = std::make_unique<cBitmap>();
    // fileName_ changes only when the load succeeds, so a failed name does not match the check at
    // the top and can be tried again.
    if (bitmap_->CreateFromFile(fileName, scale_))
        fileName_ = fileName;
}

void cTile::setPicture(const QImage& picture)
{
    clear();
    bitmap_ = std::make_unique<cBitmap>();
    bitmap_->CreateFromPicture(picture, scale_);
}

void cTile::ErrorHook(int, const QString&) {}

void cTile::clear()
{
    bitmap_.reset();
    render_ = nullptr;
    fileName_.clear();
}
