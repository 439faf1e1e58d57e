/*
 * Runs one synth voice. start sets pitch, pan, random phases, drift and filter spreads from the
 * note and its age, while release and reset act on the envelopes. Each render first passes
 * beginCall, which rebuilds the CallSettings only when they are not kept, when the key differs or
 * when the lane set changes. It then works in chunks: controlChunk fills the controls, the kept
 * sources loop fills the filter's inputs, the filter runs, and finishChunk mixes into the stereo
 * buffers. The bank path splits these steps across renderControls, renderToFilterLane and
 * finishFromFilterLane(s), so many voices share one filter bank.
 */
#include "engine/Voice.h"

#include "engine/FloatMath.h"
#include "engine/RegisterTranspose.h"
#include "engine/VoiceRandom.h"
#include "engine/VoiceRendering.h"

#include <cmath>
#include <cstring>

namespace t617
{
using namespace voicerender;

//==============================================================================
void Voice::prepare (double newSampleRate) noexcept
{
    // A rate the host can never mean would turn every coefficient into NaN.
    if (! (newSampleRate >= 1.0 && newSampleRate <= 1.0e7))
        newSampleRate = 44100.0;

    // Each rate-derived value used by setUpCall and makeSetup is set here. maxCutoff is 0.45 of
    // the rate, for example 19845 Hz at 44100.
    sampleRate = newSampleRate;
    sampleRateF = (float) newSampleRate;
    invSampleRate = (float) (1.0 / newSampleRate);
    maxCutoff = 0.45f * sampleRateF;
    piOverFs = pi / sampleRateF;

    // Each envelope takes the new rate, is flagged dirty and is silenced. The filter is cleared
    // too, so no sound from before the change carries on.
    for (auto* env : { &ampEnv, &filterEnv, &modEnv })
    {
        env->sampleRate = sampleRateF;
        env->dirty = true;
        env->silence();
    }

    gate = sustained = active = false;
    settingsKept = false;
    filter.clearStates();
}

void Voice::reset() noexcept
{
    gate = sustained = active = false;
    // Clearing settingsKept forces the next beginCall to rebuild the CallSettings.
    settingsKept = false;
    ampEnv.silence();
    filterEnv.silence();
    modEnv.silence();
    filter.clearStates();
}

void Voice::release() noexcept
{
    // Only gate and sustain drop here, and the voice stays active. Only closeChunk clears active,
    // once a chunk reports that it ended.
    gate = false;
    sustained = false;
    ampEnv.startRelease();
    filterEnv.startRelease();
    modEnv.startRelease();
}

//==============================================================================
void Voice::start (const VoiceStart& s, const EngineParams& params, uint64_t startAge) noexcept
{
    // A voice still audible, with its amp envelope above 0.001, keeps its oscillators, filter,
    // drift and smoothing through the new start. A retrigger keeps them the same way.
    const bool keep = active && ampEnv.value > 0.001f;

    velocity = s.velocity;
    note = s.note;
    targetPitch = (float) s.note;
    // With glide above 0.0005, pitch starts at glideFrom instead of the note. targetPitch is
    // always the note.
    pitch = params.glide > 0.0005f ? (double) s.glideFrom : (double) s.note;

    pitchOffset = s.pitchOffset;
    pan = s.pan;
    gain = s.gain;
    // Equal-power pan: theta goes from 0 at pan -1 to pi/2 at pan +1. At the centre both gains are
    // about 0.707.
    const float theta = (1.0f + s.pan) * 0.25f * pi;
    gainLeft = fmath::cos (theta);
    gainRight = fmath::sin (theta);
    age = startAge;

    const auto age32 = (uint32_t) startAge;
    // The seed comes from the note and the low 32 bits of the age, and a zero seed is replaced by
    // a fixed nonzero one. The draws that follow come in a fixed order, so the same note and age
    // always give the same phases, spreads and drift.
    random = (uint32_t) s.note * 97u + age32 * 0x9E3779B1u;
    if (random == 0)
        random = 0x1234567u;
    const float r1 = voiceRandomDraw (random);

    if (keep || s.retrigger)
    {
        // The running oscillators, filter, drift and smoothing carry on.
        vibHeld = r1;
    }
    else
    {
        float p = r1;
        // Phases start at zero for an in-phase start, or for keySync when the voice is not one of
        // a stack. Otherwise both take 0.5 plus half a draw, and p needs a draw of its own because
        // r1 went to phaseA.
        if (s.inPhase || (! s.stacked && params.keySync))
        {
            phaseA = phaseB = 0.0;
            accA = accB = 0;
        }
        else
        {
            phaseA = 0.5 + 0.5 * (double) r1;
            phaseB = 0.5 + 0.5 * (double) voiceRandomDraw (random);
            p = voiceRandomDraw (random);
            // The 32-bit accumulators mirror the double phases. For example, phase 0.5 becomes
            // about 2^31.
            accA = (uint32_t) (phaseA * 4294967295.0);
            accB = (uint32_t) (phaseB * 4294967295.0);
        }

        smoothAmp = 0.0f;
        smoothCutoff = -1000.0f;
        envClock = 0;
        analog.subPhase = 0.0f;
        analog.triangleState = 0.0f;
        // The | 1 makes the noise seed odd, so it is never zero.
        filter.noiseRandom = (age32 * 747796405u - 1403630843u) | 1u;

        const float q = voiceRandomDraw (random);
        // cutoffSpread and resonanceSpread give each voice's filter a small personal offset from
        // its draws.
        filter.cutoffSpread = 1.0f + 0.035f * q;
        filter.resonanceSpread = 1.0f + 0.06f * p;
        // The analog oscillator never starts in phase, whatever "keySync" says.
        analog.analogPhase = 0.5f + 0.5f * voiceRandomDraw (random);
        filter.clearStates();
        driftValue = driftTarget = voiceRandomDraw (random);
        vibHeld = voiceRandomDraw (random);
    }

    // Vibrato restarts from zero on every start, kept or fresh.
    vibPhase = 0.0f;
    vibTime = 0.0f;

    gate = true;
    active = true;
    sustained = false;
    settingsKept = false; // velocity and the filter's spread are new
    ampEnv.start();
    filterEnv.start();
    modEnv.start();
}

//==============================================================================
template <typename Make>
double Voice::Cached::get (float a, float b, Make&& make) noexcept
{
    // make runs only when nothing is stored yet or either key's bits differ from the stored ones.
    // A parameter that holds still therefore costs no exp or log per call.
    const uint32_t ka = bitsOf (a), kb = bitsOf (b);
    if (! valid || ka != key1 || kb != key2)
    {
        value = make();
        valid = true;
        key1 = ka;
        key2 = kb;
    }
    return value;
}

//==============================================================================
Voice::WaveSettings Voice::makeWaveSettings (const Wavetable* table, float level, float pos, float envPos,
                                             float lfoPos, bool reverse, bool flip, bool invert, float ratio,
                                             Cached& offsetCache) noexcept
{
    WaveSettings w;
    w.table = table;
    // A wave plays only when it has a table and its level is above quietLevel. An off wave gets
    // lastFrame 0, so its table is never dereferenced here.
    w.on = table != nullptr && level > quietLevel;
    w.level = level;
    w.pos = pos;
    w.envPos = envPos;
    w.lfoPos = lfoPos;
    w.reverse = reverse;
    w.flip = flip;
    w.invert = invert;
    w.ratio = ratio;
    // The clamp keeps log2 finite for a zero or negative ratio. offset is in semitones: ratio 2
    // gives 12 and ratio 0.5 gives -12.
    const float clampedRatio = ratio > 0.0001f ? ratio : 0.0001f;
    w.offset = (float) offsetCache.get (clampedRatio, 0.0f,
                                        [clampedRatio] { return (double) (12.0f * fmath::log2 (clampedRatio)); });
    w.lastFrame = w.on ? table->numFrames - 1 : 0;
    return w;
}

//==============================================================================
bool Voice::beginCall (int count, const EngineParams& params, float bendSemitones, float modAmount, float pressure,
                       uint64_t settingsKey) noexcept
{
    // bassBoost is copied even for an inactive voice, before the early return.
    bassBoost = params.bassBoost;
    if (! active)
        return false;

    const bool wideNow = lanes::widestLaneSet() != lanes::LaneSet::sse2;
    // The settings are rebuilt when they are not kept, when the key differs, or when the widest
    // lane set moves to or from SSE2. wide selects the AVX2 finishing path.
    if (! settingsKept || settingsKey != keptKey || wideNow != wide)
    {
        wide = wideNow;
        setUpCall (keptSettings, params, bendSemitones, modAmount, pressure);
        keptLoop = sourcesLoopFor (params);
        keptKey = settingsKey;
        settingsKept = true;
    }
    // A zero count may still rebuild the settings, but it renders nothing.
    if (count <= 0)
        return false;

    flushStates();
    return true;
}

void Voice::flushStates() noexcept
{
    filter.flushStates();
    flushTiny (hpfState);
    flushTiny (analog.triangleState);
    flushTiny (smoothAmp);
    flushTiny (ampEnv.value);
    flushTiny (filterEnv.value);
    flushTiny (modEnv.value);
}

void Voice::setUpCall (CallSettings& b, const EngineParams& params, float bendSemitones, float modAmount,
                       float pressure) noexcept
{
    // Everything that depends only on the block's parameters and the voice's
    // start; some fields are set for some patches only.
    b = CallSettings {};
    // The envelopes take their ADSR parameters on every rebuild, not only at start.
    ampEnv.setParameters (params.ampAdsr[0], params.ampAdsr[1], params.ampAdsr[2], params.ampAdsr[3]);
    filterEnv.setParameters (params.filterAdsr[0], params.filterAdsr[1], params.filterAdsr[2], params.filterAdsr[3]);
    modEnv.setParameters (params.modAdsr[0], params.modAdsr[1], params.modAdsr[2], params.modAdsr[3]);

    const bool hybrid = params.hybrid;
    b.params = &params;
    const float fs = sampleRateF;
    if (params.glide > 0.0005f)
    {
        const float glide = params.glide;
        // A one-pole coefficient that covers about 99% of the glide in glide seconds, since
        // exp(-4.6) ≈ 0.01. For example, 0.1 s at 44100 gives about 0.00104.
        b.glideCoef = glideCache.get (glide, fs, [glide, fs] { return (double) (1.0f - fmath::exp (-4.6f / (glide * fs))); });
    }

    // Velocity 0.6 is neutral for the cutoff. Velocity 1 with fltVel 1 adds 0.4 * 48 = 19.2.
    b.velCut = (velocity - 0.6f) * params.fltVel * 48.0f;
    // Full velocity always gives 1. Velocity 0 gives 1 - ampVel.
    b.velAmp = 1.0f - (1.0f - velocity * velocity) * params.ampVel;
    const float cutoffHz = params.fltCutoff < 1.0f ? 1.0f : params.fltCutoff;
    // The cutoff as a note number: 440 Hz is 69 and 880 Hz is 81. The 1 Hz floor keeps log2
    // finite.
    b.cutBase = (float) cutBaseCache.get (cutoffHz, 0.0f, [cutoffHz] {
        return (double) (69.0f + 12.0f * fmath::log2 (cutoffHz / 440.0f));
    });
    // The note number of 0.45 fs, about 135 at 44100.
    b.cutCeil = (float) cutCeilCache.get (fs, 0.0f, [fs] { return (double) (69.0f + 12.0f * fmath::log2 (0.45f * fs / 440.0f)); });
    b.vibInc = params.l1RateHz * invSampleRate;
    b.wheelVibrato = (modAmount + pressure) * params.l1Wheel;

    if (hybrid)
    {
        // 100 samples at 44100, scaled with the rate and never below 1. At 48000 it is 109.
        const int period = fmath::nearestFast (100.0f * fs / 44100.0f);
        b.clockPeriod = period > 1 ? period : 1;
        // One-pole smoothing with time constants of 1.2 ms for the amplitude and 1.5 ms for the
        // cutoff.
        b.ampSmooth = (float) ampSmoothCache.get (fs, 0.0f, [fs] { return (double) (1.0f - fmath::exp (-1.0f / (0.0012f * fs))); });
        b.cutSmooth = (float) cutSmoothCache.get (fs, 0.0f, [fs] { return (double) (1.0f - fmath::exp (-1.0f / (0.0015f * fs))); });
    }

    b.mode = params.wtMode;
    // 1.5 ms in samples, rounded and never below 1: 66 at 44100.
    const int vexRound = fmath::nearestFast (0.0015f * fs);
    b.vexPeriod = vexRound > 1 ? vexRound : 1;

    b.waveA = makeWaveSettings (params.tableA, params.waLevel, params.waPos, params.waEnvPos, params.waLfoPos,
                                params.waRev, params.waFlip, params.waInv, params.ratioA, offsetCacheA);
    b.waveB = makeWaveSettings (params.tableB, params.wbLevel, params.wbPos, params.wbEnvPos, params.wbLfoPos,
                                params.wbRev, params.wbFlip, params.wbInv, params.ratioB, offsetCacheB);

    auto& an = b.an;
    an.analogOn = params.anLevel > quietLevel;
    an.subOn = params.subLevel > quietLevel;
    an.wave = params.anWave;
    an.subWave = params.subWave;
    an.ratio = params.analogRatio;
    an.level = params.anLevel;
    an.subLevel = params.subLevel;
    // The sub takes a factor of 0.25 for squareDown2 and 0.5 for every other wave.
    an.subFactor = params.subWave == SubWave::squareDown2 ? 0.25f : 0.5f;
    an.pulseWidth = params.anPW;
    an.pwm = params.anPwm;
    an.pwmFromEnv = params.anPwmFromEnv;
    an.invSampleRate = invSampleRate;
    b.analogDirect = params.anRouteDirect;

    b.driftDepth = 0.12f * params.drift;
    b.noiseOn = params.noiseLevel > quietLevel;

    b.hpfMode = params.anHpf;
    // Mode 0 uses 110 Hz and mode 2 uses 225 Hz; any other mode uses 700 Hz. The coefficient is
    // that of a one-pole at that frequency.
    const float hpfHz = b.hpfMode == 0 ? 110.0f : (b.hpfMode == 2 ? 225.0f : 700.0f);
    b.hpfCoef = (float) hpfCache.get (hpfHz, fs, [hpfHz, fs] { return (double) (1.0f - fmath::exp (-twoPi * hpfHz / fs)); });

    // 1 at 44100 and about 0.919 at 48000.
    b.romRate = 44100.0f / fs;

    b.filterSetup = filter.makeSetup (params.fltType, params.fltAnalog, params.fltReso, params.fltDrive, bassBoost,
                                      piOverFs, fs, maxCutoff);

    // 0.12 s in samples: 5292 at 44100.
    b.driftPeriod = (int) (0.12f * fs);
    // The frequency ROM is fetched only when hybrid wavetables actually play.
    if (hybrid && (b.waveA.on || b.waveB.on))
        b.rom = frequencyRom();

    // Work that a sample can skip when its result would not be heard: the
    // vibrato shape when no depth uses it, the frequency when only "Hybrid"
    // wavetables play, the cutoff coefficient while the cutoff stands still.
    b.vibratoUsed = params.l1Pitch != 0.0f || b.wheelVibrato != 0.0f || params.l1Cut != 0.0f || params.l1Amp != 0.0f;
    b.freqUsed = (! hybrid && (b.waveA.on || b.waveB.on)) || an.analogOn || an.subOn;
    b.bendSemitones = bendSemitones;
    b.mwCutTerm = modAmount * params.mwCut * 48.0f;

    // The six inputs of the cutoff warp are compared bitwise with the ones last stored. When any
    // differs, lastCutoff becomes NaN, which no comparison can match.
    const uint32_t warpInputs[6] = { (uint32_t) b.filterSetup.type, b.filterSetup.analog ? 1u : 0u,
                                     bitsOf (filter.cutoffSpread), bitsOf (b.filterSetup.piOverFs),
                                     bitsOf (b.filterSetup.sampleRateF), bitsOf (b.filterSetup.maxCutoff) };
    if (std::memcmp (warpInputs, chunk.warpInputs, sizeof warpInputs) != 0)
    {
        std::memcpy (chunk.warpInputs, warpInputs, sizeof warpInputs);
        chunk.lastCutoff = std::nanf ("");
    }
    // The filter constants are rebuilt on every setup, whether or not the warp inputs changed.
    chunk.filterConstants = VoiceFilter::constants (b.filterSetup);
}

namespace
{
// The amplifier and panner's sums for one chunk: the filter's output (sample i
// at [i * stride]) gathered first, so that the rest runs eight samples at a
// time where the processor has AVX2. Compiled twice, like the source passes,
// with the same operations in the same order.
[[gnu::always_inline]] inline void addChunkBody (const float* filterOutput, int stride, float outputGain,
                                                 const float* scale, const float* direct, float gainLeft,
                                                 float gainRight, int count, float* left, float* right) noexcept
{
    // Copying the strided filter output into a contiguous array lets the second loop read all of
    // its inputs at unit stride.
    float filtered[chunkSize];
    for (int i = 0; i < count; ++i)
        filtered[i] = filterOutput[i * stride];
    for (int i = 0; i < count; ++i)
    {
        float v = scale[i] * (outputGain * filtered[i] + direct[i]);
        // Inaudible, or broken: never pass a subnormal, infinity or NaN on.
        v = std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f ? v : 0.0f;
        left[i] += gainLeft * v;
        right[i] += gainRight * v;
    }
}

// The same body is compiled for the baseline and for AVX2 with the same operations in the same
// order. This lets both paths produce the same sums, and finishChunk picks between them by wide.
void addChunk (const float* filterOutput, int stride, float outputGain, const float* scale, const float* direct,
               float gainLeft, float gainRight, int count, float* left, float* right) noexcept
{
    addChunkBody (filterOutput, stride, outputGain, scale, direct, gainLeft, gainRight, count, left, right);
}

__attribute__ ((target ("avx2"))) void addChunkWide (const float* filterOutput, int stride, float outputGain,
                                                     const float* scale, const float* direct, float gainLeft,
                                                     float gainRight, int count, float* left, float* right) noexcept
{
    addChunkBody (filterOutput, stride, outputGain, scale, direct, gainLeft, gainRight, count, left, right);
}

// What addChunk takes from one voice.
struct FinishLane
{
    const float* scale;
    const float* direct;
    float outputGain, gainLeft, gainRight;
};

// addChunk for many voices at once, each sample's sums in the voices' order
// with the same operations: the filter bank's output is turned eight samples
// by eight voices at a time, so that a register holds eight samples of one
// voice, and the channels stay in registers through all the voices. count is
// a multiple of eight. Compiled into the AVX2 function below, which passes it
// no vector: a vector handed between code of two instruction sets would
// change the calling convention.
[[gnu::always_inline]] inline void addLanesBody (const FinishLane* voices, int numLanes, int count,
                                                 const float* filterOutput, float* left, float* right) noexcept
{
    using V = FloatLanes8;
    // The bank's output is sample-major: sample i of lane j is at i * maxLanes + j.
    constexpr int stride = VoiceFilterBank::maxLanes;
    for (int i = 0; i < count; i += wideLaneCount)
    {
        V l = lanes::load<V> (left + i), r = lanes::load<V> (right + i);
        for (int first = 0; first < numLanes; first += wideLaneCount)
        {
            V samples[wideLaneCount];
            for (int k = 0; k < wideLaneCount; ++k)
                samples[k] = lanes::load<V> (filterOutput + (i + k) * stride + first);
            // After the transpose, samples[k] holds eight consecutive samples of voice first + k.
            lanes::transpose (samples);
            // The last group may hold fewer than eight voices, and the transposed rows past it are
            // not used.
            const int inGroup = numLanes - first < wideLaneCount ? numLanes - first : wideLaneCount;
            for (int k = 0; k < inGroup; ++k)
            {
                const FinishLane& f = voices[first + k];
                V v = lanes::load<V> (f.scale + i) * (f.outputGain * samples[k] + lanes::load<V> (f.direct + i));
                const V m = lanes::magnitude (v);
                // The same range test as in addChunkBody, done on eight samples at once.
                v = lanes::select (m >= 1.0e-20f && m <= 1.0e20f, v, lanes::broadcast<V> (0.0f));
                l += f.gainLeft * v;
                r += f.gainRight * v;
            }
        }
        lanes::store (left + i, l);
        lanes::store (right + i, r);
    }
}

__attribute__ ((target ("avx2"))) void addLanesWide (const FinishLane* voices, int numLanes, int count,
                                                     const float* filterOutput, float* left, float* right) noexcept
{
    addLanesBody (voices, numLanes, count, filterOutput, left, right);
}
} // namespace

void Voice::finishChunk (const float* filterOutput, int stride, float* left, float* right) noexcept
{
    (wide ? addChunkWide : addChunk) (filterOutput, stride, chunk.outputGain, chunk.scale, chunk.direct, gainLeft,
                                      gainRight, chunk.count, left, right);
    // closeChunk runs after the mix, so a voice that ended still adds its last samples.
    closeChunk();
}

void Voice::closeChunk() noexcept
{
    if (chunk.ended)
    {
        active = false;
        gate = false;
        filter.clearStates(); // a finished voice keeps nothing of its sound
    }
}

//==============================================================================
void Voice::render (float* left, float* right, int count, const EngineParams& params, const float* modLfo,
                    float bendSemitones, float modAmount, float pressure) noexcept
{
    settingsKept = false; // no key: the settings may differ from the last call's
    if (! beginCall (count, params, bendSemitones, modAmount, pressure, 0))
        return;

    const CallSettings& b = keptSettings;
    // The one-lane filter routine is chosen per call from the filter type and whether it is
    // analog.
    const auto runFilter = filterLanesRunFor<float, 1> (params.fltType, b.filterSetup.analog);
    const SourcesLoop loop = keptLoop;
    VoiceControlBank controls;
    VoiceCutoffBank cutoffs;

    float x[chunkSize], w[chunkSize], y[chunkSize];
    for (int done = 0; done < count;)
    {
        // Works in chunks of at most chunkSize, with the LFO input offset to match each chunk.
        const int n = count - done < chunkSize ? count - done : chunkSize;
        controlChunk (b, n, modLfo != nullptr ? modLfo + done : nullptr, controls, 0);
        controls.run (1, chunk.count);
        const FilterLane lane { x, w, y, 1 };
        (this->*loop) (b, controls, 0, cutoffs, lane);
        // When the chunk asked for its cutoff in the bank, a one-voice cutoff bank warps it into
        // w. The voice then takes back the end values.
        if (chunk.cutoffInBank)
        {
            cutoffs.run (1, chunk.requested, VoiceFilter::kindOf (params.fltType), w, 1);
            takeCutoff (cutoffs, 0);
        }

        runFilter (&filter.state, &chunk.filterConstants, x, w, y, chunk.count, 1, params.fltType);

        finishChunk (y, 1, left + done, right + done);
        // Stops as soon as the voice ends, adding nothing to the rest of the buffer.
        if (! active)
            return;
        done += n;
    }
}

bool Voice::renderControls (VoiceControlBank& controls, int lane, int count, const EngineParams& params,
                            const float* modLfo, float bendSemitones, float modAmount, float pressure,
                            uint64_t settingsKey) noexcept
{
    // At most one chunk per call: a larger count is cut to chunkSize.
    count = count < chunkSize ? count : chunkSize;
    if (! beginCall (count, params, bendSemitones, modAmount, pressure, settingsKey))
        return false;

    // This is the first of the bank path's steps. renderToFilterLane and then finishFromFilterLane
    // or finishFromFilterLanes follow, in the order render uses for one voice.
    controlChunk (keptSettings, count, modLfo, controls, lane);
    return true;
}

void Voice::renderToFilterLane (const VoiceControlBank& controls, VoiceCutoffBank& cutoffs, VoiceFilterBank& bank,
                                int lane) noexcept
{
    (this->*keptLoop) (keptSettings, controls, lane, cutoffs, bank.lane (lane));
    // The voice's filter state and constants are copied into its bank lane. finishFromFilterLane
    // copies the state back after the bank runs.
    bank.setLane (lane, filter.state, chunk.filterConstants);
}

void Voice::takeCutoff (const VoiceCutoffBank& cutoffs, int lane) noexcept
{
    // The bank warps every sample; where the cutoff stood at the last warped
    // one, that gives the kept value again, so it may stand in for it.
    smoothCutoff = cutoffs.smoothedAfter (lane);
    chunk.lastCutoff = smoothCutoff;
    // lastCutoff and lastWarpedCutoff hold the pair so that an unchanged cutoff can reuse the
    // warped value.
    chunk.lastWarpedCutoff = cutoffs.warpedAfter (lane);
}

void Voice::finishFromFilterLane (const VoiceCutoffBank& cutoffs, const VoiceFilterBank& bank, int lane, float* left,
                                  float* right) noexcept
{
    if (chunk.cutoffInBank)
        takeCutoff (cutoffs, lane);
    filter.state = bank.laneState (lane);
    finishChunk (bank.output (lane), VoiceFilterBank::maxLanes, left, right);
}

void Voice::finishFromFilterLanes (Voice* const* laneVoices, int numLanes, int count, const VoiceCutoffBank& cutoffs,
                                   const VoiceFilterBank& bank, float* left, float* right) noexcept
{
    // Together only where every voice rendered the whole sub-block; one that
    // ended early has fewer samples to add.
    bool together = numLanes > 0 && laneVoices[0]->wide && count > 0 && count % wideLaneCount == 0;
    for (int lane = 0; lane < numLanes && together; ++lane)
        together = laneVoices[lane]->chunk.count == count;
    if (! together)
    {
        for (int lane = 0; lane < numLanes; ++lane)
            laneVoices[lane]->finishFromFilterLane (cutoffs, bank, lane, left, right);
        return;
    }

    // Cutoffs and filter states are taken back in lane order before mixing, and the voices'
    // outputs are summed in lane order for each sample.
    FinishLane finishing[VoiceFilterBank::maxLanes];
    for (int lane = 0; lane < numLanes; ++lane)
    {
        Voice& v = *laneVoices[lane];
        if (v.chunk.cutoffInBank)
            v.takeCutoff (cutoffs, lane);
        v.filter.state = bank.laneState (lane);
        finishing[lane] = { v.chunk.scale, v.chunk.direct, v.chunk.outputGain, v.gainLeft, v.gainRight };
    }
    // The base of lane 0 is passed, and addLanesBody reaches the other lanes through its first
    // offset.
    addLanesWide (finishing, numLanes, count, bank.output (0), left, right);
    // Each voice is closed only after every voice's samples are mixed.
    for (int lane = 0; lane < numLanes; ++lane)
        laneVoices[lane]->closeChunk();
}
} // namespace t617
