// Drawing a frame with strokes: coverage of fast drags, the edges, Flip and
// Inv, the harmonic bar under a point, and a plot too small to map a point.
#include "editor/wavetable/FrameDrawing.h"
#include "editor/wavetable/FrameOperations.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace waveedit;

// Plot 0,0 .. 272 x 216: inner 8..264 (256 wide), 8..208 (200 high), centre 108.
const juce::Rectangle<int> plot { 0, 0, 272, 216 };
constexpr float unset = 5.0f;

float yFor (float value) { return 108.0f - value * 0.45f * 200.0f; }

TEST (FrameDrawing, fastDragWritesEverySampleOnALine)
{
    const PlotInner inner (plot);
    std::vector<float> x ((size_t) frameSize, unset);
    drawStroke (x.data(), inner, { 8.0f, yFor (-1.0f) }, { 264.0f, yFor (1.0f) }, true, false, false);

    for (int i = 0; i < frameSize; ++i)
    {
        ASSERT_NE (x[(size_t) i], unset) << i;
        EXPECT_NEAR (x[(size_t) i], -1.0f + 2.0f * (float) i / 2047.0f, 1.0e-3f) << i;
    }
}

TEST (FrameDrawing, strokesBeyondTheEdgesStopAtTheFirstAndLastSample)
{
    const PlotInner inner (plot);
    struct Case
    {
        juce::Point<float> from, to;
        bool flip, invert;
        int changed;     // a sample that must take `value`
        float value;
    };
    const Case cases[] = {
        { { 100.0f, yFor (0.5f) }, { -50.0f, yFor (0.5f) }, false, false, 0, 0.5f },
        { { 200.0f, yFor (0.5f) }, { 400.0f, yFor (0.5f) }, false, false, 2047, 0.5f },
        { { 8.0f, yFor (0.5f) }, { 8.0f, yFor (0.5f) }, true, false, 2047, 0.5f },  // Flip mirrors
        { { 136.0f, yFor (0.5f) }, { 136.0f, yFor (0.5f) }, false, true, 1024, -0.5f }, // Inv negates
        { { 136.0f, -500.0f }, { 136.0f, -500.0f }, false, false, 1024, 1.0f },      // clamped to 1
    };
    for (const auto& c : cases)
    {
        std::vector<float> x ((size_t) frameSize, unset);
        drawStroke (x.data(), inner, c.from, c.to, c.from != c.to, c.flip, c.invert);
        EXPECT_FLOAT_EQ (x[(size_t) c.changed], c.value) << c.changed;
    }
}

TEST (FrameDrawing, aPressFillsAboutOneUnitOfSamples)
{
    const PlotInner inner (plot); // 2048 / 256 = 8 samples per unit
    std::vector<float> x ((size_t) frameSize, unset);
    drawStroke (x.data(), inner, {}, { 136.0f, yFor (0.25f) }, false, false, false);
    int written = 0;
    for (float v : x)
        written += v != unset ? 1 : 0;
    EXPECT_EQ (written, 17); // the sample and the brush of 8 on each side
}

TEST (FrameDrawing, plotWithoutInnerAreaWritesNothing)
{
    for (auto tiny : { juce::Rectangle<int> (0, 0, 16, 200), juce::Rectangle<int> (0, 0, 200, 10),
                       juce::Rectangle<int> (0, 0, 0, 0) })
    {
        const PlotInner inner (tiny);
        EXPECT_FALSE (inner.usable());
        std::vector<float> x ((size_t) frameSize, unset);
        drawStroke (x.data(), inner, { 3.0f, 3.0f }, { 9.0f, 1.0f }, true, false, false);
        for (float v : x)
            ASSERT_EQ (v, unset);
    }
}

TEST (FrameDrawing, harmonicBarUnderAPoint)
{
    const PlotInner inner (plot); // bars 256 / 48 wide, bottom at 208
    const auto left = harmonicPointAt (inner, { 0.0f, 208.0f }, 0.5f);
    EXPECT_EQ (left.index, 0);
    EXPECT_EQ (left.value, 0.0f);
    const auto right = harmonicPointAt (inner, { 1000.0f, -100.0f }, 0.5f);
    EXPECT_EQ (right.index, 47);
    EXPECT_EQ (right.value, 0.5f);
    const auto middle = harmonicPointAt (inner, { 8.0f + 256.0f / 48.0f * 10.5f, 108.0f }, 0.5f);
    EXPECT_EQ (middle.index, 10);
    EXPECT_NEAR (middle.value, 0.25f, 1.0e-6f);
}
} // namespace
