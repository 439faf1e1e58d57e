/*
 * Analyses and edits harmonics 1..48 of a 2048-sample frame using one lookup table of cosines and
 * sines. analyseHarmonics computes each harmonic's Fourier coefficients and magnitude.
 * setHarmonicLine writes target magnitudes into edit. applyHarmonicEdits remakes a frame from the
 * base by adding only each harmonic's change. The analysis passed to the apply step must be that
 * of the base, since the change is scaled from its coefficients.
 */
#include "editor/wavetable/HarmonicEditor.h"

#include "editor/wavetable/FrameOperations.h"

#include <algorithm>
#include <cmath>

namespace waveedit
{
SinCosTable::SinCosTable()
{
    for (int i = 0; i < frameSize; ++i)
    {
        const double angle = 2.0 * juce::MathConstants<double>::pi * i / frameSize;
        values[(size_t) i] = (float) std::cos (angle);
        values[(size_t) (frameSize + i)] = (float) std::sin (angle);
    }
    // Index 0 is pinned to exact values, so harmonic k at sample 0 reads cosine 1 and sine 0.
    values[0] = 1.0f;
    values[frameSize] = 0.0f;
}

const SinCosTable& sinCosTable()
{
    static const SinCosTable table;
    return table;
}

HarmonicAnalysis analyseHarmonics (const float* frame)
{
    const auto& sc = sinCosTable();
    HarmonicAnalysis a;
    float largest = 0.0f;
    for (int k = 1; k <= numHarmonics; ++k)
    {
        float c = 0.0f, s = 0.0f;
        for (int j = 0; j < frameSize; ++j)
        {
            // k * j reaches 48 * 2047; the table masks it to 0..2047, so harmonic k walks the
            // table k times per frame.
            c += frame[j] * sc.cosine (k * j);
            s += frame[j] * sc.sine (k * j);
        }
        // 2 / 2048: a cos + b sin is the harmonic at its true amplitude.
        c *= 1.0f / 1024.0f;
        s *= 1.0f / 1024.0f;
        const auto h = (size_t) (k - 1);
        a.cosine[h] = c;
        a.sine[h] = s;
        a.magnitude[h] = std::sqrt (c * c + s * s);
        largest = std::max (largest, a.magnitude[h]);
    }
    a.edit = a.magnitude;
    // The full-bar scale is never below 0.3. Above that it sits 10% over the largest magnitude, so
    // a largest of 0.5 gives a scale of 0.55.
    a.scale = largest > 0.3f ? 1.1f * largest : 0.3f;
    return a;
}

void setHarmonicLine (HarmonicAnalysis& analysis, int fromIndex, float fromValue, int toIndex, float toValue)
{
    fromIndex = juce::jlimit (0, numHarmonics - 1, fromIndex);
    toIndex = juce::jlimit (0, numHarmonics - 1, toIndex);
    if (fromIndex == toIndex)
    {
        analysis.edit[(size_t) toIndex] = toValue;
        return;
    }
    if (fromIndex > toIndex)
    {
        std::swap (fromIndex, toIndex);
        std::swap (fromValue, toValue);
    }
    for (int h = fromIndex; h <= toIndex; ++h)
    {
        // Worked example: from bar 2 at 0.2 to bar 6 at 0.6, w at bar 4 is 0.5, so bar 4 becomes
        // 0.4.
        const float w = (float) (h - fromIndex) / (float) (toIndex - fromIndex);
        analysis.edit[(size_t) h] = fromValue + (toValue - fromValue) * w;
    }
}

void applyHarmonicEdits (const HarmonicAnalysis& analysis, const float* base, float* frame)
{
    const auto& sc = sinCosTable();
    std::copy_n (base, frameSize, frame);
    for (int k = 1; k <= numHarmonics; ++k)
    {
        const auto h = (size_t) (k - 1);
        const float target = analysis.edit[h];
        const float present = analysis.magnitude[h];
        // Unchanged bars are skipped, so a bar left alone keeps the base's samples exactly.
        if (std::abs (target - present) < 1.0e-6f)
            continue;

        // A harmonic of magnitude 1e-4 or less comes in as a pure sine of the target amplitude. A
        // present one is scaled along its own cosine and sine parts, keeping its phase: 0.2 taken
        // to 0.3 gives r = 0.5, adding half of itself.
        float ca = 0.0f, sb = target;
        if (present > 1.0e-4f)
        {
            const float r = (target - present) / present;
            ca = analysis.cosine[h] * r;
            sb = analysis.sine[h] * r;
        }
        for (int j = 0; j < frameSize; ++j)
            frame[j] += sc.cosine (k * j) * ca + sc.sine (k * j) * sb;
    }
}
} // namespace waveedit
