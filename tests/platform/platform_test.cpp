#include "platform/french_collation.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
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

// Apostrophes and hyphens are passed over, as a sorted list box does, so "l'écureuil" files under
// "lécureuil"; spaces still count, so "le lapin" comes before it.
TEST(FrenchCollation, PassesOverApostrophesAndHyphens)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"le lapin", "l'écureuil"},  {"Le Lapin", "l'Écureuil"},
        {"le lapin", "l’écureuil"},  // the typographic apostrophe as well
        {"l'eau", "l'écureuil"},     {"la maison", "l'arbre"},
        {"grandir", "grand-mère"},   {"grand-mère", "grandpère"},
        {"porte-monnaie", "porter"}, {"aujourd'hui", "avoir"},
        {"chat", "chien"},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        EXPECT_LT(FrenchCollation::compare(before, after), 0) << c.before << " / " << c.after;
        EXPECT_GT(FrenchCollation::compare(after, before), 0) << c.after << " / " << c.before;
    }
    // Words that differ only by the marks passed over stay apart, in a fixed order either way round.
    const QString joined = QStringLiteral("coop"), hyphened = QStringLiteral("co-op");
    EXPECT_NE(FrenchCollation::compare(joined, hyphened), 0);
    EXPECT_EQ(FrenchCollation::compare(joined, hyphened), -FrenchCollation::compare(hyphened, joined));

    QStringList animals{QString::fromUtf8("l'écureuil"), "le lapin", "le chat", QString::fromUtf8("l'âne")};
    FrenchCollation::sort(animals);
    EXPECT_EQ(animals,
              (QStringList{QString::fromUtf8("l'âne"), "le chat", "le lapin", QString::fromUtf8("l'écureuil")}));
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

TEST(Timer, OnTheClockATimerLeftOutByAnEarlierOneOfItsTickDoesNotFireAndNothingTicksOnceAllStop)
{
    Timer::setManualMode(false);
    struct ManualAgain {
        ~ManualAgain() { Timer::setManualMode(true); }
    } manualAgain;
    // Four timers due on the same ticks; the first one's handler stops the second and deletes the third.
    Timer first(nullptr, 1, false);
    Timer stopped(nullptr, 1, false);
    auto deleted = std::make_unique<Timer>(nullptr, 10, false);
    Timer slow(nullptr, 50, false);
    int firsts = 0, others = 0, slows = 0;
    QObject::connect(&first, &Timer::timeout, [&] {
        ++firsts;
        stopped.stop();
        deleted.reset();
    });
    QObject::connect(&stopped, &Timer::timeout, [&] { ++others; });
    QObject::connect(deleted.get(), &Timer::timeout, [&] { ++others; });
    QObject::connect(&slow, &Timer::timeout, [&] { ++slows; });
    for (Timer* t : {&first, &stopped, deleted.get(), &slow})
        t->start();
    EXPECT_TRUE(Timer::ticking());
    QTRY_VERIFY_WITH_TIMEOUT(slows >= 2, 60000);
    EXPECT_EQ(others, 0);
    EXPECT_GT(firsts, slows);

    first.stop();
    EXPECT_TRUE(Timer::ticking());
    slow.setInterval(0);  // an interval of 0 does not tick even when enabled
    EXPECT_FALSE(Timer::ticking());
    {
        const Timer gone(nullptr, 1, true);
        EXPECT_TRUE(Timer::ticking());
    }
    EXPECT_FALSE(Timer::ticking());
}

namespace {

// The ticks at which the schedule serves timer 1 on a punctual grid, until it has been served `times` times.
std::vector<qint64> servedTicks(TickSchedule& schedule, int times)
{
    std::vector<qint64> ticks;
    while (static_cast<int>(ticks.size()) < times) {
        const qint64 tick = schedule.nextTick();
        if (tick < 0)
            break;
        for (const TickSchedule::Id id : schedule.serve(tick))
            if (id == 1)
                ticks.push_back(tick);
    }
    return ticks;
}

} // namespace

TEST(TickSchedule, ServesEachIntervalOnTheSharedTicks)
{
    // A tick is 15.625 ms; a due time up to 1 ms after a tick is served on it.
    const struct {
        double intervalMs;
        double startMs;
        std::vector<qint64> ticks;
    } cases[] = {
        {1, 0, {1, 2, 3, 4}},          // never faster than one tick
        {10, 0, {1, 2, 3, 4}},
        {1, 5, {2, 3, 4, 5}},          // started mid-tick: a whole tick before the first
        {1, 16.125, {2, 3, 4, 5}},     // started just after a tick: the very next one
        {16, 0, {1, 2, 4, 5}},         // slightly slower than the ticks: now and then one is left out
        {50, 0, {4, 7, 10, 13}},       // 62.5, 109.4, 156.3, 203.1 ms: never early, 50 ms apart on average
        {100, 0, {7, 13, 20, 26}},
        {100, 7.8, {7, 14, 20, 27}},   // counted from the start, not from the tick before it
        {1000, 0, {64, 128, 192, 256}},
        {1000, 300, {84, 148, 212, 276}},
    };
    for (const auto& c : cases) {
        TickSchedule schedule;
        schedule.start(1, c.startMs, c.intervalMs);
        EXPECT_EQ(servedTicks(schedule, 4), c.ticks) << c.intervalMs << " ms from " << c.startMs;
    }
}

TEST(TickSchedule, ALateWakeServesOnceAndKeepsTheCount)
{
    const struct {
        double intervalMs;
        qint64 lateTick;
        qint64 next;
    } cases[] = {
        {1, 5, 6},       // four ticks missed: one tick now, the next on the following one
        {100, 30, 32},   // 100, 200, 300 and 400 ms missed: next at 500 ms, as counted from the start
        {1000, 200, 256},
    };
    for (const auto& c : cases) {
        TickSchedule schedule;
        schedule.start(1, 0, c.intervalMs);
        EXPECT_EQ(schedule.serve(c.lateTick), std::vector<TickSchedule::Id>{1}) << c.intervalMs;
        EXPECT_EQ(schedule.nextTick(), c.next) << c.intervalMs;
        EXPECT_TRUE(schedule.serve(c.lateTick).empty()) << c.intervalMs;
    }
}

TEST(TickSchedule, TimersDueTogetherShareOneWakeUp)
{
    TickSchedule schedule;
    schedule.start(1, 0, 1);       // a frame clock
    schedule.start(2, 3, 10);      // a faster one started later in the same tick
    schedule.start(3, 0, 100);     // and a slower one
    schedule.start(4, 0, 1000);
    int wakeUps = 0;
    std::vector<TickSchedule::Id> servedOnTick64;
    qint64 tick = 0;
    while ((tick = schedule.nextTick()) <= 64) {
        ++wakeUps;
        const auto served = schedule.serve(tick);
        if (tick == 64)
            servedOnTick64 = served;
    }
    EXPECT_EQ(wakeUps, 64);  // one a tick for a whole second, whatever else is due
    EXPECT_EQ(servedOnTick64, (std::vector<TickSchedule::Id>{1, 2, 3, 4}));  // in the order they started
}

TEST(TickSchedule, RestartingCountsFromTheRestartAndStoppingLeavesNothingDue)
{
    TickSchedule schedule;
    EXPECT_EQ(schedule.nextTick(), -1);
    schedule.start(1, 0, 100);
    schedule.start(1, 50, 100);  // restarted half-way: due at 150 ms, not 100
    EXPECT_EQ(schedule.nextTick(), 10);
    schedule.start(2, 0, 1);
    schedule.stop(1);
    EXPECT_FALSE(schedule.contains(1));
    EXPECT_EQ(schedule.serve(12), std::vector<TickSchedule::Id>{2});
    schedule.stop(2);
    EXPECT_TRUE(schedule.empty());
    EXPECT_EQ(schedule.nextTick(), -1);
}
