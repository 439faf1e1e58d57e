// Reading a position across the rows of a law table: the wavetable generators
// blend between neighbouring rows (vowels, registrations, spectra) as the
// table's position moves from 0 to 1. Pure; any thread.
#pragma once

#include <algorithm>

namespace t617
{
// Position p (0 to 1) over rows 0 .. lastRow, as a row index and the weight of
// the next row; p = 1 lands on the last row through row lastRow - 1 at weight 1.
struct RowBlend
{
    int row;
    float weight;
};

inline RowBlend blendRows (float p, int lastRow) noexcept
{
    const float x = (float) lastRow * p;
    const int j = std::min ((int) x, lastRow - 1);
    return { j, x - (float) j };
}
} // namespace t617
