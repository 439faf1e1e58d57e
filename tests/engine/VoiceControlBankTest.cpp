// The control bank runs the glide, drift, vibrato and the random draws of
// several voices side by side; each lane must give bit for bit what the voice's
// own per-sample steps give, whatever its neighbours hold (a NaN included),
// four or (where the processor has AVX2) eight lanes to a register, with its
// state carried from chunk to chunk. The draws of one voice's stream must reach
// the drift, the vibrato and the noise in the voice's order, also when two or
// three of them fall in one sample or on a chunk's first or last sample.
#include "engine/VoiceControlBank.h"
#include "engine/VoiceRandom.h"

#include "tests/engine/FloatBits.h"
#include "tests/engine/ScopedLaneSet.h"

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

    struct Sample
    {
        double glided;
        float drift, fade, noise, sourceNoise;
        float vibPhase, vibHeld; // as the sample's vibrato shape reads them
    };

    Sample step() noexcept
    {
        Sample out {};
        out.vibPhase = s.vibPhase;
        out.vibHeld = s.vibHeld;
        if (--s.driftCount <= 0)
        {
            s.driftCount = s.driftPeriod;
            s.driftGoal = voiceRandomDraw (s.random);
        }
        s.vibPhase += s.vibInc;
        if (s.vibPhase >= 1.0f)
        {
            s.vibPhase -= 1.0f;
            s.vibHeld = voiceRandomDraw (s.random);
        }
        if (s.noiseOn)
            out.sourceNoise = voiceRandomDraw (s.random) * s.noiseLevel;

        out.noise = voiceRandomDraw (s.noise);
        s.pitch += (s.target - s.pitch) * s.glideCoef;
        out.glided = s.pitch;
        s.drift += (s.driftGoal - s.drift) * 0.00005f;
        out.drift = s.drift;
        if (s.vibTime >= s.vibDelay)
        {
            if (s.vibFade <= 0.001f)
                out.fade = 1.0f;
            else
            {
                const float f = (s.vibTime - s.vibDelay) / s.vibFade;
                out.fade = f < 1.0f ? f : 1.0f;
            }
        }
        s.vibTime += s.sampleTime;
        return out;
    }
};

// Starts that reach every branch: a glide under way and one at its note, a
// vibrato before its delay, inside its fade, past it, and with fades at and
// below a millisecond; a drift far from its goal; drift goals and vibrato steps
// on a chunk's first and last samples, in every sample, and together with each
// other and the noise in one sample; noise on and off.
std::vector<VoiceControlBank::LaneStart> startsFor (int numLanes)
{
    struct Row
    {
        double pitch, target, glideCoef;
        float drift, vibTime, sampleTime, vibDelay, vibFade;
        int32_t driftCount, driftPeriod;
        float vibPhase, vibInc;
        bool noiseOn;
    };
    const Row table[] = {
        // a new goal on the first sample of every 32-sample chunk; no vibrato step
        { 48.0, 60.0, 0.002, 0.3f, 0.0f, 1.0f / 48000.0f, 0.0f, 0.5f, 1, 32, 0.0f, 0.0f, true },
        // a vibrato step on the first chunk's last sample, then every 32
        { 60.0, 60.0, 1.0, -0.9f, 0.4f, 1.0f / 44100.0f, 0.4f + 20.0f / 44100.0f, 0.0f, 5760, 5760, 0.0f,
          1.0f / 32.0f, true },
        // goal and step in every sample, with the noise: three draws a sample
        { 72.5, 30.25, 0.37, 0.0f, 0.1f, 1.0f / 96000.0f, 0.1f, 0.001f, 0, 0, 0.25f, 1.5f, true },
        // the same without the noise; the goal on the first chunk's last sample
        { 0.0, 127.0, 1.0e-5, 1.0f, 3.0f, 1.0f / 48000.0f, 0.5f, 2.0f, 32, 2, 0.5f, 0.5f, false },
        // every other sample both, from the first on
        { 60.0, 61.0, 0.5, 0.01f, 0.0f, 1.0f / 22050.0f, 0.0f, 0.0009f, 1, 2, 0.5f, 0.5f, true },
        // a broken phase never steps; a drift goal now and then
        { 36.0, 36.0 + 1.0e-9, 0.9, -0.5f, 0.7f, 1.0f / 48000.0f, 0.7f, 0.7f, 7, 13, std::nanf (""), 0.1f, true },
        // a slow vibrato; no noise
        { 50.0, 40.0, 0.01, 0.2f, 0.0f, 1.0f / 48000.0f, 0.0f, 0.0f, 40, 5760, 0.9f, 0.003f, false },
    };
    constexpr int rows = (int) (sizeof table / sizeof table[0]);
    const uint32_t seeds[] = { 1u, 0x9E3779B9u, 0xFFFFFFFFu, 0x80000000u, 12345u };
    std::vector<VoiceControlBank::LaneStart> starts ((size_t) numLanes);
    for (int l = 0; l < numLanes; ++l)
    {
        const Row& r = table[l % rows];
        auto& s = starts[(size_t) l];
        s.pitch = r.pitch;
        s.target = r.target;
        s.glideCoef = r.glideCoef;
        s.drift = r.drift;
        s.vibTime = r.vibTime;
        s.sampleTime = r.sampleTime;
        s.vibDelay = r.vibDelay;
        s.vibFade = r.vibFade;
        s.noise = seeds[l % 5];
        s.random = seeds[(l + 2) % 5] ^ (uint32_t) l;
        s.driftGoal = 0.25f * (float) (l % 3);
        s.driftCount = r.driftCount;
        s.driftPeriod = r.driftPeriod;
        s.vibPhase = r.vibPhase;
        s.vibInc = r.vibInc;
        s.vibHeld = -0.5f;
        s.noiseOn = r.noiseOn;
        s.noiseLevel = 0.1f * (float) (1 + l % 4);
    }
    if (numLanes > 2)
        starts[1].pitch = std::nan (""); // a broken neighbour
    return starts;
}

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

            const test::ScopedLaneSet limit (wide ? lanes::LaneSet::avx2 : lanes::LaneSet::sse2);
            VoiceControlBank bank;
            int start = 0;
            for (const int count : chunks)
            {
                for (int l = 0; l < numLanes; ++l)
                    bank.setLane (l, carried[(size_t) l]);
                bank.run (numLanes, count);

                for (int l = 0; l < numLanes; ++l)
                {
                    auto& ref = reference[(size_t) l].s;
                    for (int i = 0; i < count; ++i)
                    {
                        SCOPED_TRACE ("lane " + std::to_string (l) + ", sample " + std::to_string (start + i));
                        const auto expected = reference[(size_t) l].step();
                        ASSERT_EQ (bitsOfDouble (bank.glideAt (l, i)), bitsOfDouble (expected.glided));
                        ASSERT_EQ (bitsOf (bank.glided (l)[i]), bitsOf ((float) expected.glided));
                        ASSERT_EQ (bitsOf (bank.drifts (l)[i]), bitsOf (expected.drift));
                        ASSERT_EQ (bitsOf (bank.fades (l)[i]), bitsOf (expected.fade));
                        ASSERT_EQ (bitsOf (bank.noiseDraws (l)[i]), bitsOf (expected.noise));
                        ASSERT_EQ (bitsOf (bank.vibPhases (l)[i]), bitsOf (expected.vibPhase));
                        ASSERT_EQ (bitsOf (bank.vibHelds (l)[i]), bitsOf (expected.vibHeld));
                        if (ref.noiseOn)
                        {
                            ASSERT_EQ (bitsOf (bank.sourceNoises (l)[i]), bitsOf (expected.sourceNoise));
                        }
                        ASSERT_EQ (bank.randomAfter (l, i), ref.random);
                        ASSERT_EQ (bitsOf (bank.driftGoalAfter (l, i)), bitsOf (ref.driftGoal));
                        ASSERT_EQ (bank.driftCountAfter (l, i), ref.driftCount);
                        ASSERT_EQ (bitsOf (bank.vibPhaseAfter (l, i)), bitsOf (ref.vibPhase));
                        ASSERT_EQ (bitsOf (bank.vibHeldAfter (l, i)), bitsOf (ref.vibHeld));
                    }
                    auto& c = carried[(size_t) l];
                    c.pitch = bank.glideAt (l, count - 1);
                    c.drift = bank.drifts (l)[count - 1];
                    c.vibTime = bank.vibTimeAfter (l, count - 1);
                    c.noise = bank.noiseAfter (l, count - 1);
                    c.random = bank.randomAfter (l, count - 1);
                    c.driftGoal = bank.driftGoalAfter (l, count - 1);
                    c.driftCount = bank.driftCountAfter (l, count - 1);
                    c.vibPhase = bank.vibPhaseAfter (l, count - 1);
                    c.vibHeld = bank.vibHeldAfter (l, count - 1);
                    ASSERT_EQ (c.noise, ref.noise) << "lane " << l;
                    ASSERT_EQ (bitsOf (c.vibTime), bitsOf (ref.vibTime)) << "lane " << l;
                }
                start += count;
            }
        }
}

} // namespace
} // namespace t617
