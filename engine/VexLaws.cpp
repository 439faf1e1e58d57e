/*
 * Implements the laws declared in VexLaws.h from a few small shapes: a Gaussian bump, a wrapped
 * saw, a 0/1 indicator and a resonant low-pass magnitude. Most harmonic laws place bumps along the
 * harmonic number k, with centres that move with p, and weight them by 1/k or 1/sqrt(k). Three
 * harmonic laws read fixed tables, and two of those blend neighbouring rows through blendRows. The
 * time-domain laws combine sines, saws and tanh at phase x. The only data at namespace scope are
 * constants, so no law keeps state between calls.
 */
#include "engine/VexLaws.h"

#include "engine/FloatMath.h"
#include "engine/RowBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace t617::vexlaws
{
namespace
{
constexpr float pi = 3.14159265358979323846f;
constexpr float twoPi = 6.28318530717958647692f;

float square (float u) noexcept { return u * u; }
float frac (float u) noexcept { return u - std::floor (u); }
// The bump is 1 at u = 0 and about 0.37 at u = ±1. Dividing an offset by a width w therefore makes
// w the distance at which the bump falls to 1/e.
float bump (float u) noexcept { return fmath::exp (-(u * u)); } // g(u)
// Falls from 1 at y = 0 to just above -1 before each integer. frac keeps it periodic with period 1
// for negative y as well.
float saw (float y) noexcept { return 1.0f - 2.0f * frac (y); }
float when (bool condition) noexcept { return condition ? 1.0f : 0.0f; }

// 1 / sqrt ((1 - x^2)^2 + (x / q)^2): a resonant low-pass response of quality q.
float lowPass (float x, float q) noexcept
{
    // At x = 0 the response is 1, and at x = 1 it peaks at q. Above x = 1 it falls off roughly as
    // 1/x^2.
    return 1.0f / fmath::sqrt (square (1.0f - x * x) + square (x / q));
}

// "Vex Clipper": the spectrum of a clipped wave, harmonics 1 to 40.
constexpr float clipperSpectrum[40] = {
    0.108f, 0.597f, 0.428f, 0.048f, 0.616f, 1.0f,   0.244f, 0.278f, 0.936f, 0.097f,
    0.792f, 0.029f, 0.362f, 0.074f, 0.387f, 0.091f, 0.135f, 0.031f, 0.393f, 0.093f,
    0.370f, 0.104f, 0.289f, 0.367f, 0.021f, 0.158f, 0.026f, 0.130f, 0.079f, 0.053f,
    0.033f, 0.053f, 0.004f, 0.125f, 0.025f, 0.066f, 0.017f, 0.002f, 0.019f, 0.007f,
};

// "Vex Organ Syn": four registrations over the harmonics 1, 2, 3, 4, 5, 6, 8, 16.
constexpr float organSynRegistrations[4][8] = {
    { 1.0f, 0.8f, 0.0f, 0.6f, 0.0f, 0.3f, 0.0f, 0.5f },
    { 1.0f, 0.0f, 0.7f, 0.0f, 0.5f, 0.0f, 0.4f, 0.0f },
    { 0.6f, 1.0f, 0.5f, 0.8f, 0.0f, 0.6f, 0.0f, 0.7f },
    { 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f },
};

// Maps a harmonic to its column in organSynRegistrations. Harmonics the table does not list get
// -1, and organSyn silences them.
int organSynColumn (int k) noexcept
{
    switch (k)
    {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        case 6: return 5;
        case 8: return 6;
        case 16: return 7;
        default: return -1;
    }
}

// "Vex FmntVocal": formant centres in harmonic numbers, five vowels.
constexpr float vocalFirstFormant[5] = { 3.5f, 2.5f, 1.5f, 2.0f, 1.3f };
constexpr float vocalSecondFormant[5] = { 5.5f, 9.0f, 11.0f, 4.0f, 3.5f };

// "Vex PercOrgan": a fundamental with half of its third harmonic.
float percussionBody (float y) noexcept
{
    return fmath::sin (twoPi * y) + 0.5f * fmath::sin ((twoPi * 3.0f) * y);
}
} // namespace

//==============================================================================
float resonant (int k, float p)
{
    // The fundamental is always 1, and at p <= 0 every overtone is silent. Otherwise a bump of
    // width 0.8 sits at 1 + 7p, scaled by 2.5/k. For example, p = 0.5 centres it at 4.5, so k = 4
    // gets 0.625 * exp(-0.39) ≈ 0.42.
    if (k == 1)
        return 1.0f;
    if (p <= 0.0f)
        return 0.0f;
    return (2.5f / (float) k) * bump (((float) k - (1.0f + 7.0f * p)) / 0.8f);
}

float resonant2 (int k, float p)
{
    const auto kf = (float) k;
    // A floor of 0.4 plus two bumps, the second centred at 2.3 times the first, all divided by k.
    // The floor alone is therefore a 0.4/k spectrum.
    const float c = 1.0f + 7.0f * p;
    return (0.4f + 2.5f * bump ((kf - c) / 0.8f) + 1.5f * bump ((kf - 2.3f * c) / 1.2f)) / kf;
}

float malletSyn (int k, float p)
{
    const auto kf = (float) k;
    // A narrow bump of width 0.5 at 3p + 4. The fundamental, a bump at 6p + 10, and a bump fixed
    // at harmonic 19 that grows with p are added to it.
    float a = 0.8f * bump (2.0f * (kf - (3.0f * p + 4.0f)));
    a += when (k == 1);
    a += 0.6f * bump ((kf - (6.0f * p + 10.0f)) / 0.6f);
    a += 0.3f * p * bump ((kf - 19.0f) / 0.7f);
    return a;
}

float sqrSweep (int k, float p)
{
    // Odd harmonics only, at 1/k as in a square wave, through a low-pass with q 0.9. Its corner (x
    // = 1) is at harmonic 20p^2 + 1, so it moves from 1 to 21.
    if (k % 2 == 0)
        return 0.0f;
    const auto kf = (float) k;
    return (1.0f / kf) * lowPass (kf / (20.0f * p * p + 1.0f), 0.9f);
}

float bellish (int k, float p)
{
    const auto kf = (float) k;
    // Harmonics 1 to 5 are a plain 1/k. Above them, harmonics with k % 3 == 1 (7, 10, 13, …) gain
    // 0.6 p^2 / sqrt(k).
    if (k <= 5)
        return 1.0f / kf;
    return 1.0f / kf + when (k % 3 == 1) * 0.6f * p * p / fmath::sqrt (kf);
}

float pulSweep (int k, float p)
{
    const auto kf = (float) k;
    // |sin(d pi k)| / k is a pulse spectrum with duty d, swept here from 0.5 to 0.05. At d = 0.5
    // every even harmonic is zero. Above harmonic 8 the level is lifted by up to half at p = 1.
    return std::abs (fmath::sin ((0.5f - 0.45f * p) * (pi * kf))) / kf * (1.0f + when (k > 8) * 0.5f * p);
}

float sawSweep (int k, float p)
{
    const auto kf = (float) k;
    // A 1/k saw spectrum through a low-pass with q 1.2, whose corner moves from harmonic 1 at p =
    // 0 to harmonic 31 at p = 1.
    return (1.0f / kf) * lowPass (kf / (30.0f * p * p + 1.0f), 1.2f);
}

float mellowSaw (int k, float p)
{
    const auto kf = (float) k;
    // y is (k / corner)^2, so 1 / (1 + y^2) rolls off as the fourth power of k. At the corner
    // harmonic, 20p^2 + 1, the saw's 1/k is halved.
    const float y = square (kf / (20.0f * p * p + 1.0f));
    return (1.0f / kf) / (1.0f + y * y);
}

float feedback (int k, float p)
{
    const auto kf = (float) k;
    // The corner falls from 6.5 at p = 0 to 0.5 at p = 1. For p below 0.5 the fundamental is also
    // scaled by 2p, so at p = 0 it is silent.
    const float corner = 6.0f * (1.0f - p) + 0.5f;
    float a = 1.0f / fmath::sqrt (kf * kf + corner * corner);
    if (k == 1 && 2.0f * p < 1.0f)
        a *= 2.0f * p;
    return a;
}

float addHarm (int k, float p)
{
    // A bump of width 1.5 moving from harmonic 4 to 10, with 0.3 added to the fundamental.
    return bump (((float) k - (6.0f * p + 4.0f)) / 1.5f) + 0.3f * when (k == 1);
}

float reso3Hp (int k, float p)
{
    const auto kf = (float) k;
    // The fundamental is cut to 0.1 instead of 1/k. A bump of width 1 centred at 9p + 3 rides on a
    // floor of 0.3.
    const float weight = k == 1 ? 0.1f : 1.0f / kf;
    return (3.0f * bump (kf - (9.0f * p + 3.0f)) + 0.3f) * weight;
}

float windSyn (int k, float p)
{
    const auto kf = (float) k;
    // s rises from 0 to 1 at p = 0.5 and returns to 0. Both the bump centre and the low-pass
    // corner therefore go out and come back across the table.
    const float s = fmath::sin (p * pi);
    const float x = kf / (14.0f * s + 2.0f);
    return (2.0f * bump ((kf - (4.0f * s + 2.0f)) / 1.2f) + 1.0f) * (1.0f / kf) * lowPass (x, 0.8f);
}

float highHarm (int k, float p)
{
    const auto kf = (float) k;
    // A wide bump moving from harmonic 10 to 40, weighted by 1/sqrt(k), plus a fixed 0.25 on the
    // fundamental.
    return bump ((kf - (30.0f * p + 10.0f)) / 3.0f) / fmath::sqrt (kf) + 0.25f * when (k == 1);
}

float clipper (int k, float p)
{
    // Only the table's 40 harmonics can sound; above them this law is silent.
    if (k > 40)
        return 0.0f;

    // The spectrum slides up by as much as 3 harmonics, held at its end values.
    const float y = (float) k - 3.0f * p;
    float v;
    if (y <= 1.0f)
    {
        v = clipperSpectrum[0];
    }
    else
    {
        // j is the table harmonic just below y, and w the fraction toward the next one. For
        // example, k = 10 and p = 0.5 give y = 8.5, which blends entries 7 and 8 (harmonics 8 and
        // 9) half and half.
        const int j = (int) y;
        const float w = y - (float) j;
        if (j <= 39)
            v = clipperSpectrum[j - 1] + (clipperSpectrum[j] - clipperSpectrum[j - 1]) * w;
        else
            v = clipperSpectrum[39];
    }

    // The level is 1 at both ends of the table and dips to 0.35 at p = 0.5.
    return v * (0.35f + 0.65f * std::abs (1.0f - 2.0f * p));
}

float organSyn (int k, float p)
{
    const int column = organSynColumn (k);
    if (column < 0)
        return 0.0f;

    // blendRows with 3 spans the four registrations. The chosen row and the next one are
    // crossfaded by blend.weight.
    const auto blend = blendRows (p, 3);
    return (1.0f - blend.weight) * organSynRegistrations[blend.row][column]
           + blend.weight * organSynRegistrations[blend.row + 1][column];
}

float squareSaw (int k, float p)
{
    // At p = 0 only harmonics 1 to 3 sound, at 0.5, 0.8 and 0.8. At p = 1 the result is a plain
    // 1/k saw.
    const float b = k == 1 ? 0.5f : (k <= 3 ? 0.8f : 0.0f);
    return p / (float) k + (1.0f - p) * b;
}

float formant1 (int k, float p)
{
    const auto kf = (float) k;
    // |cos(c pi k)| carves periodic notches into a 1/k spectrum. c moves from 0.05 to 0.45, which
    // brings the notches down from high to low harmonics.
    return std::abs (fmath::cos ((0.4f * p + 0.05f) * (pi * kf))) * (1.0f / kf) * 1.5f;
}

float polated (int k, float p)
{
    const auto kf = (float) k;
    // Three stages. Up to p = 0.25, the second harmonic fades from 0.8 to 0. Up to p = 0.7, a bump
    // around harmonic 12 fades in while the fundamental drops to 0.4. After that, the bump fades
    // out and the fundamental returns to 1.
    if (p < 0.25f)
    {
        if (k == 1)
            return 1.0f;
        return k == 2 ? (1.0f - 4.0f * p) * 0.8f : 0.0f;
    }

    if (p < 0.7f)
    {
        const float u = (p - 0.25f) / 0.45f;
        return k == 1 ? 1.0f - 0.6f * u : bump ((kf - 12.0f) / 5.0f) * u * 0.8f;
    }

    const float u = (p - 0.7f) / 0.3f;
    return k == 1 ? 0.4f + 0.6f * u : (1.0f - u) * bump ((kf - 12.0f) / 5.0f) * 0.8f;
}

float transient (int k, float p)
{
    const auto kf = (float) k;
    // The centre is at harmonic 28 at both ends and at harmonic 3 at p = 0.5.
    const float centre = 25.0f * std::abs (1.0f - 2.0f * p) + 3.0f;
    return bump ((kf - centre) / 3.0f) / fmath::sqrt (kf) + 0.3f * when (k == 1);
}

float electricP (int k, float p)
{
    // The fundamental drops out from p = 0.95. Harmonics 8 to 18 follow 1/sqrt(k - 6) and grow
    // with p.
    if (k == 1)
        return p < 0.95f ? 1.0f : 0.0f;
    if (k == 2)
        return 0.4f;
    if (k >= 8 && k <= 18)
        return 0.25f * (p + 0.5f) / fmath::sqrt ((float) (k - 6));
    return 0.0f;
}

float robotic (int k, float p)
{
    if (p <= 0.0f)
        return when (k == 1);

    // A fixed pseudo-random choice of harmonics per frame.
    const auto frame = (uint32_t) fmath::nearest (15.0f * p);
    uint32_t h = (uint32_t) k * 104729u + frame * 7919u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    const bool chosen = (h % 4u) == 0;

    return when (chosen) / fmath::sqrt ((float) k) + 0.5f * when (k == 1);
}

float strongHarm (int k, float p)
{
    // The fundamental falls from 1 to 0.3 while a bump moving from harmonic 14 to 34 grows with p.
    return p * bump (((float) k - (20.0f * p + 14.0f)) / 4.0f) + when (k == 1) * (1.0f - 0.7f * p);
}

float resoHarms (int k, float p)
{
    // Harmonics 1, 2, 4 and 8 always keep 0.7. A narrow bump sweeps from harmonic 8 to 38 over
    // them.
    const bool octave = k == 1 || k == 2 || k == 4 || k == 8;
    return 0.8f * bump ((float) k - (30.0f * p + 8.0f)) + 0.7f * when (octave);
}

float formant2 (int k, float p)
{
    const auto kf = (float) k;
    // Two bumps over a floor of 1, all divided by k. The first bump moves from 5 to 10 and the
    // second from 14 to 20.
    return (2.0f * bump ((kf - (5.0f * p + 5.0f)) / 1.5f) + 1.0f + 1.2f * bump ((kf - (6.0f * p + 14.0f)) / 2.0f)) / kf;
}

float fmntVocal (int k, float p)
{
    const auto kf = (float) k;
    // blendRows with 4 spans the five vowels. Both formant centres glide linearly from one vowel's
    // value to the next by blend.weight.
    const auto blend = blendRows (p, 4);
    const auto j = (size_t) blend.row;
    const float c1 = vocalFirstFormant[j] + (vocalFirstFormant[j + 1] - vocalFirstFormant[j]) * blend.weight;
    const float c2 = vocalSecondFormant[j] + (vocalSecondFormant[j + 1] - vocalSecondFormant[j]) * blend.weight;
    return (0.3f + 3.0f * bump ((kf - c1) / 0.9f) + 2.0f * bump ((kf - c2) / 1.5f)) / kf;
}

//==============================================================================
float percOrgan (float x, float p)
{
    // Two copies of the body, shifted in phase and wrapped to [0, 1) by fmod, fade in with p and
    // p^2. The first copy's shift also moves with p.
    return percussionBody (x)
           + 0.8f * p * percussionBody (fmath::fmod (x + 0.13f + 0.3f * p, 1.0f))
           + 0.5f * p * p * percussionBody (fmath::fmod (x + 0.41f, 1.0f));
}

float clipSweep (float x, float p)
{
    // The sine is driven into tanh with a gain from 1 to 26. A seventh harmonic grows with p on
    // top of it.
    return fmath::tanh ((25.0f * p + 1.0f) * fmath::sin (twoPi * x)) + 0.3f * p * fmath::sin ((twoPi * 7.0f) * x);
}

float twoEchoes (float x, float p)
{
    // m is 0 at p = 0, 0.5 and 1, and 1 at p = 0.25 and 0.75. The law therefore swings between a
    // pure sine and three summed, shifted saws.
    const float m = std::abs (fmath::sin (2.0f * pi * p));
    return (1.0f - m) * fmath::sin (2.0f * pi * x)
           + 0.5f * m * (saw (x) + 0.6f * saw (x + 0.25f) + 0.35f * saw (x + 0.5f));
}

float sync (float x, float p)
{
    // The saw runs at 1 to 6 times the frame's rate and restarts only when x wraps. A raised
    // cosine shades it from 1 at x = 0 to 0.2 at x = 0.5.
    return (0.6f + 0.4f * fmath::cos (2.0f * pi * x)) * saw ((5.0f * p + 1.0f) * x);
}

float pwm (float x, float p)
{
    // A pulse whose high part narrows from half the cycle at p = 0 to 0.04 of it at p = 1.
    return x < 0.5f - 0.46f * p ? 1.0f : -1.0f;
}
} // namespace t617::vexlaws
