// The wavetable container: sizes and clamping, the band-limited levels, the
// quantised copies, normalisation, the version rules, copies, the level arena and
// the single-cycle resampler.
#include "tests/engine/WavetableTestHelpers.h"

#include "engine/SampleArena.h"
#include "engine/Wavetable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace t617::test
{
namespace
{
// The sizes checked below treat this as 2048 samples per raw frame, which is how many samples the
// spectral helpers analyse.
constexpr int n = Wavetable::frameSize;
constexpr double twoPi = 2.0 * juce::MathConstants<double>::pi;

// The comparison is exact, and -0.0f compares equal to 0.0f, so negative zeros also count as
// silence.
bool allZero (const float* x, size_t count)
{
    return std::all_of (x, x + count, [] (float v) { return v == 0.0f; });
}

// This writes only the raw samples, narrowed to float. The levels and quantised copies change only
// when the caller then runs rebuildFrame or rebuildAll.
void fill (Wavetable& t, int frame, const std::function<double (int)>& shape)
{
    for (int j = 0; j < n; ++j)
        t.frameData (frame)[j] = (float) shape (j);
}

// A frame with every kind of content: DC, harmonics 1 .. 1023 with varied
// amplitudes and phases, and a Nyquist component.
double richSample (int j)
{
    // The DC is 0.3. The term that flips sign on every sample is the Nyquist component, harmonic
    // 1024 of a 2048-sample cycle.
    double x = 0.3 + 0.25 * ((j & 1) ? -1.0 : 1.0);
    // Harmonics 1 to 39 are all present, then every seventh from 40 (40, 47, ... 1020). Each has
    // amplitude 1/sqrt(k) and phase 0.37k, so the level cut-offs fall between present and absent
    // harmonics.
    for (int k = 1; k < 1024; k += (k < 40 ? 1 : 7))
        x += std::sin (twoPi * k * j / n + 0.37 * k) / std::sqrt ((double) k);
    return x;
}

//==============================================================================
TEST (Wavetable, FrameCountIsClampedAndEverythingStartsAtZero)
{
    // Counts of zero or below become 1, and counts above 256 become 256. Every in-range count is
    // kept as given.
    const struct { int requested, expected; } cases[] = {
        { 0, 1 }, { -5, 1 }, { 1, 1 }, { 32, 32 }, { 256, 256 }, { 257, 256 }, { 1000, 256 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.requested);
        const Wavetable t ("User", c.requested);
        EXPECT_EQ (t.name, "User");
        ASSERT_EQ (t.numFrames, c.expected);
        // Per frame there are 2048 raw samples, eleven levels of 2048, and copies of 512 and 128.
        // For example, 32 frames give 65536 raw floats and 720896 level floats.
        EXPECT_EQ (t.frames.size(), (size_t) c.expected * 2048);
        EXPECT_EQ (t.mips.size(), (size_t) c.expected * 11 * 2048);
        EXPECT_EQ (t.frames512.size(), (size_t) c.expected * 512);
        EXPECT_EQ (t.frames128.size(), (size_t) c.expected * 128);
        EXPECT_TRUE (allZero (t.frames.data(), t.frames.size()));
        EXPECT_TRUE (allZero (t.mips.data(), t.mips.size()));
        EXPECT_TRUE (allZero (t.frames512.data(), t.frames512.size()));
        EXPECT_TRUE (allZero (t.frames128.data(), t.frames128.size()));
        // A new table has version 0. Each rebuild call raises it, as VersionRules shows.
        EXPECT_EQ (t.version.load(), 0);
    }
}

// Level L keeps harmonics below 1024 >> L. Level 0 keeps 1 to 1023, level 3 keeps 1 to 127, and
// level 9 keeps only the fundamental. At level 10 the cut starts at 1, so nothing may remain.
TEST (Wavetable, LevelsKeepExactlyTheirHarmonics)
{
    Wavetable t ("Test", 2);
    fill (t, 1, richSample);
    t.rebuildAll();

    const auto source = harmonicsOf (t.frameData (1));

    for (int level = 0; level < Wavetable::numLevels; ++level)
    {
        SCOPED_TRACE (level);
        const int firstCut = 1024 >> level;
        const auto h = harmonicsOf (t.levelData (1, level));

        // DC and Nyquist are removed at every level, including level 0, which otherwise matches
        // the source.
        EXPECT_NEAR (std::abs (h[0]), 0.0, 1e-6) << "DC";
        EXPECT_NEAR (std::abs (h[1024]), 0.0, 1e-6) << "Nyquist";

        // These track the largest error over the kept band and the largest leftover over the cut
        // band, each compared against its own tolerance.
        double worstKept = 0, worstCut = 0;
        for (int k = 1; k < 1024; ++k)
        {
            if (k < firstCut)
                worstKept = std::max (worstKept, std::abs (h[(size_t) k] - source[(size_t) k]));
            else
                worstCut = std::max (worstCut, std::abs (h[(size_t) k]));
        }
        EXPECT_LT (worstKept, 1e-5);
        EXPECT_LT (worstCut, 1e-6);
    }

    // Frame 0 was never filled, so both its source and its top level are zero.
    EXPECT_TRUE (allZero (t.levelData (1, 10), n)) << "level 10 is always silent";
    EXPECT_TRUE (allZero (t.levelData (0, 10), n));
}

TEST (Wavetable, LevelNineOfASawtoothIsItsFundamental)
{
    Wavetable t ("Saw", 1);
    // The ramp falls from 1 to just above -1 over the cycle. Its fundamental has magnitude 2/pi,
    // which the next check confirms before using it.
    fill (t, 0, [] (int j) { return 1.0 - 2.0 * j / n; });
    t.rebuildFrame (0);

    const auto fundamental = harmonicOf (t.frameData (0), 1);
    EXPECT_NEAR (std::abs (fundamental), 2.0 / juce::MathConstants<double>::pi, 1e-3);

    const float* level9 = t.levelData (0, 9);
    for (int j = 0; j < n; ++j)
    {
        // The expected signal follows the harmonicOf convention: real part on the cosine,
        // imaginary part on the sine.
        const double expected = fundamental.real() * std::cos (twoPi * j / n) + fundamental.imag() * std::sin (twoPi * j / n);
        ASSERT_NEAR (level9[j], expected, 2e-6) << j;
    }
}

TEST (Wavetable, QuantisedCopiesRoundHalvesAwayAndClamp)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The 512 copy rounds to steps of 1/1023 and the 128 copy to steps of 1/127, with halves
    // rounded away from zero. For example, 0.5 gives 511.5 and 63.5, which round to 512 and 64.
    // Out-of-range and infinite inputs clamp to ±1, and NaN becomes 0.
    const struct { float sample, expected512, expected128; } cases[] = {
        { 0.5f, 512.0f * (1.0f / 1023.0f), 64.0f * (1.0f / 127.0f) },     // nearest (511.5) = 512
        { -0.5f, -512.0f * (1.0f / 1023.0f), -64.0f * (1.0f / 127.0f) },  // nearest (-511.5) = -512
        { 1.5f, 1.0f, 1.0f },
        { -3.0f, -1.0f, -1.0f },
        { 1.0f, 1023.0f * (1.0f / 1023.0f), 127.0f * (1.0f / 127.0f) },
        { 0.0f, 0.0f, 0.0f },
        { 0.25f, 256.0f * (1.0f / 1023.0f), 32.0f * (1.0f / 127.0f) },     // 255.75 and 31.75
        { inf, 1.0f, 1.0f },
        { -inf, -1.0f, -1.0f },
        { nan, 0.0f, 0.0f },                                               // never a wild value
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sample);
        // Each case gets a fresh three-frame table and fills only frame 2, so frame 1 shows
        // whether the rebuild leaks into neighbours.
        Wavetable t ("Test", 3);
        std::fill (t.frameData (2), t.frameData (2) + n, c.sample);
        t.rebuildFrame (2);

        for (int j = 0; j < 512; ++j)
            ASSERT_EQ (t.frame512Data (2)[j], c.expected512);
        for (int j = 0; j < 128; ++j)
            ASSERT_EQ (t.frame128Data (2)[j], c.expected128);
        EXPECT_TRUE (allZero (t.frame512Data (1), 512)) << "other frames untouched";
    }
}

TEST (Wavetable, DamagedSamplesDoNotSpreadThroughTheLevels)
{
    Wavetable t ("User", 1);
    fill (t, 0, [] (int j) { return std::sin (twoPi * 5 * j / n); });
    // A NaN at sample 100 and an infinity at sample 900 must not turn any level's samples
    // non-finite.
    t.frameData (0)[100] = std::numeric_limits<float>::quiet_NaN();
    t.frameData (0)[900] = std::numeric_limits<float>::infinity();
    t.rebuildAll();

    for (int level = 0; level < Wavetable::numLevels; ++level)
    {
        const float* x = t.levelData (0, level);
        ASSERT_TRUE (std::all_of (x, x + n, [] (float v) { return std::isfinite (v); })) << level;
    }
    // Level 6 keeps harmonics below 16, so the 5th harmonic of the sine should still come through
    // at full amplitude.
    EXPECT_NEAR (harmonicAmplitude (t.levelData (0, 6), 5), 1.0, 2e-3) << "the rest of the frame is kept";

    const auto before = t.frames;
    // With one frame, indices 1 and -1 are both out of range.
    t.normaliseFrame (1, 0.98f);
    t.normaliseFrame (-1, 0.98f);
    // NaN never equals itself, so the comparison treats two NaNs as a match. Otherwise the
    // untouched sample 100 would fail it.
    EXPECT_TRUE (std::equal (before.begin(), before.end(), t.frames.begin(), [] (float a, float b) {
        return a == b || (std::isnan (a) && std::isnan (b));
    })) << "an invalid frame index is ignored";
}

TEST (Wavetable, CopiesTakeEveryFourthAndSixteenthRawSample)
{
    Wavetable t ("Test", 1);
    // The pattern repeats every 16 samples, so the 128 copy, taking every sixteenth sample, always
    // lands on phase 0.
    fill (t, 0, [] (int j) { return (j % 16) / 16.0 - 0.4; });
    t.rebuildAll();

    for (int j = 0; j < 512; ++j)
        ASSERT_EQ (t.frame512Data (0)[j], std::round (t.frameData (0)[4 * j] * 1023.0f) * (1.0f / 1023.0f));
    for (int j = 0; j < 128; ++j)
        ASSERT_EQ (t.frame128Data (0)[j], std::round (-0.4f * 127.0f) * (1.0f / 127.0f));
}

TEST (Wavetable, ConstantFrameGivesSilentLevelsAndKeepsItsDcInTheCopies)
{
    Wavetable t ("Test", 1);
    // A constant frame is pure DC. The levels drop it, while the copies quantise the raw value.
    std::fill (t.frameData (0), t.frameData (0) + n, 0.5f);
    t.rebuildAll();

    for (int level = 0; level < Wavetable::numLevels; ++level)
        EXPECT_LT (peakOf (t.levelData (0, level)), 1e-6f) << level;
    // 0.5 × 1023 = 511.5 rounds to 512, and 0.5 × 127 = 63.5 rounds to 64.
    EXPECT_EQ (t.frame512Data (0)[100], 512.0f * (1.0f / 1023.0f));
    EXPECT_EQ (t.frame128Data (0)[100], 64.0f * (1.0f / 127.0f));
}

TEST (Wavetable, VersionRules)
{
    Wavetable t ("Test", 32);
    fill (t, 3, richSample);

    t.rebuildAll();
    // rebuildAll raises the version once, however many frames the table holds.
    EXPECT_EQ (t.version.load(), 1) << "one raise for all 32 frames";

    // The levels are compared through iterators here, while the raw frames and copies are compared
    // with ==.
    const auto mipsBefore = std::vector<float> (t.mips.begin(), t.mips.end());
    const auto copiesBefore = t.frames512;
    for (int bad : { 32, -1, 1000 })
        t.rebuildFrame (bad);
    // The three out-of-range calls take the version from 1 to 4, yet the levels and copies stay
    // exactly as they were.
    EXPECT_EQ (t.version.load(), 4) << "an invalid index still raises the version";
    EXPECT_TRUE (std::equal (mipsBefore.begin(), mipsBefore.end(), t.mips.begin()));
    EXPECT_EQ (t.frames512, copiesBefore);

    t.rebuildFrame (3);
    EXPECT_EQ (t.version.load(), 5);

    // Aggregate initialisation sets only the first element to 0.25 and the remaining 511 to zero.
    const float wave[512] = { 0.25f };
    t.setFrame512 (0, wave);
    t.normalise (0.5f);
    t.normaliseFrame (3, 0.5f);
    EXPECT_EQ (t.version.load(), 5) << "only rebuilds raise the version";
}

TEST (Wavetable, SetFrame512WritesOnlyThatCopy)
{
    Wavetable t ("Test", 2);
    fill (t, 1, richSample);
    t.rebuildAll();

    const auto framesBefore = t.frames;
    const auto mipsBefore = std::vector<float> (t.mips.begin(), t.mips.end());
    const auto copies128Before = t.frames128;

    std::vector<float> wave (512);
    // These values lie off the 1/1023 grid. The exact match below shows that setFrame512 stores
    // them without quantising.
    for (size_t j = 0; j < wave.size(); ++j)
        wave[j] = (float) j / 1023.0f - 0.25f;

    t.setFrame512 (1, wave.data());
    // With two frames, indices 2 and -1 are out of range and must write nothing.
    t.setFrame512 (2, wave.data());
    t.setFrame512 (-1, wave.data());

    EXPECT_TRUE (std::equal (wave.begin(), wave.end(), t.frame512Data (1)));
    EXPECT_TRUE (allZero (t.frame512Data (0), 512));
    EXPECT_EQ (t.frames, framesBefore);
    EXPECT_TRUE (std::equal (mipsBefore.begin(), mipsBefore.end(), t.mips.begin()));
    EXPECT_EQ (t.frames128, copies128Before);
}

TEST (Wavetable, NormaliseUsesOneFactorForTheWholeTable)
{
    Wavetable silent ("Test", 4);
    // An all-zero table stays zero, with no division by a zero peak.
    silent.normalise (0.98f);
    EXPECT_TRUE (allZero (silent.frames.data(), silent.frames.size()));

    Wavetable t ("Test", 3);
    // This ramp peaks at 0.0009 × 2047 ≈ 1.84. Frame 1's -2 is larger, so the table peak is 2 and
    // every sample is scaled by 0.98 / 2 = 0.49.
    fill (t, 0, [] (int j) { return 0.0009 * j; }); // up to 1.84
    fill (t, 2, [] (int j) { return std::sin (twoPi * j / n); });
    t.frameData (1)[700] = -2.0f;
    const auto before = t.frames;

    t.normalise (0.98f);
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ (t.frames[i], before[i] * 0.49f) << i;

    Wavetable tiny ("Test", 1);
    // With a table peak of 5e-7, below the 1e-6 threshold, normalise leaves the table unchanged.
    tiny.frameData (0)[5] = 5.0e-7f;
    tiny.normalise (0.98f);
    EXPECT_EQ (tiny.frameData (0)[5], 5.0e-7f) << "below 1e-6 nothing is scaled";
}

TEST (Wavetable, NormaliseFrameRemovesTheMeanAndSetsThePeak)
{
    Wavetable t ("Test", 3);
    // Removing the mean of a constant frame leaves zeros, which then cannot be scaled to any peak.
    std::fill (t.frameData (0), t.frameData (0) + n, 0.75f);
    // Frame 1 combines a DC offset, a third harmonic and a one-sample spike, so its peak after
    // centring is not simply 0.5.
    fill (t, 1, [] (int j) { return 0.2 + 0.5 * std::sin (twoPi * 3 * j / n) + (j == 10 ? 0.3 : 0.0); });
    fill (t, 2, [] (int j) { return 3.0 * std::cos (twoPi * j / n); });
    // Frame 2 peaks at 3. It must keep that peak, because only the named frame is normalised.
    const auto untouched = frameOf (t, 2);

    t.normaliseFrame (0, 0.98f);
    EXPECT_TRUE (allZero (t.frameData (0), n)) << "a constant frame becomes silence";

    t.normaliseFrame (1, 0.98f);
    EXPECT_NEAR (meanOf (t.frameData (1)), 0.0, 1e-6);
    EXPECT_NEAR (peakOf (t.frameData (1)), 0.98f, 1e-6);
    EXPECT_EQ (frameOf (t, 2), untouched);
}

TEST (Wavetable, CopyIsDeepAndCarriesTheVersion)
{
    Wavetable source ("Analog", 4);
    fill (source, 2, richSample);
    for (int i = 0; i < 3; ++i)
        source.rebuildAll();

    Wavetable copy (source);
    EXPECT_EQ (copy.name, "Analog");
    EXPECT_EQ (copy.numFrames, 4);
    // Three rebuildAll calls leave the source at version 3, and the copy starts there too.
    EXPECT_EQ (copy.version.load(), 3);
    EXPECT_EQ (copy.frames, source.frames);
    EXPECT_TRUE (std::equal (copy.mips.begin(), copy.mips.end(), source.mips.begin(), source.mips.end()));
    EXPECT_EQ (copy.frames512, source.frames512);
    EXPECT_EQ (copy.frames128, source.frames128);
    EXPECT_NE (copy.frames.data(), source.frames.data());
    // Different data pointers show the copy has its own arrays, not shared views of the source's.
    EXPECT_NE (copy.mips.data(), source.mips.data());

    copy.frameData (2)[0] = 9.0f;
    copy.rebuildFrame (2);
    // Rebuilding the copy raises only the copy's version. The source stays at 3, and its sample
    // keeps its old value.
    EXPECT_EQ (copy.version.load(), 4);
    EXPECT_EQ (source.version.load(), 3);
    EXPECT_NE (source.frameData (2)[0], 9.0f);
}

//==============================================================================
TEST (SampleArena, TablesDrawTheirArraysFromItAndCopiesDoNot)
{
    // The arena holds two frames of raw plus eleven levels (12 × 2048) and the 512 and 128 copies
    // (640), all as floats, plus 64 bytes for each of the four arrays.
    const size_t tableBytes = 2 * (12 * 2048 + 640) * sizeof (float) + 4 * 64;
    auto arena = std::make_unique<SampleArena> (tableBytes);
    auto table = std::make_unique<Wavetable> ("Factory", 2, arena.get());
    fill (*table, 1, richSample);
    table->rebuildAll();

    auto copy = std::make_unique<Wavetable> (*table);
    // A copy of an arena-backed table must draw all four of its arrays from elsewhere.
    for (const auto* array : { &copy->frames, &copy->mips, &copy->frames512, &copy->frames128 })
        EXPECT_FALSE (arena->owns (array->data()));

    const auto expected = std::vector<float> (table->mips.begin(), table->mips.end());
    // The table is destroyed before the arena whose memory its arrays use.
    table.reset();
    arena.reset();

    // The copy must not depend on the arena that held its source.
    EXPECT_TRUE (std::equal (expected.begin(), expected.end(), copy->mips.begin(), copy->mips.end()));
    // Rebuilding from the copied raw frames must reproduce the same levels exactly.
    copy->rebuildAll();
    EXPECT_TRUE (std::equal (expected.begin(), expected.end(), copy->mips.begin(), copy->mips.end()));
}

TEST (SampleArena, FullArenaFallsBackToTheHeap)
{
    // This is a 64 KiB arena, enough for the two small blocks but not for a one-frame table's
    // arrays after draining.
    SampleArena arena (64 * 1024);

    // Where the platform gives no block, the arena is empty from the start.
    if (void* a = arena.allocate (100); a != nullptr)
    {
        void* b = arena.allocate (100);
        ASSERT_NE (b, nullptr);
        EXPECT_TRUE (arena.owns (a) && arena.owns (b));
        EXPECT_EQ ((uintptr_t) a % 64, 0u);
        EXPECT_EQ ((uintptr_t) b % 64, 0u);
        // Two 100-byte requests start on 64-byte boundaries at least 128 bytes apart, so each
        // request is rounded up to two 64-byte units.
        EXPECT_GE (std::abs ((char*) b - (char*) a), 128);
    }

    // Tables are not written when made in the arena: they read as zeros because
    // its memory comes zeroed.
    const Wavetable early ("A", 1, &arena);
    for (const auto* array : { &early.frames, &early.mips, &early.frames512, &early.frames128 })
        EXPECT_TRUE (allZero (array->data(), array->size()));

    // Requests continue until the arena refuses one, leaving it no room for the next table.
    while (arena.allocate (1 << 16) != nullptr)
    {
    }

    // Heap memory is cleared, even where the heap hands back a block that held data.
    for (int i = 0; i < 4; ++i)
    {
        // Each vector is the size of one frame's levels and is freed at the end of the iteration,
        // so the heap may hand that block to the table below.
        std::vector<float> dirty (11 * 2048, 1.0f);
        // Reading back through a volatile pointer keeps the writes from being dropped as unused.
        const volatile float* written = dirty.data();
        EXPECT_EQ (written[dirty.size() - 1], 1.0f);
    }
    const Wavetable late ("B", 1, &arena);
    // With the arena full, the levels come from the heap, yet all four arrays must still read as
    // zeros.
    EXPECT_FALSE (arena.owns (late.mips.data()));
    for (const auto* array : { &late.frames, &late.mips, &late.frames512, &late.frames128 })
        EXPECT_TRUE (allZero (array->data(), array->size()));
}

TEST (SampleArena, ConcurrentAllocationsNeverOverlap)
{
    constexpr int threads = 4, perThread = 200;
    // The arena is exactly 4 × 200 × 128 = 102400 bytes, so all 800 requests fit only if each
    // takes exactly 128 bytes.
    SampleArena arena (threads * perThread * 128);
    std::vector<std::vector<char*>> blocks (threads);

    std::vector<std::thread> workers;
    for (size_t i = 0; i < threads; ++i)
        workers.emplace_back ([&, i] {
            for (int k = 0; k < perThread; ++k)
                blocks[i].push_back (static_cast<char*> (arena.allocate (100)));
        });
    for (auto& w : workers)
        w.join();

    std::set<char*> all;
    for (const auto& list : blocks)
        for (char* p : list)
            if (p != nullptr)
                all.insert (p);

    // Each block takes 128 bytes, so distinct starts mean no overlap.
    EXPECT_EQ (all.size(), (size_t) threads * perThread);
}

//==============================================================================
TEST (ResampleCycle, ShortOrMissingCyclesGiveSilence)
{
    const float source[4] = { 0.5f, -0.25f, 1.0f, 0.0f };
    // Cycles of length 1, 2, zero or negative, and a null source, all give silence.
    const struct { const float* data; int length; } cases[] = {
        { source, 1 }, { source, 2 }, { source, 0 }, { source, -3 }, { nullptr, 4 },
    };

    for (const auto& c : cases)
    {
        // The output is prefilled with 7 so that any sample left unwritten shows up.
        std::vector<float> out (n, 7.0f);
        resampleCycle (c.data, c.length, out.data());
        EXPECT_TRUE (allZero (out.data(), out.size())) << c.length;
    }
}

TEST (ResampleCycle, FourSamplesOfASineGiveTheSine)
{
    // Four samples 0, 1, 0, -1 are one sine cycle at its quarter points. The output should be that
    // sine over 2048 samples.
    const float source[4] = { 0.0f, 1.0f, 0.0f, -1.0f };
    std::vector<float> out (n);
    resampleCycle (source, 4, out.data());

    for (int j = 0; j < n; ++j)
        ASSERT_NEAR (out[(size_t) j], std::sin (twoPi * j / n), 1e-6) << j;
}

// Any cycle length: the output must be the cycle's harmonics 1 .. K at their own
// amplitudes and phases, with K from the shorter of the two lengths.
TEST (ResampleCycle, KeepsTheHarmonicsBothLengthsCanHold)
{
    // The kept band ends below the shorter Nyquist. A length of 8 keeps harmonics 1 to 3, a length
    // of 512 keeps 1 to 255, and lengths of 2048 or more are limited by the output to 1023.
    const struct { int length; int highestKept; double tolerance; } cases[] = {
        { 8, 3, 1e-6 },
        { 512, 255, 1e-6 },
        { 2048, 1023, 1e-6 },
        { 4096, 1023, 1e-6 },
        { 8192, 1023, 1e-6 },  // straight into a transform of order 13
        { 3000, 1023, 2e-3 },  // interpolated to 8192 first: only smooth content survives exactly
        { 16384, 1023, 2e-3 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.length);
        const bool exact = c.tolerance < 1e-5;

        // Harmonics up to the source's Nyquist (smooth ones only where interpolated).
        const std::set<int> harmonics = exact ? std::set<int> { 1, 2, c.length / 4, c.highestKept, c.highestKept + 1, c.length / 2 }
                                              : std::set<int> { 1, 3, 7 };
        std::vector<float> source ((size_t) c.length);
        for (int j = 0; j < c.length; ++j)
        {
            double x = 0.4; // DC, always dropped
            for (int k : harmonics)
                x += std::sin (twoPi * k * j / c.length + 0.3 * k) / (1.0 + 0.01 * k);
            source[(size_t) j] = (float) x;
        }

        std::vector<float> out (n, 7.0f);
        resampleCycle (source.data(), c.length, out.data());

        const auto h = harmonicsOf (out.data());
        EXPECT_NEAR (std::abs (h[0]), 0.0, 1e-6);
        for (int k = 1; k < 1024; ++k)
        {
            const bool present = harmonics.count (k) > 0;
            // A sine with phase p has harmonicOf value (A sin p, A cos p). Its conjugate is
            // A·e^{i(p − pi/2)}, which is what polar builds here.
            const std::complex<double> expected = present && k <= c.highestKept
                                                      ? std::polar (1.0 / (1.0 + 0.01 * k), 0.3 * k - juce::MathConstants<double>::halfPi)
                                                      : std::complex<double> {};
            ASSERT_LT (std::abs (std::conj (h[(size_t) k]) - expected), c.tolerance) << "harmonic " << k;
        }
    }
}

TEST (ResampleCycle, InterpolatesLinearlyWhenTheLengthIsNoPowerOfTwo)
{
    // A triangle's corners survive linear interpolation exactly, so the result is
    // the band-limited triangle: compare with one made from 8192 samples directly.
    auto triangle = [] (int length) {
        // The triangle runs from -1 at j = 0 up to +1 at j = length / 2, with its corners on those
        // two samples.
        std::vector<float> x ((size_t) length);
        for (int j = 0; j < length; ++j)
            x[(size_t) j] = (float) (1.0 - 4.0 * std::abs ((double) j / length - 0.5));
        return x;
    };

    // A length of 3072 is not a power of two, so resampleCycle interpolates it before
    // transforming. A length of 8192 goes in directly.
    const auto odd = triangle (3072);
    const auto direct = triangle (8192);
    std::vector<float> a (n), b (n);
    resampleCycle (odd.data(), 3072, a.data());
    resampleCycle (direct.data(), 8192, b.data());

    for (int j = 0; j < n; ++j)
        ASSERT_NEAR (a[(size_t) j], b[(size_t) j], 1e-5) << j;
}

TEST (ResampleCycle, MayWorkInPlace)
{
    std::vector<float> x (n);
    for (int j = 0; j < n; ++j)
        x[(size_t) j] = (float) richSample (j);

    std::vector<float> expected (n);
    // The out-of-place result is the reference. The in-place call, with input and output the same
    // buffer, must match it exactly.
    resampleCycle (x.data(), n, expected.data());
    resampleCycle (x.data(), n, x.data());
    EXPECT_EQ (x, expected);
}
} // namespace
} // namespace t617::test
