// The ticks of a sample clock over a chunk, worked out without stepping it:
// the voice's envelope clock and its "Vex" clock count down one per sample and
// tick where the count falls to 0 (--count <= 0), then restart at their period.
// Audio thread; no allocation.
#pragma once

#include <cstdint>

namespace t617
{
// Marks the samples where a countdown from `countdown`, restarted at `period`,
// ticks, exactly as `count` per-sample steps would, and returns the countdown
// after them.
inline int32_t markCountdown (int32_t countdown, int32_t period, bool* marks, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        marks[i] = false;
    int64_t i = countdown > 1 ? (int64_t) countdown - 1 : 0;
    if (i >= count)
        return countdown - count;
    const int64_t step = period > 1 ? period : 1;
    int64_t last = i;
    for (; i < count; i += step)
    {
        marks[i] = true;
        last = i;
    }
    return period - (int32_t) (count - 1 - last);
}
} // namespace t617
