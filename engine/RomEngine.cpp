#include "engine/RomEngine.h"
#include "engine/ExactMath.h"

#include "engine/RomAnalogWaves.h"
#include "engine/RomTables.h"

#include <algorithm>
#include <cmath>

namespace t617
{
namespace
{
constexpr float twoPi = 6.2831855f;
constexpr uint32_t phaseMask = 0xFFFFF;          // 20-bit accumulators
constexpr double waveGain = 0.035 / 512.0;       // 10-bit sample x 2^-9 x 0.035
constexpr double analogGain = 0.07;
constexpr int driftTicks = 4410;                 // a new drift target every 0.1 s
constexpr float levelThreshold = 0.0001f;

// Frequency ROM entry with the index clamped into the table.
inline uint32_t freq (const uint16_t* rom, int64_t index) noexcept
{
    return rom[std::clamp<int64_t> (index, 0, 2047)];
}

// The unison copy's increment: main increment x ratio, truncated toward zero.
// Only the low 20 bits matter; a ratio that makes no sense adds nothing.
inline uint32_t unisonIncrement (uint32_t inc, double ratio) noexcept
{
    const double product = (double) inc * ratio;
    if (! (std::abs (product) < 9.0e15))
        return 0;
    return (uint32_t) (int64_t) product;
}

// Clamp that also maps NaN to 0, so a broken record cannot poison the filter.
inline double clampUnit (double v) noexcept
{
    if (v > 1.0) return 1.0;
    if (v < -1.0) return -1.0;
    return v == v ? v : 0.0;
}

// Half-way rounding into a wide integer, so a hostile bend cannot overflow.
// Same result as rounding with halves away from zero: v - trunc(v) is exact.
inline int64_t nearestIndex (float v) noexcept
{
    if (! (std::abs (v) < 1.0e9f))
        return 0;
    const auto whole = (int64_t) v;
    const float rest = v - (float) whole;
    if (rest >= 0.5f)
        return whole + 1;
    if (rest <= -0.5f)
        return whole - 1;
    return whole;
}

// For the sine vibrato with no amplitude depth, where only the pitch index
// nearest(16 depth g) of g = sin(2 pi phase) is used: how many of the following
// ticks provably keep the index k found for this tick's phase. Each tick moves
// the phase by at most increment + 2^-24 (the float addition's rounding), so g
// moves by at most 6.2832 per unit of phase, plus under 1e-6 for the roundings
// of the angle and of g and for the wrap (2 pi in float is 1.7e-7 too large);
// 16 depth g then rounds with a relative error below 2^-23. The count keeps
// 16 depth g' strictly inside (k - 0.5, k + 0.5). 0 when nothing is proven.
inline int64_t steadyTicks (float depth, float g, int64_t k, float phase, float increment) noexcept
{
    if (! (phase >= 0.0f && phase < 1.0f && increment >= 0.0f && increment < 0.5f && std::abs (g) <= 1.0f))
        return 0;
    const double scale = 16.0 * std::abs ((double) depth);
    if (! (scale < 1.0e6))
        return 0;
    if (scale == 0.0)
        return 1 << 20;  // the index is 0 whatever g is
    const double centre = 16.0 * (double) depth * (double) g;  // exact
    const double room = std::min (centre - ((double) k - 0.5), ((double) k + 0.5) - centre);
    const double slack = room / scale - 0x1p-23 - 1.0e-6 - 1.0e-9;
    if (! (slack > 0.0))
        return 0;
    return (int64_t) std::min (slack / (6.2832 * ((double) increment + 0x1p-24)), (double) (1 << 20));
}

// 2^a for |a| <= 1/64, within 1 double ulp of the C library's exp2 for every
// a that is a float divided by 12.
inline double exp2Near0 (double a) noexcept
{
    const double t = a * 0x1.62e42fefa39efp-1; // a ln 2
    return 1.0 + t * (1.0 + t * (1.0 / 2.0 + t * (1.0 / 6.0 + t * (1.0 / 24.0 + t * (1.0 / 120.0 + t * (1.0 / 720.0))))));
}

// The analog oscillator's increment: base x 2^a / 44100, then taken to float
// and at most 0.45. The fast 2^a is used only where its error cannot change
// that float; otherwise the library's exp2 decides, as it always would.
inline float analogIncrement (double base, double a) noexcept
{
    double inc;
    if (std::abs (a) <= 1.0 / 64.0)
    {
        inc = base * exp2Near0 (a) / 44100.0;
        const bool safe = inc > 0.45001 || (inc >= 0x1p-100 && inc < 0.44999 && ! exactmath::nearFloatTie (inc, 1024));
        if (! safe)
            inc = base * std::exp2 (a) / 44100.0;
    }
    else
    {
        inc = base * std::exp2 (a) / 44100.0;
    }
    return inc > 0.0 ? (float) std::min (inc, 0.45) : 0.0f;
}
} // namespace

void RomEngine::setSampleRate (double sampleRate)
{
    resampler.setHostRate (sampleRate);
    reset();
}

void RomEngine::reset()
{
    for (auto& v : voices)
        v = RomVoice {};
    for (int v = 0; v < numVoices; ++v)
        accA[v][0] = accA[v][1] = accB[v][0] = accB[v][1] = 0;
    filterSeq.restart();
    filter.reset();
    resampler.reset();
}

void RomEngine::noteOn (int note, float velocity)
{
    int chosen = -1;
    for (int i = 0; i < numVoices && chosen < 0; ++i)
        if (voices[i].gate == 0)
            chosen = i;
    for (int i = 0; i < numVoices && chosen < 0; ++i)
        if (voices[i].gate == 2)
            chosen = i;
    if (chosen < 0)
        chosen = 0;

    RomVoice& v = voices[chosen];
    v.note = note;
    v.gate = 1;
    v.envState = 1;  // env keeps its value: a taken-over voice attacks from where it is
    v.envRate = (float) tickRate;
    v.envA = noteParams.ampA;
    v.envD = noteParams.ampD;
    v.envS = noteParams.ampS;
    v.envR = noteParams.ampR;
    v.computeCoefficients();
    v.coefsDirty = false;

    v.velocityGain = 1.0f - (1.0f - velocity * velocity) * noteParams.ampVel;
    v.vibratoPhase = 0.0f;
    v.noteTime = 0.0;
    v.vibratoHeld = nextRandom();

    // Otherwise every oscillator keeps running freely from where it is.
    if (noteParams.bassBoost > 0.0f)
    {
        accA[chosen][1] = accA[chosen][0];
        accB[chosen][1] = accB[chosen][0];
    }

    filterSeq.restart();  // for every sounding voice
}

void RomEngine::noteOff (int note)
{
    for (auto& v : voices)
    {
        if (v.gate == 1 && v.note == note)
        {
            v.gate = 2;
            if (v.envState != 0)
                v.envState = 4;
        }
    }
}

void RomEngine::releaseAll()
{
    for (auto& v : voices)
    {
        if (v.gate == 1)
        {
            v.gate = 2;
            if (v.envState != 0)
                v.envState = 4;
        }
    }
}

int RomEngine::activeVoiceCount() const noexcept
{
    int count = 0;
    for (const auto& v : voices)
        if (v.gate > 0)
            ++count;
    return count;
}

void RomEngine::render (float* left, float* right, int count, const RomEngineParams& params)
{
    if (params.waveA == nullptr)
        return;

    TickSetup setup = prepareTicks (params);
    for (auto& c : pitchCache)
        c.valid = false;  // the record may have changed since the last call
    for (auto& span : vibratoSpans)
        span.ticksLeft = 0;

    if (resampler.isUnity())
    {
        for (int i = 0; i < count; ++i)
        {
            const auto t = (float) tick (params, setup);
            left[i] += t;
            if (right != nullptr)
                right[i] += t;
        }
        return;
    }

    for (int i = 0; i < count; ++i)
    {
        const auto s = (float) resampler.next ([this, &params, &setup] { return tick (params, setup); });
        left[i] += s;
        if (right != nullptr)
            right[i] += s;
    }
}

RomEngine::TickSetup RomEngine::prepareTicks (const RomEngineParams& p) const noexcept
{
    TickSetup t;
    t.rom = frequencyRom();
    t.bendIdx = nearestIndex (16.0f * p.bendSemitones);
    t.pwmIncrement = (double) p.l2Rate / tickRate;
    t.vibratoIncrement = p.l1RateHz / 44100.0f;
    t.seqLow = p.filterStart;
    t.seqTop = std::max ({ (int64_t) p.filterEnd, (int64_t) p.filterSustain, t.seqLow + 1 });
    t.vibratoOn = p.l1Pitch > 0.0f || p.vibratoDepth > 0.0f || p.l1Amp > 0.0f;
    t.waveBOn = p.waveB != nullptr && p.levelB > levelThreshold;
    t.analogOn = p.anLevel > levelThreshold || p.subLevel > levelThreshold || p.noiseLevel > levelThreshold;
    t.subOn = p.subLevel > levelThreshold;
    t.steadyVibrato = p.l1Wave == LfoShape::sine && ! (p.l1Amp > 0.0f) && t.vibratoIncrement >= 0.0f && t.vibratoIncrement < 0.5f;
    t.pulseOn = AnalogWave::hasPulse (p.anWave);
    return t;
}

float RomEngine::nextRandom() noexcept
{
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    return (float) (int32_t) random * 0x1p-31f;
}

double RomEngine::filterTick (double input, const RomEngineParams& params)
{
    return filter.process (input, filterSeq.advance(), params.filterFlags, params.resonance, params.analogFilter);
}

double RomEngine::tick (const RomEngineParams& p, TickSetup& setup)
{
    if (filterSeq.needsRebuild (p))
        filterSeq.build (p);

    const uint16_t* const rom = setup.rom;
    const int64_t bendIdx = setup.bendIdx;

    pwmLfoPhase += setup.pwmIncrement;
    if (pwmLfoPhase >= 1.0)
        pwmLfoPhase -= 1.0;

    const bool vibratoOn = setup.vibratoOn;
    const bool waveBOn = setup.waveBOn;
    const bool analogOn = setup.analogOn;

    // The pulse width is the same for every voice of the tick.
    float pulseWidth = 0.5f;
    if (analogOn && setup.pulseOn)
    {
        if (p.anPwmFromEnv)
        {
            // Where the filter envelope stands, 0..1.
            const int64_t envByte = filterSeq.current();
            const float envPos = std::clamp ((float) (envByte - setup.seqLow) / (float) (setup.seqTop - setup.seqLow),
                                             0.0f, 1.0f);
            pulseWidth = p.anPW + (0.96f - p.anPW) * p.anPwm * envPos;
        }
        else
        {
            const auto tri = (float) (1.0 - 4.0 * std::abs (pwmLfoPhase - 0.5));
            pulseWidth = p.anPW + p.anPwm * tri * 0.45f;
        }
        pulseWidth = std::clamp (pulseWidth, 0.03f, 0.97f);
    }

    double filtered = 0.0, direct = 0.0;

    for (int vi = 0; vi < numVoices; ++vi)
    {
        RomVoice& v = voices[vi];
        if (v.gate <= 0)
            continue;

        // After the first tick of a render call the check cannot succeed (the
        // record stays; with a NaN time it would recompute the same values).
        if (setup.firstTick
            && (v.coefsDirty || p.ampA != v.envA || p.ampD != v.envD || p.ampS != v.envS || p.ampR != v.envR))
        {
            v.envA = p.ampA;
            v.envD = p.ampD;
            v.envS = p.ampS;
            v.envR = p.ampR;
            v.coefsDirty = false;
            v.computeCoefficients();
        }

        switch (v.envState)
        {
            case 1:
                v.env = v.env * v.attackMul + v.attackAdd;
                if (v.env >= 1.0f) { v.env = 1.0f; v.envState = 2; }
                break;
            case 2:
                v.env = v.env * v.decayMul + v.decayAdd;
                if (v.envS >= v.env) { v.env = v.envS; v.envState = 3; }
                break;
            case 3:
                v.env += (v.envS - v.env) * 0.002f;
                break;
            case 4:
                v.env = v.env * v.releaseMul + v.releaseAdd;
                if (v.env <= 0.0f)
                {
                    v.env = 0.0f;
                    v.envState = 0;
                    v.gate = 0;
                }
                break;
            default:
                break;
        }
        if (v.gate == 0)
            continue;

        double amp = (double) (v.env * v.velocityGain);

        int64_t vibIdx = 0;
        if (vibratoOn)
        {
            float fade = 1.0f;
            if (v.noteTime < p.l1Delay)
                fade = 0.0f;
            else if (p.l1Fade > 0.001f)
            {
                const double x = (v.noteTime - p.l1Delay) / p.l1Fade;
                fade = x < 1.0 ? (float) x : 1.0f;
            }

            const float depth = p.l1Pitch * fade + p.vibratoDepth;
            VibratoSpan& span = vibratoSpans[vi];
            if (setup.steadyVibrato && span.ticksLeft > 0 && depth == span.depth)
            {
                // Provably the index of the exact evaluation (see steadyTicks).
                vibIdx = span.index;
                --span.ticksLeft;
            }
            else
            {
                const float ph = v.vibratoPhase;
                float g = 0.0f;
                switch (p.l1Wave)
                {
                    case LfoShape::sine:          g = exactmath::sin (twoPi * ph); break;
                    case LfoShape::triangle:      g = 1.0f - 4.0f * std::abs (ph - 0.5f); break;
                    case LfoShape::sawUp:         g = 2.0f * ph - 1.0f; break;
                    case LfoShape::sawDown:       g = 1.0f - 2.0f * ph; break;
                    case LfoShape::square:        g = ph < 0.5f ? 1.0f : -1.0f; break;
                    case LfoShape::sampleAndHold: g = v.vibratoHeld; break;
                    default: break;
                }

                vibIdx = nearestIndex (depth * g * 16.0f);
                if (p.l1Amp > 0.0f)
                    amp *= 1.0f - (0.5f * g + 0.5f) * p.l1Amp * fade;

                if (setup.steadyVibrato)
                {
                    span.depth = depth;
                    span.index = vibIdx;
                    span.ticksLeft = steadyTicks (depth, g, vibIdx, ph, setup.vibratoIncrement);
                }
            }

            v.vibratoPhase += setup.vibratoIncrement;
            if (v.vibratoPhase >= 1.0f)
            {
                v.vibratoPhase -= 1.0f;
                v.vibratoHeld = nextRandom();  // heard from the next tick on
            }
        }

        v.noteTime += 1.0 / tickRate;

        // The increments change only with the vibrato's index within a call.
        PitchCache& pc = pitchCache[vi];
        if (! pc.valid || pc.vibIdx != vibIdx)
        {
            // Notes below 24 all sit at the bottom of the musical part of the ROM.
            const int64_t base = v.note >= 24 ? 16 * (int64_t) v.note + 248 : 632;
            const int64_t idx = base + p.tune + bendIdx + vibIdx;
            pc.valid = true;
            pc.vibIdx = vibIdx;
            pc.incA = freq (rom, idx + p.pitchA);
            pc.incB = freq (rom, idx + p.pitchB);
            if (p.unison)
            {
                pc.unisonA = unisonIncrement (pc.incA, p.unisonRatio);
                pc.unisonB = unisonIncrement (pc.incB, p.unisonRatio);
            }
            // The analog oscillator follows the index without the wave offsets.
            pc.analogBase = freq (rom, idx) * tickRate * 0x1p-20 * p.analogRatio;
        }

        {
            uint32_t* acc = accA[vi];
            acc[0] = (acc[0] + pc.incA) & phaseMask;
            double s = p.waveA[acc[0] >> 11] * waveGain * amp;
            if (p.unison)
            {
                acc[1] = (acc[1] + pc.unisonA) & phaseMask;
                s += p.waveA[acc[1] >> 11] * waveGain * amp;
            }
            if (p.levelA != 1.0f)
                s *= p.levelA;
            filtered += s;
        }

        if (waveBOn)
        {
            uint32_t* acc = accB[vi];
            acc[0] = (acc[0] + pc.incB) & phaseMask;
            double s = p.waveB[acc[0] >> 11] * waveGain * amp * p.levelB;
            if (p.unison)
            {
                acc[1] = (acc[1] + pc.unisonB) & phaseMask;
                s += p.waveB[acc[1] >> 11] * waveGain * amp * p.levelB;
            }
            filtered += s;
        }

        if (analogOn)
        {
            if (--v.driftCountdown <= 0)
            {
                v.driftCountdown = driftTicks;
                v.driftTarget = nextRandom();
            }
            v.driftValue += (v.driftTarget - v.driftValue) * 0.0005f;

            // Up to +-0.12 semitone of drift.
            const float d = v.driftValue * p.drift * 0.12f;
            const float dt = analogIncrement (pc.analogBase, (double) d / 12.0);

            const auto x = (float) v.analogPhase;
            float a;
            switch (p.anWave)
            {
                case AnalogWave::saw:
                    a = romwave::saw (x, dt);
                    break;
                case AnalogWave::pulse:
                case AnalogWave::sawPulse:
                {
                    a = romwave::pulse (x, dt, pulseWidth);
                    if (p.anWave == AnalogWave::sawPulse)
                        a = (a + romwave::saw (x, dt)) * 0.65f;
                    break;
                }
                case AnalogWave::triangle:
                    v.triState = (v.triState + 4.0f * dt * romwave::square (x, dt)) * 0.9995f;
                    a = v.triState;
                    break;
                default: // AnalogWave::sine
                    a = exactmath::sin (twoPi * x);
                    break;
            }
            v.analogPhase += dt;
            if (v.analogPhase >= 1.0)
                v.analogPhase -= 1.0;

            float b = 0.0f;
            if (setup.subOn)
            {
                const float sd = p.subWave == SubWave::squareDown2 ? dt * 0.25f : dt * 0.5f;
                const auto xs = (float) v.subPhase;
                b = p.subWave == SubWave::sineDown1 ? exactmath::sin (twoPi * xs) : romwave::square (xs, sd);
                v.subPhase += sd;
                if (v.subPhase >= 1.0)
                    v.subPhase -= 1.0;
            }

            const float r = nextRandom();
            const double m = ((double) (r * p.noiseLevel) + (double) (a * p.anLevel + b * p.subLevel))
                             * analogGain * amp;
            (p.anRouteDirect ? direct : filtered) += m;
        }
    }

    setup.firstTick = false;

    const double f = 256.0 * clampUnit (filtered);
    const double y = filterTick (f, p) / 256.0 + direct;
    return clampUnit (y);
}
} // namespace t617
