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
// block's parameters and is made once per render call; the input stage and
// `step` run once per sample. `step` is written once over the value type: float
// for one filter (Voice::render), FloatLanes, FloatLanes8 or FloatLanes16 for a
// voice in each of four, eight or sixteen lanes, as VoiceFilterBank runs the
// voices' feedback chains side by side. Every state is bounded: the clips and
// saturators sit inside the loops.
#pragma once

#include "engine/ExactMathBatch.h"
#include "engine/FloatLanes.h"
#include "engine/FloatMath.h"
#include "engine/ParameterChoices.h"
#include "engine/VoiceRandom.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace t617
{
class VoiceFilter
{
public:
    // The filter types grouped by the code that runs them, so that a render loop
    // can be made for one group without a per-sample switch.
    enum Kind
    {
        ladderKind = 0,
        stateVariableKind = 1,
        t617Kind = 2,
        silentKind = 3, // an unknown type: no output, but the input stage still runs
        kindCount
    };

    // The kind of each type, in the order of FilterType ("fltType"): a new type
    // is a row here; a new kind is a case of dispatchKind, `step`, warpArgument
    // and warpArguments.
    static constexpr Kind kindOfType[] = { ladderKind,        stateVariableKind, stateVariableKind,
                                           stateVariableKind, stateVariableKind, t617Kind };
    static_assert (sizeof (kindOfType) / sizeof (kindOfType[0]) == FilterType::count);

    static int kindOf (int type) noexcept
    {
        return type >= 0 && type < FilterType::count ? kindOfType[type] : silentKind;
    }

    // Where a filter type known only at run time meets the code compiled for its
    // kind and mode: calls run (kind, analog) with both as compile-time constants
    // (std::integral_constant) and returns its result. The voice's render loops,
    // the cutoff bank's and the filter bank's are all chosen through here.
    template <typename Run>
    static decltype (auto) dispatch (int type, bool analog, Run&& run) noexcept
    {
        return dispatchKind (kindOf (type), [analog, &run] (auto kind) -> decltype (auto) {
            return analog ? run (kind, std::true_type {}) : run (kind, std::false_type {});
        });
    }

    // The same for a kind, where the mode does not matter.
    template <typename Run>
    static decltype (auto) dispatchKind (int kind, Run&& run) noexcept
    {
        switch (kind)
        {
            case ladderKind:        return run (std::integral_constant<int, ladderKind> {});
            case stateVariableKind: return run (std::integral_constant<int, stateVariableKind> {});
            case t617Kind:          return run (std::integral_constant<int, t617Kind> {});
            default:                return run (std::integral_constant<int, silentKind> {});
        }
    }

    // Rational approximation of tanh, exactly +-1 beyond +-3. Every soft clip of
    // the voice uses it instead of a library tanh.
    template <typename V>
    [[gnu::always_inline]] static V saturate (V y) noexcept
    {
        const V y2 = y * y;
        V r = y * (27.0f + y2) / (27.0f + 9.0f * y2);
        r = lanes::select (y > 3.0f, lanes::broadcast<V> (1.0f), r);
        return lanes::select (y < -3.0f, lanes::broadcast<V> (-1.0f), r);
    }

    template <typename V>
    [[gnu::always_inline]] static V clip (V y, float limit) noexcept
    {
        const V r = lanes::select (y < -limit, lanes::broadcast<V> (-limit), y);
        return lanes::select (y > limit, lanes::broadcast<V> (limit), r);
    }

    struct Setup
    {
        int type = FilterType::ladder24; // "fltType"
        bool analog = true;
        float reso = 0.0f;          // after the analog tolerance
        float driveGain = 1.0f;     // 1 + 6 x drive
        float outputGain = 2.0f;    // 2 / (1 + 1.5 x drive)
        float ladderK = 0.0f;
        float ladderInputGain = 1.0f;
        float svfK = 2.0f;
        float t617Resonance = 0.0f; // resonance less 0.01, at least 0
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
        s.t617Resonance = s.reso - 0.01f > 0.0f ? s.reso - 0.01f : 0.0f;
        s.piOverFs = piOverFs;
        s.sampleRateF = sampleRateF;
        s.maxCutoff = maxCutoff;
        return s;
    }

    // fc in Hz before the analog tolerance, kept between 16 Hz and the ceiling...
    float limitedCutoff (float fc, const Setup& s) const noexcept
    {
        if (s.analog)
            fc *= cutoffSpread;
        return clampedCutoff (fc, s.maxCutoff);
    }

    // The limits alone, for callers that hold the setup's values per voice.
    static float clampedCutoff (float fc, float maxCutoff) noexcept
    {
        fc = fc > 16.0f ? fc : 16.0f;
        return fc < maxCutoff ? fc : maxCutoff;
    }

    // ...its warped value w: tan (pi fc / fs), or the "T617" type's
    // 1 - exp (-2 pi fc / fs); the voice evaluates the transcendental function
    // over a whole chunk at once...
    template <int kind>
    static float warpArgument (float fc, const Setup& s) noexcept
    {
        return warpArgument<kind> (fc, s.piOverFs, s.sampleRateF);
    }

    template <int kind>
    static float warpArgument (float fc, float piOverFs, float sampleRateF) noexcept
    {
        if constexpr (kind == t617Kind)
            return -6.2831855f * fc / sampleRateF;
        else
            return fc * piOverFs;
    }

    // The transcendental step over n warp arguments, in place.
    template <int kind>
    static void warpArguments (float* w, int n) noexcept
    {
        if constexpr (kind == ladderKind || kind == stateVariableKind)
            exactmath::tanBatch (w, w, n);
        else if constexpr (kind == t617Kind)
        {
            for (int i = 0; i < n; ++i)
                w[i] = 1.0f - exactmath::exp (w[i]);
        }
    }

    // ...and the filter works out its coefficients from w in every sample (the
    // division is off the feedback chain, so this costs less than storing them).

    // The input stage, before the filter proper, in two steps: level, circuit
    // noise (drawn from the voice's noiseRandom) and drive, from sample to
    // sample...
    template <bool analog>
    static float drivenInput (float sum, const Setup& s, uint32_t& noise) noexcept
    {
        if constexpr (analog)
            return drivenInputWithNoise (sum, s, voiceRandomDraw (noise));
        else
            return s.driveGain * (0.5f * sum);
    }

    // The analog mode's step with its noise draw made elsewhere (the voice's
    // control bank draws it for all voices at once).
    static float drivenInputWithNoise (float sum, const Setup& s, float noiseDraw) noexcept
    {
        return s.driveGain * (0.5f * sum + noiseDraw * 0.0002f);
    }

    // ...and the clip, which the voice runs over four (or eight) samples at a time.
    template <bool analog, typename V>
    [[gnu::always_inline]] static V shapedInput (V x) noexcept
    {
        if constexpr (analog)
            return 1.25f * (saturate (0.8f * x + 0.06f) - 0.05993607f); // T(0.06): silence stays silence
        else
            return clip (x, 1.5f);
    }

    //==============================================================================
    // The filter proper, for one voice (V = float) or for a voice in each lane
    // (V = FloatLanes): the running state, what the voice's tolerances and the
    // block's parameters fix, and one sample. State and Constants are records of
    // V and nothing else, copied whole: the filter bank reads and writes a
    // voice's lane of them value by value, in the order declared.
    template <typename V>
    struct State
    {
        V ladder[4];
        V svf1, svf2;
        V t617State1, t617State2;
    };

    template <typename V>
    struct Constants
    {
        V ladderK, ladderInputGain, svfK, t617Resonance;
    };

    // x from the input stage, w the warped cutoff; all lanes run the same type. The
    // result is scaled by Setup::outputGain afterwards.
    template <int kind, bool analog, typename V>
    [[gnu::always_inline]] static V step (State<V>& st, V x, V w, const Constants<V>& c, int type) noexcept
    {
        if constexpr (kind == ladderKind)
            return stepLadder<analog> (st, x, w, c);
        else if constexpr (kind == stateVariableKind)
            return stepStateVariable<analog> (st, x, w, c, type);
        else if constexpr (kind == t617Kind)
            return stepT617<analog> (st, x, w, c);
        else
            return lanes::broadcast<V> (0.0f);
    }

    static Constants<float> constants (const Setup& s) noexcept
    {
        return { s.ladderK, s.ladderInputGain, s.svfK, s.t617Resonance };
    }

    void clearStates() noexcept { state = {}; }

    // Once per render call: a state that has decayed below the normal range, or
    // was broken by a damaged input, starts again from 0.
    void flushStates() noexcept
    {
        float values[sizeof (State<float>) / sizeof (float)];
        std::memcpy (values, &state, sizeof state);
        for (auto& v : values)
            v = flushed (v);
        std::memcpy (&state, values, sizeof state);
    }

    static float flushed (float v) noexcept { return std::abs (v) >= 1.0e-20f && std::abs (v) <= 1.0e20f ? v : 0.0f; }

    State<float> state {};         // between chunks; the filter bank runs it in a lane
    float cutoffSpread = 1.0f;     // this voice's analog tolerances
    float resonanceSpread = 1.0f;
    uint32_t noiseRandom = 1;      // circuit noise only

private:
    // Four one-pole stages with the feedback solved for the current sample.
    template <bool analog, typename V>
    [[gnu::always_inline]] static V stepLadder (State<V>& st, V x, V w, const Constants<V>& c) noexcept
    {
        const V G = w / (1.0f + w);
        const V G2 = G * G;
        const V G3 = G2 * G;
        const V G4 = G2 * G2;
        const V invOnePlusG = 1.0f / (1.0f + w);
        const V invFeedbackDen = 1.0f / (1.0f + c.ladderK * G4);

        const V k = c.ladderK;
        const V u0 = x * c.ladderInputGain;
        const V q = (G3 * st.ladder[0] + G2 * st.ladder[1] + G * st.ladder[2] + st.ladder[3]) * invOnePlusG;
        V u = u0 - k * (q + G4 * u0) * invFeedbackDen;
        if constexpr (analog)
            u = saturate (u);
        else
            u = clip (u, 2.0f);

        V v = G * (u - st.ladder[0]);
        V y = st.ladder[0] + v;
        st.ladder[0] = y + v;
        if constexpr (analog)
            y = 1.111f * saturate (0.9f * y);

        for (int i = 1; i < 4; ++i)
        {
            v = G * (y - st.ladder[i]);
            y = st.ladder[i] + v;
            st.ladder[i] = y + v;
        }
        return y;
    }

    // Trapezoidal state-variable filter.
    template <bool analog, typename V>
    [[gnu::always_inline]] static V stepStateVariable (State<V>& st, V x, V w, const Constants<V>& c, int type) noexcept
    {
        const V k = c.svfK;
        const V a1 = 1.0f / (1.0f + w * (w + k));
        const V a2 = w * a1;
        const V a3 = w * a2;

        if constexpr (analog)
            x = 1.4285f * saturate (0.7f * x);

        const V d = x - st.svf2;
        const V bp = a1 * st.svf1 + a2 * d;
        const V lp = st.svf2 + a2 * st.svf1 + a3 * d;
        st.svf1 = 2.0f * bp - st.svf1;
        if constexpr (analog)
            st.svf1 = 2.0f * saturate (st.svf1 * 0.5f);
        else
            st.svf1 = clip (st.svf1, 4.0f);
        st.svf2 = 2.0f * lp - st.svf2;

        switch (type)
        {
            case FilterType::lowPass12:  return lp;
            case FilterType::bandPass12: return (0.5f * k + 0.5f) * bp;
            case FilterType::highPass12: return x - k * bp - lp;
            default:                     return x - k * bp; // notch
        }
    }

    // Two one-pole stages of one coefficient with their difference fed back.
    template <bool analog, typename V>
    [[gnu::always_inline]] static V stepT617 (State<V>& st, V x, V w, const Constants<V>& k) noexcept
    {
        // The coefficient stops at 0.99, where 1 - c is taken as 0.00999999.
        const auto tooHigh = w > 0.99f;
        const V c = lanes::select (tooHigh, lanes::broadcast<V> (0.99f), w);
        const V oneMinusC = lanes::select (tooHigh, lanes::broadcast<V> (0.00999999f), 1.0f - w);
        const V r = k.t617Resonance;
        const V fb = r + r / oneMinusC;

        st.t617State1 = st.t617State1 + c * ((x - st.t617State1) + fb * (st.t617State1 - st.t617State2));
        if constexpr (analog)
            st.t617State1 = 2.0f * saturate (st.t617State1 * 0.5f);
        else
            st.t617State1 = clip (st.t617State1, 2.0f);
        st.t617State2 = st.t617State2 + c * (st.t617State1 - st.t617State2);
        return st.t617State2;
    }
};
} // namespace t617
