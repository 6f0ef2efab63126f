#include "gfx/sprite_bitmaps.h"

using namespace mGDI;

namespace {
QRgb fromBgr(quint32 bgr) { return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF) & 0x00FFFFFF; }
} // namespace

void cSpriteBitmaps::release()
{
    FreeSurface(sprite_);
    FreeSurface(mask_);
    FreeSurface(build_);
    cellWidth_ = cellHeight_ = 0;
}

bool cSpriteBitmaps::finish(int lXImageCount, int lYImageCount)
{
    if (lXImageCount <= 0 || lYImageCount <= 0)
        return false;
    xCount_ = lXImageCount;
    yCount_ = lYImageCount;
    cellWidth_ = sprite_->width() / xCount_;
    cellHeight_ = sprite_->height() / yCount_;
    return CreateSurface(false, build_, cellWidth_, cellHeight_);
}

bool cSpriteBitmaps::CreateFromFile(const QString& sSpriteBitmap, int lXImageCount, int lYImageCount,
                                    const QString& sMaskBitmap, quint32 lTransColor)
{
    release();
    if (!LoadSurface(false, sSpriteBitmap, sprite_))
        return false;
    const bool masked = sMaskBitmap.isEmpty() ? BuildMask(sprite_->width(), sprite_->height(), lTransColor)
                                              : LoadSurface(true, sMaskBitmap, mask_);
    return masked && finish(lXImageCount, lYImageCount);
}

bool cSpriteBitmaps::CreateFromPicture(const QImage& oPic, int lXImageCount, int lYImageCount,
                                       const QImage& oMaskPic, quint32 lTransColor)
{
    release();
    if (!CopyPictureToSurface(false, oPic, sprite_))
        return false;
    const bool masked = oMaskPic.isNull() ? BuildMask(sprite_->width(), sprite_->height(), lTransColor)
                                          : CopyPictureToSurface(true, oMaskPic, mask_);
    return masked && finish(lXImageCount, lYImageCount);
}

bool cSpriteBitmaps::BuildMask(int width, int height, quint32 transColour)
{
    if (!CreateSurface(true, mask_, width, height))
        return false;
    const QRgb transparent = fromBgr(transColour);
    if (transparent == 0xFFFFFF) {
        // White pixels turn into 1 on the way to monochrome; inverting the all-ones mask clears them.
        PatBlt(mask_.get(), 0, 0, width, height, WHITENESS);
        BitBlt(mask_.get(), 0, 0, width, height, sprite_.get(), 0, 0, SRCINVERT);
        return true;
    }
    SurfacePtr marks;
    if (!CreateSurface(true, marks, width, height))
        return false;
    const QRgb oldBack = sprite_->backColour;
    sprite_->backColour = 0xFF000000 | transparent;
    BitBlt(marks.get(), 0, 0, width, height, sprite_.get(), 0, 0, SRCCOPY);  // 1 on transparent pixels
    sprite_->backColour = oldBack;
    BitBlt(sprite_.get(), 0, 0, width, height, marks.get(), 0, 0, SRCPAINT);  // transparent pixels → white
    PatBlt(mask_.get(), 0, 0, width, height, WHITENESS);
    BitBlt(mask_.get(), 0, 0, width, height, marks.get(), 0, 0, SRCINVERT);  // 0 on transparent pixels
    FreeSurface(marks);
    return true;
}

QPoint cSpriteBitmaps::CellOrigin(int lCell) const
{
    if (xCount_ <= 0)
        return {};
    return {((lCell - 1) % xCount_) * cellWidth_, ((lCell - 1) / xCount_) * cellHeight_};
}

void cSpriteBitmaps::TransparentDraw(HDC hDCDest, int lX, int lY, int lCell, bool bUseBuildDC)
{
    if (!sprite_ || !mask_)
        return;
    const QPoint s = CellOrigin(lCell);
    HDC target = hDCDest;
    int x = lX, y = lY;
    if (bUseBuildDC) {
        BitBlt(build_.get(), 0, 0, cellWidth_, cellHeight_, hDCDest, lX, lY, SRCCOPY);
        target = build_.get();
        x = y = 0;
    }
    // The mask whitens the opaque places; AND with the sheet then leaves the sprite there and the
    // background wherever the sheet is white (its transparent pixels).
    BitBlt(target, x, y, cellWidth_, cellHeight_, mask_.get(), s.x(), s.y(), SRCPAINT);
    BitBlt(target, x, y, cellWidth_, cellHeight_, sprite_.get(), s.x(), s.y(), SRCAND);
    if (bUseBuildDC)
        BitBlt(hDCDest, lX, lY, cellWidth_, cellHeight_, build_.get(), 0, 0, SRCCOPY);
}

void cSpriteBitmaps::DirectBltSprite(HDC lHDC, int lX, int lY, int lCell) const
{
    const QPoint s = CellOrigin(lCell);
    BitBlt(lHDC, lX, lY, cellWidth_, cellHeight_, sprite_.get(), s.x(), s.y(), SRCCOPY);
}
