// One of the eight voices of the "T617" engine: note, gate, amplitude envelope,
// analog-oscillator phases, drift and vibrato state. A plain record owned by the
// RomEngine and touched only on the audio thread; its member initialisers are the
// state of a free voice after a reset.
#pragma once

#include "engine/FloatMath.h"

namespace t617
{
struct RomVoice
{
    int note = 0;
    int gate = 0;      // 0 free, 1 key down, 2 released but still sounding
    int envState = 0;  // 0 idle, 1 attack, 2 decay, 3 sustain, 4 release
    float env = 0.0f;
    float envRate = 44100.0f;
    float envA = -1.0f, envD = -1.0f, envS = -1.0f, envR = -1.0f;  // times the coefficients are for
    bool coefsDirty = true;
    float attackMul = 0.0f, attackAdd = 0.0f;
    float decayMul = 0.0f, decayAdd = 0.0f;
    float releaseMul = 0.0f, releaseAdd = 0.0f;
    float velocityGain = 1.0f;
    double analogPhase = 0.0;
    double subPhase = 0.0;
    float triState = 0.0f;
    float driftValue = 0.0f, driftTarget = 0.0f;
    int driftCountdown = 0;
    float vibratoPhase = 0.0f;
    float vibratoHeld = 0.0f;
    double noteTime = 0.0;

    // One-pole segments, one multiply-add per tick. The attack aims at 1.3 so
    // that it crosses 1 after exactly the attack time (ln(1 - 1/1.3) = -1.466337);
    // decay and release aim 0.0001 below their target and cover ln(10001) time
    // constants, so a release from 1 ends after exactly the release time.
    void computeCoefficients() noexcept
    {
        const float nA = envA * envRate;
        if (nA <= 1.0f) { attackMul = 0.0f; attackAdd = 1.3f; }
        else { attackMul = fmath::exp (-1.466337f / nA); attackAdd = 1.3f * (1.0f - attackMul); }

        const float nD = envD * envRate;
        if (nD <= 1.0f) { decayMul = 0.0f; decayAdd = envS - 0.0001f; }
        else { decayMul = fmath::exp (-9.210441f / nD); decayAdd = (1.0f - decayMul) * (envS - 0.0001f); }

        const float nR = envR * envRate;
        if (nR <= 1.0f) { releaseMul = 0.0f; releaseAdd = -0.0001f; }
        else { releaseMul = fmath::exp (-9.210441f / nR); releaseAdd = (1.0f - releaseMul) * -0.0001f; }
    }
};
} // namespace t617
