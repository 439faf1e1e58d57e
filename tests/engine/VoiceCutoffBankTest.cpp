// The cutoff bank smooths the held "Hybrid" cutoff targets of several voices
// side by side and warps them for the filter; each lane must give bit for bit
// what the voice's own per-sample steps give, whatever its neighbours hold (a
// NaN included), in every lane width the processor has, with its state carried
// from chunk to chunk as the voice carries it, and must leave the lanes it was
// not given alone.
#include "engine/ExactMath.h"
#include "engine/VoiceCutoffBank.h"

#include "tests/engine/FloatBits.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

constexpr int stride = VoiceCutoffBank::maxLanes;

// One voice's smoothing and warp, stepped as the voice's own loop steps them.
struct Reference
{
    float smoothed, step;
    bool analog;
    float spread;
    float sampleRate;

    VoiceFilter::Setup setup() const
    {
        VoiceFilter::Setup s;
        s.analog = analog;
        s.sampleRateF = sampleRate;
        s.piOverFs = 3.1415927f / sampleRate;
        s.maxCutoff = 0.45f * sampleRate;
        return s;
    }

    float next (float held) noexcept
    {
        if (smoothed < -999.0f)
            smoothed = held;
        smoothed += (held - smoothed) * step;
        return smoothed;
    }

    float warped (float cutoff, int kind) const noexcept
    {
        VoiceFilter filter;
        filter.cutoffSpread = spread;
        const VoiceFilter::Setup s = setup();
        const float fc = filter.limitedCutoff (440.0f * exactmath::exp2 ((cutoff - 69.0f) / 12.0f), s);
        switch (kind)
        {
            case VoiceFilter::ladderKind:
                return exactmath::tan (VoiceFilter::warpArgument<VoiceFilter::ladderKind> (fc, s));
            case VoiceFilter::stateVariableKind:
                return exactmath::tan (VoiceFilter::warpArgument<VoiceFilter::stateVariableKind> (fc, s));
            case VoiceFilter::t617Kind:
                return 1.0f - exactmath::exp (VoiceFilter::warpArgument<VoiceFilter::t617Kind> (fc, s));
            default:
                return VoiceFilter::warpArgument<VoiceFilter::silentKind> (fc, s);
        }
    }

    VoiceCutoffBank::LaneStart start (int count) const
    {
        const VoiceFilter::Setup s = setup();
        return { smoothed, step, analog ? spread : 1.0f, s.maxCutoff, s.piOverFs, s.sampleRateF, count };
    }
};

// Starts that reach every branch: not set since the note's start (-1000),
// under way from below and from above, at the sample rates' steps, a step of 1
// that lands on the target at once; both filter modes and spreads.
Reference startFor (int lane)
{
    const Reference table[] = {
        { -1000.0f, 0.013793925f, true, 1.021f, 48000.0f },
        { 60.0f, 0.015005f, false, 1.03f, 44100.0f },
        { 135.5f, 0.0069203f, true, 1.0f, 96000.0f },
        { 88.25f, 1.0f, true, 1.034f, 48000.0f },
        { -1000.0f, 0.5f, false, 1.0f, 22050.0f },
        { 20.0f, 0.0138f, true, 1.002f, 48000.0f },
    };
    return table[lane % 6];
}

// Where the held target jumps to a new value: at every sample, at the first
// or the last of each chunk, or hardly ever.
bool ticksAt (int lane, int sample, int chunkStart, int chunkEnd)
{
    switch (lane % 4)
    {
        case 0:  return true;
        case 1:  return sample == chunkStart;
        case 2:  return sample == chunkEnd - 1;
        default: return sample % 100 == 0;
    }
}

// From far below the 16 Hz floor to above the ceiling.
float targetFor (int lane, int sample) { return -40.0f + (float) ((lane * 13 + sample * 7) % 110) * 1.75f; }

TEST (VoiceCutoffBank, EachLaneEqualsItsVoiceStepsAlone)
{
    // Lanes 5 and 11 sit out one chunk (their voices' cutoffs stand), and
    // lane 6 ends inside one.
    struct Chunk
    {
        int count, resting, ending;
    };
    const Chunk chunks[] = { { 32, -1, -1 }, { 17, 5, 6 }, { 1, -1, -1 }, { 31, 11, -1 }, { 32, -1, -1 }, { 5, -1, -1 } };
    const float untouched = -7.5f;

    for (const auto set : test::availableLaneSets())
        for (int kind = 0; kind < VoiceFilter::kindCount; ++kind)
            for (const int numLanes : { 1, 3, 8, 9, 16 })
            {
                SCOPED_TRACE (std::to_string (numLanes) + " lanes, kind " + std::to_string (kind) + ", lane set "
                              + std::to_string ((int) set));
                const test::ScopedLaneSet limit (set);
                VoiceCutoffBank bank;

                std::vector<Reference> reference ((size_t) numLanes);
                std::vector<float> held ((size_t) numLanes, 0.0f);
                for (int l = 0; l < numLanes; ++l)
                    reference[(size_t) l] = startFor (l);
                const int broken = numLanes > 2 ? 1 : -1;
                if (broken >= 0)
                    reference[(size_t) broken].smoothed = std::nanf ("");

                int start = 0;
                for (const Chunk& chunk : chunks)
                {
                    const int count = chunk.count;
                    std::vector<std::vector<float>> targets ((size_t) numLanes);
                    for (int l = 0; l < numLanes; ++l)
                    {
                        const int n = l == chunk.ending ? count / 2 : count;
                        if (l != chunk.resting)
                            bank.setLane (l, reference[(size_t) l].start (n));
                        for (int i = 0; i < count; ++i)
                        {
                            if (ticksAt (l, start + i, start, start + count))
                                held[(size_t) l] = targetFor (l, start + i);
                            targets[(size_t) l].push_back (held[(size_t) l]);
                            bank.targets (l)[i] = held[(size_t) l];
                        }
                    }
                    std::vector<float> w ((size_t) (count * stride), untouched);
                    bank.run (numLanes, count, kind, w.data(), stride);

                    for (int l = 0; l < numLanes; ++l)
                    {
                        const std::string where = "lane " + std::to_string (l) + ", sample ";
                        if (l == chunk.resting)
                        {
                            for (int i = 0; i < count; ++i)
                                ASSERT_EQ (w[(size_t) (i * stride + l)], untouched) << where << start + i;
                            continue;
                        }
                        Reference& r = reference[(size_t) l];
                        const int n = l == chunk.ending ? count / 2 : count;
                        float expectedW = 0.0f;
                        for (int i = 0; i < count; ++i)
                        {
                            if (i < n)
                            {
                                const float smoothed = r.next (targets[(size_t) l][(size_t) i]);
                                expectedW = r.warped (smoothed, kind);
                                if (l == broken)
                                {
                                    ASSERT_TRUE (std::isnan (bank.smoothed (l)[i * stride])) << where << start + i;
                                    continue;
                                }
                                ASSERT_EQ (bitsOf (bank.smoothed (l)[i * stride]), bitsOf (smoothed)) << where << start + i;
                            }
                            if (l != broken)
                            {
                                ASSERT_TRUE (std::isfinite (w[(size_t) (i * stride + l)])) << where << start + i;
                                ASSERT_EQ (bitsOf (w[(size_t) (i * stride + l)]), bitsOf (expectedW)) << where << start + i;
                            }
                        }
                        if (l != broken)
                        {
                            ASSERT_EQ (bitsOf (bank.smoothedAfter (l)), bitsOf (r.smoothed)) << "lane " << l;
                            ASSERT_EQ (bitsOf (bank.warpedAfter (l)), bitsOf (expectedW)) << "lane " << l;
                        }
                        r.smoothed = bank.smoothedAfter (l);
                    }
                    start += count;
                }
            }
}
} // namespace
} // namespace t617
