// What the voice's render code shares between its files (Voice.cpp, the wave
// loop and the source passes): constants and small float helpers. Internal to
// the voice; nothing else includes it.
#pragma once

#include "engine/Voice.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617
{
namespace voicerender
{
constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;
constexpr float inv255 = 1.0f / 255.0f;
constexpr float quietLevel = 0.0001f;   // below this an oscillator, noise or "Hybrid" tail counts as off
constexpr float outputScale = 0.42f;

// Levels that have decayed far below audibility are set to 0, so that no state
// drifts into the subnormal range; a broken value also restarts from 0.
inline void flushTiny (float& v) noexcept
{
    if (! (std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f))
        v = 0.0f;
}

inline float clampUnit (float v) noexcept
{
    if (! (v >= 0.0f))
        return 0.0f; // also NaN
    return v < 1.0f ? v : 1.0f;
}

inline uint32_t bitsOf (float x) noexcept
{
    uint32_t b;
    std::memcpy (&b, &x, sizeof b);
    return b;
}

// a where mask is all ones, b where it is 0: a select the compiler vectorises.
inline float selectBits (uint32_t mask, float a, float b) noexcept
{
    const uint32_t r = (bitsOf (a) & mask) | (bitsOf (b) & ~mask);
    float f;
    std::memcpy (&f, &r, sizeof f);
    return f;
}

// Samples rendered per pass of the inner loop (the engine's sub-block size).
constexpr int chunkSize = 32;
static_assert (chunkSize % wideLaneCount == 0, "the input stage runs over whole groups of lanes");
static_assert (chunkSize == VoiceControlBank::maxChunk, "a chunk fills the control bank's lanes");
} // namespace voicerender

} // namespace t617
