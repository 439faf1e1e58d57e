// A block's range, scanned several samples at a time, must give the same ends
// as taking the samples one by one: whatever the length (short of a lane,
// between whole lanes) and wherever the extremes, infinities or NaNs fall.
#include "engine/QuietTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace t617
{
namespace
{
SampleRange oneByOne (const std::vector<float>& x)
{
    SampleRange r = SampleRange::empty();
    for (const float v : x)
        r.include (v);
    return r;
}

TEST (SampleRange, ScanGivesTheEndsOfOneSampleAtATime)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        float special;
        int at;
    };
    const Case cases[] = {
        { "plain", 0.0f, -100 },        { "nan first", nan, 0 },    { "nan in the tail", nan, -2 },
        { "nan mid-lane", nan, 5 },   { "infinity", inf, 6 },     { "minus infinity", -inf, 3 },
        { "minus zero", -0.0f, 1 },   { "subnormal", 1.0e-40f, 2 },
    };

    std::mt19937 random (7);
    std::uniform_real_distribution<float> dist (-1.0f, 1.0f);
    for (const auto& c : cases)
        for (int n = 0; n <= 19; ++n)
        {
            std::vector<float> x ((size_t) n);
            for (auto& v : x)
                v = 1.0e-3f * dist (random);
            const int at = c.at < 0 ? n + c.at : c.at;
            if (at >= 0 && at < n)
                x[(size_t) at] = c.special;

            const SampleRange expected = oneByOne (x), scanned = SampleRange::of (x.data(), n);
            SCOPED_TRACE (std::string (c.name) + ", " + std::to_string (n) + " samples");
            EXPECT_EQ (scanned.lo, expected.lo);
            EXPECT_EQ (scanned.hi, expected.hi);
            EXPECT_EQ (scanned.still (1.0e-2f), expected.still (1.0e-2f));
        }
}
} // namespace
} // namespace t617
