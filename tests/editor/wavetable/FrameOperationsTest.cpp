// The frame edits as plain functions: each generated shape at chosen points,
// smooth, invert, reverse, the morph and the re-interpolation to a new count.
#include "editor/wavetable/FrameOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace
{
using namespace waveedit;

// The frame is prefilled with 7 so any sample the shape leaves untouched shows up. The fixed seed
// makes noise repeatable between runs.
std::vector<float> frameOf (Shape shape)
{
    std::vector<float> x ((size_t) frameSize, 7.0f);
    juce::Random random (1);
    writeShape (shape, x.data(), random);
    return x;
}

struct ShapePoint
{
    Shape shape;
    int index;
    float value;
};

TEST (FrameOperations, shapesFollowTheirRules)
{
    // Sine peaks at a quarter of the 2048 samples and dips at three quarters. Saw falls from 0 by
    // 1/1024 per sample (1023 gives -1023/1024 ≈ -0.99902), jumps to 1 at 1024 and falls to 0.5 by
    // 1536. Square holds ±0.9 and switches at the half. Triangle is linear, so 256 gives 0.5.
    const ShapePoint points[] = {
        { Shape::sine, 0, 0.0f },        { Shape::sine, 512, 1.0f },       { Shape::sine, 1536, -1.0f },
        { Shape::saw, 0, 0.0f },         { Shape::saw, 1023, -0.99902f },  { Shape::saw, 1024, 1.0f },
        { Shape::saw, 1536, 0.5f },      { Shape::square, 0, 0.9f },       { Shape::square, 1023, 0.9f },
        { Shape::square, 1024, -0.9f },  { Shape::square, 2047, -0.9f },   { Shape::triangle, 0, 0.0f },
        { Shape::triangle, 512, 1.0f },  { Shape::triangle, 1024, 0.0f },  { Shape::triangle, 1536, -1.0f },
        { Shape::triangle, 256, 0.5f },
    };
    for (const auto& p : points)
        EXPECT_NEAR (frameOf (p.shape)[(size_t) p.index], p.value, 1.0e-4f)
            << "shape " << (int) p.shape << " sample " << p.index;
}

TEST (FrameOperations, noiseIsABandOfHarmonicsThatReplacesTheFrame)
{
    const auto x = frameOf (Shape::noise);
    float peak = 0.0f;
    for (float v : x)
    {
        ASSERT_TRUE (std::isfinite (v));
        peak = std::max (peak, std::abs (v));
    }
    // The bounds are loose: a peak above 0.01 rules out silence, and one below 40 rules out a
    // runaway sum.
    EXPECT_GT (peak, 0.01f);
    EXPECT_LT (peak, 40.0f);
    // No trace of what was there (7.0) and no DC: only harmonics 1..40.
    EXPECT_NEAR (std::accumulate (x.begin(), x.end(), 0.0) / frameSize, 0.0, 1.0e-4);
}

TEST (FrameOperations, smoothAveragesThirteenSamplesCircularly)
{
    // A single spike of 13 averaged over samples i - 6 to i + 6 gives 1 to 13 samples. These are 0
    // to 6 plus 2042 to 2047, reached by wrapping around the end.
    std::vector<float> x ((size_t) frameSize, 0.0f);
    x[0] = 13.0f;
    smoothFrame (x.data());
    for (int i = 0; i < frameSize; ++i)
    {
        const bool inReach = i <= 6 || i >= frameSize - 6;
        EXPECT_NEAR (x[(size_t) i], inReach ? 1.0f : 0.0f, 1.0e-6f) << i;
    }
}

TEST (FrameOperations, invertAndReverse)
{
    std::vector<float> x ((size_t) frameSize);
    for (int i = 0; i < frameSize; ++i)
        x[(size_t) i] = (float) i / frameSize;
    auto inverted = x, reversed = x;
    invertFrame (inverted.data());
    reverseFrame (reversed.data());
    for (int i : { 0, 1, 1000, 2047 })
    {
        EXPECT_EQ (inverted[(size_t) i], -x[(size_t) i]);
        EXPECT_EQ (reversed[(size_t) i], x[(size_t) (2047 - i)]);
    }
    // EXPECT_EQ counts -0 and +0 as equal, so the sign bit is what shows sample 0 was negated
    // rather than left alone.
    EXPECT_TRUE (std::signbit (inverted[0])); // sign flipped even at zero
}

void fillFrames (t617::Wavetable& t)
{
    // Frame f holds the constant f, so any value read back names the frame it came from.
    for (int f = 0; f < t.numFrames; ++f)
        std::fill_n (t.frameData (f), frameSize, (float) f);
}

// Morph replaces each inner frame with a straight blend from the first frame to the last. With
// five frames that is 0 + 8 × f / 4 = 2f, whatever they held before. Two frames have no inner
// frame, so it returns false and changes nothing.
TEST (FrameOperations, morphBlendsTheInnerFramesAndLeavesShortTablesAlone)
{
    t617::Wavetable three ("User", 3);
    fillFrames (three);
    std::fill_n (three.frameData (1), frameSize, 9.0f);
    std::fill_n (three.frameData (2), frameSize, 4.0f);
    ASSERT_TRUE (morphFrames (three));
    EXPECT_FLOAT_EQ (three.frameData (1)[100], 2.0f); // mean of 0 and 4
    EXPECT_FLOAT_EQ (three.frameData (2)[100], 4.0f);

    t617::Wavetable five ("User", 5);
    fillFrames (five);
    std::fill_n (five.frameData (4), frameSize, 8.0f);
    std::fill_n (five.frameData (2), frameSize, -3.0f);
    ASSERT_TRUE (morphFrames (five));
    for (int f = 0; f < 5; ++f)
        EXPECT_FLOAT_EQ (five.frameData (f)[7], 2.0f * f) << f;

    t617::Wavetable two ("User", 2);
    fillFrames (two);
    EXPECT_FALSE (morphFrames (two));
    EXPECT_FLOAT_EQ (two.frameData (1)[0], 1.0f);
}

TEST (FrameOperations, resizeSpreadsTheNewFramesEvenlyOverTheOld)
{
    t617::Wavetable source ("Analog", 32);
    fillFrames (source); // frame f holds the value f, so a blend shows its position

    for (int count : { 2, 4, 8, 16, 64, 100 })
    {
        // New frame i reads the source at i × 31 / (m - 1). A count of 4 puts frame 1 at 31 / 3 ≈
        // 10.33, a third of the way from frame 10 to 11. A count of 100 is capped to 64.
        const auto t = resizeTable (source, count, 0);
        const int m = std::min (count, 64);
        ASSERT_EQ (t->numFrames, m);
        EXPECT_EQ (t->name, "User");
        for (int i = 0; i < m; ++i)
            EXPECT_NEAR (t->frameData (i)[5], (float) i * 31.0f / (float) (m - 1), 1.0e-4f) << count << " " << i;
    }

    // With a count of 1 the third argument picks the source frame; frame 17 holds 17.
    const auto one = resizeTable (source, 1, 17);
    ASSERT_EQ (one->numFrames, 1);
    EXPECT_EQ (one->frameData (0)[0], 17.0f);

    t617::Wavetable single ("User", 1);
    std::fill_n (single.frameData (0), frameSize, 0.25f);
    // A single-frame source has nothing to blend, so every new frame copies it.
    const auto spread = resizeTable (single, 8, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (spread->frameData (i)[2047], 0.25f);
}
} // namespace
