// The resonant low-pass that all eight "T617" voices share: two one-pole stages
// of the same coefficient with feedback of their difference into the first, run
// in double precision on a scale of +-256 for a full-scale input. The cutoff
// comes from one filter-envelope byte per tick; the cutoff offset (0..3) lifts
// the low end of the range by thirds, so offset 3 keeps the filter fully open.
// Audio thread only; the DC gain is 1 at every setting.
#pragma once

#include <algorithm>
#include <cmath>

namespace t617
{
class RomFilter
{
public:
    void reset() noexcept { s1 = s2 = 0.0; }

    // One tick. Offset and resonance outside 0..3 are clamped: beyond them the
    // loop would be unstable.
    double process (double input, int envelopeByte, int cutoffOffset, int resonance, bool saturate) noexcept
    {
        // A byte holds for 100 ticks or more: the coefficients are kept for as
        // long as the byte and the settings stay.
        if (envelopeByte != lastByte || cutoffOffset != lastOffset || resonance != lastResonance)
        {
            lastByte = envelopeByte;
            lastOffset = cutoffOffset;
            lastResonance = resonance;
            design (envelopeByte, cutoffOffset, resonance);
        }

        s1 += c * ((input - s1) + fb * (s1 - s2));
        if (saturate)
            s1 = 512.0 * std::tanh (s1 / 512.0);
        s2 += c * (s1 - s2);
        return s2;
    }

private:
    void design (int envelopeByte, int cutoffOffset, int resonance) noexcept
    {
        const double k = std::clamp (cutoffOffset, 0, 3) / 3.0;
        c = ((1.0 - k) / 255.0 * envelopeByte + k) * 0.99 + 0.01 + 0.042;
        if (c > 0.99)
            c = 0.99;
        const double e = 1.0 - c;

        const int res = std::clamp (resonance, 0, 3);
        double q = res / 3.0 * 0.8;
        if (res > 0)
            q -= 0.01;
        fb = q / e + q;
    }

    double s1 = 0.0, s2 = 0.0;
    double c = 0.0, fb = 0.0;
    // Settings the coefficients are for; the byte never reads as -1.
    int lastByte = -1, lastOffset = 0, lastResonance = 0;
};
} // namespace t617
