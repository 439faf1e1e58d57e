// The analog-style waves of the "T617" voices: naive saw and pulse edges with a
// two-sample polynomial correction (poly-BLEP) at each jump, so the oscillator
// stays reasonably clean at high pitches. Phases x and increments dt are in
// cycles (0..1) and single precision. Pure functions, any thread.
#pragma once

namespace t617::romwave
{
// Correction of a step up by 2 at phase 0 for an increment d; zero away from the
// edge (and for d of 0, where no edge is crossed).
inline float rise (float x, float d) noexcept
{
    if (x < d)
    {
        const float t = x / d;
        return 2.0f * t - t * t - 1.0f;
    }
    if (x > 1.0f - d)
    {
        const float t = (x - 1.0f) / d;
        return t * t + 2.0f * t + 1.0f;
    }
    return 0.0f;
}

inline float wrap (float y) noexcept { return y >= 1.0f ? y - 1.0f : y; }

// Falling saw, +1 to -1.
inline float saw (float x, float dt) noexcept { return 1.0f - 2.0f * x + rise (x, dt); }

// +1 for the first w of the cycle, -1 for the rest.
inline float pulse (float x, float dt, float w) noexcept
{
    const float y = wrap (x + 1.0f - w);
    return (x < w ? 1.0f : -1.0f) + rise (x, dt) - rise (y, dt);
}

inline float square (float x, float dt) noexcept
{
    const float y = wrap (x + 0.5f);
    return (x < 0.5f ? 1.0f : -1.0f) + rise (x, dt) - rise (y, dt);
}
} // namespace t617::romwave
