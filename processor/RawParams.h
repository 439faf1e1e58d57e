// The fixed order in which the processor caches the parameter tree's raw values
// (`rawParams`): block processing and the parameter snapshot read parameters by
// these indices, never by name. The order is not the layout (host) order; every
// parameter of the layout occurs exactly once.
#pragma once

#include <array>

namespace t617
{
namespace raw
{
enum Index : int
{
    waTable, waPos, waOct, waSemi, waFine, waLevel, waEnvPos, waLfoPos,
    wbTable, wbPos, wbOct, wbSemi, wbFine, wbLevel, wbEnvPos, wbLfoPos,
    wtMode, anWave, anPW, anPwm, anOct, anSemi, anFine, anLevel, anRoute, subLevel, subWave, noiseLevel, drift,
    fltType, fltCutoff, fltReso, fltDrive, fltEnv, fltKey, fltVel, fltLfo,
    ampA, ampD, ampS, ampR, ampVel, fltA, fltD, fltS, fltR, modA, modD, modS, modR,
    l1Wave, l1Sync, l1Rate, l1Div, l1Delay, l1Fade, l1Pitch, l1Cut, l1Amp, l1Wheel, l2Wave, l2Sync, l2Rate, l2Div,
    voiceMode, legato, glide, stackDetune, stackSpread, stackInterval, bendRange, keySync,
    chMix, chRate, chDepth, dlMix, dlSync, dlDiv, dlTime, dlFb, dlDamp, dlPing, rvMix, rvSize, rvDamp, master,
    fltAnalog, engine, anPwmSrc, anHpf, chMode, modPitch, pitchWheel, modWheel, mwCut, hwProg, hwTune,
    waRev, wbRev, waFlip, wbFlip, waInv, wbInv, bassBoost,
    count
};
} // namespace raw

// The parameter ID of each index above.
inline constexpr std::array<const char*, raw::count> rawParamIds {
    "waTable", "waPos", "waOct", "waSemi", "waFine", "waLevel", "waEnvPos", "waLfoPos",
    "wbTable", "wbPos", "wbOct", "wbSemi", "wbFine", "wbLevel", "wbEnvPos", "wbLfoPos",
    "wtMode", "anWave", "anPW", "anPwm", "anOct", "anSemi", "anFine", "anLevel", "anRoute", "subLevel", "subWave",
    "noiseLevel", "drift",
    "fltType", "fltCutoff", "fltReso", "fltDrive", "fltEnv", "fltKey", "fltVel", "fltLfo",
    "ampA", "ampD", "ampS", "ampR", "ampVel", "fltA", "fltD", "fltS", "fltR", "modA", "modD", "modS", "modR",
    "l1Wave", "l1Sync", "l1Rate", "l1Div", "l1Delay", "l1Fade", "l1Pitch", "l1Cut", "l1Amp", "l1Wheel",
    "l2Wave", "l2Sync", "l2Rate", "l2Div",
    "voiceMode", "legato", "glide", "stackDetune", "stackSpread", "stackInterval", "bendRange", "keySync",
    "chMix", "chRate", "chDepth", "dlMix", "dlSync", "dlDiv", "dlTime", "dlFb", "dlDamp", "dlPing",
    "rvMix", "rvSize", "rvDamp", "master",
    "fltAnalog", "engine", "anPwmSrc", "anHpf", "chMode", "modPitch", "pitchWheel", "modWheel", "mwCut",
    "hwProg", "hwTune",
    "waRev", "wbRev", "waFlip", "wbFlip", "waInv", "wbInv", "bassBoost",
};

static_assert (raw::count == 104);
} // namespace t617
