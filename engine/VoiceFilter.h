// The filter of a Voice: six types ("Ladder 24", "LP 12", "BP 12", "HP 12",
// "Notch", "T617") behind a common input stage with drive.
//
// The analog mode ("fltAnalog") soft-clips with the rational saturator
// `saturate`, adds a trace of circuit noise and applies this voice's cutoff and
// resonance tolerances; the digital mode hard-clips instead. In the digital mode
// at low levels every type is linear: the ladder and the state-variable filter are
// zero-delay-feedback designs (bilinear, cutoff pre-warped through tan), so their
// response equals the analog prototype at the warped frequency.
//
// Audio thread only, owned by its Voice. `Setup` holds what depends only on the
// block's parameters and is made once per render call; `process` runs once per
// sample. Every state is bounded: the clips and saturators sit inside the loops.
#pragma once

#include "engine/FloatMath.h"
#include "engine/VoiceRandom.h"

#include <cmath>
#include <cstdint>

namespace t617
{
class VoiceFilter
{
public:
    enum Type
    {
        ladder24 = 0,
        lowPass12 = 1,
        bandPass12 = 2,
        highPass12 = 3,
        notch = 4,
        t617 = 5
    };

    // The filter types grouped by the code that runs them, so that a render loop
    // can be made for one group without a per-sample switch.
    enum Kind
    {
        ladderKind = 0,
        stateVariableKind = 1,
        t617Kind = 2,
        silentKind = 3 // an unknown type: no output, but the input stage still runs
    };

    static int kindOf (int type) noexcept
    {
        switch (type)
        {
            case ladder24:   return ladderKind;
            case lowPass12:
            case bandPass12:
            case highPass12:
            case notch:      return stateVariableKind;
            case t617:       return t617Kind;
            default:         return silentKind;
        }
    }

    // Rational approximation of tanh, exactly +-1 beyond +-3. Every soft clip of
    // the voice uses it instead of a library tanh.
    static float saturate (float y) noexcept
    {
        if (y > 3.0f)
            return 1.0f;
        if (y < -3.0f)
            return -1.0f;
        const float y2 = y * y;
        return y * (27.0f + y2) / (27.0f + 9.0f * y2);
    }

    static float clip (float y, float limit) noexcept { return y > limit ? limit : (y < -limit ? -limit : y); }

    struct Setup
    {
        int type = ladder24;
        bool analog = true;
        float reso = 0.0f;          // after the analog tolerance
        float driveGain = 1.0f;     // 1 + 6 x drive
        float outputGain = 2.0f;    // 2 / (1 + 1.5 x drive)
        float ladderK = 0.0f;
        float ladderInputGain = 1.0f;
        float svfK = 2.0f;
        float piOverFs = 3.1415927f / 44100.0f;
        float sampleRateF = 44100.0f;
        float maxCutoff = 19845.0f;
    };

    // Once per render call.
    Setup makeSetup (int type, bool analog, float reso, float drive, float bassBoost,
                     float piOverFs, float sampleRateF, float maxCutoff) const noexcept
    {
        Setup s;
        s.type = type;
        s.analog = analog;
        s.reso = analog ? (reso * resonanceSpread < 1.0f ? reso * resonanceSpread : 1.0f) : reso;
        s.driveGain = 1.0f + 6.0f * drive;
        s.outputGain = 2.0f * (1.0f / (1.0f + 1.5f * drive));
        s.ladderK = 4.1f * s.reso;
        // The feedback lowers the pass band to 1 / (1 + k); this restores part of
        // it, and all of it at full bass boost.
        s.ladderInputGain = 1.0f + s.ladderK * (0.6f + 0.4f * bassBoost);
        s.svfK = 2.0f - 1.97f * s.reso;
        s.piOverFs = piOverFs;
        s.sampleRateF = sampleRateF;
        s.maxCutoff = maxCutoff;
        return s;
    }

    // What a cutoff means to the filter type, worked out once per cutoff: the
    // voice recomputes it only when the cutoff moves.
    struct Coefficients
    {
        float g = 0.0f;                               // tan (pi fc / fs)
        float G = 0.0f, G2 = 0.0f, G3 = 0.0f, G4 = 0.0f; // ladder stage gain g / (1 + g) and its powers
        float invOnePlusG = 1.0f;
        float invFeedbackDen = 1.0f;                  // 1 / (1 + k G^4)
        float a1 = 1.0f, a2 = 0.0f, a3 = 0.0f;        // state-variable filter
        float c = 0.0f, feedback = 0.0f;              // "T617"
    };

    // fc in Hz before the analog tolerance; kept between 16 Hz and the ceiling.
    Coefficients makeCoefficients (float fc, const Setup& s) const noexcept
    {
        switch (kindOf (s.type))
        {
            case ladderKind:        return coefficientsFor<ladderKind> (fc, s);
            case stateVariableKind: return coefficientsFor<stateVariableKind> (fc, s);
            case t617Kind:          return coefficientsFor<t617Kind> (fc, s);
            default:                return coefficientsFor<silentKind> (fc, s);
        }
    }

    template <int kind>
    Coefficients coefficientsFor (float fc, const Setup& s) const noexcept
    {
        return finishCoefficients<kind> (warpedCutoff<kind> (limitedCutoff (fc, s), s), s);
    }

    // The three steps of coefficientsFor, for a voice that runs each over a
    // block of cutoffs: the cutoff with the analog tolerance and its limits...
    float limitedCutoff (float fc, const Setup& s) const noexcept
    {
        if (s.analog)
            fc *= cutoffSpread;
        fc = fc > 16.0f ? fc : 16.0f;
        return fc < s.maxCutoff ? fc : s.maxCutoff;
    }

    // ...the transcendental step: tan (pi fc / fs), or the "T617" type's
    // 1 - exp (-2 pi fc / fs)...
    template <int kind>
    static float warpedCutoff (float fc, const Setup& s) noexcept
    {
        if constexpr (kind == ladderKind || kind == stateVariableKind)
            return fmath::tanF (warpArgument<kind> (fc, s));
        else if constexpr (kind == t617Kind)
            return 1.0f - fmath::expF (warpArgument<kind> (fc, s));
        else
            return 0.0f;
    }

    // (its argument: pi fc / fs for the tangent, -2 pi fc / fs for the exponential)
    template <int kind>
    static float warpArgument (float fc, const Setup& s) noexcept
    {
        if constexpr (kind == t617Kind)
            return -6.2831855f * fc / s.sampleRateF;
        else
            return fc * s.piOverFs;
    }

    // ...and the rest, from the warped value.
    template <int kind>
    static Coefficients finishCoefficients (float w, const Setup& s) noexcept
    {
        Coefficients k;
        if constexpr (kind == ladderKind)
        {
            k.g = w;
            k.G = k.g / (1.0f + k.g);
            k.G2 = k.G * k.G;
            k.G3 = k.G2 * k.G;
            k.G4 = k.G2 * k.G2;
            k.invOnePlusG = 1.0f / (1.0f + k.g);
            k.invFeedbackDen = 1.0f / (1.0f + s.ladderK * k.G4);
        }
        else if constexpr (kind == stateVariableKind)
        {
            k.g = w;
            k.a1 = 1.0f / (1.0f + k.g * (k.g + s.svfK));
            k.a2 = k.g * k.a1;
            k.a3 = k.g * k.a2;
        }
        else if constexpr (kind == t617Kind)
        {
            k.c = w;
            float oneMinusC = 1.0f - k.c;
            if (k.c > 0.99f)
            {
                k.c = 0.99f;
                oneMinusC = 0.00999999f;
            }
            const float r = s.reso - 0.01f > 0.0f ? s.reso - 0.01f : 0.0f;
            k.feedback = r + r / oneMinusC;
        }
        return k;
    }

    // One sample of the filter sum through the filter. The result is what the
    // voice adds to its direct sum.
    float process (float sum, const Coefficients& k, const Setup& s) noexcept
    {
        switch (kindOf (s.type))
        {
            case ladderKind:        return s.analog ? processAs<ladderKind, true> (sum, k, s) : processAs<ladderKind, false> (sum, k, s);
            case stateVariableKind: return s.analog ? processAs<stateVariableKind, true> (sum, k, s) : processAs<stateVariableKind, false> (sum, k, s);
            case t617Kind:          return s.analog ? processAs<t617Kind, true> (sum, k, s) : processAs<t617Kind, false> (sum, k, s);
            default:                return s.analog ? processAs<silentKind, true> (sum, k, s) : processAs<silentKind, false> (sum, k, s);
        }
    }

    // The same for a kind and mode fixed at compile time (s.type and s.analog
    // must agree with them).
    template <int kind, bool analog>
    float processAs (float sum, const Coefficients& k, const Setup& s) noexcept
    {
        float in = 0.5f * sum;
        if constexpr (analog)
            in += voiceRandomDraw (noiseRandom) * 0.0002f;

        float x = s.driveGain * in;
        if constexpr (analog)
            x = 1.25f * (saturate (0.8f * x + 0.06f) - 0.05993607f); // T(0.06): silence stays silence
        else
            x = clip (x, 1.5f);

        float y = 0.0f;
        if constexpr (kind == ladderKind)
            y = processLadder<analog> (x, k, s);
        else if constexpr (kind == stateVariableKind)
            y = processStateVariable<analog> (x, k, s);
        else if constexpr (kind == t617Kind)
            y = processT617<analog> (x, k);
        return s.outputGain * y;
    }

    void clearStates() noexcept
    {
        ladder[0] = ladder[1] = ladder[2] = ladder[3] = 0.0f;
        svf1 = svf2 = 0.0f;
        t617State1 = t617State2 = 0.0f;
    }

    // Once per render call: a state that has decayed below the normal range, or
    // was broken by a damaged input, starts again from 0.
    void flushStates() noexcept
    {
        for (auto& v : ladder)
            v = flushed (v);
        svf1 = flushed (svf1);
        svf2 = flushed (svf2);
        t617State1 = flushed (t617State1);
        t617State2 = flushed (t617State2);
    }

    static float flushed (float v) noexcept { return std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f ? v : 0.0f; }

    float ladder[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    float svf1 = 0.0f, svf2 = 0.0f;
    float t617State1 = 0.0f, t617State2 = 0.0f;
    float cutoffSpread = 1.0f;     // this voice's analog tolerances
    float resonanceSpread = 1.0f;
    uint32_t noiseRandom = 1;      // circuit noise only

private:
    // Four one-pole stages with the feedback solved for the current sample.
    template <bool analog>
    float processLadder (float x, const Coefficients& c, const Setup& s) noexcept
    {
        const float k = s.ladderK;
        const float u0 = x * s.ladderInputGain;
        const float q = (c.G3 * ladder[0] + c.G2 * ladder[1] + c.G * ladder[2] + ladder[3]) * c.invOnePlusG;
        float u = u0 - k * (q + c.G4 * u0) * c.invFeedbackDen;
        u = analog ? saturate (u) : clip (u, 2.0f);

        float v = c.G * (u - ladder[0]);
        float y = ladder[0] + v;
        ladder[0] = y + v;
        if (analog)
            y = 1.111f * saturate (0.9f * y);

        for (int i = 1; i < 4; ++i)
        {
            v = c.G * (y - ladder[i]);
            y = ladder[i] + v;
            ladder[i] = y + v;
        }
        return y;
    }

    // Trapezoidal state-variable filter.
    template <bool analog>
    float processStateVariable (float x, const Coefficients& c, const Setup& s) noexcept
    {
        const float k = s.svfK;
        const float a1 = c.a1, a2 = c.a2, a3 = c.a3;

        if (analog)
            x = 1.4285f * saturate (0.7f * x);

        const float d = x - svf2;
        const float bp = a1 * svf1 + a2 * d;
        const float lp = svf2 + a2 * svf1 + a3 * d;
        svf1 = 2.0f * bp - svf1;
        svf1 = analog ? 2.0f * saturate (svf1 * 0.5f) : clip (svf1, 4.0f);
        svf2 = 2.0f * lp - svf2;

        switch (s.type)
        {
            case lowPass12:  return lp;
            case bandPass12: return (0.5f * k + 0.5f) * bp;
            case highPass12: return x - k * bp - lp;
            default:         return x - k * bp; // notch
        }
    }

    // Two one-pole stages of one coefficient with their difference fed back.
    template <bool analog>
    float processT617 (float x, const Coefficients& k) noexcept
    {
        const float c = k.c, fb = k.feedback;
        t617State1 = t617State1 + c * ((x - t617State1) + fb * (t617State1 - t617State2));
        t617State1 = analog ? 2.0f * saturate (t617State1 * 0.5f) : clip (t617State1, 2.0f);
        t617State2 = t617State2 + c * (t617State1 - t617State2);
        return t617State2;
    }
};
} // namespace t617
