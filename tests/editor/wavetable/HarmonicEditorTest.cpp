// Harmonic analysis of a frame and the harmonic drag's edits.
#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/HarmonicEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace waveedit;

// Builds one frame of frameSize samples as a sum of sines, where harmonic k completes k cycles
// across the frame and every partial shares the same phase offset; pairs with the same k add up.
std::vector<float> partials (std::initializer_list<std::pair<int, float>> amplitudes, float phase = 0.0f)
{
    std::vector<float> x ((size_t) frameSize, 0.0f);
    for (auto [k, a] : amplitudes)
        for (int j = 0; j < frameSize; ++j)
            x[(size_t) j] += a * std::sin (2.0f * juce::MathConstants<float>::pi * (float) (k * j) / frameSize + phase);
    return x;
}

TEST (HarmonicEditor, sineTableIsExactAtItsAnchors)
{
    const auto& t = sinCosTable();
    EXPECT_EQ (t.cosine (0), 1.0f);
    EXPECT_EQ (t.sine (0), 0.0f);
    EXPECT_EQ (t.sine (2048 + 512), t.sine (512)); // index taken modulo 2048
    // Index 512 is a quarter of the 2048-step period, so this is the sine at a quarter turn.
    EXPECT_NEAR (t.sine (512), 1.0f, 1.0e-7f);
}

TEST (HarmonicEditor, analysisFindsTrueAmplitudesAndScale)
{
    // Harmonic 60 lies past the bars checked here, and the shared phase of 0.7 checks that
    // magnitudes do not depend on phase.
    const auto x = partials ({ { 1, 0.2f }, { 3, 0.5f }, { 48, 0.1f }, { 60, 0.4f } }, 0.7f);
    const auto a = analyseHarmonics (x.data());
    // Magnitudes are indexed from zero for harmonic one: harmonic 3 sits at index 2 and harmonic
    // 48 at index 47.
    EXPECT_NEAR (a.magnitude[0], 0.2f, 1.0e-4f);
    EXPECT_NEAR (a.magnitude[2], 0.5f, 1.0e-4f);
    EXPECT_NEAR (a.magnitude[47], 0.1f, 1.0e-4f);
    EXPECT_NEAR (a.magnitude[1], 0.0f, 1.0e-4f);
    EXPECT_NEAR (a.scale, 0.55f, 1.0e-4f);
    // A fresh analysis starts its edit bars equal to the measured magnitudes, so applying it
    // unchanged would leave the frame as it was.
    EXPECT_EQ (a.edit, a.magnitude);

    const auto quiet = partials ({ { 2, 0.1f } });
    EXPECT_FLOAT_EQ (analyseHarmonics (quiet.data()).scale, 0.3f);
}

TEST (HarmonicEditor, editsChangeOnlyTheTouchedHarmonicsKeepingPhase)
{
    const auto base = partials ({ { 2, 0.5f }, { 5, 0.3f }, { 70, 0.2f } }, 1.1f);
    auto a = analyseHarmonics (base.data());
    // Start and end bar are the same index, so each call sets a single bar to one value.
    setHarmonicLine (a, 1, 0.0f, 1, 0.0f);   // remove harmonic 2
    setHarmonicLine (a, 4, 0.6f, 4, 0.6f);   // double harmonic 5, same phase
    // Harmonic 10 is absent from the base and has no phase to keep, so the expected result adds it
    // as a zero-phase sine.
    setHarmonicLine (a, 9, 0.25f, 9, 0.25f); // add harmonic 10 as a sine

    std::vector<float> out ((size_t) frameSize);
    applyHarmonicEdits (a, base.data(), out.data());

    // Harmonic 70 is not touched by any edit and is expected back unchanged, still at phase 1.1.
    const auto expected = partials ({ { 5, 0.6f }, { 70, 0.2f } }, 1.1f);
    const auto sine10 = partials ({ { 10, 0.25f } });
    // Every 97th sample is sampled across the frame rather than checking each one.
    for (int j = 0; j < frameSize; j += 97)
        EXPECT_NEAR (out[(size_t) j], expected[(size_t) j] + sine10[(size_t) j], 2.0e-4f) << j;
}

TEST (HarmonicEditor, dragAcrossBarsSetsAStraightLine)
{
    HarmonicAnalysis a;
    // From bar 10 at 0.0 to bar 4 at 0.6 the value falls by 0.1 per bar, so bar 7 gets 0.3; bars
    // outside the span keep their default of zero.
    setHarmonicLine (a, 10, 0.0f, 4, 0.6f); // right to left
    for (int h = 4; h <= 10; ++h)
        EXPECT_NEAR (a.edit[(size_t) h], 0.6f - 0.1f * (float) (h - 4), 1.0e-6f) << h;
    EXPECT_EQ (a.edit[3], 0.0f);
    EXPECT_EQ (a.edit[11], 0.0f);
}
} // namespace
