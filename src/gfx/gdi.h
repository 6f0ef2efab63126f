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
//
// Positions and sizes are logical pixels, as the games' rules (hit tests, sprite cells) are written.
// A surface made at scale 2 holds two device pixels each way for every logical pixel, so what it is
// drawn from (a picture rendered at twice the size) shows finer on a dense screen; every transfer
// works on the device pixels of the logical area it is given.
namespace mGDI {

enum RasterOp : quint32 {
    SRCCOPY = 0xCC0020,
    SRCPAINT = 0xEE0086,
    SRCAND = 0x8800C6,
    SRCINVERT = 0x660046,
    WHITENESS = 0xFF0062,
};

struct Surface {
    QImage image;  // Format_RGB32, `scale` device pixels each way for a logical pixel
    int scale = 1;
    bool monochrome = false;
    QRgb backColour = 0xFFFFFFFF;
    QRgb textColour = 0xFF000000;
    // Window surfaces: told which rows of a transfer changed (in logical pixels) so that only that part
    // is repainted; a transfer that leaves every pixel as it was tells nothing.
    std::function<void(const QRect&)> changed;

    int width() const { return image.width() / scale; }  // logical pixels
    int height() const { return image.height() / scale; }
};
using SurfacePtr = std::unique_ptr<Surface>;
using HDC = Surface*;

bool CreateSurface(bool monochrome, SurfacePtr& surface, int width, int height, int scale = 1);
// The file keeps its own pixels; asked for monochrome, white becomes 1 and everything else 0. At
// scale 2 the file's finer picture is read (see PictureScale).
bool LoadSurface(bool monochrome, const QString& fileName, SurfacePtr& surface, int scale = 1);
// A picture whose device-pixel ratio is not `scale` is first brought to it pixel by pixel, so pure
// colours (a sprite sheet's transparent green) stay pure.
bool CopyPictureToSurface(bool monochrome, const QImage& picture, SurfacePtr& surface, int scale = 1);
void FreeSurface(SurfacePtr& surface);

// Block transfer of width x height pixels from (sourceX, sourceY) of source to (x, y) of destination,
// clipped to both surfaces. A source of another scale than the destination's is brought to it first
// (slow: the surfaces of one picture are made at one scale).
void BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            quint32 rasterOp);
// Raster codes that need no source (WHITENESS).
void PatBlt(HDC destination, int x, int y, int width, int height, quint32 rasterOp);
// The whole logical pixel, every device pixel of it.
void SetPixel(HDC destination, int x, int y, QRgb colour);
QRgb GetPixel(HDC source, int x, int y);

} // namespace mGDI
