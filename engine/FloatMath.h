// Single-precision maths for the engine and the table builders.
//
// Every float function here is evaluated at a higher precision and rounded back
// to float once: exp, pow, sin, cos, tan and tanh in double, asin, log2 and fmod
// in long double (x87 extended on x86-64). Results therefore do not depend on
// which float approximations the C library or the vectoriser would pick, and the
// same rule holds in every engine file. Use these, never the <cmath> float
// overloads, in engine/ code; ExactMath.h has faster versions of several of them
// that give the same floats, for the per-sample paths.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617::fmath
{
inline float exp (float x) noexcept { return (float) std::exp ((double) x); }
inline float exp2 (float x) noexcept { return (float) std::exp2 ((double) x); }
inline float pow (float x, float y) noexcept { return (float) std::pow ((double) x, (double) y); }
inline float sin (float x) noexcept { return (float) std::sin ((double) x); }
inline float cos (float x) noexcept { return (float) std::cos ((double) x); }
inline float tan (float x) noexcept { return (float) std::tan ((double) x); }
inline float tanh (float x) noexcept { return (float) std::tanh ((double) x); }
inline float sqrt (float x) noexcept { return std::sqrt (x); } // correctly rounded already

inline float asin (float x) noexcept { return (float) std::asin ((long double) x); }
inline float log2 (float x) noexcept { return (float) std::log2 ((long double) x); }
inline float fmod (float x, float y) noexcept { return (float) std::fmod ((long double) x, (long double) y); }

// nearest(v): the nearest integer, halves away from zero, in single precision.
inline float roundHalfAway (float x) noexcept { return std::round (x); }
inline int nearest (float x) noexcept { return (int) std::lround (x); }

// roundHalfAway and nearest without a library call; identical results (nearestFast
// for |x| < 2^31, where nearest is defined).
inline float roundHalfAwayFast (float x) noexcept
{
    // Branch-free, and with selects on bits, so that loops over it vectorise and
    // a random fraction never mispredicts. From 2^23 on a float is whole (or
    // infinite, or NaN): the result is x itself.
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    const uint32_t magnitude = bits & 0x7fffffffu;
    const uint32_t fractional = 0u - (uint32_t) (magnitude < 0x4b000000u); // |x| < 2^23: all ones
    const uint32_t inRangeBits = magnitude & fractional;                   // |x|, or 0
    float inRange;
    std::memcpy (&inRange, &inRangeBits, sizeof inRange);
    int32_t whole = (int32_t) inRange;
    whole += (int32_t) (inRange - (float) whole >= 0.5f); // exact difference
    const float rounded = (float) whole;
    uint32_t roundedBits;
    std::memcpy (&roundedBits, &rounded, sizeof roundedBits);
    roundedBits |= bits & 0x80000000u; // the sign of x, also for -0
    const uint32_t resultBits = (roundedBits & fractional) | (bits & ~fractional);
    float result;
    std::memcpy (&result, &resultBits, sizeof result);
    return result;
}

inline int nearestFast (float x) noexcept { return (int) roundHalfAwayFast (x); }
} // namespace t617::fmath
