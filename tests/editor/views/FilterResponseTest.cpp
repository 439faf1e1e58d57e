// The filter view's models and axes without a component.
#include "editor/views/FilterResponse.h"

#include <gtest/gtest.h>

#include <cmath>

using views::filterResponseDb;

namespace
{
// Converts a linear magnitude ratio to decibels so each expectation can be written as the ratio
// named in its case, e.g. dB (0.25) is about -12.04 and dB (0.5) about -6.02.
float dB (double magnitude) { return (float) (20.0 * std::log10 (magnitude)); }
} // namespace

// Each model is evaluated at a frequency of w times a 1000 Hz cutoff, so w 1 sits on the cutoff
// and w 0.001 three decades below it; r is the emphasis from 0 to 1.
TEST (FilterResponse, SixModelsAtKnownPoints)
{
    using Type = t617::FilterType;
    struct Case
    {
        const char* what;
        int type;
        float w, r, expected;
    };
    // HP 12 two decades below falls as w squared: 0.01 squared is 1e-4, which is -80 dB. The notch
    // at its cutoff is expected to return exactly the -100 dB floor rather than minus infinity.
    const Case cases[] = {
        { "ladder at cutoff, no emphasis: 1/|(1+i)^4|", Type::ladder24, 1.0f, 0.0f, dB (0.25) },
        { "ladder far below cutoff", Type::ladder24, 0.001f, 0.0f, 0.0f },
        { "ladder below cutoff at k 3.9: 2.95/4.9", Type::ladder24, 0.001f, 1.0f, dB (2.95 / 4.9) },
        { "LP 12 at cutoff, d 2", Type::lowPass12, 1.0f, 0.0f, dB (0.5) },
        { "LP 12 at cutoff, d 0.03", Type::lowPass12, 1.0f, 1.0f, dB (1.0 / 0.03) },
        { "LP 12 far below", Type::lowPass12, 0.001f, 0.5f, 0.0f },
        { "BP 12 at cutoff, no emphasis", Type::bandPass12, 1.0f, 0.0f, 0.0f },
        { "BP 12 at cutoff, full emphasis", Type::bandPass12, 1.0f, 1.0f, 0.0f },
        { "HP 12 at cutoff", Type::highPass12, 1.0f, 0.0f, dB (0.5) },
        { "HP 12 two decades below: w^2", Type::highPass12, 0.01f, 0.0f, -80.0f },
        { "notch at cutoff is the floor", Type::notch, 1.0f, 0.3f, -100.0f },
        { "notch far above", Type::notch, 1000.0f, 0.3f, 0.0f },
        { "T617 at cutoff, full emphasis: d 0.1", Type::t617, 1.0f, 1.0f, dB (1.0 / 0.1) },
        { "T617 at cutoff, no emphasis", Type::t617, 1.0f, 0.0f, dB (0.5) },
    };
    // The tolerance is 0.02 dB; the case text is streamed with each failure so the failing model
    // and point can be read off.
    for (const auto& c : cases)
        EXPECT_NEAR (filterResponseDb (1000.0f * c.w, 1000.0f, c.r, c.type), c.expected, 0.02f) << c.what;

    // At full emphasis the ladder's peak near the cutoff passes the top of the plot.
    float peak = -200.0f;
    // Sweeps half to twice the cutoff in 1 % geometric steps, about 140 points, which finds the
    // resonant peak without knowing where it lies.
    for (float w = 0.5f; w < 2.0f; w *= 1.01f)
        peak = std::max (peak, filterResponseDb (1000.0f * w, 1000.0f, 1.0f, Type::ladder24));
    // 24 dB is the top of the plot, since levelToY (24) is the plot's top edge at y 8 below.
    EXPECT_GT (peak, 24.0f);
}

TEST (FilterResponse, AxesSpanThreeDecadesAndTheLevelRange)
{
    // 164 x 128 bounds leave margins of 6 on each side and 8 above and below. Three decades span
    // 152 px, about 50.7 px each: 632.456 Hz is 20 Hz times 10 to the 1.5, so x is 6 + 76 = 82.
    const views::FilterAxis axis ({ 0.0f, 0.0f, 164.0f, 128.0f }); // plot 152 x 112 at (6, 8)
    EXPECT_NEAR (axis.frequencyToX (20.0f), 6.0f, 1e-4f);
    EXPECT_NEAR (axis.frequencyToX (20000.0f), 158.0f, 1e-3f);
    EXPECT_NEAR (axis.frequencyToX (632.456f), 82.0f, 1e-2f); // the middle decade and a half
    EXPECT_NEAR (axis.xToFrequency (axis.frequencyToX (1234.0f)), 1234.0f, 0.05f);

    // 24 dB maps to the top (y 8) and -42 dB to the bottom (y 120), 66 dB over 112 px, with levels
    // outside clamped; 0 dB lands at 8 + 112 x 24 / 66, about 48.7.
    const std::pair<float, float> levels[] = { { 24.0f, 8.0f }, { 100.0f, 8.0f }, { -42.0f, 120.0f },
                                               { -100.0f, 120.0f }, { 0.0f, 8.0f + 112.0f * 24.0f / 66.0f } };
    for (const auto& [level, y] : levels)
        EXPECT_NEAR (axis.levelToY (level), y, 1e-3f) << level;

    // Width 12 leaves a plot width of 0 after the two 6 px margins, and height 16 leaves 0 after
    // the two 8 px margins; either gives no area.
    EXPECT_FALSE (views::FilterAxis ({ 0.0f, 0.0f, 12.0f, 100.0f }).hasArea());
    EXPECT_FALSE (views::FilterAxis ({ 0.0f, 0.0f, 100.0f, 16.0f }).hasArea());
}

TEST (FilterResponse, DragsAreRelativeAndClamped)
{
    const views::FilterAxis axis ({ 0.0f, 0.0f, 164.0f, 128.0f });
    // A drag of the full plot width multiplies the cutoff by 1000, so 20 Hz goes to 20 kHz and a
    // third of the width gives one decade, 500 to 5000 Hz; results clamp to 20 Hz to 20 kHz.
    EXPECT_NEAR (axis.dragCutoff (20.0f, axis.pw), 20000.0f, 0.5f);
    EXPECT_EQ (axis.dragCutoff (20.0f, axis.pw + 40.0f), 20000.0f);
    EXPECT_EQ (axis.dragCutoff (500.0f, -axis.pw), 20.0f);
    EXPECT_NEAR (axis.dragCutoff (500.0f, axis.pw / 3.0f), 5000.0f, 0.5f);
    EXPECT_NEAR (axis.dragCutoff (500.0f, 0.0f), 500.0f, 0.01f);

    // A drag of the full plot height changes the emphasis by 1, upward (negative) raising it: 0.5
    // plus a quarter height down gives 0.25; results clamp to 0 to 1.
    EXPECT_FLOAT_EQ (axis.dragResonance (0.0f, -axis.ph), 1.0f);
    EXPECT_FLOAT_EQ (axis.dragResonance (0.5f, axis.ph / 4.0f), 0.25f);
    EXPECT_FLOAT_EQ (axis.dragResonance (0.5f, 3.0f * axis.ph), 0.0f);
}
