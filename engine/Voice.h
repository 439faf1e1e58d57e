// One full voice of the "Hybrid" and "Clean" engines: two wavetable oscillators,
// an analog-style oscillator with a sub oscillator, noise, the pre-filter stage,
// the filter, three envelopes, the vibrato LFO, the amplifier and an equal-power
// panner. SynthEngine keeps sixteen of them and renders the sounding ones a
// sub-block of at most 32 samples at a time, in steps between which banks run
// their serial chains across all voices side by side (renderControls, the
// VoiceControlBank, renderToFilterLane, the VoiceCutoffBank and the
// VoiceFilterBank, finishFromFilterLanes; engine/README.md draws it); the voice
// adds its output to the channels.
//
// "Hybrid" plays the raw 512-point (or 128-point) frame copies through 32-bit
// accumulators with pitch from the frequency ROM, and its envelopes move in steps
// of 1/255 on a clock of 100 samples at 44.1 kHz (the same time at other rates).
// "Clean" plays the band-limited levels with double-precision phases and runs its
// envelopes per sample. A voice in its release renders with the engine of the
// current block, so a tail carries on across an engine change.
//
// Threads: audio thread only, one call at a time, never during prepare. No
// allocation, lock or virtual call. The voice only reads the wavetables named in
// EngineParams; a user table whose frames are rewritten meanwhile may give one
// block of mixed old and new samples, never an out-of-range read (the table's
// sizes never change and every index is masked or clamped).
//
// Invariants: the output is never NaN, infinite or subnormal; every phase stays
// in 0..1; `active` is cleared only by the end of the amplifier envelope, reset
// or prepare.
#pragma once

#include "engine/EngineParams.h"
#include "engine/Envelope.h"
#include "engine/VoiceControlBank.h"
#include "engine/VoiceCutoffBank.h"
#include "engine/VoiceFilter.h"
#include "engine/VoiceFilterBank.h"
#include "engine/VoiceOscillators.h"

#include <cstdint>
#include <limits>

namespace t617
{
// What SynthEngine tells a voice when it starts it.
struct VoiceStart
{
    int32_t note = 60;
    float velocity = 1.0f;      // 0..1
    float glideFrom = 60.0f;    // note number the glide starts from
    float pitchOffset = 0.0f;   // semitones: stack detune and interval
    float pan = 0.0f;           // -1 left .. +1 right
    float gain = 1.0f;          // 1 / sqrt (stack size)
    bool stacked = false;       // one of a stack of two or more voices
    bool inPhase = false;       // a stacked voice starts its wavetables at phase 0
    bool retrigger = false;     // "Mono"/"Unison" restart of a voice still active: keep its running state
};

class Voice
{
public:
    Voice() = default;

    void prepare (double newSampleRate) noexcept;

    // Immediate silence.
    void reset() noexcept;

    // A note start; `startAge` is the engine's start stamp (larger is newer). A
    // voice that still sounds above 0.001, or a retrigger, keeps its oscillators,
    // filter and drift running; every start restarts the envelopes from their
    // current values.
    void start (const VoiceStart& s, const EngineParams& params, uint64_t startAge) noexcept;

    // Key up: the envelopes release; the voice sounds on until the amplifier
    // envelope has ended.
    void release() noexcept;

    // Adds `count` samples into left and right. modLfo holds the modulation LFO's
    // value for each sample; bend in semitones; modAmount and pressure 0..1.
    void render (float* left, float* right, int count, const EngineParams& params, const float* modLfo,
                 float bendSemitones, float modAmount, float pressure) noexcept;

    // The same for one sub-block of at most 32 samples in steps, so that
    // SynthEngine can run the slow control chains, the "Hybrid" cutoff's
    // smoothing and the filters of all voices side by side: renderControls runs
    // the voice's control pass and leaves its chains' inputs in a lane of the
    // control bank (false: nothing to render), the control bank runs;
    // renderToFilterLane renders everything up to the filter from that lane
    // into the same lane of the filter bank, apart from a cutoff that still
    // moves: that it leaves in the same lane of the cutoff bank, which runs and
    // writes the warped cutoff into the filter bank's lane; the filter bank
    // runs; finishFromFilterLane finishes from the lanes' output. The result
    // equals render's.
    // `settingsKey` stands for the parameters, bend, wheel and pressure: while
    // the caller passes the same key, those are the same, and the voice keeps
    // what it computed from them at the last call.
    bool renderControls (VoiceControlBank& controls, int lane, int count, const EngineParams& params,
                         const float* modLfo, float bendSemitones, float modAmount, float pressure,
                         uint64_t settingsKey) noexcept;
    void renderToFilterLane (const VoiceControlBank& controls, VoiceCutoffBank& cutoffs, VoiceFilterBank& bank,
                             int lane) noexcept;
    void finishFromFilterLane (const VoiceCutoffBank& cutoffs, const VoiceFilterBank& bank, int lane, float* left,
                               float* right) noexcept;
    // finishFromFilterLane for the voices of lanes 0 .. numLanes - 1 (laneVoices),
    // in lane order, after a sub-block of `count` samples; the same result.
    static void finishFromFilterLanes (Voice* const* laneVoices, int numLanes, int count,
                                       const VoiceCutoffBank& cutoffs, const VoiceFilterBank& bank, float* left,
                                       float* right) noexcept;

    // The voice allocator's loudness measure: the amplifier envelope's value.
    float level() const noexcept { return ampEnv.value; }

    //==============================================================================
    // Read and written by SynthEngine.
    bool sustained = false;     // key up under the sustain pedal
    bool active = false;        // sounding
    bool gate = false;          // key down (or held by the pedal)
    int32_t note = 60;          // also written on a legato change
    uint64_t age = 0;           // start stamp
    float targetPitch = 60.0f;  // also written on a legato change
    float wavePosA = 0.0f;      // current wave positions (after "waRev"), for the display
    float wavePosB = 0.0f;

    //==============================================================================
    // Read-only views of the running state, for tests and displays.
    const Envelope& getAmpEnvelope() const noexcept { return ampEnv; }
    const Envelope& getModEnvelope() const noexcept { return modEnv; }
    const VoiceFilter& getFilter() const noexcept { return filter; }
    float getPitch() const noexcept { return (float) pitch; }
    float getVelocity() const noexcept { return velocity; }
    float getGainLeft() const noexcept { return gainLeft; }
    float getGainRight() const noexcept { return gainRight; }
    double getPhaseA() const noexcept { return phaseA; }
    double getPhaseB() const noexcept { return phaseB; }
    uint32_t getAccumulatorA() const noexcept { return accA; }
    uint32_t getAccumulatorB() const noexcept { return accB; }
    float getAnalogPhase() const noexcept { return analog.analogPhase; }
    float getHeldAmp() const noexcept { return heldAmp; }
    float getSmoothAmp() const noexcept { return smoothAmp; }
    float getCutoffPitch() const noexcept { return cutoffPitch; }
    int32_t getVexStepA() const noexcept { return vexStepA; }
    float getVibratoHeld() const noexcept { return vibHeld; }
    float getDriftValue() const noexcept { return driftValue; }
    uint32_t getRandomState() const noexcept { return random; }

private:
    // What one wavetable oscillator needs for a render call.
    struct WaveSettings
    {
        const Wavetable* table = nullptr;
        bool on = false;
        float level = 0.0f;
        float pos = 0.0f, envPos = 0.0f, lfoPos = 0.0f;
        bool reverse = false, flip = false, invert = false;
        float ratio = 1.0f;
        float offset = 0.0f;    // semitones, for the "Hybrid" pitch
        int lastFrame = 0;
    };

    // Everything a render call computes before its first sample: settings, not
    // samples, kept in keptSettings while the caller's settings key stands.
    struct CallSettings
    {
        const EngineParams* params = nullptr;
        double glideCoef = 1.0;
        float velCut = 0.0f, velAmp = 1.0f, cutBase = 0.0f, cutCeil = 0.0f;
        float vibInc = 0.0f, wheelVibrato = 0.0f;
        int clockPeriod = 1;
        float ampSmooth = 1.0f, cutSmooth = 1.0f;
        int mode = 0;
        int vexPeriod = 1;
        WaveSettings waveA, waveB;
        voiceosc::AnalogOscillator::Settings an;
        bool analogDirect = false;
        float driftDepth = 0.0f;
        bool noiseOn = false;
        int hpfMode = 1;
        float hpfCoef = 0.0f;
        float romRate = 1.0f;
        const uint16_t* rom = nullptr;
        VoiceFilter::Setup filterSetup;
        int driftPeriod = 1;
        bool vibratoUsed = false, freqUsed = false;
        float bendSemitones = 0.0f;
        float mwCutTerm = 0.0f; // modAmount x "mwCut" x 48
    };

    // A value computed from one or two float inputs, kept until an input changes
    // (bit for bit), so that per-call transcendental functions run only then.
    struct Cached
    {
        bool valid = false;
        uint32_t key1 = 0, key2 = 0;
        double value = 0.0;
        template <typename Make>
        double get (float a, float b, Make&& make) noexcept;
    };

    WaveSettings makeWaveSettings (const Wavetable* table, float level, float pos, float envPos, float lfoPos,
                                   bool reverse, bool flip, bool invert, float ratio, Cached& offsetCache) noexcept;

    // One wavetable oscillator inside the render loop.
    struct WaveLoop;

    // "Hybrid": the ROM increment of an oscillator and the range of scaled
    // pitches (16 x semitones) that round to its step, for the rate it was made
    // at. A pure function of those, so it is kept from call to call.
    struct RomStepCache
    {
        float low = 1.0f, high = 0.0f; // empty
        float romRate = 0.0f;
        uint32_t increment = 0;
    };

    // The per-call part of rendering, into keptSettings and keptLoop; false when
    // there is nothing to render.
    bool beginCall (int count, const EngineParams& params, float bendSemitones, float modAmount, float pressure,
                    uint64_t settingsKey) noexcept;
    // Its two halves: what follows from the settings alone (and from the
    // voice's start), and the running state's flush before each call.
    void setUpCall (CallSettings& b, const EngineParams& params, float bendSemitones, float modAmount,
                    float pressure) noexcept;
    void flushStates() noexcept;

    // The per-sample values of one chunk, in the order the passes fill them: the
    // control state (pass 1, and the control bank's chains, read in the bank's
    // rows), the modulated pitch, cutoff and amplitude (passes 2 and 3), the
    // oscillator frequency (pass 4). Kept in the voice from its control pass to
    // its sources.
    struct Frames
    {
        static constexpr int chunkSize = VoiceControlBank::maxChunk;
        const float* glidedAt = nullptr;
        const float* driftAt = nullptr;
        const float* fadeAt = nullptr;
        const float* vibShapeAt = nullptr; // the vibrato's phase, or its held value for "S&H"
        const float* noiseAt = nullptr;
        float modEnvRawAt[chunkSize], filterEnvAt[chunkSize], modEnvAt[chunkSize], ampLevelAt[chunkSize];
        float mAt[chunkSize];
        bool cutoffUpdateAt[chunkSize], vexMarkAt[chunkSize];
        float lfoAt[chunkSize], coreAt[chunkSize], fullAt[chunkSize], cutoffAt[chunkSize], amplitudeAt[chunkSize];
        float freqAt[chunkSize];
    };
    Frames frames;

    // Pass 1 for up to 32 samples (VoiceSources.cpp): the serial control state
    // into frames and the control bank's lane. Sets chunk.count to the number
    // of samples to render, fewer than count when the voice ended on the last
    // of them.
    void controlChunk (const CallSettings& b, int count, const float* modLfo, VoiceControlBank& controls,
                       int lane) noexcept;
    template <bool hybrid, bool settled>
    int controlPass (const CallSettings& b, int count, const float* modLfo, bool& ended, VoiceControlBank& controls,
                     int lane) noexcept;
    template <bool hybrid>
    bool envelopesSettled (const CallSettings& b) noexcept;
    // Where the control bank's rows of the chunk lie, into frames, and the
    // chains' state after its last sample back into the voice.
    void takeControls (const CallSettings& b, const VoiceControlBank& controls, int lane, int n) noexcept;

    // Renders the chunk after its control pass up to the filter with the loops
    // made for one engine, filter group and filter mode: the filter's input into
    // the lane, the rest into `chunk`; a "Hybrid" cutoff that moves goes into
    // the cutoff bank's lane instead, and chunk.cutoffInBank is set.
    template <bool hybrid, int filterKind, bool analogFilter>
    void renderSources (const CallSettings& b, const VoiceControlBank& controls, int controlLane,
                        VoiceCutoffBank& cutoffs, FilterLane lane) noexcept;
    // The same compiled for AVX2, for processors that have it.
    template <bool hybrid, int filterKind, bool analogFilter>
    void renderSourcesWide (const CallSettings& b, const VoiceControlBank& controls, int controlLane,
                            VoiceCutoffBank& cutoffs, FilterLane lane) noexcept;
    template <bool hybrid, int filterKind, bool analogFilter, bool wideLanes>
    void renderSourcesBody (const CallSettings& b, const VoiceControlBank& controls, int controlLane,
                            VoiceCutoffBank& cutoffs, FilterLane lane) noexcept;
    // Where the cutoff bank left the smoothing and the warped cutoff.
    void takeCutoff (const VoiceCutoffBank& cutoffs, int lane) noexcept;

    // The passes after the control pass, in order (VoiceSources.cpp).
    void modulationPass (const CallSettings& b, int n) noexcept;
    template <bool hybrid>
    bool cutoffPass (const CallSettings& b, int n, VoiceCutoffBank& cutoffs, int cutoffLane) noexcept;
    template <int filterKind>
    void warpedCutoffPass (const CallSettings& b, int n, int count, bool cutoffMoves, FilterLane lane) noexcept;
    void frequencyPass (const CallSettings& b, int n) noexcept;
    template <bool hybrid, bool analogFilter, bool wideLanes>
    void sourcesPass (const CallSettings& b, int n, int count, const VoiceControlBank& controls, int controlLane,
                      FilterLane lane) noexcept;

    using SourcesLoop = void (Voice::*) (const CallSettings&, const VoiceControlBank&, int, VoiceCutoffBank&,
                                         FilterLane);
    SourcesLoop sourcesLoopFor (const EngineParams& params) const noexcept;
    template <bool wide, bool hybrid, int filterKind, bool analogFilter>
    static constexpr SourcesLoop loopOf() noexcept;
    template <bool wide>
    static SourcesLoop sourcesLoopIn (const EngineParams& params) noexcept;

    // The amplifier and panner after the filter: adds the chunk to the channels.
    void finishChunk (const float* filterOutput, int stride, float* left, float* right) noexcept;
    void closeChunk() noexcept; // the part of finishChunk after the sums

    // What renderSources leaves for finishChunk, and what it keeps from chunk
    // to chunk within a render call.
    struct Chunk
    {
        float direct[32];           // the analog oscillator routed past the filter
        float scale[32];            // gain x amplitude x output scale
        int count = 0;              // rendered
        int requested = 0;          // asked for; the lane is filled to here
        bool ended = false;
        bool cutoffInBank = false;  // the "Hybrid" cutoff waits in the cutoff bank
        float outputGain = 1.0f;    // the filter's
        float lastCutoff = std::numeric_limits<float>::quiet_NaN(); // of the last warped value; NaN: none
        float lastWarpedCutoff = 0.0f;
        // What the warped value depends on besides the cutoff. While it stays
        // the same from call to call, a standing cutoff keeps its warped value.
        uint32_t warpInputs[6] = {};
        VoiceFilter::Constants<float> filterConstants {};
    };
    Chunk chunk;

    float velocity = 1.0f;
    // The glided note, moving towards targetPitch. Kept in double: a float glide
    // stalls once the step falls below half a unit in the last place, which for
    // long glides is many cents short of the note (18 cents for 5 s at 44.1 kHz).
    double pitch = 60.0;
    float pitchOffset = 0.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float gainLeft = 0.707f, gainRight = 0.707f;
    double phaseA = 0.0, phaseB = 0.0;   // "Clean"
    uint32_t accA = 0, accB = 0;         // "Hybrid": a full cycle is 2^32
    int32_t envClock = 0;                // samples to the next "Hybrid" envelope tick
    float heldAmp = 0.0f, heldFilter = 0.0f, heldMod = 0.0f;
    // Envelope values that give the held levels (amplifier, filter, modulation)
    // at a clock tick.
    float heldFrom[3] = { 0.0f, 0.0f, 0.0f };
    float cutoffPitch = 0.0f;            // semitones
    int32_t vexStepA = 0, vexStepB = 0;  // held "Vex" position steps 0..63
    int32_t vexCountdown = 0;
    float smoothAmp = 0.0f;
    float smoothCutoff = -1000.0f;       // below -999: not set since the start
    voiceosc::AnalogOscillator analog;
    Envelope ampEnv, filterEnv, modEnv;
    float hpfState = 0.0f;
    float sampleRateF = 44100.0f;
    float piOverFs = 3.1415927f / 44100.0f;
    float maxCutoff = 19000.0f;
    VoiceFilter filter;
    float bassBoost = 0.0f;
    uint32_t random = 0x9E3779B9u;
    float vibPhase = 0.0f;
    float vibHeld = 0.0f;
    float vibTime = 0.0f;                // seconds since the start
    float driftValue = 0.0f;
    float driftTarget = 0.0f;
    int32_t driftCountdown = 0;
    double sampleRate = 44100.0;
    float invSampleRate = 1.0f / 44100.0f;
    // The lane set keptLoop was chosen for: code compiled for AVX2 where
    // lanes::widestLaneSet allows it, else the baseline; the result is the same.
    bool wide = false;

    // What setUpCall made for the last settingsKey, kept until the key, the
    // voice's start, its rate or its instruction set changes.
    CallSettings keptSettings;
    SourcesLoop keptLoop = nullptr;
    uint64_t keptKey = 0;
    bool settingsKept = false;

    // Per-call values that need a transcendental function, kept while their
    // inputs stay the same.
    RomStepCache romCacheA, romCacheB;
    Cached glideCache, cutBaseCache, cutCeilCache, ampSmoothCache, cutSmoothCache, hpfCache, offsetCacheA,
        offsetCacheB;
};
} // namespace t617
