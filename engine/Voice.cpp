#include "engine/Voice.h"

#include "engine/ExactMathBatch.h"
#include "engine/FloatMath.h"
#include "engine/VoiceRandom.h"

#include <cmath>
#include <cstring>

namespace t617
{
namespace
{
constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;
constexpr float inv255 = 1.0f / 255.0f;
constexpr float quietLevel = 0.0001f;   // below this an oscillator, noise or "Hybrid" tail counts as off
constexpr float outputScale = 0.42f;

enum VibratoShape
{
    vibSine = 0,
    vibTriangle = 1,
    vibSawUp = 2,
    vibSawDown = 3,
    vibSquare = 4,
    vibSampleHold = 5
};

// Levels that have decayed far below audibility are set to 0, so that no state
// drifts into the subnormal range; a broken value also restarts from 0.
inline void flushTiny (float& v) noexcept
{
    if (! (std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f))
        v = 0.0f;
}

inline float clampUnit (float v) noexcept
{
    if (! (v >= 0.0f))
        return 0.0f; // also NaN
    return v < 1.0f ? v : 1.0f;
}

inline uint32_t bitsOf (float x) noexcept
{
    uint32_t b;
    std::memcpy (&b, &x, sizeof b);
    return b;
}

// a where mask is all ones, b where it is 0: a select the compiler vectorises.
inline float selectBits (uint32_t mask, float a, float b) noexcept
{
    const uint32_t r = (bitsOf (a) & mask) | (bitsOf (b) & ~mask);
    float f;
    std::memcpy (&f, &r, sizeof f);
    return f;
}

// Samples rendered per pass of the inner loop (the engine's sub-block size).
constexpr int chunkSize = 32;
static_assert (chunkSize % laneCount == 0, "the input stage runs over whole groups of lanes");

} // namespace

//==============================================================================
void Voice::prepare (double newSampleRate) noexcept
{
    // A rate the host can never mean would turn every coefficient into NaN.
    if (! (newSampleRate >= 1.0 && newSampleRate <= 1.0e7))
        newSampleRate = 44100.0;

    sampleRate = newSampleRate;
    sampleRateF = (float) newSampleRate;
    invSampleRate = (float) (1.0 / newSampleRate);
    maxCutoff = 0.45f * sampleRateF;
    piOverFs = pi / sampleRateF;

    for (auto* env : { &ampEnv, &filterEnv, &modEnv })
    {
        env->sampleRate = sampleRateF;
        env->dirty = true;
        env->silence();
    }

    gate = sustained = active = false;
    filter.clearStates();
}

void Voice::reset() noexcept
{
    gate = sustained = active = false;
    ampEnv.silence();
    filterEnv.silence();
    modEnv.silence();
    filter.clearStates();
}

void Voice::release() noexcept
{
    gate = false;
    sustained = false;
    ampEnv.startRelease();
    filterEnv.startRelease();
    modEnv.startRelease();
}

//==============================================================================
void Voice::start (const VoiceStart& s, const EngineParams& params, uint64_t startAge) noexcept
{
    const bool keep = active && ampEnv.value > 0.001f;

    velocity = s.velocity;
    note = s.note;
    targetPitch = (float) s.note;
    pitch = params.glide > 0.0005f ? (double) s.glideFrom : (double) s.note;

    pitchOffset = s.pitchOffset;
    pan = s.pan;
    gain = s.gain;
    const float theta = (1.0f + s.pan) * 0.25f * pi;
    gainLeft = fmath::cos (theta);
    gainRight = fmath::sin (theta);
    age = startAge;

    const auto age32 = (uint32_t) startAge;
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
            accA = (uint32_t) (phaseA * 4294967295.0);
            accB = (uint32_t) (phaseB * 4294967295.0);
        }

        smoothAmp = 0.0f;
        smoothCutoff = -1000.0f;
        envClock = 0;
        analog.subPhase = 0.0f;
        analog.triangleState = 0.0f;
        filter.noiseRandom = (age32 * 747796405u - 1403630843u) | 1u;

        const float q = voiceRandomDraw (random);
        filter.cutoffSpread = 1.0f + 0.035f * q;
        filter.resonanceSpread = 1.0f + 0.06f * p;
        // The analog oscillator never starts in phase, whatever "keySync" says.
        analog.analogPhase = 0.5f + 0.5f * voiceRandomDraw (random);
        filter.clearStates();
        driftValue = driftTarget = voiceRandomDraw (random);
        vibHeld = voiceRandomDraw (random);
    }

    vibPhase = 0.0f;
    vibTime = 0.0f;

    gate = true;
    active = true;
    sustained = false;
    ampEnv.start();
    filterEnv.start();
    modEnv.start();
}

//==============================================================================
template <typename Make>
double Voice::Cached::get (float a, float b, Make&& make) noexcept
{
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
    w.on = table != nullptr && level > quietLevel;
    w.level = level;
    w.pos = pos;
    w.envPos = envPos;
    w.lfoPos = lfoPos;
    w.reverse = reverse;
    w.flip = flip;
    w.invert = invert;
    w.ratio = ratio;
    const float clampedRatio = ratio > 0.0001f ? ratio : 0.0001f;
    w.offset = (float) offsetCache.get (clampedRatio, 0.0f,
                                        [clampedRatio] { return (double) (12.0f * fmath::log2 (clampedRatio)); });
    w.lastFrame = w.on ? table->numFrames - 1 : 0;
    return w;
}

//==============================================================================
// Everything a render call computes once, before its first sample.
struct Voice::Block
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

//==============================================================================
// One wavetable oscillator in the render loop: the settings of the call and the
// running state in locals.
struct Voice::WaveLoop
{
    const Wavetable* table;
    const uint16_t* rom;
    int lastFrame, mode;
    float lastFrameF, basePos, envPos, lfoPos, level, ratio, offset, sampleRate, romRate;
    bool reverse, flip, invert;
    double phase;
    uint32_t acc;
    int32_t vexStep;
    float pos = 0.0f;
    // "Hybrid": the increment for the pitch steps whose scaled pitch lies in
    // [romLow, romHigh].
    float romLow = 1.0f, romHigh = 0.0f;
    uint32_t romIncrement = 0;

    WaveLoop (const WaveSettings& w, const Block& b, double ph, uint32_t ac, int32_t step, float fs,
              const RomStepCache& cache) noexcept
        : table (w.table), rom (b.rom), lastFrame (w.lastFrame), mode (b.mode), lastFrameF ((float) w.lastFrame),
          basePos (w.pos), envPos (w.envPos), lfoPos (w.lfoPos), level (w.level), ratio (w.ratio), offset (w.offset),
          sampleRate (fs), romRate (b.romRate), reverse (w.reverse), flip (w.flip), invert (w.invert), phase (ph),
          acc (ac), vexStep (step)
    {
        if (cache.romRate == romRate)
        {
            romLow = cache.low;
            romHigh = cache.high;
            romIncrement = cache.increment;
        }
    }

    void keep (RomStepCache& cache) const noexcept
    {
        cache.low = romLow;
        cache.high = romHigh;
        cache.romRate = romRate;
        cache.increment = romIncrement;
    }

    // The ROM step is nearest (16 x semitones), so it stays the same while the
    // scaled pitch stays within half a step of it: the increment is recomputed
    // only when the pitch leaves that range. Returns the new range by value, so
    // that the loop's state never has to live in memory.
    static RomStepCache romStepFor (float semitones, float romRate, const uint16_t* rom) noexcept
    {
        RomStepCache r;
        const int step = voiceosc::romStep (semitones);
        r.increment = voiceosc::romIncrementForStep (step, romRate, rom);
        r.romRate = romRate;
        if (step > -1000000 && step < 1000000)
        {
            const float whole = (float) step;
            r.low = step > 0 ? whole - 0.5f : std::nextafter (whole - 0.5f, 0.0f);
            r.high = step < 0 ? whole + 0.5f : std::nextafter (whole + 0.5f, 0.0f);
        }
        // else far out of range: the empty range recomputes it every sample
        return r;
    }

    // The whole chunk: out[i] = sample x level (negated with "invert"), read at
    // the phase (or accumulator) before each sample's advance. The serial part
    // (phase or accumulator, and the table reads) runs alone; the arithmetic
    // around it runs in plain loops the compiler vectorises.
    template <bool hybrid>
    void block (const float* core, const float* freq, const float* modEnvValue, const float* m,
                const bool* vexMark, float* out, int n) noexcept
    {
        if (mode == voiceosc::vex)
        {
            vexBlock<hybrid> (core, freq, modEnvValue, m, vexMark, out, n);
            return;
        }

        // Wave position and frame position.
        float fp[chunkSize];
        for (int i = 0; i < n; ++i)
        {
            float p = basePos + envPos * modEnvValue[i] + lfoPos * m[i] * 0.5f;
            p = p >= 0.0f ? p : 0.0f; // clampUnit, NaN to 0
            p = p < 1.0f ? p : 1.0f;
            fp[i] = reverse ? 1.0f - p : p;
        }
        pos = fp[n - 1];
        for (int i = 0; i < n; ++i)
            fp[i] *= lastFrameF;

        const bool interpolated = hybrid ? ! (mode == voiceosc::stepped || mode == voiceosc::vintage)
                                         : mode != voiceosc::vintage;
        const bool roundFrame = hybrid ? ! interpolated : mode == voiceosc::stepped;

        // Frames: j, and j + 1 with the crossfade weight when there is one.
        int frame0[chunkSize], frame1[chunkSize];
        float weight[chunkSize];
        uint32_t blend[chunkSize]; // all ones where the frames are crossfaded
        if (! interpolated)
        {
            // "Hybrid" "Stepped"/"Vintage": the rounded position; "Clean"
            // "Vintage": trunc (fp + 0.5).
            for (int i = 0; i < n; ++i)
            {
                const int j = hybrid ? (int) fmath::roundHalfAwayFast (fp[i]) : (int) (fp[i] + 0.5f);
                frame0[i] = j < lastFrame ? j : lastFrame;
            }
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                const float f = roundFrame ? fmath::roundHalfAwayFast (fp[i]) : fp[i];
                int j = (int) f;
                j = j < lastFrame ? j : lastFrame;
                const float frac = f - (float) j;
                const bool b = frac > 0.0f && j < lastFrame;
                frame0[i] = j;
                frame1[i] = b ? j + 1 : j; // never past the last frame
                weight[i] = frac;
                blend[i] = 0u - (uint32_t) b;
            }
        }

        if constexpr (hybrid)
        {
            // The accumulator before each sample's advance, and the advance.
            uint32_t accAt[chunkSize];
            for (int i = 0; i < n; ++i)
            {
                accAt[i] = acc;
                const float semitones = offset + core[i] - 69.0f;
                const float scaled = semitones * 16.0f;
                if (! (scaled >= romLow && scaled <= romHigh))
                {
                    const RomStepCache r = romStepFor (semitones, romRate, rom);
                    romLow = r.low;
                    romHigh = r.high;
                    romIncrement = r.increment;
                }
                acc += romIncrement;
            }

            const float* frames = table->frame512Data (0);
            if (! interpolated)
            {
                for (int i = 0; i < n; ++i)
                {
                    int index = (int) ((accAt[i] >> 23) & (uint32_t) (Wavetable::size512 - 1));
                    index = flip ? Wavetable::size512 - 1 - index : index;
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                }
            }
            else
            {
                float w1[chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    int index = (int) ((accAt[i] >> 23) & (uint32_t) (Wavetable::size512 - 1));
                    index = flip ? Wavetable::size512 - 1 - index : index;
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                    w1[i] = frames[frame1[i] * Wavetable::size512 + index];
                }
                for (int i = 0; i < n; ++i)
                {
                    const float w = out[i];
                    const float mixed = fmath::roundHalfAwayFast ((w + (w1[i] - w) * weight[i]) * 1023.0f) * voiceosc::inv1023;
                    out[i] = selectBits (blend[i], mixed, w);
                }
            }
        }
        else
        {
            // The increment and its band-limited level.
            float dtAt[chunkSize];
            int mipAt[chunkSize];
            const bool bandLimited = mode == voiceosc::smooth || mode == voiceosc::stepped;
            for (int i = 0; i < n; ++i)
            {
                const float dt = ratio * freq[i] / sampleRate;
                dtAt[i] = dt;
                mipAt[i] = bandLimited ? voiceosc::mipLevelFor (dt) : 0;
            }

            // The phase before each sample's advance (read phase after "flip").
            double readPhase[chunkSize];
            for (int i = 0; i < n; ++i)
            {
                double readAt = phase;
                if (flip)
                {
                    readAt = 1.0 - phase;
                    if (readAt >= 1.0)
                        readAt = 0.0;
                }
                readPhase[i] = readAt;

                phase += (double) dtAt[i];
                if (! (phase < 1.0))
                {
                    phase -= phase < 2.0 ? 1.0 : std::floor (phase); // floor is 1 below 2
                    if (! (phase >= 0.0 && phase < 1.0))
                        phase = 0.0;
                }
            }

            if (! interpolated)
            {
                const float* frames = table->frame512Data (0);
                for (int i = 0; i < n; ++i)
                {
                    const int index = (int) (readPhase[i] * 512.0) & (Wavetable::size512 - 1);
                    out[i] = frames[frame0[i] * Wavetable::size512 + index];
                }
            }
            else
            {
                // Sample positions in the level, and where each frame's level starts.
                int at0[chunkSize], at1[chunkSize];
                float frac[chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    const float x = (float) (readPhase[i] * 2048.0);
                    const int whole = (int) x;
                    at0[i] = whole & (Wavetable::frameSize - 1);
                    at1[i] = (at0[i] + 1) & (Wavetable::frameSize - 1);
                    frac[i] = x - (float) whole;
                }
                int start0[chunkSize], start1[chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    start0[i] = (frame0[i] * Wavetable::numLevels + mipAt[i]) * Wavetable::frameSize;
                    start1[i] = (frame1[i] * Wavetable::numLevels + mipAt[i]) * Wavetable::frameSize;
                }

                const float* levels = table->levelData (0, 0);
                float a0[chunkSize], a1[chunkSize], b0[chunkSize], b1[chunkSize];
                for (int i = 0; i < n; ++i)
                {
                    a0[i] = levels[start0[i] + at0[i]];
                    a1[i] = levels[start0[i] + at1[i]];
                    b0[i] = levels[start1[i] + at0[i]];
                    b1[i] = levels[start1[i] + at1[i]];
                }
                for (int i = 0; i < n; ++i)
                {
                    const float w = a0[i] + (a1[i] - a0[i]) * frac[i];
                    const float w1 = b0[i] + (b1[i] - b0[i]) * frac[i];
                    out[i] = selectBits (blend[i], w + (w1 - w) * weight[i], w);
                }
            }
        }

        for (int i = 0; i < n; ++i)
            out[i] = (invert ? -out[i] : out[i]) * level;
    }

    // "Vex": the frames and weight of the held position step u = step / 63 x F
    // (frame trunc(u) and the next, weight u - trunc(u)), worked out again only
    // when the step changes.
    int vexKey = -1;
    int vexFrame = 0, vexNextFrame = 0;
    float vexWeight = 0.0f;

    void setVexStep (int step) noexcept
    {
        vexKey = step;
        const float u = (float) step / 63.0f * lastFrameF;
        const int whole = (int) u;
        vexFrame = whole < 0 ? 0 : voiceosc::minInt (whole, lastFrame);
        vexNextFrame = voiceosc::minInt (whole + 1 < 0 ? 0 : whole + 1, lastFrame);
        vexWeight = u - (float) whole;
    }

    template <bool hybrid>
    void vexBlock (const float* core, const float* freq, const float* modEnvValue, const float* m,
                   const bool* vexMark, float* out, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
        {
            pos = clampUnit (basePos + envPos * modEnvValue[i] + lfoPos * m[i] * 0.5f);
            if (reverse)
                pos = 1.0f - pos;
            if (vexMark[i])
                vexStep = fmath::nearestFast (pos * 63.0f);
            if (vexStep != vexKey)
                setVexStep (vexStep);

            int index;
            if constexpr (hybrid)
            {
                index = (int) (acc >> 25);
                const float semitones = offset + core[i] - 69.0f;
                const float scaled = semitones * 16.0f;
                if (! (scaled >= romLow && scaled <= romHigh))
                {
                    const RomStepCache r = romStepFor (semitones, romRate, rom);
                    romLow = r.low;
                    romHigh = r.high;
                    romIncrement = r.increment;
                }
                acc += romIncrement;
            }
            else
            {
                index = (int) (128.0 * phase) & (Wavetable::size128 - 1);
                phase += (double) (ratio * freq[i] / sampleRate);
                if (! (phase < 1.0))
                {
                    phase -= phase < 2.0 ? 1.0 : std::floor (phase); // floor is 1 below 2
                    if (! (phase >= 0.0 && phase < 1.0))
                        phase = 0.0;
                }
            }
            if (flip)
                index = Wavetable::size128 - 1 - index;

            float w = table->frame128Data (vexFrame)[index];
            if (vexWeight > 0.0f)
            {
                const float w1 = table->frame128Data (vexNextFrame)[index];
                w = fmath::roundHalfAwayFast ((w + (w1 - w) * vexWeight) * 127.0f) * voiceosc::inv127;
            }
            out[i] = (invert ? -w : w) * level;
        }
    }

};

//==============================================================================
// A chunk of at most chunkSize samples is rendered in passes, each a short loop
// over the chunk: the serial control state first (glide, drift, vibrato clock,
// envelopes, random draws, all in the order of the per-sample steps), then pure
// per-sample maps (pitch, cutoff, frequency, the filter's warped cutoff), the
// wavetable oscillators, and last the other sources and the filter's input. The
// filter's feedback chain runs afterwards, over the whole chunk. Every
// value is computed by the same operations as in a single per-sample loop, so
// the result is the same. Short loops let the processor overlap the long chains
// of the transcendental functions from sample to sample (one long loop body does
// not), and let the compiler vectorise the maps.
template <bool hybrid, int filterKind, bool analogFilter>
int Voice::renderSources (const Block& b, int count, const float* modLfo, FilterLane lane) noexcept
{
    const EngineParams& params = *b.params;

    float glidedAt[chunkSize], driftAt[chunkSize], fadeAt[chunkSize], vibPhaseAt[chunkSize], vibHeldAt[chunkSize];
    float modEnvRawAt[chunkSize], filterEnvAt[chunkSize], modEnvAt[chunkSize], ampLevelAt[chunkSize];
    float noiseAt[chunkSize], mAt[chunkSize];
    bool cutoffUpdateAt[chunkSize], vexMarkAt[chunkSize];

    //--------------------------------------------------------------------------
    // Pass 1: the serial control state, up to the end of the voice.
    int n = count;
    bool ended = false;
    {
        double glidePitch = pitch;
        const double glideTarget = (double) targetPitch;
        const double glideCoef = b.glideCoef;
        float drift = driftValue, driftGoal = driftTarget;
        int32_t driftCount = driftCountdown;
        float vibPh = vibPhase, vibHold = vibHeld, vibT = vibTime;
        uint32_t rng = random;
        Envelope amp = ampEnv, fenv = filterEnv, menv = modEnv;
        int32_t clock = envClock;
        float holdAmp = heldAmp, holdFilter = heldFilter, holdMod = heldMod;
        float smoothA = smoothAmp;
        int32_t vexCount = vexCountdown;
        const float l1Delay = params.l1Delay, l1Fade = params.l1Fade, noiseLevel = params.noiseLevel;
        const float vibInc = b.vibInc, ampSmooth = b.ampSmooth, dt = invSampleRate;
        const bool vexMode = b.mode == voiceosc::vex, noiseOn = b.noiseOn;

        for (int i = 0; i < count; ++i)
        {
            glidePitch += (glideTarget - glidePitch) * glideCoef;
            glidedAt[i] = (float) glidePitch;

            if (--driftCount <= 0)
            {
                driftCount = b.driftPeriod;
                driftGoal = voiceRandomDraw (rng);
            }
            drift += (driftGoal - drift) * 0.00005f;
            driftAt[i] = drift;

            // The delay and fade shape the programmed vibrato depths only.
            float fade = 0.0f;
            if (vibT >= l1Delay)
            {
                if (l1Fade <= 0.001f)
                    fade = 1.0f;
                else
                {
                    const float f = (vibT - l1Delay) / l1Fade;
                    fade = f < 1.0f ? f : 1.0f;
                }
            }
            fadeAt[i] = fade;
            vibT += dt;

            // The shape reads the phase and held value before the advance.
            vibPhaseAt[i] = vibPh;
            vibHeldAt[i] = vibHold;
            vibPh += vibInc;
            if (vibPh >= 1.0f)
            {
                vibPh -= 1.0f;
                vibHold = voiceRandomDraw (rng);
            }

            amp.step();
            fenv.step();
            menv.step();
            modEnvRawAt[i] = menv.value;
            mAt[i] = modLfo != nullptr ? modLfo[i] : 0.0f;

            if constexpr (hybrid)
            {
                bool tick = false;
                if (--clock <= 0)
                {
                    clock = b.clockPeriod;
                    holdAmp = fmath::roundHalfAwayFast (amp.value * 255.0f) * inv255;
                    holdFilter = fmath::roundHalfAwayFast (fenv.value * 255.0f) * inv255;
                    holdMod = fmath::roundHalfAwayFast (menv.value * 255.0f) * inv255;
                    tick = true;
                }
                cutoffUpdateAt[i] = tick;
                filterEnvAt[i] = holdFilter;
                modEnvAt[i] = holdMod;
                smoothA += (holdAmp - smoothA) * ampSmooth;
                ampLevelAt[i] = smoothA;
            }
            else
            {
                cutoffUpdateAt[i] = true;
                filterEnvAt[i] = fenv.value;
                modEnvAt[i] = menv.value;
                ampLevelAt[i] = amp.value;
            }

            bool vexMark = false;
            if (vexMode && --vexCount <= 0)
            {
                vexCount = b.vexPeriod;
                vexMark = true;
            }
            vexMarkAt[i] = vexMark;

            if (noiseOn)
                noiseAt[i] = voiceRandomDraw (rng) * noiseLevel;

            // End of the voice: "Clean" ends with its envelope, "Hybrid" once
            // the smoothed level has faded too.
            if (amp.isIdle() && (! hybrid || smoothA < quietLevel))
            {
                n = i + 1;
                ended = true;
                break;
            }
        }

        pitch = glidePitch;
        driftValue = drift;
        driftTarget = driftGoal;
        driftCountdown = driftCount;
        vibPhase = vibPh;
        vibHeld = vibHold;
        vibTime = vibT;
        random = rng;
        ampEnv = amp;
        filterEnv = fenv;
        modEnv = menv;
        envClock = clock;
        heldAmp = holdAmp;
        heldFilter = holdFilter;
        heldMod = holdMod;
        smoothAmp = smoothA;
        vexCountdown = vexCount;
    }

    //--------------------------------------------------------------------------
    // Pass 2: vibrato shape, pitch, cutoff candidate and amplitude.
    float lfoAt[chunkSize], coreAt[chunkSize], fullAt[chunkSize], cutoffAt[chunkSize], amplitudeAt[chunkSize];
    {
        switch (b.vibratoUsed ? params.l1Wave : -1)
        {
            case vibSine:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = twoPi * vibPhaseAt[i];
                exactmath::sinBatch (lfoAt, lfoAt, n);
                break;
            case vibTriangle:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = 1.0f - 4.0f * std::abs (vibPhaseAt[i] - 0.5f);
                break;
            case vibSawUp:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = 2.0f * vibPhaseAt[i] - 1.0f;
                break;
            case vibSawDown:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = 1.0f - 2.0f * vibPhaseAt[i];
                break;
            case vibSquare:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = vibPhaseAt[i] < 0.5f ? 1.0f : -1.0f;
                break;
            case vibSampleHold:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = vibHeldAt[i];
                break;
            default:
                for (int i = 0; i < n; ++i)
                    lfoAt[i] = 0.0f;
                break;
        }

        const float l1Pitch = params.l1Pitch, l1Cut = params.l1Cut, l1Amp = params.l1Amp;
        const float modPitch = params.modPitch, fltKey = params.fltKey, fltEnv = params.fltEnv,
                    fltLfo = params.fltLfo;
        const float offset = pitchOffset, bend = b.bendSemitones, wheel = b.wheelVibrato, depth = b.driftDepth;
        const float cutBase = b.cutBase, velCut = b.velCut, mwCutTerm = b.mwCutTerm, velAmp = b.velAmp;
        for (int i = 0; i < n; ++i)
        {
            const float lfo = lfoAt[i], fade = fadeAt[i], glided = glidedAt[i];

            // core drives the "Hybrid" wavetables, full (with drift) the rest.
            const float core = glided + offset + bend + lfo * (fade * l1Pitch + wheel);
            const float full = core + driftAt[i] * depth;
            const float modEnvPitch = modPitch * modEnvRawAt[i];
            coreAt[i] = core + modEnvPitch;
            fullAt[i] = full + modEnvPitch;

            // Key tracking follows the glided note alone.
            cutoffAt[i] = cutBase + (glided - 60.0f) * fltKey + filterEnvAt[i] * fltEnv * 84.0f + velCut
                          + mAt[i] * fltLfo * 36.0f + lfo * l1Cut * fade * 24.0f + mwCutTerm;

            const float tremolo = 1.0f - fade * l1Amp * (0.5f * lfo + 0.5f);
            amplitudeAt[i] = ampLevelAt[i] * velAmp * tremolo;
        }
    }

    //--------------------------------------------------------------------------
    // Pass 3: the cutoff pitch the filter hears (held between "Hybrid" clock
    // ticks, then smoothed).
    bool cutoffMoves = false;
    {
        float cutPitch = cutoffPitch, smoothC = smoothCutoff;
        const float ceiling = b.cutCeil, cutSmooth = b.cutSmooth;
        const float previous = chunk.lastCutoff;
        for (int i = 0; i < n; ++i)
        {
            if (cutoffUpdateAt[i])
            {
                const float cp = cutoffAt[i];
                cutPitch = cp < ceiling ? cp : ceiling;
            }
            float cutoff = cutPitch;
            if constexpr (hybrid)
            {
                if (smoothC < -999.0f)
                    smoothC = cutPitch;
                smoothC += (cutPitch - smoothC) * cutSmooth;
                cutoff = smoothC;
            }
            cutoffAt[i] = cutoff;
            cutoffMoves |= cutoff != previous;
        }
        cutoffPitch = cutPitch;
        smoothCutoff = smoothC;
    }

    //--------------------------------------------------------------------------
    // Pass 4: the filter's warped cutoff and the oscillator frequency. The
    // warped cutoff is a pure function of the cutoff: a chunk whose cutoff stands
    // at the last one keeps it, any other computes it for every sample.
    if (cutoffMoves)
    {
        float work[chunkSize];
        for (int i = 0; i < n; ++i)
            work[i] = (cutoffAt[i] - 69.0f) / 12.0f;
        exactmath::exp2Batch (work, work, n);
        for (int i = 0; i < n; ++i)
            work[i] = VoiceFilter::warpArgument<filterKind> (filter.limitedCutoff (440.0f * work[i], b.filterSetup),
                                                             b.filterSetup);
        if constexpr (filterKind == VoiceFilter::ladderKind || filterKind == VoiceFilter::stateVariableKind)
            exactmath::tanBatch (work, work, n);
        else if constexpr (filterKind == VoiceFilter::t617Kind)
        {
            for (int i = 0; i < n; ++i)
                work[i] = 1.0f - exactmath::exp (work[i]);
        }
        for (int i = 0; i < n; ++i)
            lane.w[i * lane.stride] = work[i];
        chunk.lastCutoff = cutoffAt[n - 1];
        chunk.lastWarpedCutoff = work[n - 1];
    }
    else
    {
        for (int i = 0; i < n; ++i)
            lane.w[i * lane.stride] = chunk.lastWarpedCutoff;
    }

    float freqAt[chunkSize];
    if (b.freqUsed)
    {
        for (int i = 0; i < n; ++i)
            freqAt[i] = (fullAt[i] - 69.0f) / 12.0f;
        exactmath::exp2Batch (freqAt, freqAt, n);
        for (int i = 0; i < n; ++i)
            freqAt[i] = 440.0f * freqAt[i];
    }
    else
    {
        for (int i = 0; i < n; ++i)
            freqAt[i] = 0.0f;
    }

    //--------------------------------------------------------------------------
    // Pass 5: the sources, the pre-filter stage and the filter's input stage. The
    // filter itself runs after this, side by side with other voices' filters.
    {
        WaveLoop waveA (b.waveA, b, phaseA, accA, vexStepA, sampleRateF, romCacheA);
        WaveLoop waveB (b.waveB, b, phaseB, accB, vexStepB, sampleRateF, romCacheB);
        voiceosc::AnalogOscillator osc = analog;
        float hpf = hpfState;
        uint32_t noiseRandom = filter.noiseRandom;
        const bool oscAOn = b.waveA.on, oscBOn = b.waveB.on, analogOn = b.an.analogOn || b.an.subOn;
        const bool analogDirect = b.analogDirect, noiseOn = b.noiseOn;
        const int hpfMode = b.hpfMode;
        const float hpfCoef = b.hpfCoef;
        const float outGain = gain;

        float waveOutA[chunkSize], waveOutB[chunkSize], drivenAt[chunkSize], analogAt[chunkSize];
        if (analogOn)
            osc.processBlock (freqAt, mAt, filterEnvAt, b.an, analogAt, n);
        if (oscAOn)
            waveA.block<hybrid> (coreAt, freqAt, modEnvAt, mAt, vexMarkAt, waveOutA, n);
        if (oscBOn)
            waveB.block<hybrid> (coreAt, freqAt, modEnvAt, mAt, vexMarkAt, waveOutB, n);

        for (int i = 0; i < n; ++i)
        {
            float filterSum = 0.0f, directSum = 0.0f;
            if (oscAOn)
                filterSum += waveOutA[i];
            if (oscBOn)
                filterSum += waveOutB[i];

            if (analogOn)
            {
                const float mix = analogAt[i];
                if (analogDirect)
                    directSum += mix;
                else
                    filterSum += mix;
            }

            if (noiseOn)
                filterSum += noiseAt[i];

            // Pre-filter stage: "1" leaves the sum alone.
            if (hpfMode != 1)
            {
                hpf += (filterSum - hpf) * hpfCoef;
                if (hpfMode == 0)
                    filterSum += 0.8f * hpf;
                else
                    filterSum -= hpf;
            }

            drivenAt[i] = VoiceFilter::drivenInput<analogFilter> (filterSum, b.filterSetup, noiseRandom);
            chunk.direct[i] = directSum;
        }

        // The input stage's clip, four samples at a time (off the serial chain).
        for (int i = n; i % laneCount != 0; ++i)
            drivenAt[i] = 0.0f;
        for (int i = 0; i < n; i += laneCount)
        {
            float shaped[laneCount];
            lanes::store (shaped, VoiceFilter::shapedInput<analogFilter> (lanes::load<FloatLanes> (drivenAt + i)));
            for (int j = 0; j < laneCount && i + j < n; ++j)
                lane.x[(i + j) * lane.stride] = shaped[j];
        }

        for (int i = 0; i < n; ++i)
            chunk.scale[i] = outGain * amplitudeAt[i] * outputScale;

        // A voice that ended inside the chunk leaves its lane quiet for the rest.
        for (int i = n; i < count; ++i)
        {
            lane.x[i * lane.stride] = 0.0f;
            lane.w[i * lane.stride] = lane.w[(n - 1) * lane.stride];
        }

        if (oscAOn)
        {
            phaseA = waveA.phase;
            accA = waveA.acc;
            vexStepA = waveA.vexStep;
            wavePosA = waveA.pos;
            if (hybrid)
                waveA.keep (romCacheA);
        }
        if (oscBOn)
        {
            phaseB = waveB.phase;
            accB = waveB.acc;
            vexStepB = waveB.vexStep;
            wavePosB = waveB.pos;
            if (hybrid)
                waveB.keep (romCacheB);
        }
        analog = osc;
        hpfState = hpf;
        filter.noiseRandom = noiseRandom;
    }

    chunk.count = n;
    chunk.ended = ended;
    chunk.outputGain = b.filterSetup.outputGain;
    return n;
}

//==============================================================================
bool Voice::beginCall (Block& b, int count, const EngineParams& params, float bendSemitones, float modAmount,
                       float pressure) noexcept
{
    bassBoost = params.bassBoost;
    if (! active)
        return false;

    // Per call: everything that depends only on the block's parameters.
    ampEnv.setParameters (params.ampAdsr[0], params.ampAdsr[1], params.ampAdsr[2], params.ampAdsr[3]);
    filterEnv.setParameters (params.filterAdsr[0], params.filterAdsr[1], params.filterAdsr[2], params.filterAdsr[3]);
    modEnv.setParameters (params.modAdsr[0], params.modAdsr[1], params.modAdsr[2], params.modAdsr[3]);

    const bool hybrid = params.hybrid;
    b.params = &params;
    const float fs = sampleRateF;
    if (params.glide > 0.0005f)
    {
        const float glide = params.glide;
        b.glideCoef = glideCache.get (glide, fs, [glide, fs] { return (double) (1.0f - fmath::exp (-4.6f / (glide * fs))); });
    }

    b.velCut = (velocity - 0.6f) * params.fltVel * 48.0f;
    b.velAmp = 1.0f - (1.0f - velocity * velocity) * params.ampVel;
    const float cutoffHz = params.fltCutoff < 1.0f ? 1.0f : params.fltCutoff;
    b.cutBase = (float) cutBaseCache.get (cutoffHz, 0.0f, [cutoffHz] {
        return (double) (69.0f + 12.0f * fmath::log2 (cutoffHz / 440.0f));
    });
    b.cutCeil = (float) cutCeilCache.get (fs, 0.0f, [fs] { return (double) (69.0f + 12.0f * fmath::log2 (0.45f * fs / 440.0f)); });
    b.vibInc = params.l1RateHz * invSampleRate;
    b.wheelVibrato = (modAmount + pressure) * params.l1Wheel;

    if (hybrid)
    {
        const int period = fmath::nearestFast (100.0f * fs / 44100.0f);
        b.clockPeriod = period > 1 ? period : 1;
        b.ampSmooth = (float) ampSmoothCache.get (fs, 0.0f, [fs] { return (double) (1.0f - fmath::exp (-1.0f / (0.0012f * fs))); });
        b.cutSmooth = (float) cutSmoothCache.get (fs, 0.0f, [fs] { return (double) (1.0f - fmath::exp (-1.0f / (0.0015f * fs))); });
    }

    b.mode = params.wtMode;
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
    an.subFactor = params.subWave == voiceosc::AnalogOscillator::squareDown2 ? 0.25f : 0.5f;
    an.pulseWidth = params.anPW;
    an.pwm = params.anPwm;
    an.pwmFromEnv = params.anPwmFromEnv;
    an.invSampleRate = invSampleRate;
    b.analogDirect = params.anRouteDirect;

    b.driftDepth = 0.12f * params.drift;
    b.noiseOn = params.noiseLevel > quietLevel;

    b.hpfMode = params.anHpf;
    const float hpfHz = b.hpfMode == 0 ? 110.0f : (b.hpfMode == 2 ? 225.0f : 700.0f);
    b.hpfCoef = (float) hpfCache.get (hpfHz, fs, [hpfHz, fs] { return (double) (1.0f - fmath::exp (-twoPi * hpfHz / fs)); });

    b.romRate = 44100.0f / fs;

    b.filterSetup = filter.makeSetup (params.fltType, params.fltAnalog, params.fltReso, params.fltDrive, bassBoost,
                                      piOverFs, fs, maxCutoff);

    if (count <= 0)
        return false;

    filter.flushStates();
    flushTiny (hpfState);
    flushTiny (analog.triangleState);
    flushTiny (smoothAmp);
    flushTiny (ampEnv.value);
    flushTiny (filterEnv.value);
    flushTiny (modEnv.value);

    b.driftPeriod = (int) (0.12f * fs);
    if (hybrid && (b.waveA.on || b.waveB.on))
        b.rom = frequencyRom();

    // Work that a sample can skip when its result would not be heard: the
    // vibrato shape when no depth uses it, the frequency when only "Hybrid"
    // wavetables play, the cutoff coefficient while the cutoff stands still.
    b.vibratoUsed = params.l1Pitch != 0.0f || b.wheelVibrato != 0.0f || params.l1Cut != 0.0f || params.l1Amp != 0.0f;
    b.freqUsed = (! hybrid && (b.waveA.on || b.waveB.on)) || an.analogOn || an.subOn;
    b.bendSemitones = bendSemitones;
    b.mwCutTerm = modAmount * params.mwCut * 48.0f;

    chunk.lastCutoff = std::nanf ("");
    chunk.filterConstants = VoiceFilter::constants (b.filterSetup);
    return true;
}

Voice::SourcesLoop Voice::sourcesLoopFor (const EngineParams& params) noexcept
{
    // One loop per engine, filter group and filter mode, without per-sample
    // switches between them.
    static constexpr SourcesLoop loops[2][4][2] = {
        { { &Voice::renderSources<false, 0, false>, &Voice::renderSources<false, 0, true> },
          { &Voice::renderSources<false, 1, false>, &Voice::renderSources<false, 1, true> },
          { &Voice::renderSources<false, 2, false>, &Voice::renderSources<false, 2, true> },
          { &Voice::renderSources<false, 3, false>, &Voice::renderSources<false, 3, true> } },
        { { &Voice::renderSources<true, 0, false>, &Voice::renderSources<true, 0, true> },
          { &Voice::renderSources<true, 1, false>, &Voice::renderSources<true, 1, true> },
          { &Voice::renderSources<true, 2, false>, &Voice::renderSources<true, 2, true> },
          { &Voice::renderSources<true, 3, false>, &Voice::renderSources<true, 3, true> } }
    };
    return loops[params.hybrid ? 1 : 0][VoiceFilter::kindOf (params.fltType)][params.fltAnalog ? 1 : 0];
}

void Voice::finishChunk (const float* filterOutput, int stride, float* left, float* right) noexcept
{
    const float outputGain = chunk.outputGain;
    for (int i = 0; i < chunk.count; ++i)
    {
        const float filtered = outputGain * filterOutput[i * stride];
        float v = chunk.scale[i] * (filtered + chunk.direct[i]);
        if (! (std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f))
            v = 0.0f; // inaudible, or broken: never pass a subnormal, infinity or NaN on
        left[i] += gainLeft * v;
        right[i] += gainRight * v;
    }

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
    Block b;
    if (! beginCall (b, count, params, bendSemitones, modAmount, pressure))
        return;

    const auto runFilter = filterLanesRunFor<float, 1> (params.fltType, b.filterSetup.analog);
    const SourcesLoop loop = sourcesLoopFor (params);

    float x[chunkSize], w[chunkSize], y[chunkSize];
    for (int done = 0; done < count;)
    {
        const int n = count - done < chunkSize ? count - done : chunkSize;
        const int rendered = (this->*loop) (b, n, modLfo != nullptr ? modLfo + done : nullptr, { x, w, y, 1 });

        auto state = filter.state();
        runFilter (&state, &chunk.filterConstants, x, w, y, rendered, 1, params.fltType);
        filter.setState (state);

        finishChunk (y, 1, left + done, right + done);
        if (! active)
            return;
        done += n;
    }
}

bool Voice::renderToFilterLane (VoiceFilterBank& bank, int lane, int count, const EngineParams& params,
                                const float* modLfo, float bendSemitones, float modAmount, float pressure) noexcept
{
    count = count < chunkSize ? count : chunkSize;
    Block b;
    if (! beginCall (b, count, params, bendSemitones, modAmount, pressure))
        return false;

    (this->*sourcesLoopFor (params)) (b, count, modLfo, bank.lane (lane));
    bank.setLane (lane, filter.state(), chunk.filterConstants);
    return true;
}

void Voice::finishFromFilterLane (const VoiceFilterBank& bank, int lane, float* left, float* right) noexcept
{
    filter.setState (bank.laneState (lane));
    finishChunk (bank.output (lane), VoiceFilterBank::maxLanes, left, right);
}
} // namespace t617
