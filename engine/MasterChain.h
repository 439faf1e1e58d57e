// The master effects chain: the last stage of the synth engine's render, run
// once per block over the whole block after all voices have been rendered.
// Eight steps in fixed order:
//   1. clip to +-4 (the "Hybrid" engine only);
//   2. bass boost: lift, saturation and a 150 Hz split that holds part of the
//      low band back from the effects;
//   3. chorus ("I", "II", "III");
//   4. delay, stereo or ping-pong;
//   5. reverb (Reverb: the library's juce::Reverb, to the bit, with its level
//      scaling);
//   6. return of the held-back low band;
//   7. master gain ramp (linear, 30 ms) and soft limiter: samples above
//      W = 0.7 + 0.2 x bassBoost bend smoothly towards +-1 and never pass it;
//   8. mono fold ((left + right) / 2 into the left channel) for a one-channel
//      output.
// An effect stage whose amount is at or below 1e-4 does no per-sample work and
// keeps its lines and filter states for when it comes back.
// Each stage's loops are compiled for AVX2 as well, which runs where the
// processor has it (Avx2OrBaseline.h), to the same bits.
//
// Rest: when a block comes in as exact silence and every stage has held still
// for longer than it remembers (QuietTime: no tail above -120 dBFS is left, or
// only the reverb's limit cycle, FadeWatch), the chain empties its lines, reverb
// and filter states and then writes exact zeros and skips its work, block after
// block, until sound comes in again. What moves while it runs on silence moves
// on at rest to the last bit: the chorus LFO and the write positions, the delay
// time's glide, the gain ramp, the reverb's parameter ramps. So a rest changes a
// render by no more than the tails it dropped, and a sound after a rest is
// rendered exactly as by a newly prepared chain fed silence for the same time.
// The chorus modes "I" and "II" never rest (their noise floor is part of them).
//
// Threads: SynthEngine owns one and calls it on the audio thread only, one call
// at a time; prepare() and reset() never overlap process(). process() takes no
// lock and allocates nothing, except that the bass boost's side buffers grow
// when a block is longer than the size given to prepare().
//
// Until prepare() has run with a usable sample rate there are no lines to read:
// process() then writes silence. The output never exceeds 1 in magnitude and is
// never subnormal; it stays finite for any input a voice can produce (tested to
// +-1e5) with every setting at or beyond the ends of its range, or NaN.
#pragma once

#include "engine/BassBoost.h"
#include "engine/Chorus.h"
#include "engine/Reverb.h"
#include "engine/StereoDelay.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace t617
{
// The chain's per-block settings, resolved by the processor: seconds, hertz,
// plain factors and a linear gain. The initial values leave every effect off at
// unity gain.
struct MasterChainSettings
{
    float chorusMix = 0.0f;       // 0..1
    float chorusRate = 0.5f;      // Hz, mode "III" only
    float chorusDepth = 0.5f;     // 0..1, mode "III" only
    int chorusMode = 2;           // 0 "I", 1 "II", any other "III"
    float delayMix = 0.0f;        // 0..1
    float delaySeconds = 0.35f;   // clamped to 0.005..2.5
    float delayFeedback = 0.35f;  // 0..0.95
    float delayDamping = 0.3f;    // 0..1
    bool pingPong = true;
    float reverbMix = 0.0f;       // 0..1
    float reverbSize = 0.6f;      // 0..1
    float reverbDamping = 0.4f;   // 0..1
    float masterGain = 1.0f;      // linear; 0 is silence
};

class MasterChain
{
public:
    static constexpr float offThreshold = 1.0e-4f;
    static constexpr double gainRampSeconds = 0.03;

    MasterChain();

    // Allocates the lines and side buffers, designs the filters and sets the
    // gain ramp length for the rate, then reset(). A later prepare() ends any
    // gain ramp at its target (no second fade-in). A rate that is not a finite
    // number in (0, 2 MHz] leaves the chain unprepared, so it renders silence.
    void prepare (double sampleRate, int maxBlockSize);

    // Clears the chorus and delay lines, their filter states and the reverb.
    // Keeps the LFO phase, the delay time, the gain ramp and the filter designs.
    void reset() noexcept;

    // Runs the chain in place over numSamples samples of left and right.
    // numOutputChannels is the output buffer's channel count: with one channel,
    // right is the engine's scratch channel and the result is folded into left.
    // With no channel or no left pointer nothing is touched; unprepared, or
    // without a right channel, the block is silenced. bassBoost is the 0..1
    // amount; hybrid enables the clip.
    void process (float* left, float* right, int numSamples, int numOutputChannels,
                  const MasterChainSettings& settings, float bassBoost, bool hybrid);

    bool isPrepared() const noexcept { return prepared; }

    // At rest: the last block was silence with no tail left, and was skipped.
    bool isIdle() const noexcept { return idle; }

    // The reverb's output must hold still this long before its combs count as empty: longer
    // than its longest comb and all-pass together (about 50 ms).
    static constexpr double reverbSettleSeconds = 0.1;

    // The highest level (RMS inside the reverb, before its wet gain) at which a
    // reverb output that holds its level counts as the library's limit cycle
    // rather than a tail: -100 dBFS, some ten times the cycle of the largest room.
    static constexpr double limitCycleCeiling = 1.0e-5;

    // Read-only views for status and tests.
    const juce::Reverb::Parameters& reverbParameters() const noexcept { return reverbParams; }
    float currentGain() const noexcept { return masterGain.getCurrentValue(); }
    float delaySamples() const noexcept { return delay.delaySamples(); }

private:
    void runStages (float* left, float* right, int numSamples, int numOutputChannels,
                    const MasterChainSettings& settings, float bassBoost, bool hybrid) noexcept;
    static bool isSilent (const float* left, const float* right, int numSamples) noexcept;
    bool tailsHaveRunOut (const MasterChainSettings& settings) const noexcept;
    bool reverbIsQuiet() const noexcept;
    void enterIdle() noexcept;
    void restBlock (float* left, float* right, int numSamples, const MasterChainSettings& settings) noexcept;

    float chorusRateFor (const MasterChainSettings& settings) const noexcept;
    static float gainTargetFor (const MasterChainSettings& settings) noexcept;
    void applyReverb (float* left, float* right, int numSamples, const MasterChainSettings& settings) noexcept;
    void sendReverbParameters (const MasterChainSettings& settings) noexcept;
    void applyGainAndLimit (float* left, float* right, int numSamples, float bassBoost) noexcept;

    bool prepared = false;
    BassBoost bassBoostStage;
    Chorus chorus;
    StereoDelay delay;
    float sampleRate = 44100.0f;

    Reverb reverb;
    juce::Reverb::Parameters reverbParams;   // what the reverb was last given
    bool reverbParamsSent = false;           // the first block always sends them
    QuietTime reverbIn, reverbOut;
    FadeWatch reverbFade;
    static constexpr double reverbRampSeconds = 0.01; // the library's parameter smoothing
    int64_t reverbRampSamples = 0, reverbRampLeft = 0;
    int64_t reverbSettleSamples = 0;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> masterGain;
    bool idle = false;
};
} // namespace t617
