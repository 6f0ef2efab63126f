#include "platform/french_collation.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <gtest/gtest.h>
#include <set>

TEST(Twips, FifteenTwipsAPixelAt96Dpi)
{
    Twips::overrideDpi(96);
    EXPECT_EQ(Twips::toPixels(12000), 800);
    EXPECT_EQ(Twips::rect(1755, 3150, 4215, 1095), QRect(117, 210, 281, 73));
    Twips::overrideDpi(120);
    EXPECT_EQ(Twips::toPixels(12000), 1000);
    Twips::overrideDpi(0);
}

TEST(FrenchCollation, CaseInsensitiveAndAccentAware)
{
    QStringList names{QString::fromUtf8("zèbre"), "Couleurs", QString::fromUtf8("école"), "animaux", "Bateau"};
    FrenchCollation::sort(names);
    EXPECT_EQ(names, (QStringList{"animaux", "Bateau", "Couleurs", QString::fromUtf8("école"), QString::fromUtf8("zèbre")}));
}

TEST(Random, ReseedingWithinOneClockTickStillGivesFreshDraws)
{
    ClockRandom r;
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        r.randomize();
        const double v = r.next();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 990u);
}

TEST(Timer, ManualTicksOnlyWhileEnabledWithAnInterval)
{
    Timer t(nullptr, 10, false);
    int ticks = 0;
    QObject::connect(&t, &Timer::timeout, [&] { ++ticks; });
    t.trigger();
    t.setEnabled(true);
    t.trigger();
    t.setInterval(0);
    t.trigger();
    t.setInterval(1000);
    t.trigger();
    t.stop();
    t.trigger();
    EXPECT_EQ(ticks, 2);
}
