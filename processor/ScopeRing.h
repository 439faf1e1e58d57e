// The oscilloscope ring: the most recent 8192 output samples (the mean of left
// and right; the sample itself for a mono output), written by the audio thread
// after every block and read by the editor's oscilloscope on the message thread.
//
// The elements and the write position are relaxed atomics: the reader never
// blocks the writer and never reads a torn float, but it may see a ring that is
// being overwritten, which only affects one frame of the display.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace t617
{
constexpr int scopeRingSize = 8192;
static_assert ((scopeRingSize & (scopeRingSize - 1)) == 0, "the ring position wraps with a mask");

using ScopeSamples = std::array<std::atomic<float>, scopeRingSize>;

inline void clearScopeRing (ScopeSamples& ring, std::atomic<int>& writePos) noexcept
{
    for (auto& s : ring)
        s.store (0.0f, std::memory_order_relaxed);
    writePos.store (0, std::memory_order_relaxed);
}

// Appends (left[i] + right[i]) * 0.5 for i = 0 .. count - 1; pass the same
// channel twice for a mono output.
inline void writeScopeRing (ScopeSamples& ring, std::atomic<int>& writePos, const float* left, const float* right,
                            int count) noexcept
{
    int pos = writePos.load (std::memory_order_relaxed);
    for (int i = 0; i < count; ++i)
    {
        ring[(size_t) pos].store ((left[i] + right[i]) * 0.5f, std::memory_order_relaxed);
        pos = (pos + 1) & (scopeRingSize - 1);
    }
    writePos.store (pos, std::memory_order_relaxed);
}
} // namespace t617
