// The chain's reverb must give the library's juce::Reverb output to the bit: the
// same signal and the same parameter changes through both, at several rates and
// in blocks of many sizes (one sample, odd sizes, longer than the lines at a low
// rate), into the long tail where the library's guard against subnormals turns
// into a limit cycle, across resets and a change of rate. Below the rates where
// the library divides by zero it still runs, and stays finite. Every instruction
// set the processor has gives those bits.
#include "engine/Reverb.h"
#include "tests/engine/FloatBits.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

struct Case
{
    double sampleRate;
    std::vector<int> blocks; // taken in turn
};

juce::Reverb::Parameters parametersFor (int step)
{
    juce::Reverb::Parameters p;
    p.roomSize = 0.1f + 0.3f * (float) (step % 4);
    p.damping = 0.9f - 0.25f * (float) (step % 3);
    p.wetLevel = 0.1f + 0.2f * (float) ((step + 1) % 3);
    p.dryLevel = 1.0f - 0.35f * p.wetLevel;
    p.width = step % 5 == 4 ? 0.5f : 1.0f;
    p.freezeMode = step % 7 == 6 ? 1.0f : 0.0f;
    return p;
}

TEST (Reverb, GivesTheLibrarysOutputToTheBit)
{
    const Case cases[] = {
        { 48000.0, { 512 } },
        { 44100.0, { 1, 17, 64, 255, 4096 } },
        { 96000.0, { 480, 3 } },
        { 22050.0, { 1000, 33 } },
        { 8000.0, { 3000, 7, 128 } }, // longer than every line
        { 192000.0, { 2048 } },
    };
    for (const auto set : test::availableLaneSets())
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("lane set " + std::to_string ((int) set) + ", rate " + std::to_string (c.sampleRate));
        const test::ScopedLaneSet limit (set);
        juce::Reverb library;
        Reverb ours;
        for (int pass = 0; pass < 2; ++pass)
        {
            library.setSampleRate (pass == 0 ? c.sampleRate : 44100.0);
            ours.setSampleRate (pass == 0 ? c.sampleRate : 44100.0);

            std::mt19937 rng (11 + (unsigned) pass);
            std::uniform_real_distribution<float> sample (-1.0f, 1.0f);
            const int length = (int) c.sampleRate * 3;
            std::vector<float> left[2], right[2];
            for (auto* v : { &left[0], &left[1], &right[0], &right[1] })
                v->resize ((size_t) length);
            for (int i = 0; i < length; ++i)
            {
                // A burst, a quiet stretch, silence for the tail.
                const float level = i < length / 6 ? 1.0f : i < length / 3 ? 1.0e-3f : 0.0f;
                left[0][(size_t) i] = left[1][(size_t) i] = level * sample (rng);
                right[0][(size_t) i] = right[1][(size_t) i] = level * sample (rng);
            }

            int step = 0;
            for (int at = 0, b = 0; at < length; ++b)
            {
                const int n = std::min (c.blocks[(size_t) b % c.blocks.size()], length - at);
                if (b % 5 == 0) // ramps that start and end anywhere in a block
                {
                    library.setParameters (parametersFor (step));
                    ours.setParameters (parametersFor (step));
                    ++step;
                }
                if (b == 40)
                {
                    library.reset();
                    ours.reset();
                }
                library.processStereo (left[0].data() + at, right[0].data() + at, n);
                ours.processStereo (left[1].data() + at, right[1].data() + at, n);
                at += n;
            }

            for (int i = 0; i < length; ++i)
            {
                ASSERT_EQ (bitsOf (left[1][(size_t) i]), bitsOf (left[0][(size_t) i])) << "left, sample " << i;
                ASSERT_EQ (bitsOf (right[1][(size_t) i]), bitsOf (right[0][(size_t) i])) << "right, sample " << i;
            }
            const auto ringing = std::count_if (left[0].end() - length / 10, left[0].end(), [] (float x) { return x != 0.0f; });
            EXPECT_GT (ringing, length / 20) << "the tail should still ring";
        }
    }
}

TEST (Reverb, RunsAtRatesTooLowForTheLibrary)
{
    for (const double rate : { 1.0, 100.0, 199.0 })
    {
        SCOPED_TRACE (rate);
        Reverb reverb;
        reverb.setSampleRate (rate);
        juce::Reverb::Parameters p;
        p.wetLevel = 0.5f;
        reverb.setParameters (p);
        std::vector<float> left (300, 0.5f), right (300, -0.25f);
        reverb.processStereo (left.data(), right.data(), (int) left.size());
        for (size_t i = 0; i < left.size(); ++i)
        {
            ASSERT_TRUE (std::isfinite (left[i]) && std::isfinite (right[i])) << i;
            ASSERT_LT (std::abs (left[i]), 100.0f) << i;
        }
    }
}
} // namespace
} // namespace t617
