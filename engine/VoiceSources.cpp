// The voice's render loop up to the filter, as a sequence of passes over a
// chunk of at most 32 samples, each a short loop: the serial control state first
// (envelopes and clocks, in the order of the per-sample steps; the glide, drift,
// vibrato and the voice's random draws run in the control bank beside it),
// then pure per-sample maps (pitch, cutoff, frequency, the
// filter's warped cutoff), the wavetable oscillators, and last the other sources
// and the filter's input. The filter's feedback chain runs afterwards, over the
// whole chunk, and so does a "Hybrid" cutoff's smoothing and warping, in the
// cutoff bank. Every value is computed by the same operations as in a single
// per-sample loop, so the result is the same. Short loops let the processor
// overlap the long chains of the transcendental functions from sample to sample
// (one long loop body does not), and let the compiler vectorise the maps.
#include "engine/CountdownMarks.h"
#include "engine/ExactMathBatch.h"
#include "engine/FloatMath.h"
#include "engine/VoiceRendering.h"
#include "engine/VoiceWaveLoop.h"

#include <type_traits>

namespace t617
{
using namespace voicerender;

//==============================================================================
// True when a step changes none of the envelope state: every envelope holds its
// sustain level (or is idle) where its step leaves the value as it is, the
// "Hybrid" held levels are what a clock tick would take, and the smoothed
// amplitude stands on the held one. A long note reaches this, and then the
// control pass can leave those chains out (its settled form).
inline bool envelopeStands (const Envelope& e) noexcept
{
    if (e.state == Envelope::idle)
        return true;
    return e.state == Envelope::sustainState && bitsOf (e.value + (e.sustain - e.value) * 0.002f) == bitsOf (e.value);
}

// `from` is a value the held level is known to come from: where the value is
// still that one, the rounding needs no repeat. A value found to give the held
// level takes its place.
inline bool holdsTick (float held, float value, float& from) noexcept
{
    if (bitsOf (value) == bitsOf (from))
        return true;
    if (bitsOf (held) != bitsOf (fmath::roundHalfAwayFast (value * 255.0f) * inv255))
        return false;
    from = value;
    return true;
}

template <bool hybrid>
[[gnu::always_inline]] inline bool Voice::envelopesSettled (const CallSettings& b) noexcept
{
    if (ampEnv.state != Envelope::sustainState || ! envelopeStands (ampEnv) || ! envelopeStands (filterEnv)
        || ! envelopeStands (modEnv))
        return false;
    if constexpr (hybrid)
        return holdsTick (heldAmp, ampEnv.value, heldFrom[0]) && holdsTick (heldFilter, filterEnv.value, heldFrom[1])
               && holdsTick (heldMod, modEnv.value, heldFrom[2])
               && bitsOf (smoothAmp + (heldAmp - smoothAmp) * b.ampSmooth) == bitsOf (smoothAmp);
    else
        return true;
}

// Pass 1: the serial control state, up to the end of the voice. Returns the
// number of samples to render, fewer than count when the voice ended. Settled
// (see envelopesSettled): the envelope chains are left out, their values stand.
// The glide, the drift, the vibrato's phase and clock and the voice's random
// draws go to the control bank, which runs them for all voices at once.
template <bool hybrid, bool settled>
[[gnu::always_inline]] inline int Voice::controlPass (const CallSettings& b, int count, const float* modLfo,
                                                      bool& ended, VoiceControlBank& controls, int lane) noexcept
{
    const EngineParams& params = *b.params;
    int n = count;

    VoiceControlBank::LaneStart start;
    start.pitch = pitch;
    start.target = (double) targetPitch;
    start.glideCoef = b.glideCoef;
    start.drift = driftValue;
    start.vibTime = vibTime;
    start.sampleTime = invSampleRate;
    start.vibDelay = params.l1Delay;
    start.vibFade = params.l1Fade;
    start.noise = filter.noiseRandom;
    start.random = random;
    start.driftGoal = driftTarget;
    start.driftCount = driftCountdown;
    start.driftPeriod = b.driftPeriod;
    start.vibPhase = vibPhase;
    start.vibInc = b.vibInc;
    start.vibHeld = vibHeld;
    start.noiseOn = b.noiseOn;
    start.noiseLevel = params.noiseLevel;
    start.readsHeld = b.vibratoUsed && params.l1Wave == LfoShape::sampleAndHold;
    start.readsPhase = b.vibratoUsed && ! start.readsHeld;
    start.readsDraws = b.filterSetup.analog;
    controls.setLane (lane, start);

    Envelope amp = ampEnv, fenv = filterEnv, menv = modEnv;
    int32_t clock = envClock;
    float holdAmp = heldAmp, holdFilter = heldFilter, holdMod = heldMod;
    float fromAmp = heldFrom[0], fromFilter = heldFrom[1], fromMod = heldFrom[2];
    float smoothA = smoothAmp;
    int32_t vexCount = vexCountdown;
    const float ampSmooth = b.ampSmooth;
    const int32_t clockPeriod = b.clockPeriod, vexPeriod = b.vexPeriod;
    const bool vexMode = b.mode == WaveMode::vex;

    if constexpr (settled)
    {
        // Nothing moves but the clock: the levels stand through the chunk.
        if constexpr (hybrid)
            clock = markCountdown (clock, clockPeriod, frames.cutoffUpdateAt, count);
        const float modValue = menv.value;
        const float filterLevel = hybrid ? holdFilter : fenv.value, modLevel = hybrid ? holdMod : menv.value;
        const float ampLevel = hybrid ? smoothA : amp.value;
        for (int i = 0; i < n; ++i)
        {
            frames.modEnvRawAt[i] = modValue;
            frames.filterEnvAt[i] = filterLevel;
            frames.modEnvAt[i] = modLevel;
            frames.ampLevelAt[i] = ampLevel;
        }
    }
    else
    {
        // Only what a later pass reads is stored: the loop is bound by its
        // stores.
        for (int i = 0; i < count; ++i)
        {
            amp.step();
            fenv.step();
            menv.step();
            frames.modEnvRawAt[i] = menv.value;

            if constexpr (hybrid)
            {
                bool tick = false;
                if (--clock <= 0)
                {
                    clock = clockPeriod;
                    holdAmp = fmath::roundHalfAwayFast (amp.value * 255.0f) * inv255;
                    holdFilter = fmath::roundHalfAwayFast (fenv.value * 255.0f) * inv255;
                    holdMod = fmath::roundHalfAwayFast (menv.value * 255.0f) * inv255;
                    fromAmp = amp.value;
                    fromFilter = fenv.value;
                    fromMod = menv.value;
                    tick = true;
                }
                frames.cutoffUpdateAt[i] = tick;
                frames.filterEnvAt[i] = holdFilter;
                frames.modEnvAt[i] = holdMod;
                smoothA += (holdAmp - smoothA) * ampSmooth;
                frames.ampLevelAt[i] = smoothA;
            }
            else
            {
                // "Clean" takes a new cutoff at every sample (see cutoffPass).
                frames.filterEnvAt[i] = fenv.value;
                frames.modEnvAt[i] = menv.value;
                frames.ampLevelAt[i] = amp.value;
            }

            // End of the voice: "Clean" ends with its envelope, "Hybrid" once
            // the smoothed level has faded too (never while it is settled:
            // the amplifier holds its sustain then).
            if (amp.isIdle() && (! hybrid || smoothA < quietLevel))
            {
                n = i + 1;
                ended = true;
                break;
            }
        }
    }

    // Read by the "Vex" mode only.
    if (vexMode)
        vexCount = markCountdown (vexCount, vexPeriod, frames.vexMarkAt, n);
    for (int i = 0; i < n; ++i)
        frames.mAt[i] = modLfo != nullptr ? modLfo[i] : 0.0f;

    ampEnv = amp;
    filterEnv = fenv;
    modEnv = menv;
    envClock = clock;
    heldAmp = holdAmp;
    heldFilter = holdFilter;
    heldMod = holdMod;
    heldFrom[0] = fromAmp;
    heldFrom[1] = fromFilter;
    heldFrom[2] = fromMod;
    smoothAmp = smoothA;
    vexCountdown = vexCount;
    return n;
}

void Voice::controlChunk (const CallSettings& b, int count, const float* modLfo, VoiceControlBank& controls,
                          int lane) noexcept
{
    bool ended = false;
    int n;
    if (b.params->hybrid)
        n = envelopesSettled<true> (b) ? controlPass<true, true> (b, count, modLfo, ended, controls, lane)
                                       : controlPass<true, false> (b, count, modLfo, ended, controls, lane);
    else
        n = envelopesSettled<false> (b) ? controlPass<false, true> (b, count, modLfo, ended, controls, lane)
                                        : controlPass<false, false> (b, count, modLfo, ended, controls, lane);
    chunk.count = n;
    chunk.requested = count;
    chunk.ended = ended;
}

[[gnu::always_inline]] inline void Voice::takeControls (const CallSettings& b, const VoiceControlBank& controls,
                                                       int lane, int n) noexcept
{
    frames.glidedAt = controls.glided (lane);
    frames.driftAt = controls.drifts (lane);
    // The delay and fade shape the programmed vibrato depths only.
    frames.fadeAt = controls.fades (lane);
    frames.vibShapeAt = b.vibratoUsed && b.params->l1Wave == LfoShape::sampleAndHold ? controls.vibHelds (lane)
                                                                                     : controls.vibPhases (lane);
    frames.noiseAt = controls.sourceNoises (lane);

    pitch = controls.glideAt (lane, n - 1);
    driftValue = frames.driftAt[n - 1];
    vibTime = controls.vibTimeAfter (lane, n - 1);
    random = controls.randomAfter (lane, n - 1);
    driftTarget = controls.driftGoalAfter (lane, n - 1);
    driftCountdown = controls.driftCountAfter (lane, n - 1);
    vibPhase = controls.vibPhaseAfter (lane, n - 1);
    vibHeld = controls.vibHeldAfter (lane, n - 1);
}

// Pass 2: vibrato shape, pitch, cutoff candidate and amplitude.
[[gnu::always_inline]] inline void Voice::modulationPass (const CallSettings& b, int n) noexcept
{
    const EngineParams& params = *b.params;
    const float* __restrict shape = frames.vibShapeAt;
    switch (b.vibratoUsed ? params.l1Wave : -1)
    {
        case LfoShape::sine:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = twoPi * shape[i];
            exactmath::sinBatch (frames.lfoAt, frames.lfoAt, n);
            break;
        case LfoShape::triangle:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = 1.0f - 4.0f * std::abs (shape[i] - 0.5f);
            break;
        case LfoShape::sawUp:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = 2.0f * shape[i] - 1.0f;
            break;
        case LfoShape::sawDown:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = 1.0f - 2.0f * shape[i];
            break;
        case LfoShape::square:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = shape[i] < 0.5f ? 1.0f : -1.0f;
            break;
        case LfoShape::sampleAndHold:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = shape[i];
            break;
        default:
            for (int i = 0; i < n; ++i)
                frames.lfoAt[i] = 0.0f;
            break;
    }

    const float l1Pitch = params.l1Pitch, l1Cut = params.l1Cut, l1Amp = params.l1Amp;
    const float modPitch = params.modPitch, fltKey = params.fltKey, fltEnv = params.fltEnv,
                fltLfo = params.fltLfo;
    const float offset = pitchOffset, bend = b.bendSemitones, wheel = b.wheelVibrato, depth = b.driftDepth;
    const float cutBase = b.cutBase, velCut = b.velCut, mwCutTerm = b.mwCutTerm, velAmp = b.velAmp;
    const float* __restrict glidedAt = frames.glidedAt;
    const float* __restrict driftAt = frames.driftAt;
    const float* __restrict fadeAt = frames.fadeAt;
    for (int i = 0; i < n; ++i)
    {
        const float lfo = frames.lfoAt[i], fade = fadeAt[i], glided = glidedAt[i];

        // core drives the "Hybrid" wavetables, full (with drift) the rest.
        const float core = glided + offset + bend + lfo * (fade * l1Pitch + wheel);
        const float full = core + driftAt[i] * depth;
        const float modEnvPitch = modPitch * frames.modEnvRawAt[i];
        frames.coreAt[i] = core + modEnvPitch;
        frames.fullAt[i] = full + modEnvPitch;

        // Key tracking follows the glided note alone.
        frames.cutoffAt[i] = cutBase + (glided - 60.0f) * fltKey + frames.filterEnvAt[i] * fltEnv * 84.0f + velCut
                      + frames.mAt[i] * fltLfo * 36.0f + lfo * l1Cut * fade * 24.0f + mwCutTerm;

        const float tremolo = 1.0f - fade * l1Amp * (0.5f * lfo + 0.5f);
        frames.amplitudeAt[i] = frames.ampLevelAt[i] * velAmp * tremolo;
    }
}

// Pass 3: the cutoff pitch the filter hears, into frames.cutoffAt. True when
// it moved away from the last warped one. "Clean" takes the target of every
// sample; "Hybrid" holds it between clock ticks and smooths it, a serial chain
// that the cutoff bank runs beside other voices' and warps there
// (chunk.cutoffInBank), unless the smoothing stands. The digital filter mode
// spreads no cutoff: 1 leaves it as it is.
template <bool hybrid>
[[gnu::always_inline]] inline bool Voice::cutoffPass (const CallSettings& b, int n, VoiceCutoffBank& cutoffs,
                                                      int cutoffLane) noexcept
{
    float cutPitch = cutoffPitch;
    const float ceiling = b.cutCeil;
    chunk.cutoffInBank = false;

    if constexpr (hybrid)
    {
        const float smoothC = smoothCutoff;
        // A held note settles where the smoothing step no longer changes the
        // value; while no clock tick moves the target, every sample of the
        // chunk is that value again, and the serial chain can be skipped.
        if (smoothC >= -999.0f && bitsOf (smoothC + (cutPitch - smoothC) * b.cutSmooth) == bitsOf (smoothC))
        {
            bool targetStands = true;
            for (int i = 0; i < n; ++i)
            {
                const float cp = frames.cutoffAt[i];
                targetStands &= ! frames.cutoffUpdateAt[i] || bitsOf (cp < ceiling ? cp : ceiling) == bitsOf (cutPitch);
            }
            if (targetStands)
            {
                for (int i = 0; i < n; ++i)
                    frames.cutoffAt[i] = smoothC;
                return smoothC != chunk.lastCutoff;
            }
        }

        // The target stands between ticks: a run of one value up to each.
        float* const held = cutoffs.targets (cutoffLane);
        int from = 0;
        for (int i = 0; i < n; ++i)
            if (frames.cutoffUpdateAt[i])
            {
                for (int j = from; j < i; ++j)
                    held[j] = cutPitch;
                const float cp = frames.cutoffAt[i];
                cutPitch = cp < ceiling ? cp : ceiling;
                from = i;
            }
        for (int j = from; j < n; ++j)
            held[j] = cutPitch;
        cutoffPitch = cutPitch;
        const VoiceFilter::Setup& setup = b.filterSetup;
        cutoffs.setLane (cutoffLane, { smoothC, b.cutSmooth, setup.analog ? filter.cutoffSpread : 1.0f, setup.maxCutoff,
                                       setup.piOverFs, setup.sampleRateF, n });
        chunk.cutoffInBank = true;
        return true;
    }
    else
    {
        bool cutoffMoves = false;
        const float previous = chunk.lastCutoff;
        for (int i = 0; i < n; ++i)
        {
            const float cp = frames.cutoffAt[i];
            cutPitch = cp < ceiling ? cp : ceiling;
            frames.cutoffAt[i] = cutPitch;
            cutoffMoves |= cutPitch != previous;
        }
        cutoffPitch = cutPitch;
        return cutoffMoves;
    }
}

// Pass 4: the filter's warped cutoff into the lane (the cutoff bank's does the
// same for the cutoffs it smooths). It is a pure function of the cutoff: a
// chunk whose cutoff stands at the last one keeps it, any other computes it for
// every sample. A voice that ended inside the chunk holds its last value to the
// end.
template <int filterKind>
[[gnu::always_inline]] inline void Voice::warpedCutoffPass (const CallSettings& b, int n, int count, bool cutoffMoves,
                                                            FilterLane lane) noexcept
{
    if (cutoffMoves)
    {
        float work[chunkSize];
        for (int i = 0; i < n; ++i)
            work[i] = (frames.cutoffAt[i] - 69.0f) / 12.0f;
        exactmath::exp2Batch (work, work, n);
        for (int i = 0; i < n; ++i)
            work[i] = VoiceFilter::warpArgument<filterKind> (filter.limitedCutoff (440.0f * work[i], b.filterSetup),
                                                             b.filterSetup);
        VoiceFilter::warpArguments<filterKind> (work, n);
        for (int i = 0; i < n; ++i)
            lane.w[i * lane.stride] = work[i];
        chunk.lastCutoff = frames.cutoffAt[n - 1];
        chunk.lastWarpedCutoff = work[n - 1];
    }
    else
    {
        for (int i = 0; i < n; ++i)
            lane.w[i * lane.stride] = chunk.lastWarpedCutoff;
    }
    for (int i = n; i < count; ++i)
        lane.w[i * lane.stride] = lane.w[(n - 1) * lane.stride];
}

// Pass 4, continued: the oscillator frequency.
[[gnu::always_inline]] inline void Voice::frequencyPass (const CallSettings& b, int n) noexcept
{
    if (b.freqUsed)
    {
        for (int i = 0; i < n; ++i)
            frames.freqAt[i] = (frames.fullAt[i] - 69.0f) / 12.0f;
        exactmath::exp2Batch (frames.freqAt, frames.freqAt, n);
        for (int i = 0; i < n; ++i)
            frames.freqAt[i] = 440.0f * frames.freqAt[i];
    }
    else
    {
        for (int i = 0; i < n; ++i)
            frames.freqAt[i] = 0.0f;
    }
}

// Pass 5: the sources, the pre-filter stage and the filter's input stage. The
// filter itself runs after this, side by side with other voices' filters.
template <bool hybrid, bool analogFilter, bool wideLanes>
[[gnu::always_inline]] inline void Voice::sourcesPass (const CallSettings& b, int n, int count,
                                                       const VoiceControlBank& controls, int controlLane,
                                                       FilterLane lane) noexcept
{
    WaveLoop waveA (b.waveA, b, phaseA, accA, vexStepA, sampleRateF, romCacheA);
    WaveLoop waveB (b.waveB, b, phaseB, accB, vexStepB, sampleRateF, romCacheB);
    voiceosc::AnalogOscillator osc = analog;
    float hpf = hpfState;
    uint32_t noiseRandom = filter.noiseRandom; // unused by the digital mode
    const bool oscAOn = b.waveA.on, oscBOn = b.waveB.on, analogOn = b.an.analogOn || b.an.subOn;
    const bool analogDirect = b.analogDirect, noiseOn = b.noiseOn;
    const int hpfMode = b.hpfMode;
    const float hpfCoef = b.hpfCoef;
    const float outGain = gain;

    float waveOutA[chunkSize], waveOutB[chunkSize], drivenAt[chunkSize], analogAt[chunkSize];
    if (analogOn)
    {
        if constexpr (wideLanes)
            osc.processBlock<FloatLanes8> (frames.freqAt, frames.mAt, frames.filterEnvAt, b.an, analogAt, n);
        else
            osc.processBlock (frames.freqAt, frames.mAt, frames.filterEnvAt, b.an, analogAt, n);
    }
    if (oscAOn)
        waveA.block<hybrid> (frames.coreAt, frames.freqAt, frames.modEnvAt, frames.mAt, frames.vexMarkAt, waveOutA, n);
    if (oscBOn)
        waveB.block<hybrid> (frames.coreAt, frames.freqAt, frames.modEnvAt, frames.mAt, frames.vexMarkAt, waveOutB, n);

    // The sum of the sources, one source at a time over the chunk (plain
    // loops the compiler vectorises); the same additions in the same order as
    // one loop over the samples.
    float sumAt[chunkSize];
    for (int i = 0; i < n; ++i)
    {
        sumAt[i] = 0.0f;
        chunk.direct[i] = 0.0f;
    }
    if (oscAOn)
        for (int i = 0; i < n; ++i)
            sumAt[i] += waveOutA[i];
    if (oscBOn)
        for (int i = 0; i < n; ++i)
            sumAt[i] += waveOutB[i];
    if (analogOn)
    {
        float* const to = analogDirect ? chunk.direct : sumAt;
        for (int i = 0; i < n; ++i)
            to[i] += analogAt[i];
    }
    if (noiseOn)
    {
        const float* __restrict noise = frames.noiseAt;
        for (int i = 0; i < n; ++i)
            sumAt[i] += noise[i];
    }

    // Pre-filter stage, a serial chain: "1" leaves the sum alone.
    if (hpfMode != 1)
    {
        for (int i = 0; i < n; ++i)
        {
            hpf += (sumAt[i] - hpf) * hpfCoef;
            if (hpfMode == 0)
                sumAt[i] += 0.8f * hpf;
            else
                sumAt[i] -= hpf;
        }
    }

    const float* __restrict draws = controls.noiseDraws (controlLane);
    for (int i = 0; i < n; ++i)
    {
        if constexpr (analogFilter)
            drivenAt[i] = VoiceFilter::drivenInputWithNoise (sumAt[i], b.filterSetup, draws[i]);
        else
            drivenAt[i] = VoiceFilter::drivenInput<false> (sumAt[i], b.filterSetup, noiseRandom);
    }

    // The input stage's clip, four or eight samples at a time (off the serial
    // chain).
    using Group = std::conditional_t<wideLanes, FloatLanes8, FloatLanes>;
    constexpr int width = (int) (sizeof (Group) / sizeof (float));
    for (int i = n; i % width != 0; ++i)
        drivenAt[i] = 0.0f;
    for (int i = 0; i < n; i += width)
    {
        float shaped[sizeof (Group) / sizeof (float)];
        lanes::store (shaped, VoiceFilter::shapedInput<analogFilter> (lanes::load<Group> (drivenAt + i)));
        for (int j = 0; j < width && i + j < n; ++j)
            lane.x[(i + j) * lane.stride] = shaped[j];
    }

    for (int i = 0; i < n; ++i)
        chunk.scale[i] = outGain * frames.amplitudeAt[i] * outputScale;

    // A voice that ended inside the chunk leaves its lane quiet for the rest.
    for (int i = n; i < count; ++i)
        lane.x[i * lane.stride] = 0.0f;

    if (oscAOn)
        waveA.keepInto<hybrid> (phaseA, accA, vexStepA, wavePosA, romCacheA);
    if (oscBOn)
        waveB.keepInto<hybrid> (phaseB, accB, vexStepB, wavePosB, romCacheB);
    analog = osc;
    hpfState = hpf;
    if constexpr (analogFilter)
        filter.noiseRandom = controls.noiseAfter (controlLane, n - 1);
}

//==============================================================================
template <bool hybrid, int filterKind, bool analogFilter, bool wideLanes>
[[gnu::always_inline]] inline void Voice::renderSourcesBody (const CallSettings& b, const VoiceControlBank& controls,
                                                             int controlLane, VoiceCutoffBank& cutoffs,
                                                             FilterLane lane) noexcept
{
    const int n = chunk.count;
    takeControls (b, controls, controlLane, n);
    modulationPass (b, n);
    const bool cutoffMoves = cutoffPass<hybrid> (b, n, cutoffs, controlLane);
    frequencyPass (b, n);
    if (! hybrid || ! chunk.cutoffInBank)
        warpedCutoffPass<filterKind> (b, n, chunk.requested, cutoffMoves, lane);
    sourcesPass<hybrid, analogFilter, wideLanes> (b, n, chunk.requested, controls, controlLane, lane);
    chunk.outputGain = b.filterSetup.outputGain;
}

// The same bodies twice: for the baseline instruction set, and for AVX2, where
// the compiler widens the plain loops to eight floats. Both do the same IEEE
// operations in the same order (no fused multiply-add: AVX2 alone has none), so
// the results are the same.
template <bool hybrid, int filterKind, bool analogFilter>
void Voice::renderSources (const CallSettings& b, const VoiceControlBank& controls, int controlLane,
                           VoiceCutoffBank& cutoffs, FilterLane lane) noexcept
{
    renderSourcesBody<hybrid, filterKind, analogFilter, false> (b, controls, controlLane, cutoffs, lane);
}

template <bool hybrid, int filterKind, bool analogFilter>
__attribute__ ((target ("avx2"))) void Voice::renderSourcesWide (const CallSettings& b,
                                                                const VoiceControlBank& controls, int controlLane,
                                                                VoiceCutoffBank& cutoffs, FilterLane lane) noexcept
{
    renderSourcesBody<hybrid, filterKind, analogFilter, true> (b, controls, controlLane, cutoffs, lane);
}

template <bool wide, bool hybrid, int filterKind, bool analogFilter>
constexpr Voice::SourcesLoop Voice::loopOf() noexcept
{
    if constexpr (wide)
        return &Voice::renderSourcesWide<hybrid, filterKind, analogFilter>;
    else
        return &Voice::renderSources<hybrid, filterKind, analogFilter>;
}

template <bool wide>
Voice::SourcesLoop Voice::sourcesLoopIn (const EngineParams& params) noexcept
{
    // One loop per engine, filter kind and filter mode, without per-sample
    // switches between them.
    const bool hybrid = params.hybrid;
    return VoiceFilter::dispatch (params.fltType, params.fltAnalog, [hybrid] (auto kind, auto analogFilter) {
        return hybrid ? loopOf<wide, true, kind, analogFilter>() : loopOf<wide, false, kind, analogFilter>();
    });
}

Voice::SourcesLoop Voice::sourcesLoopFor (const EngineParams& params) const noexcept
{
    return wide ? sourcesLoopIn<true> (params) : sourcesLoopIn<false> (params);
}
} // namespace t617
