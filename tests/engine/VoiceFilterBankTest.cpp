// The filter bank runs several voices' filters side by side; each lane must give
// bit for bit what the voice's own filter gives alone, whatever its neighbours
// hold (a NaN or a huge input in one lane included), for every type and mode,
// four, eight (where the processor has AVX2) or sixteen (AVX-512) lanes to a
// register.
#include "engine/VoiceFilterBank.h"

#include "tests/engine/FloatBits.h"
#include "tests/engine/ScopedLaneSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace t617
{
namespace
{
using test::bitsOf;

// One voice's filter as the voice runs it alone, with its own input.
struct LaneFixture
{
    // Each lane starts from a random, nonzero filter state; the reference run works on a copy, so
    // this field stays the starting state that the bank is handed on its first chunk.
    VoiceFilter::State<float> state {};
    VoiceFilter::Constants<float> constants {};
    // Both vectors hold one value per sample for the whole run, which is later cut into chunks; w
    // is kept in [0, 1) for the T617 type and in [0.001, 3.001) for the others.
    std::vector<float> x, w;
};

std::vector<LaneFixture> makeLanes (int numLanes, int type, bool analog, int length, std::mt19937& rng)
{
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::vector<LaneFixture> voices ((size_t) numLanes);
    for (int l = 0; l < numLanes; ++l)
    {
        auto& lane = voices[(size_t) l];
        VoiceFilter filter;
        // A spread between 1 and 1.06 gives every lane its own constants, so a lane that reads its
        // neighbour's constants would not match.
        filter.resonanceSpread = 1.0f + 0.06f * unit (rng);
        // The last three arguments are pi over a 48 kHz rate, that rate, and 0.45 of it (21600).
        const auto setup = filter.makeSetup (type, analog, unit (rng), unit (rng), unit (rng), 3.1415927f / 48000.0f,
                                             48000.0f, 21600.0f);
        lane.constants = VoiceFilter::constants (setup);
        // The state is filled as a flat array of floats, which assumes State<float> holds only
        // floats with no padding; values lie in [-0.1, 0.1).
        float state[sizeof (lane.state) / sizeof (float)];
        for (auto& s : state)
            s = 0.2f * (unit (rng) - 0.5f);
        std::memcpy (&lane.state, state, sizeof state);

        for (int i = 0; i < length; ++i)
        {
            lane.x.push_back (3.0f * (unit (rng) - 0.5f));
            // A product of two uniform values pushes most of these values towards the low end of
            // the range.
            lane.w.push_back (type == FilterType::t617 ? unit (rng) : 0.001f + 3.0f * unit (rng) * unit (rng));
        }
    }

    // Hostile neighbours: one lane overdriven, one broken by a NaN input.
    if (numLanes > 2)
    {
        // Every seventh sample of lane 1 is driven to 1e5 in size; 7 is odd, so the sign
        // alternates: +1e5 at 0, -1e5 at 7, +1e5 at 14.
        for (int i = 0; i < length; i += 7)
            voices[1].x[(size_t) i] = i % 2 == 0 ? 1.0e5f : -1.0e5f;
        // The NaN stays in lane 2's state from here on; the reference filter sees it too, so that
        // lane is still compared bit for bit.
        voices[2].x[(size_t) length / 2] = std::nanf ("");
    }
    return voices;
}

TEST (VoiceFilterBank, EachLaneEqualsItsVoiceFilterAlone)
{
    // A fixed seed makes failures repeatable; the generator is shared, so each combination draws
    // fresh lanes.
    std::mt19937 rng (17);
    // The chunks add up to 119 samples, and sizes such as 1, 5 and 17 leave part of the last
    // register unfilled.
    const int chunks[] = { 32, 17, 1, 32, 5, 32 };
    int length = 0;
    for (const int c : chunks)
        length += c;

    for (int type = 0; type < FilterType::count; ++type)
        for (const bool analog : { false, true })
            for (const int numLanes : { 1, 3, 7, 9, 16 })
                for (const auto set : test::availableLaneSets())
                {
                    SCOPED_TRACE ("type " + std::to_string (type) + (analog ? " analog" : " digital") + ", "
                                  + std::to_string (numLanes) + " lanes, lane set " + std::to_string ((int) set));
                    const test::ScopedLaneSet limit (set);
                    auto voices = makeLanes (numLanes, type, analog, length, rng);

                    // Reference: every voice alone.
                    std::vector<std::vector<float>> expected ((size_t) numLanes);
                    std::vector<VoiceFilter::State<float>> expectedStates ((size_t) numLanes);
                    // The single-lane routine runs each voice over the whole length in one call
                    // with stride 1, so the reference never sees the chunk boundaries the bank
                    // must carry its state across.
                    const auto reference = filterLanesRunFor<float, 1> (type, analog);
                    for (int l = 0; l < numLanes; ++l)
                    {
                        auto& lane = voices[(size_t) l];
                        // Runs on a copy so that the lane's own state is still the start state
                        // when it is handed to the bank.
                        auto state = lane.state;
                        expected[(size_t) l].resize ((size_t) length);
                        reference (&state, &lane.constants, lane.x.data(), lane.w.data(), expected[(size_t) l].data(),
                                   length, 1, type);
                        expectedStates[(size_t) l] = state;
                    }

                    // The bank, chunk by chunk, with the states carried in and out
                    // as the engine carries them.
                    VoiceFilterBank bank;
                    std::vector<VoiceFilter::State<float>> states ((size_t) numLanes);
                    for (int l = 0; l < numLanes; ++l)
                        states[(size_t) l] = voices[(size_t) l].state;

                    int start = 0;
                    for (const int count : chunks)
                    {
                        for (int l = 0; l < numLanes; ++l)
                        {
                            const FilterLane io = bank.lane (l);
                            for (int i = 0; i < count; ++i)
                            {
                                // Inputs are written with the bank's own stride, so lanes sit
                                // interleaved in its buffers.
                                io.x[i * io.stride] = voices[(size_t) l].x[(size_t) (start + i)];
                                io.w[i * io.stride] = voices[(size_t) l].w[(size_t) (start + i)];
                            }
                            // The state carried out of the previous chunk goes back in here, as
                            // the engine does between blocks.
                            bank.setLane (l, states[(size_t) l], voices[(size_t) l].constants);
                        }
                        bank.run (type, analog, numLanes, count);

                        for (int l = 0; l < numLanes; ++l)
                        {
                            const float* y = bank.output (l);
                            for (int i = 0; i < count; ++i)
                                ASSERT_EQ (bitsOf (y[i * VoiceFilterBank::maxLanes]),
                                           bitsOf (expected[(size_t) l][(size_t) (start + i)]))
                                    << "lane " << l << ", sample " << start + i;
                            // The state the bank leaves is the one the next chunk starts from.
                            states[(size_t) l] = bank.laneState (l);
                        }
                        start += count;
                    }

                    for (int l = 0; l < numLanes; ++l)
                    {
                        const auto& a = states[(size_t) l];
                        const auto& b = expectedStates[(size_t) l];
                        // After the last chunk each lane's carried state must equal, byte for
                        // byte, the state of one unbroken reference run.
                        EXPECT_EQ (std::memcmp (&a, &b, sizeof a), 0) << "state of lane " << l;
                    }
                }
}
} // namespace
} // namespace t617
