// The bass boost of the master chain: lifts the band around 100 Hz, saturates
// softly, then splits at 150 Hz with a fourth-order Linkwitz-Riley crossover. A
// share `amount` of the low band is held back in the side buffers, so that it
// bypasses chorus, delay and reverb and rejoins in restore(); its stereo width
// shrinks towards mono as the amount grows (fully mono at 1).
//
// MasterChain calls split() and restore() on the audio thread only when the
// amount is above the chain's off threshold; otherwise no filter runs and the
// filter states and side buffers stay as they are. split() grows the side
// buffers when a block is longer than announced to prepare(): the chain's only
// allocation on the audio thread.
//
// Its filters forget an input within a few tens of milliseconds; once the input
// has held still for settleSeconds they are at rest (QuietTime).
#pragma once

#include "engine/Biquad.h"
#include "engine/QuietTime.h"

#include <vector>

namespace t617
{
class BassBoost
{
public:
    // Allocates the side buffers for max(32, maxBlockSize) samples and designs
    // the filters for the rate, with zero state.
    void prepare (double sampleRate, int maxBlockSize);

    // amount in 0..1. Writes the held-back low band of these numSamples samples
    // into the side buffers.
    void split (float* left, float* right, int numSamples, float amount);

    // Adds back what the last split() of the same length held back.
    void restore (float* left, float* right, int numSamples) const noexcept;

    // Filter states to zero, as just after prepare().
    void clearState() noexcept;

    // The filters hold no tail of what came in.
    bool isQuiet() const noexcept { return input.atLeast (settleSamples); }

    static constexpr double settleSeconds = 0.1;

private:
    void runFilters (float* left, float* right, int numSamples, float amount) noexcept;

    std::vector<float> sideL, sideR;
    Biquad lift[2];        // 100 Hz low-pass, [channel]
    Biquad low[2][2];      // 150 Hz low-pass sections, [channel][stage]
    Biquad high[2][2];     // 150 Hz high-pass sections, [channel][stage]
    QuietTime input;
    int64_t settleSamples = 0;
};
} // namespace t617
