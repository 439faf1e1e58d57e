// Four floats handled as one value (one SSE register on x86-64), so that the
// filters of four voices run side by side through one chain of instructions;
// eight (one AVX register) in code compiled for AVX2, chosen at run time on
// processors that have it (wideLanesAvailable).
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
#include <type_traits>

namespace t617
{
typedef float FloatLanes __attribute__ ((vector_size (16)));
typedef int32_t LaneMask __attribute__ ((vector_size (16)));

constexpr int laneCount = 4;

// Only for functions compiled for AVX2 (target attribute): anywhere else a
// value would travel in memory, against the ABI of the callers that have AVX.
typedef float FloatLanes8 __attribute__ ((vector_size (32)));
typedef int32_t LaneMask8 __attribute__ ((vector_size (32)));

constexpr int wideLaneCount = 8;

namespace lanes
{
// Reads the processor's features, which the runtime sets up before main: no
// lock, no system call.
inline bool wideLanesAvailable() noexcept
{
#if defined(__GNUC__) && defined(__x86_64__)
    return __builtin_cpu_supports ("avx2");
#else
    return false;
#endif
}

template <typename V>
[[gnu::always_inline]] inline V broadcast (float x) noexcept
{
    if constexpr (sizeof (V) == sizeof (float))
        return x;
    else if constexpr (sizeof (V) == sizeof (FloatLanes))
        return V { x, x, x, x };
    else
        return V { x, x, x, x, x, x, x, x };
}

// a where the condition holds, b elsewhere; a NaN compares false, as it does in
// the float ternary this replaces.
[[gnu::always_inline]] inline float select (bool condition, float a, float b) noexcept { return condition ? a : b; }

template <typename V, typename Mask, typename = std::enable_if_t<(sizeof (V) > sizeof (float))>>
[[gnu::always_inline]] inline V select (Mask condition, V a, V b) noexcept
{
    Mask bitsA, bitsB;
    std::memcpy (&bitsA, &a, sizeof a);
    std::memcpy (&bitsB, &b, sizeof b);
    const Mask r = (bitsA & condition) | (bitsB & ~condition);
    V f;
    std::memcpy (&f, &r, sizeof f);
    return f;
}

template <typename V>
[[gnu::always_inline]] inline V load (const float* p) noexcept
{
    V v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

template <typename V>
[[gnu::always_inline]] inline void store (float* p, V v) noexcept
{
    std::memcpy (p, &v, sizeof v);
}
} // namespace lanes
} // namespace t617
