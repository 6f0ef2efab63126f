#include "gfx/gdi.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace mGDI {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRgbBits = 0x00FFFFFF;

QRgb opaque(QRgb v) { return v | 0xFF000000; }

void notify(HDC dest, const QRect& r)
{
    if (dest->changed && !r.isEmpty())
        dest->changed(r);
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
    QRect within(const QRect& d) const
    {
        return last_ < first_ ? QRect() : QRect(d.x(), d.y() + first_, d.width(), last_ - first_ + 1);
    }

private:
    int first_ = std::numeric_limits<int>::max();
    int last_ = -1;
};

template <typename Convert, typename Combine>
void transfer(HDC dest, const QRect& d, HDC src, QPoint s, Convert convert, Combine combine, ChangedRows& changed)
{
    for (int row = 0; row < d.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(src->image.constScanLine(s.y() + row)) + s.x();
        auto* out = reinterpret_cast<QRgb*>(dest->image.scanLine(d.y() + row)) + d.x();
        bool rowChanged = false;
        for (int col = 0; col < d.width(); ++col) {
            const QRgb value = opaque(combine(out[col], convert(in[col])));
            rowChanged |= value != out[col];
            out[col] = value;
        }
        if (rowChanged)
            changed.add(row);
    }
}

template <typename Combine>
void transferConverted(HDC dest, const QRect& d, HDC src, QPoint s, Combine combine, ChangedRows& changed)
{
    if (src->monochrome == dest->monochrome) {
        transfer(dest, d, src, s, [](QRgb v) { return v; }, combine, changed);
    } else if (dest->monochrome) {
        const QRgb back = src->backColour & kRgbBits;
        transfer(
            dest, d, src, s, [back](QRgb v) { return (v & kRgbBits) == back ? kWhite : kBlack; }, combine, changed);
    } else {
        const QRgb one = dest->backColour, zero = dest->textColour;
        transfer(dest, d, src, s, [one, zero](QRgb v) { return (v & kRgbBits) ? one : zero; }, combine, changed);
    }
}

} // namespace

bool CreateSurface(bool monochrome, SurfacePtr& surface, int width, int height)
{
    surface.reset();
    if (width < 0 || height < 0)
        return false;
    auto made = std::make_unique<Surface>();
    made->image = QImage(width, height, QImage::Format_RGB32);
    // A fresh screen bitmap is black; a fresh monochrome one is all 0.
    made->image.fill(kBlack);
    made->monochrome = monochrome;
    surface = std::move(made);
    return true;
}

bool LoadSurface(bool monochrome, const QString& fileName, SurfacePtr& surface)
{
    surface.reset();
    QImage picture(fileName);
    if (picture.isNull())
        return false;
    return CopyPictureToSurface(monochrome, picture, surface);
}

bool CopyPictureToSurface(bool monochrome, const QImage& picture, SurfacePtr& surface)
{
    surface.reset();
    if (picture.isNull())
        return false;
    Surface source;
    source.image = picture.convertToFormat(QImage::Format_RGB32);
    if (!CreateSurface(monochrome, surface, source.width(), source.height()))
        return false;
    BitBlt(surface.get(), 0, 0, source.width(), source.height(), &source, 0, 0, SRCCOPY);
    return true;
}

void FreeSurface(SurfacePtr& surface) { surface.reset(); }

void BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, quint32 rop)
{
    if (!dest || !src || w <= 0 || h <= 0)
        return;
    // Clip against both surfaces, moving source and destination together.
    QRect d(x, y, w, h);
    d &= dest->image.rect();
    QRect s = d.translated(sx - x, sy - y) & src->image.rect();
    d = s.translated(x - sx, y - sy);
    if (d.isEmpty())
        return;
    ChangedRows changed;
    switch (rop) {
    case SRCCOPY:
        if (src->monochrome == dest->monochrome) {
            // The commonest transfer by far (backgrounds and stage copies): whole rows at once.
            const std::size_t bytes = sizeof(QRgb) * d.width();
            for (int row = 0; row < d.height(); ++row) {
                auto* out = reinterpret_cast<QRgb*>(dest->image.scanLine(d.y() + row)) + d.x();
                const auto* in = reinterpret_cast<const QRgb*>(src->image.constScanLine(s.y() + row)) + s.x();
                if (std::memcmp(out, in, bytes) != 0) {
                    std::memmove(out, in, bytes);
                    changed.add(row);
                }
            }
            break;
        }
        transferConverted(dest, d, src, s.topLeft(), [](QRgb, QRgb v) { return v; }, changed);
        break;
    case SRCPAINT:
        transferConverted(dest, d, src, s.topLeft(), [](QRgb o, QRgb v) { return o | v; }, changed);
        break;
    case SRCAND:
        transferConverted(dest, d, src, s.topLeft(), [](QRgb o, QRgb v) { return o & v; }, changed);
        break;
    case SRCINVERT:
        transferConverted(dest, d, src, s.topLeft(), [](QRgb o, QRgb v) { return o ^ v; }, changed);
        break;
    case WHITENESS:
        PatBlt(dest, x, y, w, h, WHITENESS);
        return;
    default:
        return;
    }
    notify(dest, changed.within(d));
}

void PatBlt(HDC dest, int x, int y, int w, int h, quint32 rop)
{
    if (!dest || rop != WHITENESS)
        return;
    const QRect d = QRect(x, y, w, h) & dest->image.rect();
    if (d.isEmpty())
        return;
    for (int row = d.top(); row <= d.bottom(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(dest->image.scanLine(row));
        std::fill(out + d.left(), out + d.left() + d.width(), kWhite);
    }
    notify(dest, d);
}

void SetPixel(HDC dest, int x, int y, QRgb colour)
{
    if (!dest || !dest->image.rect().contains(x, y))
        return;
    if (dest->image.pixel(x, y) == opaque(colour))
        return;
    dest->image.setPixel(x, y, opaque(colour));
    notify(dest, QRect(x, y, 1, 1));
}

QRgb GetPixel(HDC src, int x, int y)
{
    if (!src || !src->image.rect().contains(x, y))
        return 0;
    return src->image.pixel(x, y) & kRgbBits;
}

} // namespace mGDI
