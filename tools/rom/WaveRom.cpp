#include "rom/WaveRom.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace t617::romgen
{
namespace
{
constexpr double pi = 3.14159265358979323846;
constexpr int length = romWaveLength;
constexpr int half = romWaveLength / 2;

using Amplitudes = std::array<double, length>;
using Codes = std::array<int, length>;

double phase (double n) { return 2.0 * pi * n / length; }

// Distance of sample n from the nearest zero crossing of a wave that crosses at
// 0 and 256.
int distanceFromCrossing (int n)
{
    const int m = n % half;
    return std::min (m, half - m);
}

Amplitudes evaluate (const std::function<double (int)>& shape)
{
    Amplitudes a {};
    for (int n = 0; n < length; ++n)
        a[(size_t) n] = shape (n);
    return a;
}

Amplitudes normalisedToPeak (Amplitudes a)
{
    double peak = 0.0;
    for (double v : a)
        peak = std::max (peak, std::abs (v));
    for (double& v : a)
        v /= peak;
    return a;
}

// Wave 0: the sine.
Amplitudes sine()
{
    return evaluate ([] (int n) { return std::sin (phase (n)); });
}

// Wave 1: a chirp of four swings, phase odd around mid-cycle; the quintic term
// makes the oscillation fastest at both ends and slowest in the middle.
Amplitudes chirp()
{
    return evaluate ([] (int n) {
        const double v = 2.0 * n / length - 1.0;
        return std::sin (2.0 * pi * (0.284 * v + 0.716 * std::pow (v, 5)));
    });
}

// Wave 2: the first four harmonics of a falling ramp (the fourth softened),
// shifted 7.4 samples late, with the second harmonic's phase turned so that hump
// and dip differ.
Amplitudes slopeWithHumpAndDip()
{
    return normalisedToPeak (evaluate ([] (int n) {
        const double t = phase (n - 7.4);
        return std::sin (t) + 0.5 * std::sin (2.0 * t + 0.2) + std::sin (3.0 * t) / 3.0 + 0.1 * std::sin (4.0 * t);
    }));
}

// Wave 3: a saturated sine (flat tops near full scale) plus a damped ringing
// that starts at every zero crossing.
Amplitudes ringingSquare()
{
    return normalisedToPeak (evaluate ([] (int n) {
        const double s = std::sin (phase (n));
        const double d = distanceFromCrossing (n);
        const double ringing = 0.34 * std::sin (0.64 * d) * std::exp (-d / 16.0);
        return std::tanh (6.0 * s) / std::tanh (6.0) + (n < half ? ringing : -ringing);
    }));
}

// Wave 4: from each end of the cycle inwards a Gaussian-windowed burst, then one
// broad Hann-shaped lobe from 36 to 176 samples in, silence in the middle.
Amplitudes burstsAndLobes()
{
    return evaluate ([] (int n) {
        const double d = std::min (n, length - n);
        const double burst = std::sin (0.356 * d) * std::exp (-(d / 40.0) * (d / 40.0));
        const double lobeStart = 36.0, lobeWidth = 140.0;
        double lobe = 0.0;
        if (d >= lobeStart && d <= lobeStart + lobeWidth)
            lobe = 0.8 * std::pow (std::sin (pi * (d - lobeStart) / lobeWidth), 2);
        return n < half ? burst + lobe : -(burst + lobe);
    });
}

// Wave 5: per half, three saturated humps between dips at samples 0, 85 and 171
// of the half; each dip is one sample just below zero.
Amplitudes threeHumps()
{
    return evaluate ([] (int n) {
        constexpr int dips[] = { 0, 85, 171, half };
        const int m = n % half;
        int hump = 0;
        while (m >= dips[hump + 1])
            ++hump;
        const double x = double (m - dips[hump]) / (dips[hump + 1] - dips[hump]);
        const double value = m == dips[hump] ? -0.0157 : std::tanh (2.14 * std::sin (pi * x)) / std::tanh (2.14);
        return n < half ? value : -value;
    });
}

// Wave 6: eight ramp segments of 64 samples, each rising by 63/120 of full
// scale; the segment starts climb in steps of 0.28 from -1, segments 4 and 5
// repeating segments 2 and 3.
Amplitudes steppedRamp()
{
    return evaluate ([] (int n) {
        constexpr int startStep[] = { 0, 1, 2, 3, 2, 3, 4, 5 };
        return -1.0 + 0.28 * startStep[n / 64] + (n % 64) / 120.0;
    });
}

// Wave 7: seven sine harmonics around a strong fourth; eight sign changes.
Amplitudes harmonicMix()
{
    return normalisedToPeak (evaluate ([] (int n) {
        constexpr double weights[] = { 0.2, -0.4, -0.4, 1.0, 0.4, 0.4, 0.6 };
        double sum = 0.0;
        for (int k = 1; k <= 7; ++k)
            sum += weights[k - 1] * std::sin (k * phase (n));
        return sum;
    }));
}

enum class Symmetry
{
    none,
    odd,             // sample 512 - n is the negative of sample n
    halfNegated,     // sample 256 + n is the negative of sample n
    oddMirroredHalves // odd, and each half wave is symmetric about its middle
};

struct WaveDesign
{
    Amplitudes (*shape)();
    Symmetry symmetry;
    int firstSamples[5]; // signed codes of samples 0 to 4, held exactly
};

const WaveDesign designs[numRomWaves] = {
    { sine, Symmetry::oddMirroredHalves, { 0, 211, 339, 413, 466 } },
    { chirp, Symmetry::odd, { 0, 585, 712, 785, 837 } },
    { slopeWithHumpAndDip, Symmetry::none, { -661, -620, -567, -491, -360 } },
    { ringingSquare, Symmetry::oddMirroredHalves, { 0, 773, 866, 885, 861 } },
    { burstsAndLobes, Symmetry::odd, { 0, 828, 944, 998, 1021 } },
    { threeHumps, Symmetry::halfNegated, { -256, 559, 686, 759, 811 } },
    { steppedRamp, Symmetry::none, { -1023, -1021, -1020, -1018, -1017 } },
    { harmonicMix, Symmetry::odd, { 0, 542, 669, 743, 795 } },
};

// Copies the defining part of a wave onto the rest, so that the symmetry holds
// exactly whatever the rounding of the formula did.
void makeSymmetric (Codes& c, Symmetry symmetry)
{
    if (symmetry == Symmetry::oddMirroredHalves)
        for (int n = 1; n < half / 2; ++n)
            c[(size_t) (half - n)] = c[(size_t) n];

    if (symmetry == Symmetry::odd || symmetry == Symmetry::oddMirroredHalves)
    {
        c[half] = 0;
        for (int n = 1; n < half; ++n)
            c[(size_t) (length - n)] = -c[(size_t) n];
    }

    if (symmetry == Symmetry::halfNegated)
        for (int n = 0; n < half; ++n)
            c[(size_t) (half + n)] = -c[(size_t) n];
}

Codes makeWave (int w)
{
    const WaveDesign& design = designs[w];
    const Amplitudes a = design.shape();

    Codes c {};
    for (int n = 0; n < length; ++n)
        c[(size_t) n] = logCode (a[(size_t) n]);

    // The formulas come within six codes of the listed first samples; the listed
    // values win.
    for (int n = 0; n < 5; ++n)
        c[(size_t) n] = design.firstSamples[n];

    makeSymmetric (c, design.symmetry);

    // The sine's second zero crossing holds -256, not 0, as listed for this ROM.
    if (w == 0)
        c[half] = -256;

    return c;
}
} // namespace

int logCode (double amplitude)
{
    if (amplitude == 0.0)
        return 0;

    const long code = std::lround (1023.0 + 128.0 * std::log2 (std::abs (amplitude)));
    const int magnitude = (int) std::clamp (code, 0L, 1023L);
    return amplitude > 0.0 ? magnitude : -magnitude;
}

uint16_t romWord (int signedCode)
{
    return signedCode > 0 ? (uint16_t) (0x400 | signedCode) : (uint16_t) -signedCode;
}

std::array<uint16_t, waveRomSize> makeWaveRom()
{
    std::array<uint16_t, waveRomSize> words {};

    for (int w = 0; w < numRomWaves; ++w)
    {
        const Codes c = makeWave (w);
        for (int n = 0; n < length; ++n)
            words[(size_t) (w * length + n)] = romWord (c[(size_t) n]);
    }

    return words;
}
} // namespace t617::romgen
