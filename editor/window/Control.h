// Names for every control and view of the editor window, so the tables of this
// folder (control map, enabling and visibility rules, layout) can speak of them
// without the widget classes. Named after the window's members; knobs without a
// member are named after their parameter ID, and the second knob of a parameter
// after the page it sits on. The window keeps one component pointer per name.
#pragma once

namespace window
{
enum class Control : int
{
    // Header and preset bar
    masterKnob, bassBoostKnob,
    prevPresetButton, nextPresetButton, saveButton, loadButton, aboutButton, bankButton, presetBox, scope,

    // WAVE A and WAVE B
    waTableBox, waRevChip, waFlipChip, waInvChip, waveStripA,
    waPosKnob, waEnvPosKnob, waLfoPosKnob, waLevelKnob, waOctKnob, waSemiKnob, waFineKnob,
    wbTableBox, wbRevChip, wbFlipChip, wbInvChip, waveStripB,
    wbPosKnob, wbEnvPosKnob, wbLfoPosKnob, wbLevelKnob, wbOctKnob, wbSemiKnob, wbFineKnob,

    // Centre card: the wavetable editor and its wave-mode selector (which it owns)
    waveDisplay, wtModeChoice,

    // ANALOG OSC
    anWaveChoice, anRouteChoice, subWaveChoice, anPwmSrcChoice, anHpfChoice,
    anLevelKnob, anPWKnob, anPwmKnob, anOctKnob, anSemiKnob, anFineKnob, subLevelKnob, noiseLevelKnob, driftKnob,

    // VCF
    fltTypeChoice, filterView, fltAnalogChip,
    fltCutoffKnob, fltResoKnob, fltDriveKnob, fltEnvKnob, fltKeyKnob, fltVelKnob, fltLfoKnob, mwCutKnob,

    // VOICE
    voiceModeChoice, legatoChip, keySyncChip, engineChoice, hwProgBox, romPrevButton, romNextButton, hwTuneSlider,
    glideKnob, stackDetuneKnob, stackSpreadKnob, stackIntervalKnob, bendRangeKnob,

    // ENVELOPES and its three pages
    envelopeTabs, envelopeView,
    ampAKnob, ampDKnob, ampSKnob, ampRKnob, ampVelKnob,
    fltAKnob, fltDKnob, fltSKnob, fltRKnob, filterPageEnvKnob, filterPageVelKnob,
    modAKnob, modDKnob, modSKnob, modRKnob, modPageWaEnvPosKnob, modPageWbEnvPosKnob, modPitchKnob,

    // VIBRATO LFO
    l1WaveChoice, l1SyncChip, lfoView,
    l1RateKnob, l1DivKnob, l1DelayKnob, l1FadeKnob, l1PitchKnob, l1WheelKnob, l1CutKnob, l1AmpKnob,

    // MOD LFO
    l2WaveBox, l2SyncChip, modLfoHint, l2RateKnob, l2DivKnob,

    // FX and its three pages
    fxTabs, dlSyncChip, dlPingChip, chModeTiles,
    chMixKnob, chRateKnob, chDepthKnob, dlMixKnob, dlTimeKnob, dlDivKnob, dlFbKnob, dlDampKnob,
    rvMixKnob, rvSizeKnob, rvDampKnob,

    // Below the cards, and the two overlays
    keyboard, pitchWheelControl, modWheelControl,
    about, bankPanel,

    count
};

inline constexpr int controlCount = (int) Control::count;
} // namespace window
