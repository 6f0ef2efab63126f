#pragma once

#include <cstdint>
#include <random>

// The program-wide uniform generator. Most screens re-seed it from the clock just before a draw
// (Randomize); re-seeding many times within one clock tick must still give fresh draws, so the clock
// is mixed into the running state instead of replacing it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;     // uniform in [0, 1)
    virtual void randomize() = 0;  // re-seed from the clock
};

class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    double next() override;
    void randomize() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

double Rnd();
void Randomize();
// Int(n * Rnd() + 1): a whole number from 1 to n.
int RandomOneTo(int n);

// Tests hand in a scripted or seeded source; nullptr returns to the clock-seeded default.
void setRandomSource(RandomSource* source);
RandomSource& randomSource();
