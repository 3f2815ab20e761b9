#include "random_range.h"

#include <chrono>
#include <cmath>

namespace quilmar
{

namespace
{
std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                      std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

ClockRandom::ClockRandom() : engine_(clockSeed()) {}

namespace
{
float unitFloat(std::mt19937& engine)
{
    // generate_canonical may round up to 1.0 with float; keep the half-open range.
    float r = std::generate_canonical<float, 24>(engine);
    return r >= 1.0f ? std::nextafter(1.0f, 0.0f) : r;
}
} // namespace

float ClockRandom::next()
{
    return unitFloat(engine_);
}

float SeededRandom::next()
{
    return unitFloat(engine_);
}

void ClockRandom::reseed()
{
    engine_.seed(clockSeed());
}

int RandomRange(RandomSource& random, int low, int high)
{
    const double r = random.next();
    const double span = static_cast<double>(high) - low + 1;
    int value = low + static_cast<int>(std::floor(r * span));
    // An r a hair under 1 must not reach past High through rounding.
    if (span > 0 && value > high)
        value = high;
    return value;
}

} // namespace quilmar
