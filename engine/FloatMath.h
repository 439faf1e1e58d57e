// Single-precision maths for the engine and the table builders.
//
// Every float function here is evaluated at a higher precision and rounded back
// to float once: exp, pow, sin, cos, tan and tanh in double, asin, log2 and fmod
// in long double (x87 extended on x86-64). Results therefore do not depend on
// which float approximations the C library or the vectoriser would pick, and the
// same rule holds in every engine file. Use these, never the <cmath> float
// overloads, in engine/ code.
#pragma once

#include <cmath>
#include <cstdint>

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

inline void sincos (float x, float& s, float& c) noexcept
{
    s = sin (x);
    c = cos (x);
}

inline float asin (float x) noexcept { return (float) std::asin ((long double) x); }
inline float log2 (float x) noexcept { return (float) std::log2 ((long double) x); }
inline float fmod (float x, float y) noexcept { return (float) std::fmod ((long double) x, (long double) y); }

// nearest(v): the nearest integer, halves away from zero, in single precision.
inline float roundHalfAway (float x) noexcept { return std::round (x); }
inline int nearest (float x) noexcept { return (int) std::lround (x); }
} // namespace t617::fmath
