// One ADSR envelope of a Voice (amplifier, filter or "Wave Env").
//
// Every stage is a one-pole recursion value = value x coef + base that aims past
// its end point, so each stage ends in finite time: the attack aims at 1.3 and
// stops at 1 (after exactly the attack time from 0), the decay aims 0.0001 below
// the sustain level and the release 0.0001 below 0 (a fall from 1 lasts exactly
// the decay or release time). The sustain state follows a changed sustain level
// smoothly instead of jumping.
//
// Audio thread only, owned by its Voice. The coefficients are recomputed only when
// a time or the sustain level changes (or after `dirty` is set), so a step costs
// one multiply-add and a comparison.
#pragma once

#include "engine/FloatMath.h"

#include <cstdint>

namespace t617
{
struct Envelope
{
    enum State : int32_t
    {
        idle = 0,
        attackState = 1,
        decayState = 2,
        sustainState = 3,
        releaseState = 4
    };

    int32_t state = idle;
    float value = 0.0f;
    float sampleRate = 44100.0f;
    float attack = -1.0f, decay = -1.0f, sustain = -1.0f, release = -1.0f; // what the coefficients were made for
    bool dirty = true;
    float attackCoef = 0.0f, attackBase = 0.0f;
    float decayCoef = 0.0f, decayBase = 0.0f;
    float releaseCoef = 0.0f, releaseBase = 0.0f;

    // Once per render call: times in seconds, sustain level 0..1.
    void setParameters (float a, float d, float s, float r) noexcept
    {
        // A NaN never compares equal, so it also forces the recomputation.
        if (! dirty && a == attack && d == decay && s == sustain && r == release)
            return;

        attack = a;
        decay = d;
        sustain = s;
        release = r;
        dirty = false;

        // ln(1 - 1/1.3): an attack from 0 crosses 1 after exactly a seconds.
        constexpr float attackLog = -1.466337f;
        // ln(0.0001 / 1.0001): a fall from 1 to 0 lasts exactly d (or r) seconds.
        constexpr float fallLog = -9.210441f;
        constexpr float overshoot = 0.0001f;

        const float attackSamples = a * sampleRate;
        if (attackSamples <= 1.0f)
        {
            attackCoef = 0.0f;
            attackBase = 1.3f;
        }
        else
        {
            attackCoef = fmath::exp (attackLog / attackSamples);
            attackBase = (1.0f - attackCoef) * 1.3f;
        }

        const float decaySamples = d * sampleRate;
        if (decaySamples <= 1.0f)
        {
            decayCoef = 0.0f;
            decayBase = s - overshoot;
        }
        else
        {
            decayCoef = fmath::exp (fallLog / decaySamples);
            decayBase = (s - overshoot) * (1.0f - decayCoef);
        }

        const float releaseSamples = r * sampleRate;
        if (releaseSamples <= 1.0f)
        {
            releaseCoef = 0.0f;
            releaseBase = -overshoot;
        }
        else
        {
            releaseCoef = fmath::exp (fallLog / releaseSamples);
            releaseBase = (1.0f - releaseCoef) * -overshoot;
        }
    }

    void step() noexcept
    {
        switch (state)
        {
            case attackState:
                value = value * attackCoef + attackBase;
                if (value >= 1.0f)
                {
                    state = decayState;
                    value = 1.0f;
                }
                break;

            case decayState:
                value = value * decayCoef + decayBase;
                if (sustain >= value)
                {
                    state = sustainState;
                    value = sustain;
                }
                break;

            case sustainState:
                value += (sustain - value) * 0.002f;
                break;

            case releaseState:
                value = value * releaseCoef + releaseBase;
                if (value <= 0.0f)
                {
                    state = idle;
                    value = 0.0f;
                }
                break;

            default:
                break;
        }
    }

    // A start keeps the value, so a re-used voice attacks from where it is.
    void start() noexcept { state = attackState; }

    void startRelease() noexcept
    {
        if (state != idle)
            state = releaseState;
    }

    void silence() noexcept
    {
        state = idle;
        value = 0.0f;
    }

    bool isIdle() const noexcept { return state == idle; }
};
} // namespace t617
