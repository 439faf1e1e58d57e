// The fixed order in which the processor caches the parameter tree's raw values
// (`rawParams`): block processing and the parameter snapshot read parameters by
// these indices, never by name. The order is not the layout (host) order; every
// parameter of the layout occurs exactly once.
//
// The list is written once, below; the enum and the ID table are both made from
// it, so they cannot drift apart.
#pragma once

#include <array>

// clang-format off
#define CANTAVEL_RAW_PARAMETERS(X) \
    X (waTable) X (waPos) X (waOct) X (waSemi) X (waFine) X (waLevel) X (waEnvPos) X (waLfoPos) \
    X (wbTable) X (wbPos) X (wbOct) X (wbSemi) X (wbFine) X (wbLevel) X (wbEnvPos) X (wbLfoPos) \
    X (wtMode) X (anWave) X (anPW) X (anPwm) X (anOct) X (anSemi) X (anFine) X (anLevel) X (anRoute) \
    X (subLevel) X (subWave) X (noiseLevel) X (drift) \
    X (fltType) X (fltCutoff) X (fltReso) X (fltDrive) X (fltEnv) X (fltKey) X (fltVel) X (fltLfo) \
    X (ampA) X (ampD) X (ampS) X (ampR) X (ampVel) X (fltA) X (fltD) X (fltS) X (fltR) \
    X (modA) X (modD) X (modS) X (modR) \
    X (l1Wave) X (l1Sync) X (l1Rate) X (l1Div) X (l1Delay) X (l1Fade) X (l1Pitch) X (l1Cut) X (l1Amp) X (l1Wheel) \
    X (l2Wave) X (l2Sync) X (l2Rate) X (l2Div) \
    X (voiceMode) X (legato) X (glide) X (stackDetune) X (stackSpread) X (stackInterval) X (bendRange) X (keySync) \
    X (chMix) X (chRate) X (chDepth) X (dlMix) X (dlSync) X (dlDiv) X (dlTime) X (dlFb) X (dlDamp) X (dlPing) \
    X (rvMix) X (rvSize) X (rvDamp) X (master) \
    X (fltAnalog) X (engine) X (anPwmSrc) X (anHpf) X (chMode) X (modPitch) X (pitchWheel) X (modWheel) X (mwCut) \
    X (hwProg) X (hwTune) \
    X (waRev) X (wbRev) X (waFlip) X (wbFlip) X (waInv) X (wbInv) X (bassBoost)
// clang-format on

namespace t617
{
namespace raw
{
#define CANTAVEL_RAW_INDEX(id) id,
enum Index : int
{
    CANTAVEL_RAW_PARAMETERS (CANTAVEL_RAW_INDEX)
    count
};
#undef CANTAVEL_RAW_INDEX
} // namespace raw

// The parameter ID of each index above.
#define CANTAVEL_RAW_ID(id) #id,
inline constexpr std::array<const char*, raw::count> rawParamIds { CANTAVEL_RAW_PARAMETERS (CANTAVEL_RAW_ID) };
#undef CANTAVEL_RAW_ID

static_assert (raw::count == 104);
} // namespace t617
