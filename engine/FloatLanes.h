// Four floats handled as one value (one SSE register on x86-64), so that the
// filters of four voices run side by side through one chain of instructions;
// eight (one AVX register) in code compiled for AVX2, and sixteen (one AVX-512
// register) in code compiled for AVX-512, chosen at run time on processors that
// have them (wideLanesAvailable, widestLaneSet).
//
// Each operation is the IEEE operation of every lane: a lane computes bit for bit
// what the same expression computes on a float, provided the expression is
// written in the same order (no fused multiply-add exists in the baseline
// instruction set or AVX2, and the engine layer, whose AVX-512 code could fuse,
// is built without contraction: see CMakeLists.txt). Code that should run on both
// is written once as a template over the value type, using the helpers below
// where float and FloatLanes differ (constants, selects, loads and stores).
#pragma once

#include <atomic>
#include <cmath>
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

// Only for functions compiled for AVX-512, likewise.
typedef float FloatLanes16 __attribute__ ((vector_size (64)));
typedef int32_t LaneMask16 __attribute__ ((vector_size (64)));

constexpr int widestLaneCount = 16;

namespace lanes
{
// The instruction sets that lane code is compiled for, narrowest first.
enum class LaneSet
{
    sse2,
    avx2,
    avx512
};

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

// The widest set the processor has.
inline LaneSet processorLaneSet() noexcept
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (__builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512dq"))
        return LaneSet::avx512;
    return __builtin_cpu_supports ("avx2") ? LaneSet::avx2 : LaneSet::sse2;
#else
    return LaneSet::sse2;
#endif
}

inline std::atomic<LaneSet> laneSetLimit { LaneSet::avx512 };

// The widest set the lane code may use: the processor's, up to a process-wide
// limit that tests and benchmarks lower to compare the ways (which give the
// same results). Any thread; no lock.
inline LaneSet widestLaneSet() noexcept
{
    const LaneSet limit = laneSetLimit.load (std::memory_order_relaxed), own = processorLaneSet();
    return own < limit ? own : limit;
}

inline void limitLaneSet (LaneSet widest) noexcept { laneSetLimit.store (widest, std::memory_order_relaxed); }

template <typename V>
[[gnu::always_inline]] inline V broadcast (float x) noexcept
{
    if constexpr (sizeof (V) == sizeof (float))
        return x;
    else if constexpr (sizeof (V) == sizeof (FloatLanes))
        return V { x, x, x, x };
    else if constexpr (sizeof (V) == sizeof (FloatLanes8))
        return V { x, x, x, x, x, x, x, x };
    else
        return V { x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x };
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

// |x|, the sign bit cleared as std::abs does it (a NaN keeps its payload).
template <typename V>
[[gnu::always_inline]] inline V magnitude (V x) noexcept
{
    if constexpr (sizeof (V) == sizeof (float))
        return std::abs (x);
    else
    {
        using Mask = std::conditional_t<sizeof (V) == sizeof (FloatLanes), LaneMask,
                                        std::conditional_t<sizeof (V) == sizeof (FloatLanes8), LaneMask8, LaneMask16>>;
        Mask bits;
        std::memcpy (&bits, &x, sizeof x);
        bits &= 0x7fffffff;
        std::memcpy (&x, &bits, sizeof x);
        return x;
    }
}

// True when the comparison holds in any lane.
template <typename Mask>
[[gnu::always_inline]] inline bool anyOf (Mask condition) noexcept
{
    uint64_t words[sizeof (Mask) / sizeof (uint64_t)];
    std::memcpy (words, &condition, sizeof words);
    uint64_t any = 0;
    for (const uint64_t w : words)
        any |= w;
    return any != 0;
}

// Lanes of floats, or of other elements (doubles, integers) alike.
template <typename V, typename Element>
[[gnu::always_inline]] inline V load (const Element* p) noexcept
{
    V v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

template <typename V, typename Element>
[[gnu::always_inline]] inline void store (Element* p, V v) noexcept
{
    std::memcpy (p, &v, sizeof v);
}
} // namespace lanes
} // namespace t617
