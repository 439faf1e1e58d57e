// The master chain's reverb: eight combs in parallel and four all-passes in
// series per channel, with the tunings, level scaling and 10 ms parameter ramps
// of the library's juce::Reverb, whose output it gives to the bit (tested).
//
// Only the order of the work differs. A block is cut into runs in which no line
// wraps and no read meets a write of the same run; in a run, the all-passes
// work sample by sample as plain arrays, and the sixteen combs' feedback
// chains go side by side, four combs to a register (eight, one channel's, where
// the code runs in AVX2: Avx2OrBaseline.h), so that the slow serial chain of one
// comb no longer waits on itself sixteen times per sample. Each value still sees the
// same operations in the same order as in the library.
//
// setSampleRate() allocates (the message thread, as the chain's prepare());
// processStereo() runs on the audio thread and neither locks nor allocates.
// Lines are at least one sample long, so any positive rate works (the library
// divides by zero below about 200 Hz).
#pragma once

#include "engine/FloatLanes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace t617
{
class Reverb
{
public:
    using Parameters = juce::Reverb::Parameters;

    Reverb();

    void setParameters (const Parameters& newParams) noexcept;
    void setSampleRate (double sampleRate);
    void reset() noexcept;
    void processStereo (float* left, float* right, int numSamples) noexcept;

private:
    static constexpr int numCombs = 8, numAllPasses = 4, numChannels = 2;
    static constexpr int combLanes = numChannels * numCombs; // left's combs first
    static constexpr int maxRun = 64;

    struct Line
    {
        std::vector<float> buffer;
        int index = 0;

        void setSize (int size);
        int size() const noexcept { return (int) buffer.size(); }
        float* at() noexcept { return buffer.data() + index; }
        void advance (int count) noexcept;
    };

    template <typename V>
    void processRun (float* left, float* right, int count) noexcept;
    template <typename V>
    void runCombs (const float* input, const float* damp, const float* fb, int count,
                   float (&out)[numChannels][maxRun]) noexcept;

    Line combs[combLanes];
    Line allPasses[numChannels][numAllPasses];
    float combLast[combLanes] {}; // each comb's damping state
    float gain = 0.015f;
    juce::SmoothedValue<float> damping, feedback, dryGain, wetGain1, wetGain2;
};
} // namespace t617
