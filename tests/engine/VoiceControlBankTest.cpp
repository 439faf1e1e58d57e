// The control bank runs the glide, drift, vibrato clock and filter input noise
// of several voices side by side; each lane must give bit for bit what the
// voice's own per-sample steps give, whatever its neighbours hold (a NaN
// included), four or (where the processor has AVX2) eight lanes to a register,
// with its state carried from chunk to chunk.
#include "engine/VoiceControlBank.h"
#include "engine/VoiceRandom.h"

#include "tests/engine/FloatBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

uint64_t bitsOfDouble (double x)
{
    uint64_t b;
    std::memcpy (&b, &x, sizeof b);
    return b;
}

// One voice's chains, stepped as the voice's control loop steps them.
struct Reference
{
    VoiceControlBank::LaneStart s;

    void step (float driftGoal, double& glided, float& drift, float& fade, float& noise) noexcept
    {
        noise = voiceRandomDraw (s.noise);
        s.pitch += (s.target - s.pitch) * s.glideCoef;
        glided = s.pitch;
        s.drift += (driftGoal - s.drift) * 0.00005f;
        drift = s.drift;
        fade = 0.0f;
        if (s.vibTime >= s.vibDelay)
        {
            if (s.vibFade <= 0.001f)
                fade = 1.0f;
            else
            {
                const float f = (s.vibTime - s.vibDelay) / s.vibFade;
                fade = f < 1.0f ? f : 1.0f;
            }
        }
        s.vibTime += s.sampleTime;
    }
};

// Starts that reach every branch: a glide under way and one at its note, a
// vibrato before its delay, inside its fade, past it, and with fades at and
// below a millisecond; a drift far from its goal.
std::vector<VoiceControlBank::LaneStart> startsFor (int numLanes)
{
    const VoiceControlBank::LaneStart table[] = {
        { 48.0, 60.0, 0.002, 0.3f, 0.0f, 1.0f / 48000.0f, 0.0f, 0.5f },
        { 60.0, 60.0, 1.0, -0.9f, 0.4f, 1.0f / 44100.0f, 0.4f + 20.0f / 44100.0f, 0.0f },
        { 72.5, 30.25, 0.37, 0.0f, 0.1f, 1.0f / 96000.0f, 0.1f, 0.001f },
        { 0.0, 127.0, 1.0e-5, 1.0f, 3.0f, 1.0f / 48000.0f, 0.5f, 2.0f },
        { 60.0, 61.0, 0.5, 0.01f, 0.0f, 1.0f / 22050.0f, 0.0f, 0.0009f },
        { 36.0, 36.0 + 1.0e-9, 0.9, -0.5f, 0.7f, 1.0f / 48000.0f, 0.7f, 0.7f },
    };
    std::vector<VoiceControlBank::LaneStart> starts ((size_t) numLanes);
    const uint32_t seeds[] = { 1u, 0x9E3779B9u, 0xFFFFFFFFu, 0x80000000u, 12345u };
    for (int l = 0; l < numLanes; ++l)
    {
        starts[(size_t) l] = table[l % 6];
        starts[(size_t) l].noise = seeds[l % 5];
    }
    if (numLanes > 2)
        starts[1].pitch = std::nan (""); // a broken neighbour
    return starts;
}

float goalFor (int lane, int sample) { return (float) ((lane * 7 + sample / 11) % 5) * 0.4f - 0.8f; }

TEST (VoiceControlBank, EachLaneEqualsItsVoiceStepsAlone)
{
    const int chunks[] = { 32, 17, 1, 32, 5 };
    for (const int numLanes : { 1, 3, 8, 9, 16 })
        for (const bool wide : { false, true })
        {
            SCOPED_TRACE (std::to_string (numLanes) + " lanes" + (wide ? ", eight to a register" : ""));
            const auto starts = startsFor (numLanes);
            std::vector<Reference> reference ((size_t) numLanes);
            std::vector<VoiceControlBank::LaneStart> carried = starts;
            for (int l = 0; l < numLanes; ++l)
                reference[(size_t) l].s = starts[(size_t) l];

            VoiceControlBank bank;
            bank.useWideLanes (wide);
            int start = 0;
            for (const int count : chunks)
            {
                for (int l = 0; l < numLanes; ++l)
                {
                    bank.setLane (l, carried[(size_t) l]);
                    for (int i = 0; i < count; ++i)
                        bank.driftGoals (l)[i * VoiceControlBank::maxLanes] = goalFor (l, start + i);
                }
                bank.run (numLanes, count);

                for (int l = 0; l < numLanes; ++l)
                {
                    for (int i = 0; i < count; ++i)
                    {
                        double glided;
                        float drift, fade, noise;
                        reference[(size_t) l].step (goalFor (l, start + i), glided, drift, fade, noise);
                        ASSERT_EQ (bitsOfDouble (bank.glideAt (l, i)), bitsOfDouble (glided))
                            << "lane " << l << ", sample " << start + i;
                        ASSERT_EQ (bitsOf (bank.driftAt (l, i)), bitsOf (drift)) << "lane " << l << ", sample " << start + i;
                        ASSERT_EQ (bitsOf (bank.fadeAt (l, i)), bitsOf (fade)) << "lane " << l << ", sample " << start + i;
                        ASSERT_EQ (bitsOf (bank.noiseAt (l, i)), bitsOf (noise)) << "lane " << l << ", sample " << start + i;
                    }
                    auto& c = carried[(size_t) l];
                    c.pitch = bank.glideAt (l, count - 1);
                    c.drift = bank.driftAt (l, count - 1);
                    c.vibTime = bank.vibTimeAfter (l, count - 1);
                    c.noise = bank.noiseAfter (l, count - 1);
                    ASSERT_EQ (c.noise, reference[(size_t) l].s.noise) << "lane " << l;
                    ASSERT_EQ (bitsOf (c.vibTime), bitsOf (reference[(size_t) l].s.vibTime)) << "lane " << l;
                }
                start += count;
            }
        }
}
} // namespace
} // namespace t617
