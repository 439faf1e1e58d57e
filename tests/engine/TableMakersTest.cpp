// The factory table helpers: additive synthesis, the Vex step reduction and the
// frame positions and finish of makeTable / makeTable16.
#include "tests/engine/WavetableTestHelpers.h"

#include "engine/TableMakers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace t617::test
{
namespace
{
// n is the number of samples in one frame; every loop below indexes j from 0 to n - 1 against it.
constexpr int n = Wavetable::frameSize;
constexpr double twoPi = 2.0 * juce::MathConstants<double>::pi;

TEST (AdditiveFrame, SumsSinesAndCosines)
{
    // Each case pairs a harmonic callback with the closed-form sample it should produce at index
    // j, so additiveFrame can be checked against direct sine and cosine sums. The zero and
    // negative counts must give silence.
    const struct
    {
        const char* what;
        int count;
        HarmonicAmplitude (*harmonic) (int);
        double (*expected) (int j);
    } cases[] = {
        { "no harmonics", 0, [] (int) { return HarmonicAmplitude { 1.0f, 1.0f }; }, [] (int) { return 0.0; } },
        { "negative count", -4, [] (int) { return HarmonicAmplitude { 1.0f, 1.0f }; }, [] (int) { return 0.0; } },
        { "sine", 8, [] (int k) { return HarmonicAmplitude { k == 1 ? 1.0f : 0.0f, 0.0f }; },
          [] (int j) { return std::sin (twoPi * j / n); } },
        { "cosine", 8, [] (int k) { return HarmonicAmplitude { 0.0f, k == 1 ? 1.0f : 0.0f }; },
          [] (int j) { return std::cos (twoPi * j / n); } },
        { "mixed", 3, [] (int k) { return HarmonicAmplitude { 0.5f / (float) k, k == 3 ? -0.25f : 0.0f }; },
          [] (int j) {
              // In the mixed case, harmonic k gets a sine of 0.5 / k and only k = 3 gets a cosine
              // of -0.25. For example, k = 2 adds 0.25 sin(2·2πj/n).
              double x = -0.25 * std::cos (twoPi * 3 * j / n);
              for (int k = 1; k <= 3; ++k)
                  x += 0.5 / k * std::sin (twoPi * k * j / n);
              return x;
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The buffer is pre-filled with 9.0 so the silent cases fail unless additiveFrame
        // overwrites every sample rather than only adding to it.
        std::vector<float> out (n, 9.0f);
        additiveFrame (out.data(), c.count, c.harmonic);
        for (int j = 0; j < n; ++j)
            ASSERT_NEAR (out[(size_t) j], c.expected (j), 1e-6) << j;
    }
}

TEST (AdditiveFrame, UsesHarmonicsOneTo1023Only)
{
    int highest = 0, calls = 0;
    std::vector<float> out (n);
    // The request is for 5000 harmonics, yet the callback must see k only from 1 to 1023, once
    // each. It records the highest k and the call count to prove the clamp.
    additiveFrame (out.data(), 5000, [&] (int k) {
        highest = std::max (highest, k);
        ++calls;
        return HarmonicAmplitude { 1.0f / (float) k, 0.0f };
    });

    EXPECT_EQ (highest, 1023);
    EXPECT_EQ (calls, 1023);

    // The helper's spectrum must show no DC term at bin 0 and nothing at bin 1024. The 1/k sine
    // amplitude must also survive at the top harmonic, 1023.
    const auto h = harmonicsOf (out.data());
    EXPECT_NEAR (std::abs (h[0]), 0.0, 1e-7);
    EXPECT_NEAR (std::abs (h[1024]), 0.0, 1e-7);
    EXPECT_NEAR (h[1023].imag(), 1.0 / 1023.0, 1e-6);
}

TEST (QuantiseVexFrame, HoldsEightSamplesOnAGridOf127th)
{
    // An all-zero frame must stay all zero, so the peak scaling must not turn silence into
    // non-finite values.
    std::vector<float> silent (n, 0.0f);
    quantiseVexFrame (silent.data());
    EXPECT_TRUE (std::all_of (silent.begin(), silent.end(), [] (float v) { return v == 0.0f; }));

    std::vector<float> x (n);
    for (int j = 0; j < n; ++j)
        x[(size_t) j] = (float) (0.5 * std::sin (twoPi * j / n + 0.1));
    // 800 = 8 × 100, so this peak begins a step. The -0.5 at 803 lies inside the same step and is
    // replaced by the held value of sample 800.
    x[800] = 0.5f; // the largest magnitude, at the start of a step
    x[803] = -0.5f;

    auto q = x;
    quantiseVexFrame (q.data());

    EXPECT_EQ (q[800], 1.0f) << "scaled by 1 / 0.5 before rounding";
    for (int b = 0; b < 256; ++b)
    {
        // Each 8-sample step holds its first sample, divided by the frame peak of 0.5 and rounded
        // to 127ths. For example, x[800] = 0.5 gives 0.5 / 0.5 × 127 = 127, which becomes 1.0.
        const float expected = std::round (x[(size_t) (8 * b)] / 0.5f * 127.0f) / 127.0f;
        for (int j = 8 * b; j < 8 * b + 8; ++j)
            ASSERT_EQ (q[(size_t) j], expected) << j;
    }
}

TEST (MakeTable, CallsTheGeneratorAtEvenPositionsAndFinishesEveryFrame)
{
    // Both table makers run through the same checks, with 32 and 16 frames.
    const struct { int frames; std::unique_ptr<Wavetable> (*make) (const char*, const FrameGenerator&); } cases[] = {
        { 32, makeTable },
        { 16, makeTable16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.frames);
        std::vector<float> positions;
        // The generator checks that frames arrive in order and start zeroed. It then writes a ramp
        // offset by 3, so the finish must remove that mean and rescale the peak to 0.98.
        const auto table = c.make ("Ramp", [&] (int frame, float p, float* out) {
            EXPECT_EQ (frame, (int) positions.size());
            EXPECT_TRUE (std::all_of (out, out + n, [] (float v) { return v == 0.0f; })) << "frames start zeroed";
            positions.push_back (p);
            for (int j = 0; j < n; ++j)
                out[j] = 3.0f + (1.0f + p) * (float) j / n;
        });

        ASSERT_EQ (table->numFrames, c.frames);
        ASSERT_EQ (positions.size(), (size_t) c.frames);
        for (int i = 0; i < c.frames; ++i)
            EXPECT_EQ (positions[(size_t) i], (float) i / (float) (c.frames - 1));

        EXPECT_EQ (table->name, "Ramp");
        EXPECT_EQ (table->version.load(), 1);
        for (int f = 0; f < c.frames; ++f)
        {
            EXPECT_NEAR (peakOf (table->frameData (f)), 0.98f, 1e-6f);
            EXPECT_NEAR (meanOf (table->frameData (f)), 0.0, 1e-6);
        }
        // A non-silent level 0 on the last frame shows that the finish also rebuilt the level data
        // after writing the frames.
        EXPECT_NE (peakOf (table->levelData (c.frames - 1, 0)), 0.0f) << "rebuilt";
    }
}
} // namespace
} // namespace t617::test
