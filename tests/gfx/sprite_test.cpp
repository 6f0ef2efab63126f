#include "gfx/bitmap.h"
#include "gfx/sprite.h"
#include "gfx/sprite_bitmaps.h"

#include <gtest/gtest.h>

using namespace mGDI;

namespace {

constexpr QRgb kGreen = 0x00FF00;

// A sheet of `cells` cells of 2 x 2 in one row: cell c is filled with colour 0x10 * c, except its
// top-left pixel, which is green, and its top-right pixel, which is white.
QImage sheet(int across, int down)
{
    QImage img(2 * across, 2 * down, QImage::Format_RGB32);
    for (int c = 0; c < across * down; ++c) {
        const int x = (c % across) * 2, y = (c / across) * 2;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                img.setPixel(x + dx, y + dy, 0xFF000000 | (0x10 * (c + 1)));
        img.setPixel(x, y, 0xFF000000 | kGreen);
        img.setPixel(x + 1, y, 0xFFFFFFFF);
    }
    return img;
}

} // namespace

TEST(SpriteSheet, CellOrigins)
{
    struct Case {
        int across, down, w, h, cell;
        QPoint origin;
    };
    for (const Case& c : {Case{9, 1, 360, 40, 1, {0, 0}}, Case{9, 1, 360, 40, 9, {320, 0}},
                          Case{3, 2, 120, 80, 4, {0, 40}}, Case{3, 2, 120, 80, 6, {80, 40}}}) {
        QImage img(c.w, c.h, QImage::Format_RGB32);
        img.fill(0xFF000000);
        cSpriteBitmaps s;
        ASSERT_TRUE(s.CreateFromPicture(img, c.across, c.down, QImage(), 0x00FF00));
        EXPECT_EQ(s.CellWidth(), 40);
        EXPECT_EQ(s.CellHeight(), 40);
        EXPECT_EQ(s.CellOrigin(c.cell), c.origin) << c.across << "x" << c.down << " cell " << c.cell;
    }
}

TEST(SpriteSheet, TransparentColourBecomesWhiteInTheSheetAndZeroInTheMask)
{
    struct Case {
        quint32 transBgr;
        QRgb sheetAtGreen, maskAtGreen, maskAtWhite;
    };
    for (const Case& c : {Case{0x00FF00, 0xFFFFFF, 0, 0xFFFFFF}, Case{0xFFFFFF, kGreen, 0xFFFFFF, 0}}) {
        cSpriteBitmaps s;
        ASSERT_TRUE(s.CreateFromPicture(sheet(3, 1), 3, 1, QImage(), c.transBgr));
        EXPECT_EQ(GetPixel(s.spriteSurface(), 2, 0), c.sheetAtGreen);
        EXPECT_EQ(GetPixel(s.maskSurface(), 2, 0), c.maskAtGreen);
        EXPECT_EQ(GetPixel(s.maskSurface(), 3, 0), c.maskAtWhite);
        EXPECT_EQ(GetPixel(s.spriteSurface(), 3, 1), 0x20u);  // other pixels untouched
        EXPECT_EQ(GetPixel(s.maskSurface(), 3, 1), 0xFFFFFFu);
    }
}

// The same at scale 2 (a dense screen), where the plain sheet is enlarged: the game's pixels stay
// where they were.
TEST(SpriteSheet, TransparentDrawKeepsTheBackgroundUnderTransparentPixels)
{
    for (int scale : {1, 2}) {
        for (bool useBuild : {false, true}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << (useBuild ? ", build surface" : ""));
            cSpriteBitmaps s;
            ASSERT_TRUE(s.CreateFromPicture(sheet(3, 1), 3, 1, QImage(), 0x00FF00, scale));
            EXPECT_EQ(s.CellWidth(), 2);
            cBitmap dest;
            ASSERT_TRUE(dest.CreateAtSize(4, 4, scale));
            dest.hdc()->image.fill(0xFF445566);
            s.TransparentDraw(dest.hdc(), 1, 1, 2, useBuild);
            EXPECT_EQ(GetPixel(dest.hdc(), 1, 1), 0x445566u);  // green: transparent
            EXPECT_EQ(GetPixel(dest.hdc(), 2, 1), 0xFFFFFFu);  // white: drawn
            EXPECT_EQ(GetPixel(dest.hdc(), 1, 2), 0x20u);
            EXPECT_EQ(GetPixel(dest.hdc(), 0, 0), 0x445566u);
            EXPECT_EQ(GetPixel(dest.hdc(), 3, 3), 0x445566u);
        }
    }
}

// A sheet drawn at twice the size keeps its cells in logical pixels, and its finer pixels (a
// transparent device pixel inside an opaque logical one) reach the stage.
TEST(SpriteSheet, AFinerSheetDrawsItsDevicePixelsAtTheSameLogicalPlaces)
{
    QImage fine = sheet(3, 1).scaled(12, 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    fine.setPixel(4, 3, 0xFF000000 | kGreen);  // lower left device pixel of cell 2's logical pixel (0, 1)
    fine.setDevicePixelRatio(2);
    cSpriteBitmaps s;
    ASSERT_TRUE(s.CreateFromPicture(fine, 3, 1, QImage(), 0x00FF00, 2));
    EXPECT_EQ(s.CellWidth(), 2);
    EXPECT_EQ(s.CellHeight(), 2);
    EXPECT_EQ(s.CellOrigin(2), QPoint(2, 0));
    cBitmap dest;
    ASSERT_TRUE(dest.CreateAtSize(4, 4, 2));
    dest.hdc()->image.fill(0xFF445566);
    s.TransparentDraw(dest.hdc(), 1, 1, 2, false);
    EXPECT_EQ(GetPixel(dest.hdc(), 1, 1), 0x445566u);
    EXPECT_EQ(GetPixel(dest.hdc(), 2, 1), 0xFFFFFFu);
    // Logical pixel (1, 2) is device pixels (2..3, 4..5): one of them shows the background.
    EXPECT_EQ(dest.hdc()->image.pixel(2, 5), 0xFF445566u);
    EXPECT_EQ(dest.hdc()->image.pixel(3, 5), 0xFF000020u);
    EXPECT_EQ(dest.hdc()->image.pixel(2, 4), 0xFF000020u);
}

TEST(SpriteSheet, ALoadedMaskIsUsedInsteadOfTheTransparentColour)
{
    QImage maskPicture(6, 2, QImage::Format_RGB32);
    maskPicture.fill(0xFFFFFFFF);
    maskPicture.setPixel(1, 1, 0xFF000000);
    cSpriteBitmaps s;
    ASSERT_TRUE(s.CreateFromPicture(sheet(3, 1), 3, 1, maskPicture, 0x00FF00));
    EXPECT_EQ(GetPixel(s.maskSurface(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(s.maskSurface(), 1, 1), 0u);
    EXPECT_FALSE(s.CreateFromFile(QStringLiteral("/nonexistent/a.bmp"), 9, 1, QString(), 0x00FF00));
}

namespace {
// Run at scale 1 and at scale 2: on a dense screen the same rectangles (in logical pixels) are copied.
struct SpriteFixture : ::testing::TestWithParam<int> {
    cSpriteBitmaps sheet40;
    cBitmap stage, window;
    cSprite sprite;
    QList<QRect> copied;

    void SetUp() override
    {
        QImage img(80, 40, QImage::Format_RGB32);
        img.fill(0xFF0000FF);
        ASSERT_TRUE(sheet40.CreateFromPicture(img, 2, 1, QImage(), 0x00FF00, GetParam()));
        ASSERT_TRUE(stage.CreateAtSize(400, 300, GetParam()));
        ASSERT_TRUE(window.CreateAtSize(400, 300, GetParam()));
        stage.hdc()->image.fill(0xFF336699);
        window.hdc()->changed = [this](const QRect& r) { copied.append(r); };
        sprite.setSpriteData(&sheet40);
        ASSERT_TRUE(sprite.Create());
    }
    void frame(int x, int y)
    {
        copied.clear();
        sprite.RestoreBackground(stage.hdc());
        sprite.StoreBackground(stage.hdc(), x, y);
        sprite.TransparentDraw(stage.hdc(), x, y, 1, false);
        sprite.StageToScreen(window.hdc(), stage.hdc());
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, SpriteFixture, testing::Values(1, 2));

TEST_P(SpriteFixture, StageToScreenCopiesOnlyTheChangedRectangles)
{
    frame(100, 100);  // first draw: the old place is off-screen, so only the new place shows
    EXPECT_TRUE(sprite.BltInTwo());
    EXPECT_EQ(copied, QList<QRect>{QRect(100, 100, 40, 40)});
    frame(110, 105);
    EXPECT_FALSE(sprite.BltInTwo());
    EXPECT_EQ(copied, QList<QRect>{QRect(100, 100, 50, 45)});
    frame(110, 105);  // standing still: its own cell is copied again, but nothing on the window changes
    EXPECT_EQ(copied, QList<QRect>{});
    frame(123, 117);  // moved 13 + 12 = 25: two cell-sized copies
    EXPECT_TRUE(sprite.BltInTwo());
    EXPECT_EQ(copied, (QList<QRect>{QRect(110, 105, 40, 40), QRect(123, 117, 40, 40)}));
    EXPECT_EQ(GetPixel(window.hdc(), 110, 105), 0x336699u);  // the old place shows the background again
    EXPECT_EQ(GetPixel(window.hdc(), 123, 117), 0x0000FFu);
}

TEST_P(SpriteFixture, RestoreBeforeAnyStoreDoesNothingAndRestorePutsTheBackgroundBack)
{
    stage.hdc()->changed = [this](const QRect& r) { copied.append(r); };
    sprite.RestoreBackground(stage.hdc());
    EXPECT_TRUE(copied.isEmpty());
    stage.hdc()->changed = nullptr;
    frame(10, 10);
    EXPECT_EQ(GetPixel(stage.hdc(), 10, 10), 0x0000FFu);
    sprite.RestoreBackground(stage.hdc());
    EXPECT_EQ(GetPixel(stage.hdc(), 10, 10), 0x336699u);
    EXPECT_EQ(GetPixel(stage.hdc(), 49, 49), 0x336699u);
}

TEST(Sprite, IncrementPositionAddsItsSteps)
{
    cSprite s;
    s.setX(5);
    s.setY(7);
    s.setXDir(-2);
    s.setYDir(3);
    s.IncrementPosition();
    EXPECT_EQ(QPoint(s.X(), s.Y()), QPoint(3, 10));
    EXPECT_LT(s.PreviousX(), 0);
    EXPECT_LT(s.PreviousY(), 0);
}
