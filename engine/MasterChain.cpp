#include "engine/MasterChain.h"
#include "engine/ExactMath.h"
#include "engine/FloatLanes.h"
#include "engine/Avx2OrBaseline.h"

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

[[gnu::always_inline]] inline float limit (float y, float threshold, float headroom) noexcept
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
    reverbSettleSamples = (int64_t) std::ceil (reverbSettleSeconds * rate);
    reverbFade.prepare (rate);
    reverbRampSamples = (int64_t) std::ceil (reverbRampSeconds * rate) + 1;
    reverbRampLeft = 0;
    prepared = true;
    reset();
}

void MasterChain::reset() noexcept
{
    chorus.reset();
    delay.reset();
    reverb.reset();
    reverbIn.restart();
    reverbOut.restart();
    reverbFade.restart();
}

float MasterChain::chorusRateFor (const MasterChainSettings& settings) const noexcept
{
    // Up to half the rate, one wrap per sample keeps the LFO phase in 0..1.
    const float rate = settings.chorusRate;
    if (! (rate > 0.0f))
        return 0.0f;
    return std::min (rate, 0.5f * sampleRate);
}

float MasterChain::gainTargetFor (const MasterChainSettings& settings) noexcept
{
    return std::isfinite (settings.masterGain) ? settings.masterGain : 0.0f;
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

    // Silence in, and nothing left to ring out: the chain rests until the next
    // sound, which meets it as if it had run through the silence empty.
    if (isSilent (left, right, n) && tailsHaveRunOut (settings))
    {
        if (! idle)
            enterIdle();
        restBlock (left, right, n, settings);
        return;
    }

    idle = false;
    lanes::runAvx2OrBaseline ([&]() T617_INLINE_LAMBDA {
        runStages (left, right, n, numOutputChannels, settings, bassBoost, hybrid);
    });
}

[[gnu::always_inline]] inline void MasterChain::runStages (float* left, float* right, int n, int numOutputChannels,
                                                          const MasterChainSettings& settings, float bassBoost,
                                                          bool hybrid) noexcept
{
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

    chorus.process (left, right, n, settings.chorusMix, chorusRateFor (settings), clampUnit (settings.chorusDepth),
                    settings.chorusMode);

    // The saturating write bounds the lines for any finite feedback.
    const float feedback = std::isfinite (settings.delayFeedback) ? std::clamp (settings.delayFeedback, -1.0e6f, 1.0e6f) : 0.0f;
    delay.process (left, right, n, settings.delayMix, settings.delaySeconds, feedback,
                   clampUnit (settings.delayDamping), settings.pingPong);

    applyReverb (left, right, n, settings);

    if (boost)
        bassBoostStage.restore (left, right, n);

    masterGain.setTargetValue (gainTargetFor (settings));
    applyGainAndLimit (left, right, n, a);

    if (numOutputChannels == 1)
        for (int i = 0; i < n; ++i)
            left[i] = (left[i] + right[i]) * 0.5f;
}

bool MasterChain::isSilent (const float* left, const float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        if (left[i] != 0.0f || right[i] != 0.0f)
            return false;
    return true;
}

bool MasterChain::tailsHaveRunOut (const MasterChainSettings& settings) const noexcept
{
    return bassBoostStage.isQuiet() && chorus.isQuiet (settings.chorusMix, settings.chorusMode) && delay.isQuiet()
           && reverbIsQuiet();
}

bool MasterChain::reverbIsQuiet() const noexcept
{
    if (! reverbIn.atLeast (reverbSettleSamples))
        return false;
    if (reverbOut.atLeast (reverbSettleSamples))
        return true;
    // What is left is its limit cycle (FadeWatch), not a tail.
    return reverbFade.stoppedFadingBelow (limitCycleCeiling * 3.0 * reverbParams.wetLevel);
}

void MasterChain::enterIdle() noexcept
{
    // The tails left are below the level, or the reverb's limit cycle: drop them
    // to exact zeros, so that the skipped blocks are what running would give.
    bassBoostStage.clearState();
    reset();
    idle = true;
}

void MasterChain::restBlock (float* left, float* right, int numSamples, const MasterChainSettings& settings) noexcept
{
    // Everything that moves while the chain runs on silence moves on as it
    // would, to the last bit; only the contents, known to be empty, are skipped.
    std::fill (left, left + numSamples, 0.0f);
    std::fill (right, right + numSamples, 0.0f);

    chorus.rest (numSamples, settings.chorusMix, chorusRateFor (settings), settings.chorusMode);
    delay.rest (numSamples, settings.delayMix, settings.delaySeconds);

    // Silence through empty combs stays exact zeros, so the reverb runs only
    // while its own parameter ramps move.
    if (settings.reverbMix > offThreshold)
    {
        sendReverbParameters (settings);
        if (reverbRampLeft > 0 && numSamples > 0)
        {
            reverb.processStereo (left, right, numSamples);
            reverbRampLeft -= std::min<int64_t> (reverbRampLeft, numSamples);
        }
    }

    masterGain.setTargetValue (gainTargetFor (settings));
    if (masterGain.isSmoothing())
        for (int i = 0; i < numSamples; ++i)
            masterGain.getNextValue();
}

[[gnu::always_inline]] inline void MasterChain::applyReverb (float* left, float* right, int numSamples,
                                                            const MasterChainSettings& settings) noexcept
{
    if (! (settings.reverbMix > offThreshold))
        return;

    sendReverbParameters (settings);

    if (numSamples > 0)
    {
        reverbRampLeft -= std::min<int64_t> (reverbRampLeft, numSamples);
        reverbIn.add (left, right, numSamples);
        reverb.processStereo (left, right, numSamples);
        // Its buffers are out of reach; its output tells how much they still
        // hold, measured against the wet gain so that a low mix hides no tail.
        const float wetGain = 3.0f * reverbParams.wetLevel; // the library's wet scaling at full width
        reverbOut.add (left, right, numSamples, tailLevel * std::min (1.0f, wetGain));
        reverbFade.add (left, right, numSamples);
    }
}

void MasterChain::sendReverbParameters (const MasterChainSettings& settings) noexcept
{
    const float mix = settings.reverbMix;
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
        reverbRampLeft = reverbRampSamples;
    }
}

[[gnu::always_inline]] inline void MasterChain::applyGainAndLimit (float* left, float* right, int numSamples,
                                                                  float bassBoost) noexcept
{
    const float threshold = 0.7f + 0.2f * bassBoost;
    const float headroom = 1.0f - threshold; // exact, so threshold + headroom is exactly 1

    int i = 0;
    if (! masterGain.isSmoothing())
    {
        // A gain at rest is its target at every sample. Four samples at a time;
        // where none of them reaches the threshold, limit() only flushes
        // subnormals (a NaN passes as there), so only the others take it.
        const float g = masterGain.getTargetValue();
        const auto below = [threshold] (FloatLanes y) T617_INLINE_LAMBDA {
            return ! lanes::anyOf (lanes::magnitude (y) > threshold);
        };
        const auto flush = [] (FloatLanes y) T617_INLINE_LAMBDA {
            return lanes::select (lanes::magnitude (y) < FLT_MIN, lanes::broadcast<FloatLanes> (0.0f), y);
        };
        for (; i + laneCount <= numSamples; i += laneCount)
        {
            const FloatLanes l = lanes::load<FloatLanes> (left + i) * g, r = lanes::load<FloatLanes> (right + i) * g;
            if (below (l) && below (r))
            {
                lanes::store (left + i, flush (l));
                lanes::store (right + i, flush (r));
                continue;
            }
            for (int k = 0; k < laneCount; ++k)
            {
                left[i + k] = limit (l[k], threshold, headroom);
                right[i + k] = limit (r[k], threshold, headroom);
            }
        }
    }
    for (; i < numSamples; ++i)
    {
        const float g = masterGain.getNextValue();
        left[i] = limit (left[i] * g, threshold, headroom);
        right[i] = limit (right[i] * g, threshold, headroom);
    }
}
} // namespace t617
