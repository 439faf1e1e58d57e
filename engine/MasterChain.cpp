#include "engine/MasterChain.h"
#include "engine/ExactMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace t617
{
namespace
{
constexpr double maxSampleRate = 2.0e6;

// Settings that feed a recursion (bass boost, delay damping, reverb size and
// damping) or set a line position (chorus depth) are kept in the range where
// the recursion is stable and the position inside the line. NaN counts as 0.
inline float clampUnit (float x) noexcept
{
    if (x > 1.0f) return 1.0f;
    return x > 0.0f ? x : 0.0f;
}

inline float limit (float y, float threshold, float headroom) noexcept
{
    const float magnitude = std::abs (y);
    if (magnitude > threshold)
        return std::copysign (threshold + headroom * exactmath::tanh ((magnitude - threshold) / headroom), y);
    return magnitude < FLT_MIN ? 0.0f : y; // never hand a subnormal to the host
}
} // namespace

MasterChain::MasterChain()
{
    // Current and target 0 with no ramp length: before prepare() the gain jumps.
    masterGain.setCurrentAndTargetValue (0.0f);
}

void MasterChain::prepare (double rate, int maxBlockSize)
{
    if (! (rate > 0.0 && rate <= maxSampleRate))
    {
        prepared = false;
        return;
    }

    sampleRate = (float) rate;
    bassBoostStage.prepare (rate, maxBlockSize);
    chorus.prepare (rate);
    delay.prepare (rate);
    reverb.setSampleRate (rate);
    masterGain.reset (rate, gainRampSeconds);
    prepared = true;
    reset();
}

void MasterChain::reset() noexcept
{
    chorus.reset();
    delay.reset();
    reverb.reset();
}

void MasterChain::process (float* left, float* right, int numSamples, int numOutputChannels,
                           const MasterChainSettings& settings, float bassBoost, bool hybrid)
{
    if (numOutputChannels <= 0 || left == nullptr)
        return;

    const int n = std::max (0, numSamples);

    if (! prepared || right == nullptr)
    {
        std::fill (left, left + n, 0.0f);
        if (right != nullptr)
            std::fill (right, right + n, 0.0f);
        return;
    }

    const float a = clampUnit (bassBoost);
    const bool boost = a > offThreshold;

    if (hybrid)
    {
        for (int i = 0; i < n; ++i)
        {
            left[i] = std::clamp (left[i], -4.0f, 4.0f);
            right[i] = std::clamp (right[i], -4.0f, 4.0f);
        }
    }

    if (boost)
        bassBoostStage.split (left, right, n, a);

    // Up to half the rate, one wrap per sample keeps the LFO phase in 0..1.
    float chorusRate = settings.chorusRate;
    if (! (chorusRate > 0.0f))
        chorusRate = 0.0f;
    else if (chorusRate > 0.5f * sampleRate)
        chorusRate = 0.5f * sampleRate;
    chorus.process (left, right, n, settings.chorusMix, chorusRate, clampUnit (settings.chorusDepth),
                    settings.chorusMode);

    // The saturating write bounds the lines for any finite feedback.
    const float feedback = std::isfinite (settings.delayFeedback) ? std::clamp (settings.delayFeedback, -1.0e6f, 1.0e6f) : 0.0f;
    delay.process (left, right, n, settings.delayMix, settings.delaySeconds, feedback,
                   clampUnit (settings.delayDamping), settings.pingPong);

    applyReverb (left, right, n, settings);

    if (boost)
        bassBoostStage.restore (left, right, n);

    masterGain.setTargetValue (std::isfinite (settings.masterGain) ? settings.masterGain : 0.0f);
    applyGainAndLimit (left, right, n, a);

    if (numOutputChannels == 1)
        for (int i = 0; i < n; ++i)
            left[i] = (left[i] + right[i]) * 0.5f;
}

void MasterChain::applyReverb (float* left, float* right, int numSamples, const MasterChainSettings& settings) noexcept
{
    const float mix = settings.reverbMix;
    if (! (mix > offThreshold))
        return;

    const float size = clampUnit (settings.reverbSize);
    const float damping = clampUnit (settings.reverbDamping);
    const float wet = 0.5f * mix;

    // Parameters go to the reverb only when they change. The first block sends
    // them whatever they are: the record starts at the library's defaults, which
    // a first setting may equal while the reverb's dry level does not.
    if (! reverbParamsSent || size != reverbParams.roomSize || damping != reverbParams.damping
        || wet != reverbParams.wetLevel)
    {
        reverbParams.roomSize = size;
        reverbParams.damping = damping;
        reverbParams.wetLevel = wet;
        reverbParams.dryLevel = 1.0f - 0.35f * mix;
        reverbParams.width = 1.0f;
        reverb.setParameters (reverbParams);
        reverbParamsSent = true;
    }

    if (numSamples > 0)
        reverb.processStereo (left, right, numSamples);
}

void MasterChain::applyGainAndLimit (float* left, float* right, int numSamples, float bassBoost) noexcept
{
    const float threshold = 0.7f + 0.2f * bassBoost;
    const float headroom = 1.0f - threshold; // exact, so threshold + headroom is exactly 1

    for (int i = 0; i < numSamples; ++i)
    {
        const float g = masterGain.getNextValue();
        left[i] = limit (left[i] * g, threshold, headroom);
        right[i] = limit (right[i] * g, threshold, headroom);
    }
}
} // namespace t617
