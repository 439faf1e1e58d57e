/*
 * Checks the window's rule tables. The enabling rules name each control only once, and
 * wantedEnabledStates gives the expected on/off state for each engine, voice mode, waveform,
 * envelope tab and program. readRuleInputs rounds raw parameter values into choices, and
 * applyEnabledStates touches a component only when its state changes. visibleStates and
 * applyVisibility show and hide the controls that depend on page, sync and engine. Each case
 * builds its inputs by hand and checks only the controls it lists, so any control a case leaves
 * out may be in either state.
 */
#include "editor/window/ControlMap.h"
#include "editor/window/ControlRules.h"
#include "../EditorTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace window;
using C = Control;

namespace
{
// Turns the rules' (control, state) pairs into a map so a case can look up one control; a control
// listed twice would keep its last state, which is one reason each control must be ruled only
// once.
std::map<Control, bool> wanted (const RuleInputs& in)
{
    std::map<Control, bool> m;
    for (auto [c, on] : wantedEnabledStates (in))
        m[c] = on;
    return m;
}

// Inputs with the T617 engine chosen and the given hwProg. The cases treat 0 as the Panel program
// and any other number as a ROM program, such as 5 for "T617 ROM 05" and 3 further down.
RuleInputs t617Inputs (int hwProg = 0)
{
    RuleInputs in;
    in.engine = t617::EngineChoice::t617;
    in.hwProg = hwProg;
    return in;
}
} // namespace

// insert().second is false when the control is already in the set, so a control named by two rules
// fails here and the message prints its number.
TEST (EnablingRules, EachControlIsRuledOnce)
{
    std::set<Control> seen;
    for (const auto& rule : enablingRules())
        for (auto c : rule.controls)
            EXPECT_TRUE (seen.insert (c).second) << (int) c;
}

TEST (EnablingRules, StatesOverEngineVoiceModeWavesAndPrograms)
{
    // Each case names the controls that must be on and those that must be off. states.at throws
    // for a control the rules do not cover, so that case fails instead of reading a default.
    struct Case
    {
        const char* what;
        RuleInputs in;
        std::vector<Control> on, off;
    };

    // anWave 2 is "Tri" and 4 is "S+P": the pulse-width knobs and the PWM source follow the wave.
    RuleInputs tri; tri.anWave = 2;
    RuleInputs sp; sp.anWave = 4;
    // The two sub levels lie on either side of the point where the sub-wave choice turns on: it is
    // off at 0.001 and on at 0.0011.
    RuleInputs sub1; sub1.subLevel = 0.001f;
    RuleInputs sub2; sub2.subLevel = 0.0011f;
    // voiceMode 2 on T617 enables only the detune knob, voiceMode 3 on Hybrid enables all three
    // stack knobs, and voiceMode 1 on Hybrid disables detune and spread.
    auto dual = t617Inputs(); dual.voiceMode = 2;
    // By the case names, envelopeTab 0, 1 and 2 are the AMP, FILTER and MOD tabs. On T617 the
    // envelope view is off on the MOD tab, and off on the FILTER tab only with a ROM program.
    auto modTab = t617Inputs(); modTab.envelopeTab = 2;
    auto ampTab = t617Inputs(); ampTab.envelopeTab = 0;
    auto filterTabRom = t617Inputs (5); filterTabRom.envelopeTab = 1;
    auto filterTabPanel = t617Inputs(); filterTabPanel.envelopeTab = 1;
    // A pulse wave with anPwmSrc 1 takes PWM from the envelope and turns off all four LFO2
    // controls; with anPwmSrc 0 it takes PWM from the LFO and turns the rate knob back on.
    auto pulseEnv = t617Inputs(); pulseEnv.anWave = 1; pulseEnv.anPwmSrc = 1;
    auto pulseLfo = pulseEnv; pulseLfo.anPwmSrc = 0;
    RuleInputs hybridMono; hybridMono.voiceMode = 1;
    RuleInputs hybridQuad; hybridQuad.voiceMode = 3;
    // chorusMode 0 is chorus I, which has rate and depth off; chorusMode 2 is chorus III, which
    // has them on.
    RuleInputs chorusI; chorusI.chorusMode = 0;
    RuleInputs chorusIII; chorusIII.chorusMode = 2;

    const Case cases[] {
        { "Tri", tri, {}, { C::anPWKnob, C::anPwmKnob, C::anPwmSrcChoice } },
        { "S+P", sp, { C::anPWKnob, C::anPwmKnob, C::anPwmSrcChoice }, {} },
        { "sub at 0.001", sub1, {}, { C::subWaveChoice } },
        { "sub at 0.0011", sub2, { C::subWaveChoice }, {} },
        { "Hybrid", RuleInputs {},
          { C::anHpfChoice, C::waEnvPosKnob, C::wbLfoPosKnob, C::wtModeChoice, C::fltTypeChoice, C::filterView,
            C::fltDriveKnob, C::mwCutKnob, C::fltDKnob, C::filterPageVelKnob, C::modPitchKnob, C::envelopeView,
            C::voiceModeChoice, C::glideKnob, C::legatoChip, C::l1CutKnob, C::l2WaveBox, C::l2RateKnob, C::ampVelKnob },
          { C::stackDetuneKnob, C::stackSpreadKnob, C::stackIntervalKnob } },
        { "T617 Panel", t617Inputs(),
          { C::fltCutoffKnob, C::fltResoKnob, C::fltEnvKnob, C::voiceModeChoice, C::fltAKnob, C::fltSKnob,
            C::filterPageEnvKnob, C::ampAKnob, C::ampRKnob },
          { C::fltDriveKnob, C::fltKeyKnob, C::fltLfoKnob, C::mwCutKnob, C::fltDKnob, C::fltRKnob,
            C::filterPageVelKnob, C::anHpfChoice, C::wtModeChoice, C::waEnvPosKnob, C::waLfoPosKnob,
            C::fltTypeChoice, C::filterView, C::glideKnob, C::legatoChip, C::keySyncChip, C::l1CutKnob,
            C::l2WaveBox, C::l2SyncChip, C::l2DivKnob, C::l2RateKnob } },
        { "T617 ROM 05", t617Inputs (5), { C::ampAKnob },
          { C::fltCutoffKnob, C::fltResoKnob, C::fltEnvKnob, C::voiceModeChoice, C::fltAKnob, C::fltSKnob,
            C::filterPageEnvKnob } },
        { "T617 Dual Panel", dual, { C::stackDetuneKnob }, { C::stackSpreadKnob, C::stackIntervalKnob } },
        { "Hybrid Mono", hybridMono, {}, { C::stackDetuneKnob, C::stackSpreadKnob } },
        { "Hybrid Quad", hybridQuad, { C::stackDetuneKnob, C::stackSpreadKnob, C::stackIntervalKnob }, {} },
        { "T617 MOD ENV tab", modTab, {},
          { C::envelopeView, C::modAKnob, C::modDKnob, C::modSKnob, C::modRKnob, C::modPageWaEnvPosKnob,
            C::modPageWbEnvPosKnob, C::modPitchKnob } },
        { "T617 AMP tab", ampTab, { C::envelopeView }, {} },
        { "T617 FILTER tab, Panel", filterTabPanel, { C::envelopeView }, {} },
        { "T617 FILTER tab, ROM", filterTabRom, {}, { C::envelopeView } },
        { "T617 pulse, PWM from ENV", pulseEnv, {}, { C::l2RateKnob, C::l2DivKnob, C::l2WaveBox, C::l2SyncChip } },
        { "T617 pulse, PWM from LFO", pulseLfo, { C::l2RateKnob }, { C::l2DivKnob, C::l2WaveBox, C::l2SyncChip } },
        { "chorus I", chorusI, {}, { C::chRateKnob, C::chDepthKnob } },
        { "chorus III", chorusIII, { C::chRateKnob, C::chDepthKnob }, {} },
    };

    // Failure messages carry the case's name and the control's number, so a failing check shows
    // which state was wrong.
    for (const auto& c : cases)
    {
        const auto states = wanted (c.in);
        for (auto control : c.on)
            EXPECT_TRUE (states.at (control)) << c.what << ": control " << (int) control;
        for (auto control : c.off)
            EXPECT_FALSE (states.at (control)) << c.what << ": control " << (int) control;
    }
}

// Each choice is rounded to the nearest integer: engine 1.6 gives 2, hwProg 0.4 gives 0 and anWave
// 3.7 gives 4, while subLevel stays a float. raw.at throws for an ID that is not in the map, so
// readRuleInputs may ask only for these six IDs. The last two arguments come back as envelopeTab 1
// and chorusMode 0.
TEST (EnablingRules, ReadsRoundedChoicesFromRawValues)
{
    const std::map<std::string, float> raw { { "engine", 1.6f }, { "hwProg", 0.4f }, { "voiceMode", 2.5f },
                                             { "anWave", 3.7f }, { "anPwmSrc", 0.2f }, { "subLevel", 0.3f } };
    const auto in = readRuleInputs ([&] (const char* id) { return raw.at (id); }, 1, 0);
    EXPECT_EQ (in.engine, 2);
    EXPECT_EQ (in.hwProg, 0);
    EXPECT_EQ (in.voiceMode, 2); // a half goes to the even neighbour
    EXPECT_EQ (in.anWave, 4);
    // anWave 4 counts as a pulse wave.
    EXPECT_TRUE (in.pulse());
    EXPECT_FLOAT_EQ (in.subLevel, 0.3f);
    EXPECT_EQ (in.envelopeTab, 1);
    EXPECT_EQ (in.chorusMode, 0);
}

// Only a change of the wanted state touches a control: a steady state repaints
// nothing, and a control switched back on gets its full alpha again.
TEST (EnablingRules, TouchesAControlOnlyWhenItsStateChanges)
{
    // A plain Component for every control in controlMap, so componentOf never returns null in this
    // test.
    std::map<Control, std::unique_ptr<juce::Component>> components;
    for (const auto& entry : controlMap())
        components[entry.control] = std::make_unique<juce::Component>();
    const ComponentOf componentOf = [&] (Control c) { return components.at (c).get(); };

    // applyEnabledStates returns how many controls it changed. The alpha check allows 0.005
    // because an 8-bit alpha moves in steps of 1/255, about 0.0039.
    EXPECT_GT (applyEnabledStates (RuleInputs {}, componentOf), 0); // the stack knobs go off
    EXPECT_FALSE (components[C::stackDetuneKnob]->isEnabled());
    EXPECT_NEAR (components[C::stackDetuneKnob]->getAlpha(), dimmedAlpha, 0.005f); // stored in 8 bits

    // One counter on a knob left enabled and one on a knob left dimmed, to prove that a steady
    // state repaints neither.
    cantavel::test::RepaintCounter repaints (*components[C::fltCutoffKnob]);
    cantavel::test::RepaintCounter dimmedRepaints (*components[C::stackDetuneKnob]);
    // Applying the same inputs again changes nothing: the count is 0 and no repaint happens.
    EXPECT_EQ (applyEnabledStates (RuleInputs {}, componentOf), 0);
    EXPECT_EQ (repaints.count(), 0);
    EXPECT_EQ (dimmedRepaints.count(), 0);

    // T617 on a ROM program, then back: every ruled control comes back on.
    const auto rom = t617Inputs (3);
    // ROM program 3 switches more than ten controls, the cutoff knob among them.
    EXPECT_GT (applyEnabledStates (rom, componentOf), 10);
    EXPECT_FALSE (components[C::fltCutoffKnob]->isEnabled());
    // Back on the default inputs, each ruled control must have both its enabled flag and its alpha
    // (1 or dimmedAlpha) matching the wanted state.
    applyEnabledStates (RuleInputs {}, componentOf);
    for (auto [c, on] : wantedEnabledStates (RuleInputs {}))
    {
        EXPECT_EQ (components[c]->isEnabled(), on) << (int) c;
        EXPECT_NEAR (components[c]->getAlpha(), on ? 1.0f : dimmedAlpha, 0.005f) << (int) c;
    }

    // A control the window does not have (yet) is skipped.
    EXPECT_NO_THROW (applyEnabledStates (rom, [] (Control) { return nullptr; }));
}

// VisibilityInputs are built by position. From these cases, field 1 is the engine (2 shows the ROM
// program box, buttons and tune bar; 1 hides them). Fields 2 and 3 are the LFO1 and LFO2 sync
// values, where 0.5 still counts as off and 0.6 as on. Field 4 is dlSync, field 5 the FX page (0
// chorus, 1 delay, 2 reverb) and field 6 the envelope tab.
TEST (VisibilityRules, PagesSyncAndEngine)
{
    struct Case { VisibilityStep step; VisibilityInputs in; std::vector<Control> shown, hidden; };
    using S = VisibilityStep;
    const Case cases[] {
        { S::engineChanged, { 2 }, { C::hwProgBox, C::romPrevButton, C::romNextButton, C::hwTuneSlider }, {} },
        { S::engineChanged, { 1 }, {}, { C::hwProgBox, C::romPrevButton, C::romNextButton, C::hwTuneSlider } },
        { S::everyTick, { 0, 0.5f, 0.6f }, { C::l1RateKnob, C::l2DivKnob }, { C::l1DivKnob, C::l2RateKnob } },
        { S::everyTick, { 0, 1.0f, 0.0f }, { C::l1DivKnob, C::l2RateKnob }, { C::l1RateKnob, C::l2DivKnob } },
        { S::fxPage, { 0, 0, 0, 0.0f, 0 }, { C::chMixKnob, C::chRateKnob, C::chDepthKnob, C::chModeTiles },
          { C::dlMixKnob, C::dlTimeKnob, C::dlDivKnob, C::dlSyncChip, C::dlPingChip, C::rvMixKnob } },
        { S::fxPage, { 0, 0, 0, 0.0f, 1 }, { C::dlMixKnob, C::dlTimeKnob, C::dlFbKnob, C::dlDampKnob, C::dlSyncChip, C::dlPingChip },
          { C::dlDivKnob, C::chModeTiles, C::rvSizeKnob } },
        { S::fxPage, { 0, 0, 0, 1.0f, 1 }, { C::dlDivKnob }, { C::dlTimeKnob } },
        { S::fxPage, { 0, 0, 0, 1.0f, 2 }, { C::rvMixKnob, C::rvSizeKnob, C::rvDampKnob }, { C::dlTimeKnob, C::dlDivKnob, C::chMixKnob } },
        { S::envelopePage, { 0, 0, 0, 0, 0, 2 },
          { C::modAKnob, C::modDKnob, C::modSKnob, C::modRKnob, C::modPageWaEnvPosKnob, C::modPageWbEnvPosKnob, C::modPitchKnob },
          { C::ampAKnob, C::ampVelKnob, C::fltAKnob, C::filterPageVelKnob } },
        { S::envelopePage, { 0, 0, 0, 0, 0, 0 }, { C::ampAKnob, C::ampVelKnob }, { C::fltAKnob, C::modPitchKnob } },
    };

    for (const auto& c : cases)
    {
        std::map<Control, bool> states;
        // visibleStates gives pairs only for the controls its step rules, and states.at fails the
        // case if a listed control is missing.
        for (auto [control, visible] : visibleStates (c.step, c.in))
            states[control] = visible;
        for (auto control : c.shown)
            EXPECT_TRUE (states.at (control)) << (int) c.step << ": " << (int) control;
        for (auto control : c.hidden)
            EXPECT_FALSE (states.at (control)) << (int) c.step << ": " << (int) control;
    }

    // The oscillator cards' Env>Pos knobs stay on every page.
    for (const auto& rule : visibilityRules())
        EXPECT_NE (rule.control, C::waEnvPosKnob);
}

// Automation turning "dlSync" on while the DELAY page shows swaps the time knobs
// at the next tick; on other pages both stay hidden.
TEST (VisibilityRules, DelaySyncSwapsTheTimeKnobsOnlyOnTheDelayPage)
{
    // componentOf returns null for every control but the two delay time knobs, so applyVisibility
    // must skip the rest of the FX page's controls.
    juce::Component time, division;
    const ComponentOf componentOf = [&] (Control c) -> juce::Component*
    {
        return c == C::dlTimeKnob ? &time : c == C::dlDivKnob ? &division : nullptr;
    };

    // On page 1 (delay) the time knob shows only with sync off and the division knob only with
    // sync on; on pages 0 and 2 both stay hidden.
    for (const auto page : { 0, 1, 2 })
        for (const auto sync : { 0.0f, 1.0f })
        {
            applyVisibility (VisibilityStep::fxPage, { 0, 0, 0, sync, page }, componentOf);
            EXPECT_EQ (time.isVisible(), page == 1 && sync < 0.5f);
            EXPECT_EQ (division.isVisible(), page == 1 && sync > 0.5f);
        }
}
