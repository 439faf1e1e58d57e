// One second-order filter section of the master chain, in transposed direct
// form II. Coefficients are designed in double precision and stored as floats,
// already divided by a0; samples run in single precision.
//
// Audio thread for process(); the designs are for prepare time. A new Biquad is
// the identity filter.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace t617
{

struct Biquad
{
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;
    float a1 = 0.0f, a2 = 0.0f;
    float z1 = 0.0f, z2 = 0.0f;

    float process (float x) noexcept
    {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    // Butterworth (Q = 1/sqrt 2) low-pass and high-pass; both clear the state.
    void setLowPass (double frequency, double sampleRate) noexcept { design (frequency, sampleRate, false); }
    void setHighPass (double frequency, double sampleRate) noexcept { design (frequency, sampleRate, true); }

    // Drops a state that has decayed far below hearing, so that a silent input
    // never leaves the recursion running on subnormal numbers.
    void flushTinyState() noexcept
    {
        if (std::abs (z1) < 1.0e-15f) z1 = 0.0f;
        if (std::abs (z2) < 1.0e-15f) z2 = 0.0f;
    }

private:
    void design (double frequency, double sampleRate, bool highPass) noexcept
    {
        const double w0 = 2.0 * 3.14159265358979323846 * frequency / sampleRate;
        const double c = std::cos (w0);
        const double s = std::sin (w0);
        const double alpha = s / 1.41421356;
        const double a0 = 1.0 + alpha;

        if (highPass)
        {
            b0 = (float) (((1.0 + c) / 2.0) / a0);
            b1 = (float) (-(1.0 + c) / a0);
        }
        else
        {
            b0 = (float) (((1.0 - c) / 2.0) / a0);
            b1 = (float) ((1.0 - c) / a0);
        }
        b2 = b0;
        a1 = (float) (-2.0 * c / a0);
        a2 = (float) ((1.0 - alpha) / a0);
        z1 = z2 = 0.0f;
    }
};
} // namespace t617
