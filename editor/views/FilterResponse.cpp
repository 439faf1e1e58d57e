/*
 * Models the magnitude response of each filter type as an analog transfer function evaluated at s
 * = j·f/fc, and maps frequency and level to plot coordinates. The axis is inset 6 units left and
 * right and 8 top and bottom. Frequency runs logarithmically from 20 Hz at px to 20 kHz at px +
 * pw. Level runs linearly from +24 dB at py to -42 dB at py + ph.
 */
#include "editor/views/FilterResponse.h"

#include <cmath>
#include <complex>

namespace views
{
namespace
{
constexpr double lnThousand = 6.907755278982137;
constexpr float topDb = 24.0f;
constexpr float bottomDb = -42.0f;
constexpr float minMagnitude = 0.00001f;
} // namespace

float filterResponseDb (float f, float fc, float r, int type)
{
    using C = std::complex<double>;
    // Normalised frequency on the imaginary axis. At f = fc, s = j, so for lowPass12 the 1 and s²
    // terms cancel and |h| = 1/d.
    const C s (0.0, (double) f / (double) fc);
    const C one (1.0, 0.0);
    // Damping falls as resonance rises. r 0 gives d 2 (-6 dB at the cutoff); r 1 gives d 0.03
    // (about +30 dB, which levelToY then clamps to +24).
    const double d = 2.0 - 1.97 * r;

    using Type = t617::FilterType;
    C h;
    switch (type)
    {
        case Type::ladder24:
        {
            // The feedback reaches its 3.9 cap at r ≈ 0.95. The 1 + k/2 numerator partly makes up
            // the 1/(1 + k) loss at DC: with k 3.9 the DC gain is 2.95/4.9 ≈ 0.60 instead of 0.20.
            const double k = std::min (4.1 * r, 3.9);
            h = (1.0 + k / 2.0) / (std::pow (one + s, 4) + k);
            break;
        }
        case Type::lowPass12: h = one / (one + d * s + s * s); break;
        case Type::bandPass12: h = d * s / (one + d * s + s * s); break;
        case Type::highPass12: h = s * s / (one + d * s + s * s); break;
        case Type::notch: h = (one + s * s) / (one + d * s + s * s); break;
        default: // "T617"
        {
            // For r in 0..1, dT runs from 2 down to 0.1.
            const double dT = std::max (2.0 - 1.9 * r, 0.06);
            h = one / (one + dT * s + s * s);
            break;
        }
    }
    // The floor keeps log10 finite where |h| is 0, such as the notch at f = fc. The floor 1e-5
    // gives the -100 dB bottom.
    return 20.0f * std::log10 (std::max ((float) std::abs (h), minMagnitude));
}

FilterAxis::FilterAxis (juce::Rectangle<float> b)
    : px (b.getX() + 6.0f),
      py (b.getY() + 8.0f),
      pw (juce::jmax (b.getWidth() - 12.0f, 0.0f)),
      ph (juce::jmax (b.getHeight() - 16.0f, 0.0f))
{
}

float FilterAxis::frequencyToX (float hz) const
{
    // Example: with pw 300 and hz 200, ln 10 / ln 1000 = 1/3, so x = px + 100.
    return px + (float) (std::log (hz / 20.0) * pw / lnThousand);
}

float FilterAxis::xToFrequency (float x) const
{
    return (float) (20.0 * std::exp ((x - px) / pw * lnThousand));
}

float FilterAxis::levelToY (float dB) const
{
    // With the clamp, 0 dB lands 24/66 of the way down the plot.
    return py + (topDb - juce::jlimit (bottomDb, topDb, dB)) / (topDb - bottomDb) * ph;
}

float FilterAxis::dragCutoff (float startCutoff, float dx) const
{
    // Going through x makes the drag multiplicative in Hz. With pw 300, a 100-unit drag from 1 kHz
    // gives 10 kHz.
    return juce::jlimit (20.0f, 20000.0f, xToFrequency (frequencyToX (startCutoff) + dx));
}

float FilterAxis::dragResonance (float startResonance, float dy) const
{
    // The whole plot height spans the whole 0..1 range; a positive (downward) dy lowers the value.
    return juce::jlimit (0.0f, 1.0f, startResonance - dy / ph);
}
} // namespace views
