#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

// Off-screen drawing surfaces and the block transfers the sprite toolkit is built on. Every surface
// is a 32-bit image; a monochrome surface holds only black (bit 0) and white (bit 1), so the raster
// codes work on whole pixels the same way for both kinds. Transfers between a colour and a
// monochrome surface follow the classic rules: colour to monochrome gives 1 where the source pixel
// equals the source's background colour, monochrome to colour gives the destination's background
// colour for 1 and its text colour for 0.
namespace mGDI {

enum RasterOp : quint32 {
    SRCCOPY = 0xCC0020,
    SRCPAINT = 0xEE0086,
    SRCAND = 0x8800C6,
    SRCINVERT = 0x660046,
    WHITENESS = 0xFF0062,
};

struct Surface {
    QImage image;  // Format_RGB32
    bool monochrome = false;
    QRgb backColour = 0xFFFFFFFF;
    QRgb textColour = 0xFF000000;
    // Window surfaces: told which rows of a transfer changed so that only that part is repainted; a
    // transfer that leaves every pixel as it was tells nothing.
    std::function<void(const QRect&)> changed;

    int width() const { return image.width(); }
    int height() const { return image.height(); }
};
using SurfacePtr = std::unique_ptr<Surface>;
using HDC = Surface*;

bool CreateSurface(bool monochrome, SurfacePtr& surface, int width, int height);
// The file keeps its own pixels; asked for monochrome, white becomes 1 and everything else 0.
bool LoadSurface(bool monochrome, const QString& fileName, SurfacePtr& surface);
bool CopyPictureToSurface(bool monochrome, const QImage& picture, SurfacePtr& surface);
void FreeSurface(SurfacePtr& surface);

// Block transfer of w x h pixels from (sx, sy) of src to (x, y) of dest, clipped to both surfaces.
void BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, quint32 rop);
// Raster codes that need no source (WHITENESS).
void PatBlt(HDC dest, int x, int y, int w, int h, quint32 rop);
void SetPixel(HDC dest, int x, int y, QRgb colour);
QRgb GetPixel(HDC src, int x, int y);

} // namespace mGDI
