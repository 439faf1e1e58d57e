// The cutoff bank smooths the held "Hybrid" cutoff targets of several voices
// side by side; each lane must give bit for bit what the voice's own
// per-sample step gives, whatever its neighbours hold (a NaN included), in
// every lane width the processor has, with its state carried from chunk to
// chunk as the voice carries it.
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

// One voice's smoothing, stepped as the voice's own loop steps it.
struct Reference
{
    float smoothed, step;

    float next (float held) noexcept
    {
        if (smoothed < -999.0f)
            smoothed = held;
        smoothed += (held - smoothed) * step;
        return smoothed;
    }
};

// Starts that reach every branch: not set since the note's start (-1000),
// under way from below and from above, at the sample rates' steps, and a step
// of 1 that lands on the target at once.
Reference startFor (int lane)
{
    const Reference table[] = {
        { -1000.0f, 0.013793925f },  // 48 kHz
        { 60.0f, 0.015005f },        // 44.1 kHz
        { 135.5f, 0.0069203f },      // 96 kHz
        { 88.25f, 1.0f },
        { -1000.0f, 0.5f },
        { 20.0f, 0.0138f },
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

float targetFor (int lane, int sample) { return 40.0f + (float) ((lane * 13 + sample * 7) % 110) * 0.75f; }

TEST (VoiceCutoffBank, EachLaneEqualsItsVoiceStepsAlone)
{
    const int chunks[] = { 32, 17, 1, 31, 32, 5 };
    for (const auto set : test::availableLaneSets())
        for (const int numLanes : { 1, 3, 8, 9, 16 })
        {
            SCOPED_TRACE (std::to_string (numLanes) + " lanes, lane set " + std::to_string ((int) set));
            const test::ScopedLaneSet limit (set);
            VoiceCutoffBank bank;
            bank.useWideLanes (set != lanes::LaneSet::sse2);

            std::vector<Reference> reference ((size_t) numLanes), carried ((size_t) numLanes);
            std::vector<float> held ((size_t) numLanes, 0.0f);
            for (int l = 0; l < numLanes; ++l)
                reference[(size_t) l] = carried[(size_t) l] = startFor (l);
            const int broken = numLanes > 2 ? 1 : -1;
            if (broken >= 0)
                reference[(size_t) broken].smoothed = carried[(size_t) broken].smoothed = std::nanf ("");

            int start = 0;
            for (const int count : chunks)
            {
                std::vector<std::vector<float>> targets ((size_t) numLanes);
                for (int l = 0; l < numLanes; ++l)
                {
                    bank.setLane (l, carried[(size_t) l].smoothed, carried[(size_t) l].step);
                    for (int i = 0; i < count; ++i)
                    {
                        if (ticksAt (l, start + i, start, start + count))
                            held[(size_t) l] = targetFor (l, start + i);
                        targets[(size_t) l].push_back (held[(size_t) l]);
                        bank.targets (l)[i * VoiceCutoffBank::maxLanes] = held[(size_t) l];
                    }
                }
                bank.run (numLanes, count);

                for (int l = 0; l < numLanes; ++l)
                {
                    const float* smoothed = bank.smoothed (l);
                    for (int i = 0; i < count; ++i)
                    {
                        const float expected = reference[(size_t) l].next (targets[(size_t) l][(size_t) i]);
                        const float got = smoothed[i * VoiceCutoffBank::maxLanes];
                        if (l == broken)
                            ASSERT_TRUE (std::isnan (got)) << "sample " << start + i;
                        else
                        {
                            ASSERT_TRUE (std::isfinite (got)) << "lane " << l << ", sample " << start + i;
                            ASSERT_EQ (bitsOf (got), bitsOf (expected)) << "lane " << l << ", sample " << start + i;
                        }
                    }
                    carried[(size_t) l].smoothed = smoothed[(count - 1) * VoiceCutoffBank::maxLanes];
                }
                start += count;
            }
        }
}
} // namespace
} // namespace t617
