/*
 * Tests how the star field moves stars each tick and how it sets them up. Randomness comes from
 * the Doubles test double, which also counts reseeds. The first test parks every star but one,
 * then follows that star over three ticks on an 800 by 600 surface. The second queues four random
 * values and checks the first star's size, position and speed.
 */
#include "games/asteroids/star_field.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

TEST(Stars, BigStarsSpeedUpAndComeBackAtTheTop)
{
    Doubles d;
    StarField field;
    field.SetUpStars();
    for (auto& s : field.stars) {
        s.size = 2;
        s.dy = 0;  // parked
        s.y = 10;
    }
    auto& star = field.stars[0];
    star.size = 5;
    star.x = 100;
    star.y = 50;
    star.dy = 19;
    mGDI::SurfacePtr window;
    ASSERT_TRUE(mGDI::CreateSurface(false, window, 800, 600));
    // One tick moves the star by its old dy (50 + 19 = 69) and raises dy by one to 20, as the next
    // two expectations check.
    field.tick(window.get());
    EXPECT_EQ(star.y, 69);
    EXPECT_EQ(star.dy, 20);
    EXPECT_EQ(mGDI::GetPixel(window.get(), 100, 69), 0xFFFFFFu);
    EXPECT_EQ(mGDI::GetPixel(window.get(), 99, 67), 0xFFFFFFu);  // size 5 reaches two rows up, one left
    field.tick(window.get());
    EXPECT_EQ(star.y, 89);
    EXPECT_EQ(mGDI::GetPixel(window.get(), 100, 69), 0u);  // erased where it was
    EXPECT_EQ(field.stars[1].y, 10);                       // size 2 at speed 0 stays

    // From y 590, the next move would take the star past the 600-pixel surface. The tick puts it
    // back at row 1 with dx zeroed, and 0.99 is queued for any random draw that reset makes.
    star.y = 590;
    d.random.push(0.99);
    field.tick(window.get());
    EXPECT_EQ(star.y, 1);
    EXPECT_EQ(star.dx, 0);
    EXPECT_GE(star.dy, 1);
    EXPECT_LE(star.dy, 19);
}

TEST(Stars, SetUpGivesSizesPositionsAndSpeedsInRange)
{
    Doubles d;
    for (double v : {0.0, 0.99, 0.5, 0.25})
        d.random.push(v);
    StarField field;
    field.SetUpStars();
    EXPECT_EQ(field.stars[0].size, 1);
    EXPECT_EQ(field.stars[0].x, 793);
    EXPECT_EQ(field.stars[0].y, 301);
    EXPECT_EQ(field.stars[0].dy, 5);
    EXPECT_GE(d.random.reseeds, 30);
}
