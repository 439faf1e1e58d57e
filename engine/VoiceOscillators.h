// The sound sources of a Voice, apart from noise: the wavetable readers of the
// "Clean" and "Hybrid" engines in the four wave modes, the "Hybrid" phase
// increment from the frequency ROM, and the analog-style oscillator with its sub
// oscillator.
//
// Audio thread only. The readers are free functions over a Wavetable; the voice
// owns the phases and passes them in. Frame and sample indices are always masked
// or clamped into the table, whatever position or phase arrives.
//
//  - "Clean" reads the band-limited levels (linear interpolation, level picked by
//    halving instead of a logarithm) or, in "Vintage", the raw 512-point copy.
//  - "Hybrid" reads the 512-point copy through a 32-bit accumulator whose top 9
//    bits are the index, with no interpolation; its pitch moves in 1/16-semitone
//    steps of the frequency ROM.
//  - "Vex" (both engines) reads the 128-point copy at a held position step that
//    moves in 64 steps, requantised to 8 bits after the blend between frames.
#pragma once

#include "engine/FloatMath.h"
#include "engine/RomTables.h"
#include "engine/Wavetable.h"

#include <cmath>
#include <cstdint>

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
inline int mipLevelFor (float dt) noexcept
{
    float x = 2048.0f * dt;
    int level = 0;
    while (x > 1.0f && level < Wavetable::numLevels - 1)
    {
        x *= 0.5f;
        ++level;
    }
    return level;
}

// One band-limited level at a phase in 0..1, interpolated linearly.
inline float readLevel (const float* level, double phase) noexcept
{
    const float x = (float) (phase * 2048.0);
    const int whole = (int) x;
    const int i0 = whole & (Wavetable::frameSize - 1);
    const int i1 = (i0 + 1) & (Wavetable::frameSize - 1);
    const float frac = x - (float) whole;
    return level[i0] + (level[i1] - level[i0]) * frac;
}

// The "Vex" read of the 128-point copies at a held position step 0..63.
inline float readVex (const Wavetable& table, int lastFrame, int step, int index) noexcept
{
    const float u = (float) step / 63.0f * (float) lastFrame;
    const int whole = (int) u;
    const int j = whole < 0 ? 0 : minInt (whole, lastFrame);
    float w = table.frame128Data (j)[index];
    const float frac = u - (float) whole;
    if (frac > 0.0f)
    {
        const int next = minInt (whole + 1 < 0 ? 0 : whole + 1, lastFrame);
        const float w1 = table.frame128Data (next)[index];
        w = fmath::roundHalfAway ((w + (w1 - w) * frac) * 127.0f) * inv127;
    }
    return w;
}

// "Clean" engine: one sample of a wavetable at phase 0..1 and frame position fp
// (0..lastFrame), before the phase advances.
inline float readClean (const Wavetable& table, int mode, float fp, int lastFrame, double phase,
                        bool flip, int level, int vexStep) noexcept
{
    if (mode == vex)
    {
        int index = (int) (128.0 * phase) & (Wavetable::size128 - 1);
        if (flip)
            index = Wavetable::size128 - 1 - index;
        return readVex (table, lastFrame, vexStep, index);
    }

    double readPhase = phase;
    if (flip)
    {
        readPhase = 1.0 - phase;
        if (readPhase >= 1.0)
            readPhase = 0.0;
    }

    if (mode == vintage)
    {
        const int j = minInt ((int) (fp + 0.5f), lastFrame);
        const int index = (int) (readPhase * 512.0) & (Wavetable::size512 - 1);
        return table.frame512Data (j)[index];
    }

    if (mode == stepped)
        fp = fmath::roundHalfAway (fp);

    const int j = minInt ((int) fp, lastFrame);
    float w = readLevel (table.levelData (j, level), readPhase);
    const float frac = fp - (float) j;
    if (frac > 0.0f && j < lastFrame)
    {
        const float w1 = readLevel (table.levelData (j + 1, level), readPhase);
        w = w + (w1 - w) * frac;
    }
    return w;
}

// "Hybrid" engine: one sample of a wavetable at accumulator acc, before the
// accumulator advances. "Stepped" and "Vintage" are the same here.
inline float readHybrid (const Wavetable& table, int mode, float fp, int lastFrame, uint32_t acc,
                         bool flip, int vexStep) noexcept
{
    if (mode == vex)
    {
        int index = (int) (acc >> 25);
        if (flip)
            index = Wavetable::size128 - 1 - index;
        return readVex (table, lastFrame, vexStep, index);
    }

    int index = (int) ((acc >> 23) & (uint32_t) (Wavetable::size512 - 1));
    if (flip)
        index = Wavetable::size512 - 1 - index;

    if (mode == stepped || mode == vintage)
    {
        const int j = minInt ((int) fmath::roundHalfAway (fp), lastFrame);
        return table.frame512Data (j)[index];
    }

    const int j = minInt ((int) fp, lastFrame);
    float w = table.frame512Data (j)[index];
    const float frac = fp - (float) j;
    if (frac > 0.0f && j < lastFrame)
    {
        const float w1 = table.frame512Data (j + 1)[index];
        w = fmath::roundHalfAway ((w + (w1 - w) * frac) * 1023.0f) * inv1023;
    }
    return w;
}

// "Hybrid" increment of a 32-bit accumulator for a pitch given in semitones
// above A4 (offset + core - 69). romRate = 44100 / sample rate keeps the pitch
// independent of the host rate. The ROM index is folded by octaves into the
// pitched entries 16..2047: entries 0..15 hold no pitch, so a fold that stopped
// at 0 would jump to unrelated frequencies for very low notes.
inline uint32_t romIncrement (float semitonesFromA4, float romRate) noexcept
{
    constexpr int firstPitchEntry = 16;
    constexpr int lastEntry = 2047;
    constexpr int stepsPerOctave = 192;
    constexpr int a4Entry = 1539;

    float scaled = semitonesFromA4 * 16.0f;
    if (! (scaled > -1.0e7f))
        scaled = scaled < 0.0f ? -1.0e7f : 0.0f; // very low, or NaN
    if (scaled > 1.0e7f)
        scaled = 1.0e7f;

    int k = (int) fmath::nearest (scaled) + a4Entry;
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

    const double d = (double) frequencyRom()[k] * std::ldexp (1.0, octaves) * (double) romRate * 4096.0;
    if (d > 2147483647.0)
        return 2147483647u;
    return (uint32_t) d;
}

// Band-limiting correction for a step at phase 0 of a wave of increment dt.
inline float polyBlep (float t, float dt) noexcept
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
inline float pulseWave (float t, float pw, float dt) noexcept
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
    float process (float freq, float m, float envValue, const Settings& s) noexcept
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
                    a = fmath::sin (twoPi * ph);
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
            const float sub = s.subWave == sineDown1 ? fmath::sin (twoPi * sp) : pulseWave (sp, 0.5f, dt2);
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
