#pragma once

#include <cstdint>
#include <random>

namespace quilmar
{

// A source of numbers uniform in [0, 1). The programs use a clock-seeded one;
// tests script the numbers they need.
class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    // Seeds again from the clock where the source has a clock; scripted sources ignore it.
    virtual void reseed() {}
};

class ClockRandom final : public RandomSource
{
  public:
    ClockRandom();
    explicit ClockRandom(std::uint32_t seed) : engine_(seed) {}
    float next() override;
    void reseed() override;

  private:
    std::mt19937 engine_;
};

// Seeded once with a fixed number and never again: the same numbers at every
// run, for the data generator's check of its room levels and for tests that
// replay a real deal.
class SeededRandom final : public RandomSource
{
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float next() override;

  private:
    std::mt19937 engine_;
};

// Low + floor(r * (High - Low + 1)), both bounds included. RandomRange(0, -1) is 0.
int RandomRange(RandomSource& random, int low, int high);

} // namespace quilmar
