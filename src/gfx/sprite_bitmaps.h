#pragma once

#include "gfx/gdi.h"

#include <QPoint>

// A sprite sheet: a grid of equal cells (animation frames) numbered from 1 row by row, its
// transparency mask (1 where opaque) and a one-cell work surface for drawing without flicker. Cells
// are counted in logical pixels whatever the scale the sheet is read at.
class cSpriteBitmaps {
public:
    void TransparentDraw(mGDI::HDC destination, int x, int y, int cell, bool useBuildSurface);
    // maskPicture null: the mask is built from transparentColour (0x00BBGGRR, as colours are written).
    bool CreateFromPicture(const QImage& picture, int columns, int rows, const QImage& maskPicture,
                           quint32 transparentColour, int scale = 1);
    bool CreateFromFile(const QString& fileName, int columns, int rows, const QString& maskFileName,
                        quint32 transparentColour, int scale = 1);
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    int Scale() const { return sprite_ ? sprite_->scale : 1; }
    void DirectBltSprite(mGDI::HDC destination, int x, int y, int cell) const;

    QPoint CellOrigin(int cell) const;
    mGDI::HDC spriteSurface() const { return sprite_.get(); }
    mGDI::HDC maskSurface() const { return mask_.get(); }

private:
    bool BuildMask(int width, int height, quint32 transparentColour, int scale);
    bool finish(int columns, int rows);
    void release();

    mGDI::SurfacePtr sprite_;
    mGDI::SurfacePtr mask_;
    mGDI::SurfacePtr build_;
    int xCount_ = 0;
    int yCount_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};
