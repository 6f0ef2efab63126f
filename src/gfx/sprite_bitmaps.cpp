/*
 * Loads a sprite sheet and its mask, or builds the mask from a key colour, then divides the sheet
 * into equal cells and draws any cell transparently: the mask is ORed in, then the sheet is ANDed
 * over it. Each Create call first frees everything held. finish sets the grid and the one-cell
 * work surface only after both the sheet and the mask exist. TransparentDraw draws nothing until
 * both surfaces are present.
 */
#include "gfx/sprite_bitmaps.h"

using namespace mGDI;

namespace {
QRgb fromBgr(quint32 colour)
{
    // The colour arrives as 0x00BBGGRR with red in the low byte, so 0x00FF8000 gives red 0x00,
    // green 0x80 and blue 0xFF. The alpha byte is cleared so the result can be compared with
    // 0xFFFFFF.
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & 0x00FFFFFF;
}
} // namespace

void cSpriteBitmaps::release()
{
    FreeSurface(sprite_);
    FreeSurface(mask_);
    FreeSurface(build_);
    cellWidth_ = cellHeight_ = 0;
}

bool cSpriteBitmaps::finish(int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return false;
    xCount_ = columns;
    yCount_ = rows;
    // Cell sizes are whole logical pixels: a sheet 100 wide split into 3 columns gives cells 33
    // wide, and its last pixel column is never drawn.
    cellWidth_ = sprite_->width() / xCount_;
    cellHeight_ = sprite_->height() / yCount_;
    return CreateSurface(false, build_, cellWidth_, cellHeight_, sprite_->scale);
}

bool cSpriteBitmaps::CreateFromFile(const QString& fileName, int columns, int rows,
                                    const QString& maskFileName, quint32 transparentColour, int scale)
{
    release();
    if (!LoadSurface(false, fileName, sprite_, scale))
        return false;
    const bool masked = maskFileName.isEmpty()
        ? BuildMask(sprite_->width(), sprite_->height(), transparentColour, scale)
        : LoadSurface(true, maskFileName, mask_, scale);
    return masked && finish(columns, rows);
}

bool cSpriteBitmaps::CreateFromPicture(const QImage& picture, int columns, int rows,
                                       const QImage& maskPicture, quint32 transparentColour, int scale)
{
    release();
    if (!CopyPictureToSurface(false, picture, sprite_, scale))
        return false;
    const bool masked = maskPicture.isNull()
        ? BuildMask(sprite_->width(), sprite_->height(), transparentColour, scale)
        : CopyPictureToSurface(true, maskPicture, mask_, scale);
    return masked && finish(columns, rows);
}

bool cSpriteBitmaps::BuildMask(int width, int height, quint32 transparentColour, int scale)
{
    if (!CreateSurface(true, mask_, width, height, scale))
        return false;
    const QRgb transparent = fromBgr(transparentColour);
    if (transparent == 0xFFFFFF) {
        // White pixels turn into 1 on the way to monochrome; inverting the all-ones mask clears them.
        PatBlt(mask_.get(), 0, 0, width, height, WHITENESS);
        BitBlt(mask_.get(), 0, 0, width, height, sprite_.get(), 0, 0, SRCINVERT);
        return true;
    }
    SurfacePtr marks;
    if (!CreateSurface(true, marks, width, height, scale))
        return false;
    // Making the key colour the sheet's background colour turns every key-coloured pixel into 1 in
    // the colour-to-monochrome copy, and no other pixel. The old background colour is put back
    // straight after.
    const QRgb oldBack = sprite_->backColour;
    sprite_->backColour = 0xFF000000 | transparent;
    BitBlt(marks.get(), 0, 0, width, height, sprite_.get(), 0, 0, SRCCOPY);  // 1 on transparent pixels
    sprite_->backColour = oldBack;
    // A 1 becomes the sheet's background colour (white by default) and a 0 becomes black, so the
    // OR whitens the key pixels and leaves every other pixel as it was. The AND in TransparentDraw
    // then shows the background through them.
    BitBlt(sprite_.get(), 0, 0, width, height, marks.get(), 0, 0, SRCPAINT);  // transparent pixels → white
    PatBlt(mask_.get(), 0, 0, width, height, WHITENESS);
    BitBlt(mask_.get(), 0, 0, width, height, marks.get(), 0, 0, SRCINVERT);  // 0 on transparent pixels
    FreeSurface(marks);
    return true;
}

QPoint cSpriteBitmaps::CellOrigin(int cell) const
{
    if (xCount_ <= 0)
        return {};
    // Cells count from 1, row by row: with 4 columns, cell 6 starts at (cellWidth, cellHeight).
    // Cell 0 gives an x of -cellWidth.
    return {((cell - 1) % xCount_) * cellWidth_, ((cell - 1) / xCount_) * cellHeight_};
}

void cSpriteBitmaps::TransparentDraw(HDC destination, int x, int y, int cell, bool useBuildSurface)
{
    if (!sprite_ || !mask_)
        return;
    const QPoint origin = CellOrigin(cell);
    HDC target = destination;
    int targetX = x, targetY = y;
    if (useBuildSurface) {
        // With the work surface, the pixels under the cell are copied out, combined there and
        // copied back in one SRCCOPY, so the destination never holds the whitened in-between
        // state.
        BitBlt(build_.get(), 0, 0, cellWidth_, cellHeight_, destination, x, y, SRCCOPY);
        target = build_.get();
        targetX = targetY = 0;
    }
    // The mask whitens the opaque places; AND with the sheet then leaves the sprite there and the
    // background wherever the sheet is white (its transparent pixels).
    BitBlt(target, targetX, targetY, cellWidth_, cellHeight_, mask_.get(), origin.x(), origin.y(), SRCPAINT);
    BitBlt(target, targetX, targetY, cellWidth_, cellHeight_, sprite_.get(), origin.x(), origin.y(), SRCAND);
    if (useBuildSurface)
        BitBlt(destination, x, y, cellWidth_, cellHeight_, build_.get(), 0, 0, SRCCOPY);
}

void cSpriteBitmaps::DirectBltSprite(HDC destination, int x, int y, int cell) const
{
    const QPoint origin = CellOrigin(cell);
    // The cell is copied opaque and the mask is not used, so pixels whitened by BuildMask appear
    // white.
    BitBlt(destination, x, y, cellWidth_, cellHeight_, sprite_.get(), origin.x(), origin.y(), SRCCOPY);
}
