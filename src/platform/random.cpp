/*
 * Keeps one clock-seeded 64-bit Mersenne Twister as the default source, which setRandomSource can
 * replace. Rnd, Randomize and RandomOneTo all go through whichever source is current.
 */
#include "platform/random.h"

#include <chrono>
#include <cmath>

ClockRandom::ClockRandom() { randomize(); }

double ClockRandom::next()
{
    // 53 random bits give every double in [0, 1) on the usual grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

void ClockRandom::randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The engine's own next draw and the reseed count join the clock, so two reseeds within one
    // clock tick still seed differently.
    std::seed_seq seq{static_cast<std::uint64_t>(now), engine_(), ++reseeds_};
    engine_.seed(seq);
}

namespace {
RandomSource* injected = nullptr;

ClockRandom& defaultSource()
{
    static ClockRandom source;
    return source;
}
} // namespace

RandomSource& randomSource() { return injected ? *injected : defaultSource(); }

void setRandomSource(RandomSource* source) { injected = source; }

double Rnd() { return randomSource().next(); }

void Randomize() { randomSource().randomize(); }

int RandomOneTo(int n) { return static_cast<int>(std::floor(n * Rnd() + 1)); }
