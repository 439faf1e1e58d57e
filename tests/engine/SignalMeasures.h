// Level measures over a span of rendered samples, shared by the engine tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace t617::test
{
// Root mean square of x[from, to), to clipped to the signal's end.
inline double rms (const std::vector<float>& x, size_t from, size_t to)
{
    to = std::min (to, x.size());
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += (double) x[i] * x[i];
    return to > from ? std::sqrt (sum / (double) (to - from)) : 0.0;
}

// Largest magnitude in x[from, to).
inline double peak (const std::vector<float>& x, size_t from, size_t to)
{
    to = std::min (to, x.size());
    double m = 0.0;
    for (size_t i = from; i < to; ++i)
        m = std::max (m, (double) std::abs (x[i]));
    return m;
}
} // namespace t617::test
