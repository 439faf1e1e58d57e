// Turns values of many lanes between the two layouts the voices' banks use:
// sample-major, where a register holds one sample of eight lanes side by side,
// and lane-major, where a lane's samples lie in a row, as a voice's own passes
// read and write them. Eight lanes by eight samples at a time, in registers;
// only for functions compiled for AVX2 (like FloatLanes8), which inline it.
// Moves bits only, so either way the values are the same.
#pragma once

#include "engine/FloatLanes.h"

namespace t617::lanes
{
// Element (r, c) of an eight-by-eight block at from[r * fromStride + c] goes
// to to[c * toStride + r].
[[gnu::always_inline]] inline void turnEight (const float* from, int fromStride, float* to, int toStride) noexcept
{
    FloatLanes8 r[wideLaneCount], t[wideLaneCount], u[wideLaneCount];
    for (int k = 0; k < wideLaneCount; ++k)
        r[k] = load<FloatLanes8> (from + k * fromStride);
    for (int k = 0; k < wideLaneCount; k += 2)
    {
        t[k] = __builtin_shufflevector (r[k], r[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[k + 1] = __builtin_shufflevector (r[k], r[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < wideLaneCount; k += 4)
    {
        u[k] = __builtin_shufflevector (t[k], t[k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 1] = __builtin_shufflevector (t[k], t[k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[k + 2] = __builtin_shufflevector (t[k + 1], t[k + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 3] = __builtin_shufflevector (t[k + 1], t[k + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    for (int k = 0; k < 4; ++k)
    {
        store (to + k * toStride, __builtin_shufflevector (u[k], u[k + 4], 0, 1, 2, 3, 8, 9, 10, 11));
        store (to + (k + 4) * toStride, __builtin_shufflevector (u[k], u[k + 4], 4, 5, 6, 7, 12, 13, 14, 15));
    }
}

// A rows x columns array (rows and columns rounded up to eight; the arrays
// must hold the rounded sizes) into its columns x rows form.
[[gnu::always_inline]] inline void turnBlocks (const float* from, int fromStride, float* to, int toStride, int rows,
                                              int columns) noexcept
{
    for (int r0 = 0; r0 < rows; r0 += wideLaneCount)
        for (int c0 = 0; c0 < columns; c0 += wideLaneCount)
            turnEight (from + r0 * fromStride + c0, fromStride, to + c0 * toStride + r0, toStride);
}
} // namespace t617::lanes
