/*
 * Carries out GDI-style drawing on Surface objects. Each surface is an RGB32 image holding scale
 * device pixels each way per logical pixel, with a monochrome flag, back and text colours and an
 * optional changed callback. BitBlt clips in logical pixels, brings the source to the
 * destination's scale and hands device rectangles to transferDevice, which applies the raster
 * operation, converts between monochrome and colour, and records the rows that changed. notify
 * then reports those rows to the callback in logical pixels. Surfaces are made by CreateSurface
 * directly, or from a picture that is copied in through BitBlt.
 */
#include "gfx/gdi.h"

#include "gfx/picture_scale.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace mGDI {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRgbBits = 0x00FFFFFF;

// Gives every stored pixel full alpha, so results compare equal with the pixels already in the
// image.
QRgb opaque(QRgb pixel) { return pixel | 0xFF000000; }

// `area` in device pixels; the window hears of the logical pixels they belong to.
void notify(HDC destination, const QRect& area)
{
    if (!destination->changed || area.isEmpty())
        return;
    const int s = destination->scale;
    // Right and bottom are divided down as well, so a partly covered logical pixel is included: at
    // scale 2, device rows 4 to 7 become logical rows 2 to 3.
    destination->changed(QRect(QPoint(area.left() / s, area.top() / s), QPoint(area.right() / s, area.bottom() / s)));
}

QRect logicalRect(HDC surface) { return QRect(0, 0, surface->width(), surface->height()); }

// Scales position and size alike: at scale 3, the logical rect (2, 1, 4, 5) becomes (6, 3, 12,
// 15).
QRect toDevice(const QRect& logical, int scale)
{
    return QRect(logical.x() * scale, logical.y() * scale, logical.width() * scale, logical.height() * scale);
}

// The rows of a transfer whose pixels really changed. A window surface repaints only those: most
// frames of a game draw much of the picture again exactly as it was (a rock that moves every sixth
// tick is drawn at every tick), and each repainted pixel travels to the display.
class ChangedRows {
public:
    void add(int row)
    {
        first_ = std::min(first_, row);
        last_ = std::max(last_, row);
    }
    QRect within(const QRect& area) const
    {
        // With no row added, last_ is below first_ and the result is empty, so notify does
        // nothing. Rows count from the area's top: rows 3 and 7 of an area at y = 100 give y = 103
        // and height 5.
        return last_ < first_ ? QRect() : QRect(area.x(), area.y() + first_, area.width(), last_ - first_ + 1);
    }

private:
    int first_ = std::numeric_limits<int>::max();
    int last_ = -1;
};

// Each destination pixel becomes its old value combined with the converted source pixel, made
// opaque; a row counts as changed if any pixel in it differs from before.
template <typename Convert, typename Combine>
void transfer(HDC destination, const QRect& area, HDC source, QPoint sourceOrigin, Convert convert, Combine combine,
              ChangedRows& changed)
{
    for (int row = 0; row < area.height(); ++row) {
        const auto* in =
            reinterpret_cast<const QRgb*>(source->image.constScanLine(sourceOrigin.y() + row)) + sourceOrigin.x();
        auto* out = reinterpret_cast<QRgb*>(destination->image.scanLine(area.y() + row)) + area.x();
        bool rowChanged = false;
        for (int col = 0; col < area.width(); ++col) {
            const QRgb value = opaque(combine(out[col], convert(in[col])));
            rowChanged |= value != out[col];
            out[col] = value;
        }
        if (rowChanged)
            changed.add(row);
    }
}

template <typename Combine>
void transferConverted(HDC destination, const QRect& area, HDC source, QPoint sourceOrigin, Combine combine,
                       ChangedRows& changed)
{
    // Between surfaces of one kind, pixels pass unchanged. Into a monochrome surface, a source
    // pixel of the source's back colour becomes white and any other becomes black. From a
    // monochrome surface, any non-black pixel becomes the destination's back colour and black
    // becomes its text colour. The tests ignore alpha.
    if (source->monochrome == destination->monochrome) {
        transfer(
            destination, area, source, sourceOrigin, [](QRgb pixel) { return pixel; }, combine, changed);
    } else if (destination->monochrome) {
        const QRgb back = source->backColour & kRgbBits;
        transfer(
            destination, area, source, sourceOrigin,
            [back](QRgb pixel) { return (pixel & kRgbBits) == back ? kWhite : kBlack; }, combine, changed);
    } else {
        const QRgb one = destination->backColour, zero = destination->textColour;
        transfer(
            destination, area, source, sourceOrigin,
            [one, zero](QRgb pixel) { return (pixel & kRgbBits) ? one : zero; }, combine, changed);
    }
}

} // namespace

// The surface is reset first, so a refused size leaves it null. The image holds width times scale
// by height times scale device pixels.
bool CreateSurface(bool monochrome, SurfacePtr& surface, int width, int height, int scale)
{
    surface.reset();
    if (width < 0 || height < 0 || scale < 1)
        return false;
    auto made = std::make_unique<Surface>();
    made->image = QImage(width * scale, height * scale, QImage::Format_RGB32);
    made->scale = scale;
    // A fresh screen bitmap is black; a fresh monochrome one is all 0.
    made->image.fill(kBlack);
    made->monochrome = monochrome;
    surface = std::move(made);
    return true;
}

bool LoadSurface(bool monochrome, const QString& fileName, SurfacePtr& surface, int scale)
{
    surface.reset();
    const QImage picture = PictureScale::read(fileName, scale);
    if (picture.isNull())
        return false;
    return CopyPictureToSurface(monochrome, picture, surface, scale);
}

bool CopyPictureToSurface(bool monochrome, const QImage& picture, SurfacePtr& surface, int scale)
{
    surface.reset();
    if (picture.isNull() || scale < 1)
        return false;
    // The picture's device pixel ratio gives its own scale and logical size. A 200 by 100 image at
    // ratio 2 is 100 by 50 logical pixels, and for scale 3 it is scaled to 300 by 150 before
    // copying; when the scales are equal, the picture is used as it is.
    const int pictureScale = std::max(1, qRound(picture.devicePixelRatio()));
    const QSize logical = picture.size() / pictureScale;
    Surface source;
    source.scale = scale;
    source.image = (pictureScale == scale ? picture
                                          : picture.scaled(logical * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                       .convertToFormat(QImage::Format_RGB32);
    if (!CreateSurface(monochrome, surface, logical.width(), logical.height(), scale))
        return false;
    // Copying through BitBlt puts a monochrome surface's pixels through the same conversion as any
    // other transfer.
    BitBlt(surface.get(), 0, 0, logical.width(), logical.height(), &source, 0, 0, SRCCOPY);
    return true;
}

void FreeSurface(SurfacePtr& surface) { surface.reset(); }

namespace {

// The transfer itself, on device pixels: `area` of the destination from `sourceOrigin` on, both
// already clipped and of one scale.
void transferDevice(HDC destination, const QRect& area, HDC source, QPoint sourceOrigin, quint32 rasterOp)
{
    // An unknown raster operation returns without touching the destination or notifying.
    ChangedRows changed;
    switch (rasterOp) {
    case SRCCOPY:
        if (source->monochrome == destination->monochrome) {
            // The commonest transfer by far (backgrounds and stage copies): whole rows at once.
            const std::size_t bytes = sizeof(QRgb) * area.width();
            for (int row = 0; row < area.height(); ++row) {
                auto* out = reinterpret_cast<QRgb*>(destination->image.scanLine(area.y() + row)) + area.x();
                const auto* in =
                    reinterpret_cast<const QRgb*>(source->image.constScanLine(sourceOrigin.y() + row)) + sourceOrigin.x();
                // Rows that already match are left alone and not counted, so the repaint covers
                // only real changes.
                if (std::memcmp(out, in, bytes) != 0) {
                    std::memmove(out, in, bytes);
                    changed.add(row);
                }
            }
            break;
        }
        transferConverted(
            destination, area, source, sourceOrigin, [](QRgb, QRgb pixel) { return pixel; }, changed);
        break;
    // These operations work on whole pixel values, alpha bits included; transfer makes each result
    // opaque afterwards.
    case SRCPAINT:
        transferConverted(
            destination, area, source, sourceOrigin, [](QRgb old, QRgb pixel) { return old | pixel; }, changed);
        break;
    case SRCAND:
        transferConverted(
            destination, area, source, sourceOrigin, [](QRgb old, QRgb pixel) { return old & pixel; }, changed);
        break;
    case SRCINVERT:
        transferConverted(
            destination, area, source, sourceOrigin, [](QRgb old, QRgb pixel) { return old ^ pixel; }, changed);
        break;
    default:
        return;
    }
    notify(destination, changed.within(area));
}

} // namespace

void BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            quint32 rasterOp)
{
    // Null surfaces and empty sizes do nothing.
    if (!destination || !source || width <= 0 || height <= 0)
        return;
    // WHITENESS needs no source, so it goes to PatBlt.
    if (rasterOp == WHITENESS) {
        PatBlt(destination, x, y, width, height, WHITENESS);
        return;
    }
    // Clip against both surfaces, moving source and destination together.
    QRect area(x, y, width, height);
    area &= logicalRect(destination);
    // On a destination 100 wide, x = 90 with width 20 clips to 90..99; with sourceX = 0 the source
    // part becomes 0..9 and maps back to 90..99. A sourceX of -5 instead cuts the source to start
    // at 0 and moves the destination right by 5.
    const QRect sourceArea = area.translated(sourceX - x, sourceY - y) & logicalRect(source);
    area = sourceArea.translated(x - sourceX, y - sourceY);
    if (area.isEmpty())
        return;
    const int scale = destination->scale;
    // For a source of another scale, its clipped part is copied out, scaled to the destination's
    // device size, and transferred from its own origin.
    if (source->scale != scale) {
        Surface part;
        part.scale = scale;
        part.monochrome = source->monochrome;
        part.backColour = source->backColour;
        part.textColour = source->textColour;
        part.image = source->image.copy(toDevice(sourceArea, source->scale))
                         .scaled(area.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        transferDevice(destination, toDevice(area, scale), &part, QPoint(0, 0), rasterOp);
        return;
    }
    transferDevice(destination, toDevice(area, scale), source, sourceArea.topLeft() * scale, rasterOp);
}

// Only WHITENESS is carried out; any other operation does nothing.
void PatBlt(HDC destination, int x, int y, int width, int height, quint32 rasterOp)
{
    if (!destination || rasterOp != WHITENESS)
        return;
    const QRect area = toDevice(QRect(x, y, width, height) & logicalRect(destination), destination->scale);
    if (area.isEmpty())
        return;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(destination->image.scanLine(row));
        std::fill(out + area.left(), out + area.left() + area.width(), kWhite);
    }
    notify(destination, area);
}

// Fills the whole scale-by-scale block of the logical pixel, and notifies only if some device
// pixel changed.
void SetPixel(HDC destination, int x, int y, QRgb colour)
{
    if (!destination || !logicalRect(destination).contains(x, y))
        return;
    const QRect area = toDevice(QRect(x, y, 1, 1), destination->scale);
    bool changed = false;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(destination->image.scanLine(row));
        for (int col = area.left(); col <= area.right(); ++col) {
            changed |= out[col] != opaque(colour);
            out[col] = opaque(colour);
        }
    }
    if (changed)
        notify(destination, area);
}

// Reads the top-left device pixel of the logical pixel and returns its colour without alpha; a
// null surface or a point outside gives 0, the same value as black.
QRgb GetPixel(HDC source, int x, int y)
{
    if (!source || !logicalRect(source).contains(x, y))
        return 0;
    return source->image.pixel(x * source->scale, y * source->scale) & kRgbBits;
}

} // namespace mGDI
