// The oscilloscope's snapshot, trigger and scale without a component.
#include "editor/views/ScopeTrace.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// Fills the ring with 0.5 and writes -0.5 just before each listed index, so a rising crossing from
// -0.5 to 0.5 falls exactly on it; each index must be 1 or more.
std::vector<float> withCrossingsAt (std::initializer_list<int> rising)
{
    std::vector<float> s ((size_t) t617::scopeRingSize, 0.5f);
    for (int i : rising)
        s[(size_t) i - 1] = -0.5f;
    return s;
}

// Stores one value per slot through the ring's atomic entries.
void fillRing (t617::ScopeSamples& ring, const std::function<float (int)>& sample)
{
    for (int i = 0; i < t617::scopeRingSize; ++i)
        ring[(size_t) i].store (sample (i));
}
} // namespace

// The snapshot is the ring rotated to start at the write position: snapshot[i] is ring[(i + 100)
// mod 8192], so index 8091 holds 8191, 8092 wraps to 0 and the last holds 99.
TEST (ScopeTrace, SnapshotStartsAtTheOldestSample)
{
    t617::ScopeSamples ring;
    fillRing (ring, [] (int i) { return (float) i; });
    std::vector<float> snapshot;
    views::copyScopeRing (ring, 100, snapshot);
    ASSERT_EQ (snapshot.size(), (size_t) t617::scopeRingSize);
    EXPECT_EQ (snapshot[0], 100.0f);
    EXPECT_EQ (snapshot[8091], 8191.0f);
    EXPECT_EQ (snapshot[8092], 0.0f);
    EXPECT_EQ (snapshot[8191], 99.0f);

    // From the first index the trace reads on, the rest left as it was.
    fillRing (ring, [] (int) { return -1.0f; });
    // Given a first index, only entries from scopeFirstRead on are refreshed, so the entry before
    // it keeps the earlier rotated value while later ones read the new -1.
    views::copyScopeRing (ring, 100, snapshot, views::scopeFirstRead);
    EXPECT_EQ (snapshot[(size_t) views::scopeFirstRead - 1], (float) (views::scopeFirstRead - 1 + 100));
    EXPECT_EQ (snapshot[(size_t) views::scopeFirstRead], -1.0f);
    EXPECT_EQ (snapshot[8191], -1.0f);
}

// A non-finite sample used to reach the trace (NaN) or its scale (an infinite
// peak gave scale 0).
TEST (ScopeTrace, NonFiniteSamplesCountAsSilence)
{
    // Every hundredth sample cycles through NaN, plus and minus infinity; the copy must replace
    // all of them with finite values.
    t617::ScopeSamples ring;
    const float bad[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity() };
    fillRing (ring, [&] (int i) { return i % 100 == 0 ? bad[(i / 100) % 3] : 0.5f * std::sin ((float) i * 0.1f); });
    std::vector<float> snapshot;
    views::copyScopeRing (ring, 0, snapshot);
    for (float s : snapshot)
        ASSERT_TRUE (std::isfinite (s));

    const int t = views::findScopeTrigger (snapshot);
    const float scale = views::scopeScale (snapshot, t, 42.0f);
    EXPECT_TRUE (std::isfinite (scale));
    // Only the 0.5 sine sets the peak: the scale makes it reach 0.42 of the height, 42 x 0.42 /
    // 0.5, about 35.3.
    EXPECT_NEAR (scale, 42.0f * 0.42f / 0.5f, 0.01f);
}

// The expected results place the search window at indices 5121 to 7167: the latest rising crossing
// inside it wins, and with none, 7167 is returned.
TEST (ScopeTrace, TriggerOnTheLatestRisingCrossingInTheWindow)
{
    struct Case
    {
        const char* what;
        std::vector<float> snapshot;
        int trigger;
    };
    auto exactZero = withCrossingsAt ({});
    // A rise from -0.1 onto exactly 0.0 counts as a crossing at 6500.
    exactZero[6499] = -0.1f;
    exactZero[6500] = 0.0f;
    const Case cases[] = {
        { "silence", std::vector<float> ((size_t) t617::scopeRingSize, 0.0f), 7167 },
        { "one crossing", withCrossingsAt ({ 6000 }), 6000 },
        { "the latest of two", withCrossingsAt ({ 5500, 7000 }), 7000 },
        { "latest in the window", withCrossingsAt ({ 7167 }), 7167 },
        { "earliest in the window", withCrossingsAt ({ 5121 }), 5121 },
        { "only outside the window", withCrossingsAt ({ 5120, 7168, 8000 }), 7167 },
        { "a rise onto exactly zero", exactZero, 6500 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (views::findScopeTrigger (c.snapshot), c.trigger) << c.what;

    // A falling crossing does not trigger.
    std::vector<float> falling ((size_t) t617::scopeRingSize, -0.5f);
    std::fill (falling.begin(), falling.begin() + 6000, 0.5f);
    // Only a fall from 0.5 to -0.5 at 6000, so the no-crossing result 7167 is expected.
    EXPECT_EQ (views::findScopeTrigger (falling), 7167);
}

TEST (ScopeTrace, ScaleReachesFortyTwoPercentAboveAQuarter)
{
    const float height = 42.0f;
    // At amplitudes of 0.25 and above the peak reaches 0.42 of the height; below that the scale
    // stops growing, as if the peak were 0.25, so 0.1 reaches 0.1 x 0.42 / 0.25 = 0.168 and
    // silence stays at 0.
    const std::pair<float, float> cases[] = { { 1.0f, 0.42f }, { 0.5f, 0.42f }, { 0.1f, 0.168f }, { 0.0f, 0.0f } };
    for (const auto& [amplitude, reach] : cases)
    {
        std::vector<float> s ((size_t) t617::scopeRingSize);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = amplitude * std::sin ((float) i * juce::MathConstants<float>::twoPi / 64.0f);
        const int t = views::findScopeTrigger (s);
        float peak = 0.0f;
        // The peak is measured over the scopeTraceLength samples drawn from the trigger on, the
        // same span the scale is computed from.
        for (int j = 0; j < views::scopeTraceLength; ++j)
            peak = std::max (peak, std::abs (s[(size_t) (t + j)]));
        EXPECT_NEAR (peak * views::scopeScale (s, t, height) / height, reach, 1e-4f) << amplitude;
    }
}
