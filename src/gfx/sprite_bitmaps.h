#pragma once

#include "gfx/gdi.h"

#include <QPoint>

// A sprite sheet: a grid of equal cells (animation frames) numbered from 1 row by row, its
// transparency mask (1 where opaque) and a one-cell work surface for drawing without flicker.
class cSpriteBitmaps {
public:
    void TransparentDraw(mGDI::HDC hDCDest, int lX, int lY, int lCell, bool bUseBuildDC);
    // oMaskPic null: the mask is built from lTransColor (0x00BBGGRR, as colours are written).
    bool CreateFromPicture(const QImage& oPic, int lXImageCount, int lYImageCount, const QImage& oMaskPic,
                           quint32 lTransColor);
    bool CreateFromFile(const QString& sSpriteBitmap, int lXImageCount, int lYImageCount,
                        const QString& sMaskBitmap, quint32 lTransColor);
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    void DirectBltSprite(mGDI::HDC lHDC, int lX, int lY, int lCell) const;

    QPoint CellOrigin(int lCell) const;
    mGDI::HDC spriteSurface() const { return sprite_.get(); }
    mGDI::HDC maskSurface() const { return mask_.get(); }

private:
    bool BuildMask(int width, int height, quint32 transColour);
    bool finish(int lXImageCount, int lYImageCount);
    void release();

    mGDI::SurfacePtr sprite_;
    mGDI::SurfacePtr mask_;
    mGDI::SurfacePtr build_;
    int xCount_ = 0;
    int yCount_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};
