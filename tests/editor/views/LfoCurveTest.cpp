// The LFO view's axis, envelope, shapes, rates and flag rules without a component.
#include "editor/views/LfoCurve.h"

#include "processor/TempoDivisions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Shared by every test here: 352 px wide bounds give a time axis starting at tx 8 and tw 336 wide.
const views::LfoAxis axis ({ 0.0f, 0.0f, 352.0f, 92.0f }); // tx 8, tw 336

// Looks a sync division up by its name in the processor's table; on a miss ADD_FAILURE records a
// failure without stopping the test and row 0 is returned so the caller can go on.
int divisionIndex (const char* name)
{
    const auto& rows = t617::getSyncDivisions();
    for (size_t i = 0; i < rows.size(); ++i)
        if (juce::String (rows[i].name) == name)
            return (int) i;
    ADD_FAILURE() << "no division " << name;
    return 0;
}

// Builds a fresh trace and samples it once per pixel column from tx to tx + tw inclusive, 337
// points, feeding next with increasing times as the view would while drawing.
std::vector<views::LfoTrace::Point> trace (float delay, float fade, float rate, int shape)
{
    views::LfoTrace t (delay, fade, rate, shape);
    std::vector<views::LfoTrace::Point> points;
    for (int i = 0; i <= (int) axis.tw; ++i)
        points.push_back (t.next (axis.xToTime (axis.tx + (float) i)));
    return points;
}
} // namespace

// The axis is square-root in time over 0 to 6 s: x = tx + tw x sqrt (t / 6). For 1.5 s, sqrt
// (0.25) is 0.5, so x is 8 + 168; times outside 0 to 6 s clamp to the ends.
TEST (LfoCurve, SquareRootTimeAxis)
{
    const std::pair<float, float> cases[] = {
        { -1.0f, 8.0f }, { 0.0f, 8.0f }, { 1.5f, 8.0f + 168.0f }, { 6.0f, 344.0f }, { 9.0f, 344.0f },
    };
    for (const auto& [t, x] : cases)
        EXPECT_NEAR (axis.timeToX (t), x, 1e-3f) << t;
    // sqrt (1 / 6) is about 0.408, so the first second takes 41 % of the width.
    EXPECT_NEAR ((axis.timeToX (1.0f) - axis.tx) / axis.tw, 0.408f, 0.001f) << "the first second takes 41 %";

    // The inverse squares the fraction: x 176 is (168 / 336) squared times 6 = 1.5 s; x left of tx
    // gives 0 and right of the end gives 6.
    const std::pair<float, float> back[] = { { 0.0f, 0.0f }, { 8.0f, 0.0f }, { 176.0f, 1.5f }, { 344.0f, 6.0f }, { 500.0f, 6.0f } };
    for (const auto& [x, t] : back)
        EXPECT_NEAR (axis.xToTime (x), t, 1e-4f) << x;
}

// The envelope is 0 until the delay, then rises linearly over the fade time to 1: at 1 s with
// delay 0.5 and fade 1 it is 0.5, and from 1.5 s on it stays 1.
TEST (LfoCurve, DelayAndFadeEnvelope)
{
    struct Case
    {
        float t, delay, fade, expected;
    };
    const Case cases[] = {
        { 0.1f, 0.5f, 1.0f, 0.0f }, { 0.5f, 0.5f, 1.0f, 0.0f }, { 1.0f, 0.5f, 1.0f, 0.5f }, { 3.0f, 0.5f, 1.0f, 1.0f },
        { 0.49f, 0.5f, 0.0f, 0.0f }, { 0.5f, 0.5f, 0.0f, 1.0f }, // no fade: a step at the delay
        { 0.0f, 0.0f, 0.0f, 1.0f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (views::lfoEnvelope (c.t, c.delay, c.fade), c.expected) << c.t << " " << c.delay << " " << c.fade;
}

// Phase p runs over one cycle from 0 to 1. Saw up is -1 + 2p (0.75 gives 0.5), saw down 1 - 2p,
// square is +1 before the half cycle and -1 from it, and sample and hold returns the held value
// passed in, here 0.42.
TEST (LfoCurve, ShapesAtKnownPhases)
{
    struct Case
    {
        int shape;
        float p, expected;
    };
    using S = t617::LfoShape;
    const Case cases[] = {
        { S::sine, 0.25f, 1.0f },    { S::sine, 0.75f, -1.0f },    { S::triangle, 0.0f, -1.0f },
        { S::triangle, 0.5f, 1.0f }, { S::triangle, 0.25f, 0.0f }, { S::sawUp, 0.0f, -1.0f },
        { S::sawUp, 0.75f, 0.5f },   { S::sawDown, 0.0f, 1.0f },   { S::sawDown, 0.75f, -0.5f },
        { S::square, 0.49f, 1.0f },  { S::square, 0.5f, -1.0f },   { S::sampleAndHold, 0.3f, 0.42f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (views::lfoShapeValue (c.shape, c.p, 0.42f), c.expected, 1e-6f) << c.shape << " at " << c.p;
}

// Unsynchronised, the free rate is shown as is and the division ignored; synchronised, the rate
// comes from the division alone, whatever the free rate, with indices below the table read as row
// 0, which gives 2 / 16 Hz.
TEST (LfoCurve, SynchronisedRateIgnoresTheTempo)
{
    EXPECT_FLOAT_EQ (views::lfoDisplayRate (5.5f, false, 3.0f), 5.5f);
    EXPECT_FLOAT_EQ (views::lfoDisplayRate (5.5f, true, (float) divisionIndex ("1/4")), 2.0f);
    EXPECT_FLOAT_EQ (views::lfoDisplayRate (5.5f, true, (float) divisionIndex ("1 bar")), 0.5f);
    EXPECT_FLOAT_EQ (views::lfoDisplayRate (5.5f, true, -4.0f), 2.0f / 16.0f) << "below the table: row 0";
}

// At 2 Hz over the 6 s axis there are 12 cycles; the one starting at 0 s has no phase wrap before
// it, so at least 11 wraps are seen among the sampled columns. Two traces built alike must give
// the same held values.
TEST (LfoCurve, SampleAndHoldRepeatsAndStepsOnlyAtNewCycles)
{
    const auto first = trace (0.0f, 0.0f, 2.0f, t617::LfoShape::sampleAndHold);
    const auto second = trace (0.0f, 0.0f, 2.0f, t617::LfoShape::sampleAndHold);
    ASSERT_EQ (first.size(), second.size());
    int steps = 0, newCycles = 0;
    float lastPhase = 0.0f;
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ (first[i].wave, second[i].wave) << i;
        EXPECT_GE (first[i].wave, -1.0f);
        EXPECT_LE (first[i].wave, 1.0f);
        // The phase is recomputed from each column's time at 2 Hz to find where a new cycle
        // starts, independently of the trace.
        const float phase = std::fmod (axis.xToTime (axis.tx + (float) i) * 2.0f, 1.0f);
        if (i > 0 && first[i].wave != first[i - 1].wave)
            ++steps;
        if (i > 0 && phase < lastPhase)
            ++newCycles;
        lastPhase = phase;
    }
    EXPECT_GE (newCycles, 11);
    // Each new cycle must change the held value and nothing else may, so consecutive held values
    // are expected to differ.
    EXPECT_EQ (steps, newCycles) << "a held value changes exactly when a cycle begins";
}

// With a square wave of magnitude 1, the wave's absolute value shows the envelope it is scaled by,
// point for point, across the 1 s delay and 1 s fade.
TEST (LfoCurve, TraceFollowsShapeAndEnvelope)
{
    const auto points = trace (1.0f, 1.0f, 1.0f, t617::LfoShape::square);
    for (size_t i = 0; i < points.size(); ++i)
    {
        const float t = axis.xToTime (axis.tx + (float) i);
        EXPECT_FLOAT_EQ (points[i].envelope, views::lfoEnvelope (t, 1.0f, 1.0f));
        EXPECT_FLOAT_EQ (std::abs (points[i].wave), points[i].envelope) << t;
    }
}

TEST (LfoCurve, FlagPickAndDrag)
{
    // Fade 0: both flags coincide; exactly on them picks the delay, right of them the fade.
    const float x = axis.timeToX (1.0f);
    // 0 picks the delay flag and 1 the fade flag; the delay flag sits at the delay's time and the
    // fade flag at delay plus fade.
    EXPECT_EQ (views::pickLfoFlag (axis, x, 1.0f, 0.0f), 0);
    EXPECT_EQ (views::pickLfoFlag (axis, x + 3.0f, 1.0f, 0.0f), 1);
    EXPECT_EQ (views::pickLfoFlag (axis, x - 3.0f, 1.0f, 0.0f), 0);
    // Apart: the nearer flag.
    EXPECT_EQ (views::pickLfoFlag (axis, axis.timeToX (2.9f), 1.0f, 2.0f), 1);
    EXPECT_EQ (views::pickLfoFlag (axis, axis.timeToX (1.1f), 1.0f, 2.0f), 0);

    // The delay is capped at 5 s although the axis runs to 6 s; positions left of tx give 0.
    EXPECT_FLOAT_EQ (views::lfoDelayAt (axis, axis.tx + axis.tw), 5.0f) << "the right end is 5 s, not 6";
    EXPECT_FLOAT_EQ (views::lfoDelayAt (axis, axis.tx - 20.0f), 0.0f);
    EXPECT_NEAR (views::lfoDelayAt (axis, axis.timeToX (1.5f)), 1.5f, 1e-4f);
    // The fade is the time at x minus the delay, clamped to 0 to 5: beyond the end 6 - 2 = 4; with
    // delay 0.5 the end gives 5.5, capped to 5; at tx, 0 - 0.5 clamps to 0.
    EXPECT_FLOAT_EQ (views::lfoFadeAt (axis, axis.tx + axis.tw + 50.0f, 2.0f), 4.0f) << "6 - delay";
    EXPECT_FLOAT_EQ (views::lfoFadeAt (axis, axis.tx + axis.tw, 0.5f), 5.0f) << "at most 5";
    EXPECT_FLOAT_EQ (views::lfoFadeAt (axis, axis.tx, 0.5f), 0.0f);
}
