// Transposes arrays in memory, to move values of many lanes between the two
// layouts the voices' banks use: sample-major, where a register holds one sample
// of eight lanes side by side, and lane-major, where a lane's samples lie in a
// row, as a voice's own passes read and write them. Eight lanes by eight samples
// at a time, in registers (RegisterTranspose.h) where the code may use AVX2, one
// by one elsewhere. Moves values only, so the bits are kept.
#pragma once

#include "engine/RegisterTranspose.h"

namespace t617::lanes
{
// A rows x columns array into its columns x rows form: element (r, c) at
// from[r * fromStride + c] goes to to[c * toStride + r]. Rows and columns are
// rounded up to eight; the arrays must hold the rounded sizes. Only for
// functions compiled for AVX2 (like FloatLanes8), which inline it.
[[gnu::always_inline]] inline void transposeArrayByBlocks (const float* from, int fromStride, float* to,
                                                          int toStride, int rows, int columns) noexcept
{
    for (int r0 = 0; r0 < rows; r0 += wideLaneCount)
        for (int c0 = 0; c0 < columns; c0 += wideLaneCount)
        {
            FloatLanes8 v[wideLaneCount];
            for (int k = 0; k < wideLaneCount; ++k)
                v[k] = load<FloatLanes8> (from + (r0 + k) * fromStride + c0);
            transpose (v);
            for (int k = 0; k < wideLaneCount; ++k)
                store (to + (c0 + k) * toStride + r0, v[k]);
        }
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__ ((target ("avx2"))) inline void transposeArrayByBlocksAvx2 (const float* from, int fromStride,
                                                                          float* to, int toStride, int rows,
                                                                          int columns) noexcept
{
    transposeArrayByBlocks (from, fromStride, to, toStride, rows, columns);
}
#endif

// transposeArrayByBlocks where widestLaneSet allows AVX2 (the arrays must then
// hold the sizes rounded up to eight), else element by element over the sizes
// as they are.
inline void transposeArray (const float* from, int fromStride, float* to, int toStride, int rows,
                            int columns) noexcept
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (widestLaneSet() != LaneSet::sse2)
    {
        transposeArrayByBlocksAvx2 (from, fromStride, to, toStride, rows, columns);
        return;
    }
#endif
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            to[c * toStride + r] = from[r * fromStride + c];
}
} // namespace t617::lanes
