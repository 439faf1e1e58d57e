// The sound sources of a Voice, apart from noise: the wave modes, the
// band-limited level of the "Clean" engine, the "Hybrid" phase increment from
// the frequency ROM, and the analog-style oscillator with its sub oscillator.
// The wavetable reads themselves run in the voice's loops over a chunk
// (Voice.cpp), where they are split into vectorised and serial parts:
//
//  - "Clean" reads the band-limited levels (linear interpolation, level picked by
//    halving instead of a logarithm) or, in "Vintage", the raw 512-point copy.
//  - "Hybrid" reads the 512-point copy through a 32-bit accumulator whose top 9
//    bits are the index, with no interpolation; its pitch moves in 1/16-semitone
//    steps of the frequency ROM.
//  - "Vex" (both engines) reads the 128-point copy at a held position step that
//    moves in 64 steps, requantised to 8 bits after the blend between frames.
//
// Audio thread only. Frame and sample indices are always masked or clamped into
// the table, whatever position or phase arrives.
#pragma once

#include "engine/FloatMath.h"
#include "engine/RomTables.h"
#include "engine/Wavetable.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617
{
namespace voiceosc
{
enum WaveMode
{
    smooth = 0,
    stepped = 1,
    vintage = 2,
    vex = 3
};

constexpr float inv1023 = 1.0f / 1023.0f;
constexpr float inv127 = 1.0f / 127.0f;

inline int minInt (int a, int b) noexcept { return a < b ? a : b; }

// Band-limited level for an increment of dt cycles per sample: the number of
// halvings of 2048 x dt until it is at most 1, capped at level 10 (silence).
// Halving is exact, so the count is read from the exponent: a power of two 2^e
// takes e halvings, anything above it up to 2^(e+1) one more.
inline int mipLevelFor (float dt) noexcept
{
    constexpr int topLevel = Wavetable::numLevels - 1;
    const float x = 2048.0f * dt;
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    const int exponent = (int) (bits >> 23) - 127;
    const int halvings = exponent + (int) ((bits & 0x7fffffu) != 0);
    // Branch-free, for loops that vectorise: 0 up to 1 (and for NaN), the top
    // level above 2^(top - 1).
    const int level = x > 1.0f ? halvings : 0;
    return x > (float) (1 << (topLevel - 1)) ? topLevel : level;
}

// "Hybrid" pitch step: a pitch in semitones above A4 (offset + core - 69) as a
// whole number of 1/16 semitones. The increment depends on nothing else, so a
// voice recomputes it only when the step changes.
inline int romStep (float semitonesFromA4) noexcept
{
    float scaled = semitonesFromA4 * 16.0f;
    if (! (scaled > -1.0e7f))
        scaled = scaled < 0.0f ? -1.0e7f : 0.0f; // very low, or NaN
    if (scaled > 1.0e7f)
        scaled = 1.0e7f;
    return fmath::nearestFast (scaled);
}

// "Hybrid" increment of a 32-bit accumulator for a pitch step of romStep.
// romRate = 44100 / sample rate keeps the pitch independent of the host rate.
// The ROM index is folded by octaves into the pitched entries 16..2047: entries
// 0..15 hold no pitch, so a fold that stopped at 0 would jump to unrelated
// frequencies for very low notes.
inline uint32_t romIncrementForStep (int step, float romRate, const uint16_t* rom) noexcept
{
    constexpr int firstPitchEntry = 16;
    constexpr int lastEntry = 2047;
    constexpr int stepsPerOctave = 192;
    constexpr int a4Entry = 1539;

    int k = step + a4Entry;
    int octaves = 0;
    if (k > lastEntry)
    {
        octaves = (k - lastEntry + stepsPerOctave - 1) / stepsPerOctave;
        k -= stepsPerOctave * octaves;
    }
    else if (k < firstPitchEntry)
    {
        const int up = (firstPitchEntry - k + stepsPerOctave - 1) / stepsPerOctave;
        k += stepsPerOctave * up;
        octaves = -up;
    }

    const double d = (double) rom[k] * std::ldexp (1.0, octaves) * (double) romRate * 4096.0;
    if (d > 2147483647.0)
        return 2147483647u;
    return (uint32_t) d;
}

inline uint32_t romIncrement (float semitonesFromA4, float romRate) noexcept
{
    return romIncrementForStep (romStep (semitonesFromA4), romRate, frequencyRom());
}

// Band-limiting correction for a step at phase 0 of a wave of increment dt.
[[gnu::always_inline]] inline float polyBlep (float t, float dt) noexcept
{
    if (t < dt)
    {
        const float x = t / dt;
        return 2.0f * x - x * x - 1.0f;
    }
    if (t > 1.0f - dt)
    {
        const float x = (t - 1.0f) / dt;
        return x * x + 2.0f * x + 1.0f;
    }
    return 0.0f;
}

// A band-limited pulse of width pw (0..1) at phase t.
[[gnu::always_inline]] inline float pulseWave (float t, float pw, float dt) noexcept
{
    float t2 = t + 1.0f - pw;
    if (t2 >= 1.0f)
        t2 -= 1.0f;
    return (t < pw ? 1.0f : -1.0f) + polyBlep (t, dt) - polyBlep (t2, dt);
}

// The analog-style oscillator and its sub oscillator, which shares its pitch.
struct AnalogOscillator
{
    enum Wave
    {
        saw = 0,
        pulse = 1,
        triangle = 2,
        sine = 3,
        sawPulse = 4
    };

    enum SubWave
    {
        squareDown1 = 0,
        squareDown2 = 1,
        sineDown1 = 2
    };

    // Per render call.
    struct Settings
    {
        bool analogOn = false, subOn = false;
        int wave = saw;
        int subWave = squareDown1;
        float ratio = 1.0f;
        float level = 0.0f, subLevel = 0.0f;
        float subFactor = 0.5f;
        float pulseWidth = 0.5f, pwm = 0.0f;
        bool pwmFromEnv = false;
        float invSampleRate = 1.0f / 44100.0f;
    };

    // One sample at freq Hz; m is the modulation LFO, envValue the filter
    // envelope (both for the pulse width). Returns the weighted mix.
    [[gnu::always_inline]] float process (float freq, float m, float envValue, const Settings& s) noexcept
    {
        constexpr float twoPi = 6.2831855f;
        const float rawDt = freq * s.ratio * s.invSampleRate;
        const float dt = rawDt < 0.45f ? rawDt : 0.45f;
        const float ph = analogPhase;

        float mix = 0.0f;
        if (s.analogOn)
        {
            float a = 0.0f;
            switch (s.wave)
            {
                case saw:
                    a = 1.0f - 2.0f * ph + polyBlep (ph, dt);
                    break;
                case pulse:
                    a = pulseWave (ph, pulseWidth (m, envValue, s), dt);
                    break;
                case triangle:
                    triangleState = (4.0f * dt * pulseWave (ph, 0.5f, dt) + triangleState) * 0.9995f;
                    a = triangleState;
                    break;
                case sine:
                    a = fmath::sinF (twoPi * ph);
                    break;
                case sawPulse:
                    a = 0.65f * (pulseWave (ph, pulseWidth (m, envValue, s), dt)
                                 + (1.0f - 2.0f * ph + polyBlep (ph, dt)));
                    break;
                default:
                    break;
            }
            mix += a * s.level;
        }

        analogPhase += dt;
        if (analogPhase >= 1.0f)
            analogPhase -= 1.0f;

        if (s.subOn)
        {
            const float dt2 = dt * s.subFactor;
            const float sp = subPhase;
            const float sub = s.subWave == sineDown1 ? fmath::sinF (twoPi * sp) : pulseWave (sp, 0.5f, dt2);
            subPhase += dt2;
            if (subPhase >= 1.0f)
                subPhase -= 1.0f;
            mix += sub * s.subLevel;
        }
        return mix;
    }

    static float pulseWidth (float m, float envValue, const Settings& s) noexcept
    {
        float pw = s.pwmFromEnv ? s.pulseWidth + (0.96f - s.pulseWidth) * s.pwm * envValue
                                : s.pulseWidth + s.pwm * m * 0.45f;
        pw = pw > 0.03f ? pw : 0.03f;
        return pw < 0.97f ? pw : 0.97f;
    }

    float analogPhase = 0.0f;
    float subPhase = 0.0f;
    float triangleState = 0.0f;
};
} // namespace voiceosc
} // namespace t617
