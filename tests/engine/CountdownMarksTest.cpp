// The clocks' ticks worked out at once must be the ticks and the count that
// stepping the countdown sample by sample gives: ticks on the first and the
// last sample, none at all, every sample (periods 1 and below), and counts
// that start at or below 0.
#include "engine/CountdownMarks.h"

#include <gtest/gtest.h>

#include <string>

namespace t617
{
namespace
{
TEST (CountdownMarks, EqualsTheStepBySample)
{
    struct Case
    {
        int32_t countdown, period;
        int count;
    };
    const Case cases[] = {
        { 1, 109, 32 },  { 0, 109, 32 },  { -5, 109, 32 }, { 32, 109, 32 }, { 33, 109, 32 }, { 31, 1, 32 },
        { 2, 1, 32 },    { 3, 0, 17 },    { 5, 3, 32 },    { 1, 32, 32 },   { 1, 31, 32 },   { 7, 2, 1 },
        { 1, 2, 1 },     { 100, 72, 0 },  { 2147483647, 5, 32 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("from " + std::to_string (c.countdown) + ", period " + std::to_string (c.period) + ", "
                      + std::to_string (c.count) + " samples");
        bool marks[32], expected[32];
        int32_t step = c.countdown;
        for (int i = 0; i < c.count; ++i)
        {
            expected[i] = --step <= 0;
            if (expected[i])
                step = c.period;
        }
        ASSERT_EQ (markCountdown (c.countdown, c.period, marks, c.count), step);
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ (marks[i], expected[i]) << "sample " << i;
    }
}
} // namespace
} // namespace t617
