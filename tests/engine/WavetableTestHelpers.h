// Shared by the wavetable, factory table, generator and Vex law tests: the factory
// tables built once per test executable (construction is costly), and spectral
// measurements of one 2048-sample cycle in double precision.
#pragma once

#include "engine/FactoryTables.h"
#include "engine/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace t617::test
{
inline const FactoryTables& sharedFactoryTables()
{
    static const FactoryTables factory;
    return factory;
}

inline const Wavetable& factoryTable (int index)
{
    return *sharedFactoryTables().tables[(size_t) index];
}

// Harmonic k of one cycle of n samples: real part the cosine amplitude, imaginary
// part the sine amplitude, so x = re cos (2 pi k t) + im sin (2 pi k t).
// Harmonic 0 is the mean.
inline std::complex<double> harmonicOf (const float* x, int k, int n = Wavetable::frameSize)
{
    double re = 0, im = 0;
    for (int j = 0; j < n; ++j)
    {
        const double angle = 2.0 * juce::MathConstants<double>::pi * (double) ((long long) k * j % n) / n;
        re += x[j] * std::cos (angle);
        im += x[j] * std::sin (angle);
    }
    const double scale = (k == 0 || 2 * k == n) ? 1.0 / n : 2.0 / n;
    return { re * scale, im * scale };
}

inline double harmonicAmplitude (const float* x, int k) { return std::abs (harmonicOf (x, k)); }

// All harmonics 0 .. 1024 of a 2048-sample cycle at once (by FFT), scaled as in harmonicOf.
inline std::vector<std::complex<double>> harmonicsOf (const float* x)
{
    constexpr int n = Wavetable::frameSize;
    static const juce::dsp::FFT fft (Wavetable::fftOrder);

    std::vector<float> buffer ((size_t) (2 * n), 0.0f);
    std::copy (x, x + n, buffer.begin());
    fft.performRealOnlyForwardTransform (buffer.data(), true);

    std::vector<std::complex<double>> h ((size_t) (n / 2 + 1));
    for (size_t k = 0; k < h.size(); ++k)
    {
        const double scale = (k == 0 || k == (size_t) n / 2) ? 1.0 / n : 2.0 / n;
        h[k] = { buffer[2 * k] * scale, -buffer[2 * k + 1] * scale };
    }
    return h;
}

inline float peakOf (const float* x, int n = Wavetable::frameSize)
{
    float m = 0;
    for (int j = 0; j < n; ++j)
        m = std::max (m, std::abs (x[j]));
    return m;
}

inline double meanOf (const float* x, int n = Wavetable::frameSize)
{
    double s = 0;
    for (int j = 0; j < n; ++j)
        s += x[j];
    return s / n;
}

inline std::vector<float> frameOf (const Wavetable& t, int frame)
{
    return { t.frameData (frame), t.frameData (frame) + Wavetable::frameSize };
}
} // namespace t617::test
