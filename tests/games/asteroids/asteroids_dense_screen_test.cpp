// The asteroid game on a screen of two device pixels to a logical pixel (Qt's scaling at 200 %).
#include "asteroid_fixture.h"
#include "games/asteroids/asteroids_window.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

TEST(RockCrusherOnADenseScreen, DrawsTheFinerRocksWhereThePlainOnesWouldBe)
{
    AsteroidFixture f;
    // The rocks at twice the size, each edge half a logical pixel further in than the plain sheet's
    // (4 pixels in from the cell's side): a detail only a dense screen can show.
    QImage fine(720, 80, QImage::Format_RGB32);
    fine.fill(0xFF00FF00);
    {
        QPainter p(&fine);
        for (int c = 0; c < 9; ++c)
            p.fillRect(c * 80 + 9, 9, 80 - 18, 80 - 18, QColor(0x80 + c * 8, 0x40, 0x20));
    }
    ASSERT_TRUE(fine.save(f.d.path(QStringLiteral("program/images/a_large@2x.bmp"))));

    RockCrusher::HaltLoop = false;
    auto* game = new RockCrusher;
    game->StartAsteroids();
    ASSERT_EQ(game->devicePixelRatioF(), 2.0);
    mGDI::HDC screen = game->hdc();
    EXPECT_EQ(screen->scale, 2);
    EXPECT_EQ(QSize(screen->width(), screen->height()), game->size());
    const cSprite& rock = game->field().rock(3);
    EXPECT_EQ(rock.Width(), 40);  // the cells, moves and hit tests stay in logical pixels
    EXPECT_EQ(rock.Y(), game->height() * 3 / 10);

    game->mainTimer()->trigger();
    const QRgb backdrop = 0xFF1D3557;
    const QRgb stone = QColor(0x80 + (rock.Cell() - 1) * 8, 0x40, 0x20).rgb();
    const QPoint edge = QPoint(rock.X() + 4, rock.Y() + 20) * 2;  // logical pixel 4 of the rock's row
    EXPECT_EQ(screen->image.pixel(edge), backdrop);
    EXPECT_EQ(screen->image.pixel(edge + QPoint(1, 0)), stone);
    // The window paints those device pixels as they are.
    const QImage shown = game->grab().toImage();
    EXPECT_EQ(shown.size(), game->size() * 2);
    EXPECT_EQ(shown.pixel(edge), backdrop);
    EXPECT_EQ(shown.pixel(edge + QPoint(1, 0)), stone);
}
