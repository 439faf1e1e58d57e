/*
 * Fills one 2048-sample single-cycle frame for a position p in [0, 1], using one of four methods.
 * Analog, pwm, sync and steps use direct time-domain formulas. The phase-modulation and folding
 * voices read exact per-sample sines. Additive, vox and organ sum precomputed harmonic sine rows
 * into out with +=, so out must start cleared. The resonant, brass, hollow and strings voices hand
 * a per-harmonic amplitude law to additiveFrame. The only shared state is the HarmonicSines
 * singleton, built on first get() and only read afterwards; the exported amplitude functions call
 * the same cutoff and law helpers as their generators, so both give equal values for a given p.
 */
#include "engine/WaveGenerators.h"

#include "engine/FloatMath.h"
#include "engine/RowBlend.h"
#include "engine/TableMakers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace t617::wavegen
{
namespace
{
// Must stay a power of two: at() reduces h * i to a table index with the mask frameSize - 1.
constexpr int frameSize = 2048;
constexpr float pi = 3.14159265358979323846f;
constexpr float twoPi = 6.28318530717958647692f;

// Phase in [0, 1); for example i = 1024 gives 0.5.
float phaseOf (int i) noexcept { return (float) i * (1.0f / (float) frameSize); }
// Result is in [0, 1) also for negative input: frac (-0.25) is 0.75.
float frac (float u) noexcept { return u - std::floor (u); }
float square (float u) noexcept { return u * u; }

// sin (2 pi h t) at t = i / 2048, for the single-precision angle (2 pi h) * t.
//
// The series of "Additive", "Vox" and "Organ" need up to 256 such sines per
// sample, which would dominate the build time through the library sine. The angle
// differs from the exact 2 pi (h i mod 2048) / 2048 by a tiny delta (its rounding),
// so the sine is read from an exact table and corrected by the Taylor terms of the
// delta; that equals the library sine of the float angle to double precision
// before the result is rounded to float.
//
// Those series use the same harmonics in every frame, so the sines of harmonics
// 1 to maxSeriesHarmonic are kept as rows of floats (2 MB, made once), and a term
// of a series is one pass of multiply-adds over a row.
class HarmonicSines
{
public:
    // Additive reaches this count at p = 1, since additiveCount rounds 256^1.
    static constexpr int maxSeriesHarmonic = 256;

    static const HarmonicSines& get()
    {
        // A function-local static is built once, with thread-safe initialisation, so only the
        // first caller pays for the 2 MB of rows.
        static const HarmonicSines sines;
        return sines;
    }

    float at (int h, int i) const noexcept
    {
        const float angle = (twoPi * (float) h) * phaseOf (i);
        const int n = h * i;
        // Both angle and step * n span many whole turns; their difference is only the float
        // rounding, so the table index can drop the whole turns of n.
        const double delta = (double) angle - step * (double) n;
        const double d2 = delta * delta;
        const auto m = (size_t) (n & (frameSize - 1));
        // sin (a + delta) = sin a cos delta + cos a sin delta, with cos delta ~ 1 - delta^2/2 and
        // sin delta ~ delta (1 - delta^2/6); for h = 1, i = 512, m = 512 and sines[m] = 1.
        return (float) (sines[m] * (1.0 - 0.5 * d2) + cosines[m] * delta * (1.0 - d2 * (1.0 / 6.0)));
    }

    // at (h, i) for i = 0 .. 2047; h from 1 to maxSeriesHarmonic.
    const float* row (int h) const noexcept { return rows.data() + (size_t) (h - 1) * frameSize; }

private:
    // The constructor fills sines and cosines before the rows because at() reads them.
    HarmonicSines() : rows ((size_t) maxSeriesHarmonic * frameSize)
    {
        for (size_t m = 0; m < (size_t) frameSize; ++m)
        {
            sines[m] = std::sin (step * (double) m);
            cosines[m] = std::cos (step * (double) m);
        }

        // Rows are filled through at(), so row (h)[i] equals at (h, i) exactly and the series and
        // per-sample paths agree.
        for (int h = 1; h <= maxSeriesHarmonic; ++h)
        {
            float* r = rows.data() + (size_t) (h - 1) * frameSize;
            for (int i = 0; i < frameSize; ++i)
                r[i] = at (h, i);
        }
    }

    static constexpr double step = 6.283185307179586476925 / frameSize;
    std::array<double, frameSize> sines {}, cosines {};
    std::vector<float> rows;
};

// out[i] += amplitude * sin (2 pi h t), in sample order; h from 1 to 256.
void addSineTerm (float* out, int h, float amplitude) noexcept
{
    // Precondition: row() has only harmonics 1 to 256.
    jassert (h >= 1 && h <= HarmonicSines::maxSeriesHarmonic);
    const float* sine = HarmonicSines::get().row (h);
    for (int i = 0; i < frameSize; ++i)
        out[i] += amplitude * sine[i];
}

//==============================================================================
// "Vox": three vowel formants, interpolated across five vowels.
constexpr float voxRows[5][3] = {
    { 730.0f, 1100.0f, 2450.0f },
    { 520.0f, 880.0f, 2400.0f },
    { 320.0f, 760.0f, 2250.0f },
    { 290.0f, 2250.0f, 2950.0f },
    { 480.0f, 1750.0f, 2500.0f },
};
constexpr float voxBandwidths[3] = { 130.0f, 170.0f, 240.0f };
constexpr float voxGains[3] = { 1.0f, 0.55f, 0.28f };
// Harmonic k sits at 110 k, which is compared against the formant frequencies.
constexpr float voxFundamental = 110.0f;

std::array<float, 3> voxFormants (float p) noexcept
{
    // Reads rows blend.row and blend.row + 1 of the five vowel rows.
    const auto blend = blendRows (p, 4);
    std::array<float, 3> f {};
    for (size_t m = 0; m < 3; ++m)
    {
        const float a = voxRows[blend.row][m];
        const float b = voxRows[blend.row + 1][m];
        f[m] = a + (b - a) * blend.weight;
    }
    return f;
}

// Gives each harmonic a 0.04/k floor plus a Gaussian bump per formant; for k = 7 (770) against a
// 730 formant of width 130, ((770 - 730)/130)^2 = 0.095 and exp gives 0.91.
float voxAmplitudeFor (int k, const std::array<float, 3>& formants) noexcept
{
    float a = 0.04f / (float) k;
    for (size_t m = 0; m < 3; ++m)
        a += voxGains[m] * fmath::exp (-square ((voxFundamental * (float) k - formants[m]) / voxBandwidths[m]));

    // Even harmonics are negated, which is why voxAmplitude is documented as signed.
    return (k % 2 == 0) ? -a : a;
}

//==============================================================================
// "Organ": nine drawbars, eight registrations.
constexpr const char* organRegistrations[8] = {
    "888000000", "800000888", "688600000", "008888000",
    "868000008", "888888888", "800808008", "006876540",
};
// Digit d of a registration string drives the harmonic at index d here.
constexpr int drawbarHarmonics[9] = { 1, 3, 2, 4, 6, 8, 10, 12, 16 };

// 3 dB per step below '8' = 1.0; '0' is silent.
float drawbarLevel (char digit) noexcept
{
    if (digit == '0')
        return 0.0f;
    // For '6', 3 * (-2) / 20 = -0.3 and 10^-0.3 is about 0.50.
    return fmath::pow (10.0f, 3.0f * (float) (digit - '8') / 20.0f);
}

//==============================================================================
// Spectral laws; fc is the resonance as a harmonic number.
float resoSawAt (int k, float fc) noexcept
{
    const float x = (float) k / fc;
    const float x2 = x * x;
    // A 1/k saw through a resonant low-pass; at k = fc the first root is 0.2 and the second root
    // is 1.414, so the peak is about 3.5/k.
    return 1.0f / ((float) k * fmath::sqrt (square (1.0f - x2) + square (x / 5.0f)) * fmath::sqrt (1.0f + x2 * x2));
}

float resoSquareAt (int k, float fc) noexcept
{
    // Only odd harmonics, as in a square.
    if (k % 2 == 0)
        return 0.0f;

    const float x = (float) k / fc;
    const float x2 = x * x;
    // A narrower resonance term: at k = fc the amplitude is about 2.8/k.
    return 1.0f / ((float) k * fmath::sqrt (square (1.0f - x2) + square (0.25f * x)) * fmath::sqrt (1.0f + x2 * x2));
}

float brassAt (int k, float p, float fc) noexcept
{
    // e is a Gaussian in octaves around harmonic 3 + 5p that raises the level by up to 1.9 times.
    const float e = fmath::exp (-2.0f * square (fmath::log2 ((float) k / (3.0f + 5.0f * p))));
    const float x = (float) k / fc;
    const float x2 = x * x;
    return (1.0f + 0.9f * e) / ((float) k * fmath::sqrt (square (1.0f - x2) + square (x / 0.8f)) * fmath::sqrt (1.0f + x2 * x2));
}

float hollowAt (int k, float fc) noexcept
{
    // A bump over log2 octaves centred on fc, 0.55 octave wide, tapered by 1/sqrt(k).
    float a = fmath::exp (-square (fmath::log2 ((float) k / fc) / 0.55f)) / fmath::sqrt ((float) k);
    if (k == 1)
        a += 0.12f;
    return a;
}

float stringsAt (int k, float fc) noexcept
{
    const auto kf = (float) k;
    const float x = kf / fc;
    // Two bumps, one around harmonic 3 and one around harmonic 11, shaping a low-passed 1/k slope.
    const float shape = 1.0f + 0.8f * fmath::exp (-square (kf - 3.0f) / 2.0f)
                        + 0.6f * fmath::exp (-square (fmath::log2 (kf / 11.0f) / 0.4f));
    return shape / (kf * fmath::sqrt (square (1.0f - x * x) + square (x / 0.9f)));
}

// The ranges over p in [0, 1] are: resoSaw 1.2 to 64, brass 1.5 to 40, hollow 1 to 60 and strings
// 5 to 70.
float resoSawCutoff (float p) noexcept { return 1.2f * fmath::pow (53.333332f, p); }
float brassCutoff (float p) noexcept { return 1.5f * fmath::pow (26.666666f, p); }
float hollowCentre (float p) noexcept { return fmath::pow (60.0f, p); }
float stringsCutoff (float p) noexcept { return 5.0f * fmath::pow (14.0f, p); }

// Keeps the second component zero; strings is the only law that fills both.
HarmonicAmplitude sineOnly (float a) noexcept { return { a, 0.0f }; }
} // namespace

//==============================================================================
void analog (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    const auto blend = blendRows (p, 4);

    for (int i = 0; i < frameSize; ++i)
    {
        const float t = phaseOf (i);
        // In order: sine, triangle (0 at t = 0, 1 at t = 0.25), saw (0 at t = 0, falling), square,
        // and a pulse high for the first tenth of the cycle.
        const float shapes[5] = {
            sines.at (1, i),
            1.0f - 4.0f * std::abs (frac (t + 0.25f) - 0.5f),
            1.0f - 2.0f * frac (t + 0.5f),
            frac (t) < 0.5f ? 1.0f : -1.0f,
            frac (t) < 0.1f ? 1.0f : -1.0f,
        };
        const float a = shapes[blend.row];
        const float b = shapes[blend.row + 1];
        out[i] = a + (b - a) * blend.weight;
    }
}

void pwm (int, float p, float* out)
{
    // The pulse width runs from 0.5 at p = 0 down to 0.03 at p = 1.
    const float width = 0.5f - 0.47f * p;
    for (int i = 0; i < frameSize; ++i)
        out[i] = frac (phaseOf (i)) < width ? 1.0f : -1.0f;
}

int additiveCount (float p)
{
    // For example p = 0.5 gives 256^0.5 = 16 partials.
    return std::max (1, fmath::nearest (fmath::pow (256.0f, p)));
}

void additive (int, float p, float* out)
{
    const int count = additiveCount (p);
    for (int k = 1; k <= count; ++k)
        addSineTerm (out, k, 1.0f / (float) k);
}

float voxAmplitude (int k, float p) { return voxAmplitudeFor (k, voxFormants (p)); }

void vox (int, float p, float* out)
{
    const auto formants = voxFormants (p);
    // Only the first 100 harmonics are used; zero amplitudes skip a pass over the row.
    for (int k = 1; k <= 100; ++k)
        if (const float a = voxAmplitudeFor (k, formants); a != 0.0f)
            addSineTerm (out, k, a);
}

void sync (int, float p, float* out)
{
    // The ratio runs from 1 to 8; the slave saw is shaped by a ramp falling from 1 to 0.65 across
    // the cycle.
    const float ratio = 1.0f + 7.0f * p;
    for (int i = 0; i < frameSize; ++i)
    {
        const float t = phaseOf (i);
        out[i] = (1.0f - 2.0f * frac (ratio * t)) * (1.0f - 0.35f * t);
    }
}

void organ (int, float p, float* out)
{
    // Eight registrations give seven segments to blend across.
    const auto blend = blendRows (p, 7);
    const char* from = organRegistrations[blend.row];
    const char* to = organRegistrations[blend.row + 1];

    for (size_t d = 0; d < 9; ++d)
    {
        const float a = drawbarLevel (from[d]);
        const float b = drawbarLevel (to[d]);
        // Silent drawbars skip their row pass.
        if (const float level = a + (b - a) * blend.weight; level != 0.0f)
            addSineTerm (out, drawbarHarmonics[d], level);
    }
}

void fmBell (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    // The index runs from 0 to 7; the harmonic-7 modulator gets 0.4 of it.
    const float index = 7.0f * p;
    for (int i = 0; i < frameSize; ++i)
        out[i] = fmath::sin (twoPi * phaseOf (i) + index * sines.at (3, i) + 0.4f * index * sines.at (7, i));
}

void fold (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    const float gain = 1.0f + 6.0f * p;
    // asin (sin x) folds x back into [-pi/2, pi/2], and 2/pi scales that to +-1; with gain 2 the
    // peak maps to x = pi and folds to 0.
    for (int i = 0; i < frameSize; ++i)
        out[i] = (2.0f / pi) * fmath::asin (fmath::sin (sines.at (1, i) * gain * pi * 0.5f));
}

int stepCount (float p)
{
    // p = 0 gives 32 steps, p = 0.5 gives 2^2.5 = 5.66, rounded to 6, and p = 1 gives 1, raised to
    // 2.
    return std::max (2, fmath::nearest (fmath::pow (2.0f, 5.0f * (1.0f - p))));
}

void steps (int, float p, float* out)
{
    const int count = stepCount (p);
    const auto countF = (float) count;
    for (int i = 0; i < frameSize; ++i)
    {
        const float q = std::floor (phaseOf (i) * countF);
        // A staircase ramp from -0.5 to 0.5 plus half a sine sampled at each step start; a count
        // of at least 2 keeps countF - 1 nonzero.
        out[i] = 0.5f * (2.0f * q / (countF - 1.0f) - 1.0f) + 0.5f * fmath::sin (twoPi * q / countF);
    }
}

float resoSawAmplitude (int k, float p) { return resoSawAt (k, resoSawCutoff (p)); }

void resoSaw (int, float p, float* out)
{
    const float fc = resoSawCutoff (p);
    additiveFrame (out, 512, [fc] (int k) { return sineOnly (resoSawAt (k, fc)); });
}

float resoSquareAmplitude (int k, float p) { return resoSquareAt (k, resoSawCutoff (p)); }

void resoSquare (int, float p, float* out)
{
    // Shares the resoSaw cutoff curve, as resoSquareAmplitude does, so both stay equal.
    const float fc = resoSawCutoff (p);
    additiveFrame (out, 512, [fc] (int k) { return sineOnly (resoSquareAt (k, fc)); });
}

float brassAmplitude (int k, float p) { return brassAt (k, p, brassCutoff (p)); }

void brass (int, float p, float* out)
{
    const float fc = brassCutoff (p);
    additiveFrame (out, 400, [fc, p] (int k) { return sineOnly (brassAt (k, p, fc)); });
}

void dxPiano (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    // The first index runs from 0.15 to 1.85 and the level of the harmonic-14 operator from 0.15
    // to 0.6.
    const float index1 = 1.7f * p * p + 0.15f;
    const float index2 = 1.3f * p;
    const float level2 = 0.45f * p + 0.15f;
    for (int i = 0; i < frameSize; ++i)
    {
        const float carrier = twoPi * phaseOf (i);
        out[i] = fmath::sin (carrier + index1 * sines.at (1, i)) + level2 * fmath::sin (carrier + index2 * sines.at (14, i));
    }
}

void dxBells (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    const float index1 = 4.5f * p + 0.3f;
    const float index2 = p + 0.2f;
    for (int i = 0; i < frameSize; ++i)
    {
        const float t = phaseOf (i);
        // A carrier at harmonic 2 modulated by harmonic 7, plus the fundamental modulated by
        // harmonic 3.
        out[i] = 0.75f * fmath::sin ((twoPi * 2.0f) * t + index1 * sines.at (7, i))
                 + 0.55f * fmath::sin (twoPi * t + index2 * sines.at (3, i));
    }
}

float hollowAmplitude (int k, float p) { return hollowAt (k, hollowCentre (p)); }

void hollow (int, float p, float* out)
{
    const float fc = hollowCentre (p);
    additiveFrame (out, 300, [fc] (int k) { return sineOnly (hollowAt (k, fc)); });
}

uint32_t stringsPhaseCode (int k)
{
    // The hash depends only on k, so each harmonic keeps the same phase in every frame and build;
    // the mask keeps 16 bits.
    uint32_t h = (uint32_t) k * 0x9E3779B1u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h & 0xFFFFu;
}

float stringsAmplitude (int k, float p) { return stringsAt (k, stringsCutoff (p)); }

void strings (int, float p, float* out)
{
    const float fc = stringsCutoff (p);
    additiveFrame (out, 400, [fc] (int k) {
        const float a = stringsAt (k, fc);
        // The code counts 1/65536 of a turn, so dividing by 65536 converts it to a fraction of a
        // full turn.
        const float phase = twoPi * (float) stringsPhaseCode (k) / 65536.0f;
        return HarmonicAmplitude { a * fmath::cos (phase), a * fmath::sin (phase) };
    });
}

void fmBass (int, float p, float* out)
{
    const auto& sines = HarmonicSines::get();
    // Because p^1.2 lags p, indexB grows slowly at low p: at p = 0.5, b is 0.435.
    const float b = fmath::pow (p, 1.2f);
    const float indexA = 0.9f * p + 0.3f;
    const float indexB = 4.2f * b + 0.3f;
    const float indexC = 2.5f * p + 0.2f;
    for (int i = 0; i < frameSize; ++i)
    {
        const float carrier = twoPi * phaseOf (i);
        // m is itself phase-modulated, so indexB drives a two-stage chain.
        const float m = fmath::sin (carrier + indexA * sines.at (1, i));
        out[i] = fmath::sin (carrier + indexB * m) + 0.45f * fmath::sin (carrier + indexC * sines.at (2, i));
    }
}
} // namespace t617::wavegen
