// Four floats handled as one value (one SSE register on x86-64), so that the
// filters of four voices run side by side through one chain of instructions.
//
// Each operation is the IEEE operation of every lane: a lane computes bit for bit
// what the same expression computes on a float, provided the expression is
// written in the same order (no fused multiply-add exists in the baseline
// instruction set, and the build does not contract). Code that should run on both
// is written once as a template over the value type, using the helpers below
// where float and FloatLanes differ (constants, selects, loads and stores).
#pragma once

#include <cstdint>
#include <cstring>

namespace t617
{
typedef float FloatLanes __attribute__ ((vector_size (16)));
typedef int32_t LaneMask __attribute__ ((vector_size (16)));

constexpr int laneCount = 4;

namespace lanes
{
template <typename V>
inline V broadcast (float x) noexcept
{
    if constexpr (sizeof (V) == sizeof (float))
        return x;
    else
        return V { x, x, x, x };
}

// a where the condition holds, b elsewhere; a NaN compares false, as it does in
// the float ternary this replaces.
inline float select (bool condition, float a, float b) noexcept { return condition ? a : b; }

inline FloatLanes select (LaneMask condition, FloatLanes a, FloatLanes b) noexcept
{
    LaneMask bitsA, bitsB;
    std::memcpy (&bitsA, &a, sizeof a);
    std::memcpy (&bitsB, &b, sizeof b);
    const LaneMask r = (bitsA & condition) | (bitsB & ~condition);
    FloatLanes f;
    std::memcpy (&f, &r, sizeof f);
    return f;
}

template <typename V>
inline V load (const float* p) noexcept
{
    V v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

template <typename V>
inline void store (float* p, V v) noexcept
{
    std::memcpy (p, &v, sizeof v);
}
} // namespace lanes
} // namespace t617
