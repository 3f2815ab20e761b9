/*
 * Checks RandomRange, which maps a number from a random source onto a closed integer range. It is
 * tested on scripted draws, over many draws from a seeded clock source, and on the largest float
 * below one. ScriptedRandom hands out its numbers in order, then keeps repeating the last one.
 */
#include "common/random_range.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quilmar;

TEST(RandomRange, FormulaOnScriptedNumbers)
{
    // The expected values fit low + floor(r × (high − low + 1)). For example, 0.5 over 1..10 gives
    // 1 + 5 = 6, and 0.999999 over 5..78 gives 5 + 73 = 78.
    struct Case {
        float r;
        int low, high, expected;
    } cases[] = {
        {0.0f, 5, 78, 5}, {0.999999f, 5, 78, 78}, {0.5f, 1, 10, 6},        {0.0f, 3, 3, 3},
        {0.99f, 3, 3, 3}, {0.7f, 0, -1, 0},       {0.999999f, 14, 22, 22},
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.r};
        EXPECT_EQ(RandomRange(random, c.low, c.high), c.expected) << c.r << " " << c.low << ".." << c.high;
    }
}

TEST(RandomRange, ClockSourceCoversTheRangeAndNoMore)
{
    ClockRandom random(12345);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomRange(random, 5, 78);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 78);
        seen.insert(v);
    }
    // 78 − 5 + 1 = 74 values, so every value in the range must turn up in 20000 draws.
    EXPECT_EQ(seen.size(), 74u);
    for (int i = 0; i < 5000; ++i)
        ASSERT_NE(RandomRange(random, 14, 22), 23);
}

TEST(RandomRange, LargestFloatBelowOneStaysInRange)
{
    // The product with 3000 must not round up to 3001.
    ScriptedRandom random{std::nextafter(1.0f, 0.0f)};
    EXPECT_EQ(RandomRange(random, 1, 3000), 3000);
}

TEST(ScriptedRandom, RepeatsTheLastNumberAtTheEnd)
{
    ScriptedRandom random{0.25f, 0.5f};
    EXPECT_EQ(random.next(), 0.25f);
    EXPECT_EQ(random.next(), 0.5f);
    // Once the script runs out it repeats its last number, and drawn() still counts every call.
    EXPECT_EQ(random.next(), 0.5f);
    EXPECT_EQ(random.drawn(), 3);
}
