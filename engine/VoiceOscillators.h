// The sound sources of a Voice, apart from noise: the wave modes, the
// band-limited level of the "Clean" engine, the "Hybrid" phase increment from
// the frequency ROM, and the analog-style oscillator with its sub oscillator.
// The wavetable reads themselves run in the voice's source pass over a chunk
// (Voice::WaveLoop in VoiceWaveLoop.h, called from VoiceSources.cpp), where
// they are split into vectorised and serial parts:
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

#include "engine/ExactMath.h"
#include "engine/ExactMathBatch.h"
#include "engine/FloatLanes.h"
#include "engine/FloatMath.h"
#include "engine/ParameterChoices.h"
#include "engine/RomTables.h"
#include "engine/Wavetable.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617
{
namespace voiceosc
{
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

// Band-limiting correction for a step at phase 0 of a wave of increment dt; for
// one sample (float) or four (FloatLanes), with the same result per sample.
template <typename V>
[[gnu::always_inline]] inline V polyBlep (V t, V dt) noexcept
{
    const V x1 = t / dt;
    const V atStart = 2.0f * x1 - x1 * x1 - 1.0f;
    const V x2 = (t - 1.0f) / dt;
    const V atEnd = x2 * x2 + 2.0f * x2 + 1.0f;
    const V r = lanes::select (t > 1.0f - dt, atEnd, lanes::broadcast<V> (0.0f));
    return lanes::select (t < dt, atStart, r);
}

// A band-limited pulse of width pw (0..1) at phase t.
template <typename V>
[[gnu::always_inline]] inline V pulseWave (V t, V pw, V dt) noexcept
{
    V t2 = t + 1.0f - pw;
    t2 = lanes::select (t2 >= 1.0f, t2 - 1.0f, t2);
    return lanes::select (t < pw, lanes::broadcast<V> (1.0f), lanes::broadcast<V> (-1.0f)) + polyBlep (t, dt)
           - polyBlep (t2, dt);
}

// The analog-style oscillator and its sub oscillator, which shares its pitch.
struct AnalogOscillator
{
    // Per render call.
    struct Settings
    {
        bool analogOn = false, subOn = false;
        int wave = AnalogWave::saw;
        int subWave = SubWave::squareDown1;
        float ratio = 1.0f;
        float level = 0.0f, subLevel = 0.0f;
        float subFactor = 0.5f;
        float pulseWidth = 0.5f, pwm = 0.0f;
        bool pwmFromEnv = false;
        float invSampleRate = 1.0f / 44100.0f;
    };

    // A chunk of n samples (at most 32) at freq[i] Hz; m is the modulation LFO,
    // envValue the filter envelope (both for the pulse width). Writes the
    // weighted mix. The phases run from sample to sample; the wave shapes, with
    // their branches turned into selects, four samples at a time (V =
    // FloatLanes) or, in code compiled for AVX2, eight (FloatLanes8).
    template <typename V = FloatLanes>
    [[gnu::always_inline]] void processBlock (const float* freq, const float* m, const float* envValue,
                                              const Settings& s, float* out, int n) noexcept
    {
        constexpr int maxChunk = 32;
        constexpr int width = (int) (sizeof (V) / sizeof (float));
        static_assert (maxChunk % width == 0);
        const int padded = (n + width - 1) / width * width;

        // Increments and phases (read before each sample's advance), with
        // harmless values in the padding.
        alignas (32) float dt[maxChunk], ph[maxChunk], dt2[maxChunk], sp[maxChunk], pw[maxChunk];
        for (int i = 0; i < n; ++i)
        {
            const float rawDt = freq[i] * s.ratio * s.invSampleRate;
            dt[i] = rawDt < 0.45f ? rawDt : 0.45f;
            dt2[i] = dt[i] * s.subFactor;
        }
        // The two phase chains in one loop, so that they overlap.
        if (s.subOn)
        {
            for (int i = 0; i < n; ++i)
            {
                ph[i] = analogPhase;
                sp[i] = subPhase;
                analogPhase = advancedPhase (analogPhase, dt[i]);
                subPhase = advancedPhase (subPhase, dt2[i]);
            }
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                ph[i] = analogPhase;
                analogPhase = advancedPhase (analogPhase, dt[i]);
            }
        }
        const bool pulseUsed = s.analogOn && AnalogWave::hasPulse (s.wave);
        if (pulseUsed)
            for (int i = 0; i < n; ++i)
                pw[i] = pulseWidth (m[i], envValue[i], s);
        for (int i = n; i < padded; ++i)
            dt[i] = ph[i] = dt2[i] = sp[i] = pw[i] = 0.5f;

        // The sines of the chunk in one call: the array function overlaps
        // their long chains, and gives the scalar function's bits.
        alignas (32) float sineAt[maxChunk], subSineAt[maxChunk];
        if (s.analogOn && s.wave == AnalogWave::sine)
            sinesOf (ph, sineAt, padded);
        if (s.subOn && s.subWave == SubWave::sineDown1)
            sinesOf (sp, subSineAt, padded);

        const V zero = lanes::broadcast<V> (0.0f), half = lanes::broadcast<V> (0.5f);
        for (int i = 0; i < padded; i += width)
        {
            const V d = lanes::load<V> (dt + i), p = lanes::load<V> (ph + i);
            V mix = zero;
            if (s.analogOn)
            {
                V a = zero;
                switch (s.wave)
                {
                    case AnalogWave::saw:
                        a = 1.0f - 2.0f * p + polyBlep (p, d);
                        break;
                    case AnalogWave::pulse:
                        a = pulseWave (p, lanes::load<V> (pw + i), d);
                        break;
                    case AnalogWave::triangle:
                        // The leaky integrator runs serially below.
                        a = pulseWave (p, half, d);
                        break;
                    case AnalogWave::sine:
                        a = lanes::load<V> (sineAt + i);
                        break;
                    case AnalogWave::sawPulse:
                        a = 0.65f * (pulseWave (p, lanes::load<V> (pw + i), d) + (1.0f - 2.0f * p + polyBlep (p, d)));
                        break;
                    default:
                        break;
                }
                if (s.wave == AnalogWave::triangle)
                {
                    alignas (32) float steps[sizeof (V) / sizeof (float)];
                    lanes::store (steps, a);
                    for (int j = 0; j < width && i + j < n; ++j)
                    {
                        triangleState = (4.0f * dt[i + j] * steps[j] + triangleState) * 0.9995f;
                        steps[j] = triangleState;
                    }
                    a = lanes::load<V> (steps);
                }
                mix += a * s.level;
            }

            if (s.subOn)
            {
                const V q = lanes::load<V> (sp + i);
                V sub;
                if (s.subWave == SubWave::sineDown1)
                    sub = lanes::load<V> (subSineAt + i);
                else
                    sub = pulseWave (q, half, lanes::load<V> (dt2 + i));
                mix += sub * s.subLevel;
            }

            alignas (32) float mixed[sizeof (V) / sizeof (float)];
            lanes::store (mixed, mix);
            for (int j = 0; j < width && i + j < n; ++j)
                out[i + j] = mixed[j];
        }
    }

    [[gnu::always_inline]] static float advancedPhase (float phase, float dt) noexcept
    {
        phase += dt;
        if (phase >= 1.0f)
            phase -= 1.0f;
        return phase;
    }

    // sin (2 pi phase) of each phase. Kept out of line: inlined, the array
    // function's body slows every other wave's loop down.
    [[gnu::noinline]] static void sinesOf (const float* phases, float* sines, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
            sines[i] = 6.2831855f * phases[i];
        exactmath::sinBatch (sines, sines, n);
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
