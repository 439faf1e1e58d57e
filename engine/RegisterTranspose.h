// Transposes a square of registers: rows to columns of a square block of lane
// values, and back (the same shuffle), 4 x 4 floats in the baseline's
// registers, 8 x 8 in AVX2's; ArrayTranspose.h does it for arrays in memory.
// For data laid out one way and worked on the other, such as the reverb's comb
// lines (a sample of each comb to a register) and the filter bank's output (a
// voice's samples to a register). Moves values only, so the bits are kept.
//
// The 8 x 8 form is for functions compiled for AVX2 (see FloatLanes.h).
// __builtin_shufflevector: GCC and clang both have it (the sanitizer builds use
// clang).
#pragma once

#include "engine/FloatLanes.h"

namespace t617::lanes
{
[[gnu::always_inline]] inline void transpose (FloatLanes (&v)[laneCount]) noexcept
{
    const FloatLanes t0 = __builtin_shufflevector (v[0], v[1], 0, 4, 1, 5);
    const FloatLanes t1 = __builtin_shufflevector (v[0], v[1], 2, 6, 3, 7);
    const FloatLanes t2 = __builtin_shufflevector (v[2], v[3], 0, 4, 1, 5);
    const FloatLanes t3 = __builtin_shufflevector (v[2], v[3], 2, 6, 3, 7);
    v[0] = __builtin_shufflevector (t0, t2, 0, 1, 4, 5);
    v[1] = __builtin_shufflevector (t0, t2, 2, 3, 6, 7);
    v[2] = __builtin_shufflevector (t1, t3, 0, 1, 4, 5);
    v[3] = __builtin_shufflevector (t1, t3, 2, 3, 6, 7);
}

// Pairs interleaved, then pairs of pairs, then the 128-bit halves swapped.
[[gnu::always_inline]] inline void transpose (FloatLanes8 (&v)[wideLaneCount]) noexcept
{
    FloatLanes8 t[wideLaneCount], u[wideLaneCount];
    for (int k = 0; k < wideLaneCount; k += 2)
    {
        t[k] = __builtin_shufflevector (v[k], v[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[k + 1] = __builtin_shufflevector (v[k], v[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < wideLaneCount; k += 4)
        for (int h = 0; h < 2; ++h)
        {
            u[k + 2 * h] = __builtin_shufflevector (t[k + h], t[k + h + 2], 0, 1, 8, 9, 4, 5, 12, 13);
            u[k + 2 * h + 1] = __builtin_shufflevector (t[k + h], t[k + h + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        }
    for (int k = 0; k < 4; ++k)
    {
        v[k] = __builtin_shufflevector (u[k], u[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        v[k + 4] = __builtin_shufflevector (u[k], u[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}
} // namespace t617::lanes
