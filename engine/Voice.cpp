#include "engine/Voice.h"

#include "engine/FloatMath.h"
#include "engine/VoiceRandom.h"

#include <cmath>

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

inline float semitonesToHz (float pitch) noexcept
{
    return 440.0f * fmath::exp2 ((pitch - 69.0f) / 12.0f);
}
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
Voice::WaveSettings Voice::makeWaveSettings (const Wavetable* table, float level, float pos, float envPos,
                                             float lfoPos, bool reverse, bool flip, bool invert, float ratio) noexcept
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
    w.offset = 12.0f * fmath::log2 (ratio > 0.0001f ? ratio : 0.0001f);
    w.lastFrame = w.on ? table->numFrames - 1 : 0;
    return w;
}

//==============================================================================
float Voice::renderWave (const WaveSettings& w, int mode, bool hybrid, bool vexMark, double& phase, uint32_t& acc,
                         int32_t& vexStep, float& wavePos, float core, float freq, float modEnvValue, float m,
                         float romRate) noexcept
{
    float pos = clampUnit (w.pos + w.envPos * modEnvValue + w.lfoPos * m * 0.5f);
    if (w.reverse)
        pos = 1.0f - pos;
    wavePos = pos;
    const float fp = pos * (float) w.lastFrame;

    if (vexMark)
        vexStep = fmath::nearest (pos * 63.0f);

    float sample;
    if (hybrid)
    {
        sample = voiceosc::readHybrid (*w.table, mode, fp, w.lastFrame, acc, w.flip, vexStep);
        acc += voiceosc::romIncrement (w.offset + core - 69.0f, romRate);
    }
    else
    {
        const float dt = w.ratio * freq / sampleRateF;
        const int level = (mode == voiceosc::smooth || mode == voiceosc::stepped) ? voiceosc::mipLevelFor (dt) : 0;
        sample = voiceosc::readClean (*w.table, mode, fp, w.lastFrame, phase, w.flip, level, vexStep);

        // The whole part goes, not just 1: above 8 octaves of offset on a high
        // note the increment exceeds 1 cycle per sample, and a phase that only
        // lost 1 per sample would grow without bound.
        phase += (double) dt;
        if (! (phase < 1.0))
        {
            phase -= std::floor (phase);
            if (! (phase >= 0.0 && phase < 1.0))
                phase = 0.0;
        }
    }

    if (w.invert)
        sample = -sample;
    return sample * w.level;
}

//==============================================================================
void Voice::render (float* left, float* right, int count, const EngineParams& params, const float* modLfo,
                    float bendSemitones, float modAmount, float pressure) noexcept
{
    bassBoost = params.bassBoost;
    if (! active)
        return;

    // Per call: everything that depends only on the block's parameters.
    ampEnv.setParameters (params.ampAdsr[0], params.ampAdsr[1], params.ampAdsr[2], params.ampAdsr[3]);
    filterEnv.setParameters (params.filterAdsr[0], params.filterAdsr[1], params.filterAdsr[2], params.filterAdsr[3]);
    modEnv.setParameters (params.modAdsr[0], params.modAdsr[1], params.modAdsr[2], params.modAdsr[3]);

    const bool hybrid = params.hybrid;
    const double glideCoef = params.glide > 0.0005f ? (double) (1.0f - fmath::exp (-4.6f / (params.glide * sampleRateF))) : 1.0;

    const float velCut = (velocity - 0.6f) * params.fltVel * 48.0f;
    const float velAmp = 1.0f - (1.0f - velocity * velocity) * params.ampVel;
    const float cutoffHz = params.fltCutoff < 1.0f ? 1.0f : params.fltCutoff;
    const float cutBase = 69.0f + 12.0f * fmath::log2 (cutoffHz / 440.0f);
    const float cutCeil = 69.0f + 12.0f * fmath::log2 (0.45f * sampleRateF / 440.0f);
    const float vibInc = params.l1RateHz * invSampleRate;
    const float wheelVibrato = (modAmount + pressure) * params.l1Wheel;

    int clockPeriod = 1;
    float ampSmooth = 1.0f, cutSmooth = 1.0f;
    if (hybrid)
    {
        const int period = fmath::nearest (100.0f * sampleRateF / 44100.0f);
        clockPeriod = period > 1 ? period : 1;
        ampSmooth = 1.0f - fmath::exp (-1.0f / (0.0012f * sampleRateF));
        cutSmooth = 1.0f - fmath::exp (-1.0f / (0.0015f * sampleRateF));
    }

    const int mode = params.wtMode;
    const int vexRound = fmath::nearest (0.0015f * sampleRateF);
    const int vexPeriod = vexRound > 1 ? vexRound : 1;

    const WaveSettings waveA = makeWaveSettings (params.tableA, params.waLevel, params.waPos, params.waEnvPos,
                                                 params.waLfoPos, params.waRev, params.waFlip, params.waInv,
                                                 params.ratioA);
    const WaveSettings waveB = makeWaveSettings (params.tableB, params.wbLevel, params.wbPos, params.wbEnvPos,
                                                 params.wbLfoPos, params.wbRev, params.wbFlip, params.wbInv,
                                                 params.ratioB);

    voiceosc::AnalogOscillator::Settings an;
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
    const bool analogDirect = params.anRouteDirect;

    const float driftDepth = 0.12f * params.drift;
    const bool noiseOn = params.noiseLevel > quietLevel;

    const int hpfMode = params.anHpf;
    const float hpfHz = hpfMode == 0 ? 110.0f : (hpfMode == 2 ? 225.0f : 700.0f);
    const float hpfCoef = 1.0f - fmath::exp (-twoPi * hpfHz / sampleRateF);

    const float romRate = 44100.0f / sampleRateF;

    const VoiceFilter::Setup filterSetup = filter.makeSetup (params.fltType, params.fltAnalog, params.fltReso,
                                                             params.fltDrive, bassBoost, piOverFs, sampleRateF,
                                                             maxCutoff);

    if (count <= 0)
        return;

    filter.flushStates();
    flushTiny (hpfState);
    flushTiny (analog.triangleState);
    flushTiny (smoothAmp);
    flushTiny (ampEnv.value);
    flushTiny (filterEnv.value);
    flushTiny (modEnv.value);

    const int driftPeriod = (int) (0.12f * sampleRateF);

    // Work that a sample can skip when its result would not be heard: the
    // vibrato shape when no depth uses it, the frequency when only "Hybrid"
    // wavetables play, the cutoff coefficient while the cutoff stands still.
    const bool vibratoUsed = params.l1Pitch != 0.0f || wheelVibrato != 0.0f || params.l1Cut != 0.0f
                             || params.l1Amp != 0.0f;
    const bool freqUsed = (! hybrid && (waveA.on || waveB.on)) || an.analogOn || an.subOn;
    float coefficientCutoff = std::nanf ("");
    VoiceFilter::Coefficients filterCoefficients;

    for (int i = 0; i < count; ++i)
    {
        // Glide and drift.
        pitch += ((double) targetPitch - pitch) * glideCoef;
        const float glided = (float) pitch;

        if (--driftCountdown <= 0)
        {
            driftCountdown = driftPeriod;
            driftTarget = voiceRandomDraw (random);
        }
        driftValue += (driftTarget - driftValue) * 0.00005f;

        // Vibrato: the delay and fade shape the programmed depths only, not the
        // wheel and pressure vibrato.
        float fade = 0.0f;
        if (vibTime >= params.l1Delay)
        {
            if (params.l1Fade <= 0.001f)
                fade = 1.0f;
            else
            {
                const float f = (vibTime - params.l1Delay) / params.l1Fade;
                fade = f < 1.0f ? f : 1.0f;
            }
        }
        vibTime += invSampleRate;

        float lfo = 0.0f;
        if (vibratoUsed)
        {
            switch (params.l1Wave)
            {
                case vibSine:       lfo = fmath::sin (twoPi * vibPhase); break;
                case vibTriangle:   lfo = 1.0f - 4.0f * std::abs (vibPhase - 0.5f); break;
                case vibSawUp:      lfo = 2.0f * vibPhase - 1.0f; break;
                case vibSawDown:    lfo = 1.0f - 2.0f * vibPhase; break;
                case vibSquare:     lfo = vibPhase < 0.5f ? 1.0f : -1.0f; break;
                case vibSampleHold: lfo = vibHeld; break;
                default: break;
            }
        }

        vibPhase += vibInc;
        if (vibPhase >= 1.0f)
        {
            vibPhase -= 1.0f;
            vibHeld = voiceRandomDraw (random);
        }

        // Pitch: core drives the "Hybrid" wavetables, full (with drift) the rest.
        float core = glided + pitchOffset + bendSemitones + lfo * (fade * params.l1Pitch + wheelVibrato);
        float full = core + driftValue * driftDepth;

        ampEnv.step();
        filterEnv.step();
        modEnv.step();

        const float m = modLfo != nullptr ? modLfo[i] : 0.0f;
        const float modEnvPitch = params.modPitch * modEnv.value;
        core += modEnvPitch;
        full += modEnvPitch;
        const float freq = freqUsed ? semitonesToHz (full) : 0.0f;

        // Envelope values as this sample hears them.
        float filterEnvValue, modEnvValue, ampLevel;
        bool cutoffUpdate = true;
        if (hybrid)
        {
            cutoffUpdate = false;
            if (--envClock <= 0)
            {
                envClock = clockPeriod;
                heldAmp = fmath::roundHalfAway (ampEnv.value * 255.0f) * inv255;
                heldFilter = fmath::roundHalfAway (filterEnv.value * 255.0f) * inv255;
                heldMod = fmath::roundHalfAway (modEnv.value * 255.0f) * inv255;
                cutoffUpdate = true;
            }
            filterEnvValue = heldFilter;
            modEnvValue = heldMod;
            smoothAmp += (heldAmp - smoothAmp) * ampSmooth;
            ampLevel = smoothAmp;
        }
        else
        {
            filterEnvValue = filterEnv.value;
            modEnvValue = modEnv.value;
            ampLevel = ampEnv.value;
        }

        bool vexMark = false;
        if (mode == voiceosc::vex && --vexCountdown <= 0)
        {
            vexCountdown = vexPeriod;
            vexMark = true;
        }

        // Sources.
        float filterSum = 0.0f, directSum = 0.0f;
        if (waveA.on)
            filterSum += renderWave (waveA, mode, hybrid, vexMark, phaseA, accA, vexStepA, wavePosA, core, freq,
                                     modEnvValue, m, romRate);
        if (waveB.on)
            filterSum += renderWave (waveB, mode, hybrid, vexMark, phaseB, accB, vexStepB, wavePosB, core, freq,
                                     modEnvValue, m, romRate);

        if (an.analogOn || an.subOn)
        {
            const float mix = analog.process (freq, m, filterEnvValue, an);
            if (analogDirect)
                directSum += mix;
            else
                filterSum += mix;
        }

        if (noiseOn)
            filterSum += voiceRandomDraw (random) * params.noiseLevel;

        // Pre-filter stage: "1" leaves the sum alone.
        if (hpfMode != 1)
        {
            hpfState += (filterSum - hpfState) * hpfCoef;
            if (hpfMode == 0)
                filterSum += 0.8f * hpfState;
            else
                filterSum -= hpfState;
        }

        // Cutoff and filter. Key tracking follows the glided note alone.
        if (cutoffUpdate)
        {
            const float cp = cutBase + (glided - 60.0f) * params.fltKey + filterEnvValue * params.fltEnv * 84.0f + velCut
                             + m * params.fltLfo * 36.0f + lfo * params.l1Cut * fade * 24.0f
                             + modAmount * params.mwCut * 48.0f;
            cutoffPitch = cp < cutCeil ? cp : cutCeil;
        }

        float cutoff = cutoffPitch;
        if (hybrid)
        {
            if (smoothCutoff < -999.0f)
                smoothCutoff = cutoffPitch;
            smoothCutoff += (cutoffPitch - smoothCutoff) * cutSmooth;
            cutoff = smoothCutoff;
        }

        if (cutoff != coefficientCutoff)
        {
            coefficientCutoff = cutoff;
            filterCoefficients = filter.makeCoefficients (semitonesToHz (cutoff), filterSetup);
        }
        const float filtered = filter.process (filterSum, filterCoefficients, filterSetup);

        // Amplifier and pan.
        const float tremolo = 1.0f - fade * params.l1Amp * (0.5f * lfo + 0.5f);
        const float amplitude = ampLevel * velAmp * tremolo;
        float v = gain * amplitude * outputScale * (filtered + directSum);
        if (! (std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f))
            v = 0.0f; // inaudible, or broken: never pass a subnormal, infinity or NaN on
        left[i] += gainLeft * v;
        right[i] += gainRight * v;

        // End of the voice: "Clean" ends with its envelope, "Hybrid" once the
        // smoothed level has faded too.
        if (ampEnv.isIdle() && (! hybrid || smoothAmp < quietLevel))
        {
            active = false;
            gate = false;
            return;
        }
    }
}
} // namespace t617
