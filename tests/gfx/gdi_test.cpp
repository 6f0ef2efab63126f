/*
 * Exercises the raster transfers (BitBlt, PatBlt, SetPixel, GetPixel) on surfaces from
 * CreateSurface: how colour and monochrome pixels combine and convert, clipping, what each
 * surface's changed callback is told, surfaces at scale 2, loading pictures, and tiling with
 * cTile. Image pixels carry an opaque 0xFF alpha, while GetPixel results are compared as plain RGB
 * such as 0x00FF00.
 */
#include "gfx/bitmap.h"
#include "gfx/gdi.h"
#include "gfx/tile.h"

#include <gtest/gtest.h>

using namespace mGDI;

namespace {

// Adds the opaque alpha to fill, so GetPixel later gives back fill itself.
SurfacePtr colour(int w, int h, QRgb fill)
{
    SurfacePtr s;
    EXPECT_TRUE(CreateSurface(false, s, w, h));
    s->image.fill(0xFF000000 | fill);
    return s;
}

// A true one paints every pixel white, a false one black.
SurfacePtr mono(int w, int h, bool one)
{
    SurfacePtr s;
    EXPECT_TRUE(CreateSurface(true, s, w, h));
    s->image.fill(one ? 0xFFFFFFFF : 0xFF000000);
    return s;
}

} // namespace

TEST(RasterCodes, ColourToColourCombineEveryBit)
{
    struct Case {
        quint32 rop;
        QRgb expected;
    };
    // Worked values: dest | src = 0x3F7BCF, dest & src = 0x0C120C, dest ^ src = 0x3369C3.
    const QRgb dest = 0x0F33CC, src = 0x3C5A0F;
    for (const Case& c : {Case{SRCCOPY, src}, Case{SRCPAINT, dest | src}, Case{SRCAND, dest & src},
                          Case{SRCINVERT, dest ^ src}, Case{WHITENESS, 0xFFFFFF}}) {
        auto d = colour(2, 2, dest);
        auto s = colour(2, 2, src);
        BitBlt(d.get(), 0, 0, 2, 2, s.get(), 0, 0, c.rop);
        // Pixel (1, 1) is checked, and the code is printed in hex when the check fails.
        EXPECT_EQ(GetPixel(d.get(), 1, 1), c.expected) << std::hex << c.rop;
    }
}

// A colour pixel becomes 1 (white) only where it equals the source's background colour; every
// other pixel becomes 0.
TEST(RasterCodes, ColourToMonochromeGivesOneOnTheSourceBackground)
{
    auto s = colour(3, 1, 0x123456);
    SetPixel(s.get(), 1, 0, 0x00FF00);
    SetPixel(s.get(), 2, 0, 0xFFFFFF);
    auto m = mono(3, 1, false);
    BitBlt(m.get(), 0, 0, 3, 1, s.get(), 0, 0, SRCCOPY);  // background white by default
    EXPECT_EQ(GetPixel(m.get(), 0, 0), 0u);
    EXPECT_EQ(GetPixel(m.get(), 1, 0), 0u);
    EXPECT_EQ(GetPixel(m.get(), 2, 0), 0xFFFFFFu);
    // With a green background only the green pixel at x = 1 becomes 1, and the white one now gives
    // 0.
    s->backColour = 0xFF00FF00;
    BitBlt(m.get(), 0, 0, 3, 1, s.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(m.get(), 0, 0), 0u);
    EXPECT_EQ(GetPixel(m.get(), 1, 0), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(m.get(), 2, 0), 0u);
}

TEST(RasterCodes, MonochromeToColourUsesTheDestinationColours)
{
    auto m = mono(2, 1, false);
    SetPixel(m.get(), 1, 0, 0xFFFFFF);
    auto d = colour(2, 1, 0x808080);
    d->backColour = 0xFF0000FF;
    d->textColour = 0xFF00FF00;
    BitBlt(d.get(), 0, 0, 2, 1, m.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(d.get(), 0, 0), 0x00FF00u);  // 0 → text colour
    EXPECT_EQ(GetPixel(d.get(), 1, 0), 0x0000FFu);  // 1 → background colour

    auto painted = colour(2, 1, 0x102030);
    BitBlt(painted.get(), 0, 0, 2, 1, m.get(), 0, 0, SRCPAINT);  // default colours: white and black
    // With the default colours a 0 maps to black, and OR with 0x102030 leaves it; a 1 maps to
    // white, and OR gives white.
    EXPECT_EQ(GetPixel(painted.get(), 0, 0), 0x102030u);
    EXPECT_EQ(GetPixel(painted.get(), 1, 0), 0xFFFFFFu);
}

// The 2 x 2 source placed at (3, -1) on a 4 x 4 surface keeps only pixel (3, 0), and the transfer
// at (-10, -10) misses the surface, so a single one-pixel rectangle is reported.
TEST(RasterCodes, TransfersAreClippedToBothSurfacesAndReportTheChangedRectangle)
{
    auto d = colour(4, 4, 0);
    auto s = colour(2, 2, 0xABCDEF);
    QList<QRect> changed;
    d->changed = [&](const QRect& r) { changed.append(r); };
    BitBlt(d.get(), 3, -1, 2, 2, s.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(d.get(), 3, 0), 0xABCDEFu);
    EXPECT_EQ(GetPixel(d.get(), 2, 0), 0u);
    BitBlt(d.get(), -10, -10, 2, 2, s.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(changed, QList<QRect>{QRect(3, 0, 1, 1)});
}

// A window repaints what a transfer reports, so a transfer that leaves pixels as they were must not
// report them: only the band of rows that changed, and nothing at all when none did.
TEST(RasterCodes, OnlyTheRowsWhosePixelsChangedAreReported)
{
    // The sources differ from the window only at (1, 2) and (2, 4), so the reported band covers
    // rows 2 to 4 at full width: QRect(0, 2, 4, 3).
    auto source = colour(4, 6, 0x102030);
    source->image.setPixel(1, 2, 0xFFFFFFFF);
    source->image.setPixel(2, 4, 0xFFFFFFFF);
    auto mask = mono(4, 6, false);
    struct Case {
        const char* what;
        HDC from;
        quint32 rop;
        QRect expected;
    };
    for (const Case& c : {Case{"copy onto the same picture", source.get(), SRCCOPY, QRect(0, 2, 4, 3)},
                          Case{"the same copy converted from monochrome", mask.get(), SRCPAINT, QRect(0, 2, 4, 3)}}) {
        auto window = colour(4, 6, 0x102030);
        // With the text colour equal to the fill, a 0 ORs to the same colour, and only the two 1
        // pixels turn white.
        if (c.from == mask.get()) {
            window->textColour = 0xFF102030;  // monochrome 0 paints the text colour
            mask->image.setPixel(1, 2, 0xFFFFFFFF);
            mask->image.setPixel(2, 4, 0xFFFFFFFF);
        }
        QList<QRect> changed;
        window->changed = [&](const QRect& r) { changed.append(r); };
        BitBlt(window.get(), 0, 0, 4, 6, c.from, 0, 0, c.rop);
        // This second transfer and the SetPixel below write colours already present, so they add
        // no report.
        BitBlt(window.get(), 0, 0, 4, 6, c.from, 0, 0, c.rop);
        SetPixel(window.get(), 0, 0, 0x102030);
        EXPECT_EQ(changed, QList<QRect>{c.expected}) << c.what;
    }
}

// On a dense screen a surface holds two device pixels each way for a logical pixel: transfers take
// logical places and sizes, move every device pixel of them (finer detail included) and report what
// changed in logical pixels, which is what the window repaints.
TEST(DenseSurfaces, TransfersMoveEveryDevicePixelAndReportLogicalPixels)
{
    SurfacePtr window;
    // Scale 2 doubles the image each way (8 x 6), while width() and height() stay 4 x 3.
    ASSERT_TRUE(CreateSurface(false, window, 4, 3, 2));
    EXPECT_EQ(window->image.size(), QSize(8, 6));
    EXPECT_EQ(QSize(window->width(), window->height()), QSize(4, 3));
    SurfacePtr source;
    ASSERT_TRUE(CreateSurface(false, source, 2, 2, 2));
    source->image.fill(0xFFABCDEF);
    // Device (3, 1) lies in logical (1, 0), since 3 / 2 = 1 and 1 / 2 = 0.
    source->image.setPixel(3, 1, 0xFF102030);  // a detail inside logical pixel (1, 0)
    QList<QRect> changed;
    window->changed = [&](const QRect& r) { changed.append(r); };

    // Only logical (3, 2) fits in the 4 x 3 window; it is device pixels (6..7, 4..5).
    BitBlt(window.get(), 3, 2, 2, 2, source.get(), 0, 0, SRCCOPY);  // clipped to logical pixel (3, 2)
    EXPECT_EQ(changed, QList<QRect>{QRect(3, 2, 1, 1)});
    for (QPoint p : {QPoint(6, 4), QPoint(7, 5)})
        EXPECT_EQ(window->image.pixel(p), 0xFFABCDEFu) << p.x() << "," << p.y();

    changed.clear();
    // The copy covers device (2..5, 0..3), so the source detail at device (3, 1) lands at (5, 1).
    BitBlt(window.get(), 1, 0, 2, 2, source.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(changed, QList<QRect>{QRect(1, 0, 2, 2)});
    EXPECT_EQ(window->image.pixel(5, 1), 0xFF102030u);
    EXPECT_EQ(window->image.pixel(4, 1), 0xFFABCDEFu);
    // GetPixel at logical (2, 0) gives the fill, although the detail at device (5, 1) lies inside
    // that logical pixel.
    EXPECT_EQ(GetPixel(window.get(), 2, 0), 0xABCDEFu);

    changed.clear();
    // Logical (0, 2) is device (0..1, 4..5); device (2, 4) belongs to logical (1, 2) and keeps the
    // new surface's black.
    SetPixel(window.get(), 0, 2, 0x445566);
    EXPECT_EQ(changed, QList<QRect>{QRect(0, 2, 1, 1)});
    for (QPoint p : {QPoint(0, 4), QPoint(1, 4), QPoint(0, 5), QPoint(1, 5)})
        EXPECT_EQ(window->image.pixel(p), 0xFF445566u) << p.x() << "," << p.y();
    EXPECT_EQ(window->image.pixel(2, 4), 0xFF000000u);

    // Logical (3, 0) is device (6..7, 0..1).
    PatBlt(window.get(), 3, 0, 1, 1, WHITENESS);
    EXPECT_EQ(window->image.pixel(6, 1), 0xFFFFFFFFu);
    EXPECT_EQ(window->image.pixel(5, 0), 0xFFABCDEFu);  // logical pixel (2, 0) is left alone

    // A surface of the plain scale is brought to the window's on the way.
    SurfacePtr plain;
    // This 1 x 1 surface at scale 1 is enlarged to the window's 2 x 2 device pixels, so device (1,
    // 1) turns green.
    ASSERT_TRUE(CreateSurface(false, plain, 1, 1));
    plain->image.fill(0xFF00FF00);
    changed.clear();
    BitBlt(window.get(), 0, 0, 1, 1, plain.get(), 0, 0, SRCCOPY);
    EXPECT_EQ(changed, QList<QRect>{QRect(0, 0, 1, 1)});
    EXPECT_EQ(window->image.pixel(1, 1), 0xFF00FF00u);
}

// A failed load leaves the pointer null; a monochrome copy turns green into 0 and white into 1;
// FreeSurface nulls the pointer.
TEST(Surfaces, LoadingAMissingFileFailsAndPicturesKeepTheirPixels)
{
    SurfacePtr s;
    EXPECT_FALSE(LoadSurface(false, QStringLiteral("/nonexistent/x.bmp"), s));
    EXPECT_EQ(s, nullptr);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(0xFF00FF00);
    picture.setPixel(2, 1, 0xFFFFFFFF);
    cBitmap b;
    ASSERT_TRUE(b.CreateFromPicture(picture));
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(GetPixel(b.hdc(), 0, 0), 0x00FF00u);
    SurfacePtr m;
    ASSERT_TRUE(CopyPictureToSurface(true, picture, m));
    EXPECT_TRUE(m->monochrome);
    EXPECT_EQ(GetPixel(m.get(), 0, 0), 0u);
    EXPECT_EQ(GetPixel(m.get(), 2, 1), 0xFFFFFFu);
    FreeSurface(m);
    EXPECT_EQ(m, nullptr);
}

namespace {
// A render target with zero scales and no device context, passed only to Initialise.
struct CountingTarget final : TileTarget {
    double ScaleWidth() const override { return 0; }
    double ScaleHeight() const override { return 0; }
    HDC hdc() const override { return nullptr; }
};
// Records each error as its number followed by its text, e.g. "1Object not initialised".
class RecordingTile final : public cTile {
public:
    QStringList errors;

protected:
    void ErrorHook(int number, const QString& text) override { errors.append(QString::number(number) + text); }
};
} // namespace

// Tiles start at 0, 64, …, 768 across (13 of them, as 800 / 64 = 12.5) and at 0, …, 576 down (10,
// as 600 / 64 = 9.4); each transfer reports once, so 130 reports.
TEST(Tile, TilesAnAreaStartingEachRowAndColumnInsideIt)
{
    QImage tilePicture(64, 64, QImage::Format_RGB32);
    tilePicture.fill(0xFF112233);
    cTile tile;
    tile.setPicture(tilePicture);
    cBitmap stage;
    ASSERT_TRUE(stage.CreateAtSize(900, 700));
    int blits = 0;
    QRect last;
    stage.hdc()->changed = [&](const QRect& r) {
        ++blits;
        last = r;
    };
    tile.TileDC(stage.hdc(), 800, 600);
    EXPECT_EQ(blits, 13 * 10);
    EXPECT_EQ(last.topLeft(), QPoint(768, 576));
    // The last tile runs past the area to (831, 639); the 900 x 700 stage does not clip it, and
    // (832, 640) stays black.
    EXPECT_EQ(GetPixel(stage.hdc(), 831, 639), 0x112233u);
    EXPECT_EQ(GetPixel(stage.hdc(), 832, 640), 0u);
}

TEST(Tile, AnEmptyTileLeavesTheAreaAloneAndANameNeedsARenderObject)
{
    cTile empty;
    empty.setPicture(QImage());
    cBitmap stage;
    ASSERT_TRUE(stage.CreateAtSize(8, 8));
    // Checked as done: the empty tile leaves the pixel black.
    empty.TileDC(stage.hdc(), 8, 8);  // must return: a zero step would never advance
    EXPECT_EQ(GetPixel(stage.hdc(), 0, 0), 0u);

    RecordingTile tile;
    tile.setFileName(QStringLiteral("whatever.bmp"));
    // Naming a file before Initialise reports error 1 and keeps no name.
    EXPECT_EQ(tile.errors, QStringList{QStringLiteral("1Object not initialised")});
    EXPECT_TRUE(tile.FileName().isEmpty());
    CountingTarget target;
    tile.Initialise(&target);
    tile.setFileName(QStringLiteral("/nonexistent/whatever.bmp"));
    EXPECT_TRUE(tile.FileName().isEmpty());  // a file that does not load is not taken
}
