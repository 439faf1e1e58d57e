// Test helper: an EngineParams record as the processor fills it when every
// parameter stands at its default.
//
// Everything follows the parameter defaults ("engine" stays 0, "Hybrid"). The
// "T617" section is filled as the processor would fill it with "engine" set to
// "T617" and "hwProg" at "Panel", so engine tests can use it directly; switching
// to the "T617" engine is then only `engine = 2; hybrid = false`. Wave A points to
// a process-wide copy of ROM wave 0, the wave that "waTable" 0 at "waPos" 0 picks;
// Wave B is off because "wbLevel" defaults to 0. The table pointers are whatever
// the caller passes for factory table 0 ("T617 ROM"), null by default.
#pragma once

#include "engine/EngineParams.h"
#include "engine/RomTables.h"

#include <array>
#include <cstdint>

namespace t617::test
{
// ROM wave 0 as the processor's Wave A buffer holds it at default settings.
inline const int16_t* defaultRomWaveA()
{
    static const std::array<int16_t, 512> wave = [] {
        std::array<int16_t, 512> w {};
        getRomWave (0, w.data());
        return w;
    }();
    return wave.data();
}

inline EngineParams makeDefaultParams (const Wavetable* factoryTable0 = nullptr)
{
    EngineParams p;

    p.waRev = false;
    p.waFlip = false;
    p.waInv = false;
    p.tableA = factoryTable0;
    p.waPos = 0.0f;
    p.waLevel = 0.8f;
    p.waEnvPos = 0.0f;
    p.waLfoPos = 0.0f;
    p.ratioA = 1.0f;                 // octave 0, semi 0, fine 0

    p.wbRev = false;
    p.wbFlip = false;
    p.wbInv = false;
    p.tableB = factoryTable0;
    p.wbPos = 0.0f;
    p.wbLevel = 0.0f;
    p.wbEnvPos = 0.0f;
    p.wbLfoPos = 0.0f;
    p.ratioB = 0.5f;                 // octave -1

    p.wtMode = 0;

    p.anWave = 0;
    p.anPW = 0.5f;
    p.anPwm = 0.0f;
    p.analogRatio = 1.0f;
    p.anLevel = 0.0f;
    p.anRouteDirect = false;
    p.anPwmFromEnv = false;

    p.modPitch = 0.0f;
    p.bassBoost = 0.0f;
    p.pitchWheel = 0.0f;
    p.modWheel = 0.0f;
    p.mwCut = 0.5f;
    p.anHpf = 1;
    p.subLevel = 0.0f;
    p.subWave = 0;
    p.noiseLevel = 0.0f;
    p.drift = 0.2f;

    p.hybrid = true;
    p.engine = 0;

    p.fltAnalog = true;
    p.fltType = 0;
    p.fltCutoff = 12000.0f;
    p.fltReso = 0.15f;
    p.fltDrive = 0.1f;
    p.fltEnv = 0.0f;
    p.fltKey = 0.5f;
    p.fltVel = 0.2f;
    p.fltLfo = 0.0f;

    p.ampAdsr[0] = 0.004f; p.ampAdsr[1] = 0.4f; p.ampAdsr[2] = 0.8f; p.ampAdsr[3] = 0.3f;
    p.filterAdsr[0] = 0.004f; p.filterAdsr[1] = 0.6f; p.filterAdsr[2] = 0.3f; p.filterAdsr[3] = 0.4f;
    p.modAdsr[0] = 0.002f; p.modAdsr[1] = 2.0f; p.modAdsr[2] = 0.0f; p.modAdsr[3] = 1.0f;
    p.ampVel = 0.5f;

    p.l1Wave = 0;
    p.l1RateHz = 5.5f;               // "l1Sync" off: the free rate
    p.l1Delay = 0.35f;
    p.l1Fade = 0.5f;
    p.l1Pitch = 0.0f;
    p.l1Cut = 0.0f;
    p.l1Amp = 0.0f;
    p.l1Wheel = 0.5f;

    p.l2Wave = 1;
    p.l2RateHz = 0.4f;               // "l2Sync" off
    p.l2Sync = false;
    p.l2Beats = 4.0;                 // "l2Div" "1 bar"

    p.voiceMode = 0;
    p.legato = true;
    p.keySync = true;
    p.glide = 0.0f;
    p.stackDetune = 12.0f;
    p.stackSpread = 0.6f;
    p.stackInterval = 0;
    p.bendRange = 2;

    RomEngineParams& r = p.rom;
    r.waveA = defaultRomWaveA();
    r.unison = false;                            // "Poly"
    r.unisonRatio = 1.0 + 12.0 * 0.008 / 14.0;   // "stackDetune" 12 cents
    r.tune = -5;
    r.pitchA = 0;
    r.bendSemitones = 0.0f;
    r.ampA = 0.004f;
    r.ampD = 0.4f;
    r.ampS = 0.8f;
    r.ampR = 0.3f;
    r.ampVel = 0.5f;
    // The panel's filter bytes for 12 kHz without envelope: start = end = 198,
    // so the step is 1 and the sustain 198.
    r.filterStart = 198;
    r.filterStep = 1;
    r.filterEnd = 198;
    r.filterSustain = 198;
    r.filterFlags = 0;
    r.resonance = 0;                             // nearest(0.15 x 3)
    r.analogFilter = true;
    r.levelA = 1.0f;                             // 0.8 / 0.8
    r.waveB = nullptr;
    r.levelB = 0.0f;
    r.pitchB = -192;                             // octave -1
    r.anLevel = 0.0f;
    r.subLevel = 0.0f;
    r.noiseLevel = 0.0f;
    r.anWave = 0;
    r.subWave = 0;
    r.anPW = 0.5f;
    r.anPwm = 0.0f;
    r.anPwmFromEnv = false;
    r.anRouteDirect = false;
    r.analogRatio = 1.0;
    r.drift = 0.2f;
    r.l2Rate = 0.4f;
    r.bassBoost = 0.0f;
    r.l1Wave = 0;
    r.l1RateHz = 5.5f;
    r.l1Delay = 0.35f;
    r.l1Fade = 0.5f;
    r.l1Pitch = 0.0f;
    r.l1Amp = 0.0f;
    r.vibratoDepth = 0.0f;

    return p;
}

// One wave oscillator (Wave A at half level) through an open "LP 12" in
// "Clean": no drift, no key or velocity tracking, an almost instant attack, full
// sustain and the given release. A sound whose output tests can predict.
inline EngineParams plainCleanParams (const Wavetable* table, float cutoff, float release)
{
    EngineParams p = makeDefaultParams (table);
    p.hybrid = false;
    p.engine = 1;
    p.tableB = nullptr;
    p.waLevel = 0.5f;
    p.drift = 0.0f;
    p.fltAnalog = false;
    p.fltType = 1; // "LP 12"
    p.fltCutoff = cutoff;
    p.fltReso = 0.0f;
    p.fltDrive = 0.0f;
    p.fltKey = 0.0f;
    p.fltVel = 0.0f;
    p.ampAdsr[0] = 0.0005f;
    p.ampAdsr[1] = 0.001f;
    p.ampAdsr[2] = 1.0f;
    p.ampAdsr[3] = release;
    p.ampVel = 0.0f;
    p.l1Wheel = 0.0f;
    return p;
}
} // namespace t617::test
