// A ring of floats for the chorus and delay lines. The length is a power of two
// so every index wraps with a mask; reads interpolate linearly between the two
// neighbours of a fractional position, one at a time or four (readFour).
//
// prepare() allocates (prepare time only); everything else is audio-thread safe
// and never allocates. A new or empty buffer has mask 0 and must be prepared
// before it is read or written.
#pragma once

#include "engine/FloatLanes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace t617
{
struct DelayBuffer
{
    std::vector<float> data;
    int mask = 0;
    int writeIndex = 0;

    // Length: the smallest power of two greater than minimumLength (1 below 1).
    void prepare (int minimumLength)
    {
        int length = 1;
        while (length <= minimumLength)
            length <<= 1;
        data.assign ((size_t) length, 0.0f);
        mask = length - 1;
        writeIndex = 0;
    }

    void clear() noexcept
    {
        for (auto& x : data)
            x = 0.0f;
    }

    bool isEmpty() const noexcept { return data.empty(); }

    // Writes at the write index, then advances it.
    void push (float x) noexcept
    {
        data[(size_t) writeIndex] = x;
        writeIndex = (writeIndex + 1) & mask;
    }

    // push() for n samples in order (n at most the length), copied in at most
    // two stretches.
    void write (const float* x, int n) noexcept
    {
        const int first = std::min (n, mask + 1 - writeIndex);
        std::copy (x, x + first, data.data() + writeIndex);
        std::copy (x + first, x + n, data.data());
        writeIndex = (writeIndex + n) & mask;
    }

    // position may be negative: the two's-complement mask wraps it to the end of
    // the ring. It must stay within the int range.
    float read (float position) const noexcept
    {
        const float whole = std::floor (position);
        const int i = (int) whole;
        const float a = data[(size_t) (i & mask)];
        const float b = data[(size_t) ((i + 1) & mask)];
        return a + (b - a) * (position - whole);
    }

    // read() at four positions, lane by lane the same operations (the floor
    // by truncation and a step down where it went up, exact in the int range).
    FloatLanes readFour (FloatLanes position) const noexcept
    {
        const LaneMask truncated = __builtin_convertvector (position, LaneMask);
        const LaneMask down = __builtin_convertvector (truncated, FloatLanes) > position; // all ones: -1
        const LaneMask i = truncated + down;
        const FloatLanes whole = __builtin_convertvector (i, FloatLanes);
        FloatLanes a, b;
        for (int k = 0; k < laneCount; ++k)
        {
            a[k] = data[(size_t) (i[k] & mask)];
            b[k] = data[(size_t) ((i[k] + 1) & mask)];
        }
        return a + (b - a) * (position - whole);
    }

    // Four successive ring indices from `index` on, wrapped, as floats.
    FloatLanes indicesFrom (int index) const noexcept
    {
        const LaneMask i = (LaneMask { 0, 1, 2, 3 } + index) & mask;
        return __builtin_convertvector (i, FloatLanes);
    }
};
} // namespace t617
