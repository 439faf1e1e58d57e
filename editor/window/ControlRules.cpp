/*
 * Turns parameter values into the enabled and visible states of the window's controls. rawValuesOf
 * gives a cached lookup by ID. readRuleInputs and readVisibilityInputs combine those values and
 * the current tab indices into input structs. The rule tables are built once and map those inputs
 * to each control's wanted state. applyEnabledStates and applyVisibility then apply one call's
 * states to whatever components the resolver returns, and the visibility table takes page
 * membership from each entry of the control map.
 */
#include "editor/window/ControlRules.h"

#include "editor/window/ControlMap.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

namespace window
{
RawValue rawValuesOf (juce::AudioProcessorValueTreeState& parameters)
{
    // The window's timer reads the same few IDs many times a tick: each is looked
    // up in the tree (a map keyed by text) once and remembered, and found again
    // by the literal's address before its text is compared.
    struct Known
    {
        const char* address;
        std::string id;
        std::atomic<float>* value;
    };
    // The cache lives in a shared_ptr, so every copy of the returned function shares it; the tree
    // is captured by reference, so the function must not outlive it.
    auto known = std::make_shared<std::vector<Known>>();
    return [&parameters, known] (const char* id)
    {
        // The fast pass compares the pointer first and then the text, so a different literal that
        // reuses an address cannot match the wrong entry.
        auto found = std::find_if (known->begin(), known->end(),
                                   [id] (const Known& k) { return k.address == id && k.id == id; });
        // The same ID passed from a different string is found here by text without a second tree
        // lookup; the entry keeps the first address, so such a caller always takes this slower
        // pass.
        if (found == known->end())
            found = std::find_if (known->begin(), known->end(), [id] (const Known& k) { return k.id == id; });
        // A first-time ID is looked up in the tree once and stored even when the tree returns
        // null, so a missing parameter is never searched for again and reads 0 through the null
        // check below.
        if (found == known->end())
            found = known->insert (known->end(), { id, id, parameters.getRawParameterValue (id) });
        return found->value != nullptr ? found->value->load() : 0.0f;
    };
}

// Choice values are rounded, so raw 1.6 gives 2 and 0.9999 gives 1; subLevel stays raw because its
// rule compares it with a small threshold, not with a choice index.
RuleInputs readRuleInputs (const RawValue& raw, int envelopeTab, int chorusTilesShown)
{
    RuleInputs in;
    in.engine = juce::roundToInt (raw ("engine"));
    in.hwProg = juce::roundToInt (raw ("hwProg"));
    in.voiceMode = juce::roundToInt (raw ("voiceMode"));
    in.anWave = juce::roundToInt (raw ("anWave"));
    in.anPwmSrc = juce::roundToInt (raw ("anPwmSrc"));
    in.subLevel = raw ("subLevel");
    in.envelopeTab = envelopeTab;
    // The chorus mode is the index the tiles currently show, passed in by the caller rather than
    // read from the tree.
    in.chorusMode = chorusTilesShown;
    return in;
}

const std::vector<EnableRule>& enablingRules()
{
    using C = Control;
    using I = RuleInputs;

    // Built on first call and kept. For example, with the T617 engine and a ROM program, t617() is
    // true and panel() false, so cutoff, resonance and envelope amount dim along with the other
    // T617-excluded controls, while the amp envelope knobs stay enabled under every input.
    static const std::vector<EnableRule> rules {
        { { C::anPWKnob, C::anPwmKnob }, [] (const I& i) { return i.pulse(); } },
        { { C::anPwmSrcChoice }, [] (const I& i) { return i.pulse(); } },
        { { C::subWaveChoice }, [] (const I& i) { return i.subLevel > 0.001f; } },
        { { C::anHpfChoice }, [] (const I& i) { return ! i.t617(); } },
        { { C::waEnvPosKnob, C::waLfoPosKnob, C::wbEnvPosKnob, C::wbLfoPosKnob }, [] (const I& i) { return ! i.t617(); } },
        { { C::wtModeChoice }, [] (const I& i) { return ! i.t617(); } },
        { { C::fltTypeChoice, C::filterView }, [] (const I& i) { return ! i.t617(); } },
        { { C::fltCutoffKnob, C::fltResoKnob, C::fltEnvKnob }, [] (const I& i) { return i.panel(); } },
        { { C::fltDriveKnob, C::fltKeyKnob, C::fltVelKnob, C::fltLfoKnob, C::mwCutKnob },
          [] (const I& i) { return ! i.t617(); } },
        { { C::ampAKnob, C::ampDKnob, C::ampSKnob, C::ampRKnob, C::ampVelKnob }, [] (const I&) { return true; } },
        // The T617 engine's panel program uses attack, sustain and amount of the
        // filter envelope; a ROM program brings its own envelope.
        { { C::fltAKnob, C::fltSKnob, C::filterPageEnvKnob }, [] (const I& i) { return i.panel(); } },
        { { C::fltDKnob, C::fltRKnob, C::filterPageVelKnob }, [] (const I& i) { return ! i.t617(); } },
        { { C::modAKnob, C::modDKnob, C::modSKnob, C::modRKnob, C::modPageWaEnvPosKnob, C::modPageWbEnvPosKnob,
            C::modPitchKnob },
          [] (const I& i) { return ! i.t617(); } },
        { { C::envelopeView },
          [] (const I& i) { return ! i.t617() || i.envelopeTab == 0 || (i.envelopeTab == 1 && i.panel()); } },
        { { C::voiceModeChoice }, [] (const I& i) { return i.panel(); } },
        { { C::stackDetuneKnob }, [] (const I& i) { return i.stacked() && i.panel(); } },
        { { C::stackSpreadKnob, C::stackIntervalKnob }, [] (const I& i) { return i.stacked() && ! i.t617(); } },
        { { C::glideKnob, C::legatoChip, C::keySyncChip }, [] (const I& i) { return ! i.t617(); } },
        { { C::l1CutKnob }, [] (const I& i) { return ! i.t617(); } },
        { { C::l2WaveBox, C::l2SyncChip, C::l2DivKnob }, [] (const I& i) { return ! i.t617(); } },
        // Under T617 the mod LFO only drives the pulse width, and only as its source.
        { { C::l2RateKnob }, [] (const I& i) { return ! i.t617() || (i.pulse() && i.anPwmSrc == t617::PwmSource::lfo); } },
        { { C::chRateKnob, C::chDepthKnob }, [] (const I& i) { return i.chorusMode == t617::ChorusMode::modeIII; } },
    };
    return rules;
}

// Flattens the table into one pair per listed control, calling each rule's function once for its
// whole list.
std::vector<std::pair<Control, bool>> wantedEnabledStates (const RuleInputs& inputs)
{
    std::vector<std::pair<Control, bool>> result;
    for (const auto& rule : enablingRules())
    {
        const bool on = rule.on (inputs);
        for (auto c : rule.controls)
            result.emplace_back (c, on);
    }
    return result;
}

int applyEnabledStates (const RuleInputs& inputs, const ComponentOf& componentOf)
{
    int touched = 0;
    for (const auto& [control, on] : wantedEnabledStates (inputs))
    {
        auto* component = componentOf (control);
        // A control with no component yet is skipped. So is one already in the wanted state, which
        // leaves its alpha alone and causes no repaint; alpha is only reset together with an
        // enabled-state change.
        if (component == nullptr || component->isEnabled() == on)
            continue;

        component->setEnabled (on);
        component->setAlpha (on ? 1.0f : dimmedAlpha);
        ++touched;
    }
    return touched;
}

//==============================================================================
VisibilityInputs readVisibilityInputs (const RawValue& raw, int fxPage, int envelopePage)
{
    // The engine choice is rounded as in readRuleInputs, while the three sync values stay raw for
    // the rules' 0.5 thresholds.
    return { juce::roundToInt (raw ("engine")), raw ("l1Sync"), raw ("l2Sync"), raw ("dlSync"), fxPage, envelopePage };
}

namespace
{
using V = VisibilityInputs;

// Starts with fixed rules for the T617 program controls and the two LFOs' rate and division knobs,
// then appends one rule per map entry that sits on a page.
std::vector<VisibilityRule> buildVisibilityRules()
{
    using C = Control;
    using S = VisibilityStep;

    // Each LFO pair swaps at 0.5: a sync value of 1.0 hides the free rate knob and shows the
    // division knob, and 0.0 does the reverse, so exactly one of each pair shows on every tick.
    std::vector<VisibilityRule> rules {
        { C::hwProgBox, S::engineChanged, [] (const V& v) { return v.engine == t617::EngineChoice::t617; } },
        { C::romPrevButton, S::engineChanged, [] (const V& v) { return v.engine == t617::EngineChoice::t617; } },
        { C::romNextButton, S::engineChanged, [] (const V& v) { return v.engine == t617::EngineChoice::t617; } },
        { C::hwTuneSlider, S::engineChanged, [] (const V& v) { return v.engine == t617::EngineChoice::t617; } },
        { C::l1RateKnob, S::everyTick, [] (const V& v) { return v.l1Sync <= 0.5f; } },
        { C::l1DivKnob, S::everyTick, [] (const V& v) { return v.l1Sync > 0.5f; } },
        { C::l2RateKnob, S::everyTick, [] (const V& v) { return v.l2Sync <= 0.5f; } },
        { C::l2DivKnob, S::everyTick, [] (const V& v) { return v.l2Sync > 0.5f; } },
    };

    // The tab pages follow the map: a control on a page shows with its page.
    for (const auto& entry : controlMap())
    {
        // The envelope strip numbers its pages amp 0, filter 1, mod env 2; the fx strip numbers
        // chorus 0, delay 1, reverb 2.
        switch (entry.page)
        {
            case Page::none: break;
            case Page::amp: rules.push_back ({ entry.control, S::envelopePage, [] (const V& v) { return v.envelopePage == 0; } }); break;
            case Page::filter: rules.push_back ({ entry.control, S::envelopePage, [] (const V& v) { return v.envelopePage == 1; } }); break;
            case Page::modEnv: rules.push_back ({ entry.control, S::envelopePage, [] (const V& v) { return v.envelopePage == 2; } }); break;
            case Page::chorus: rules.push_back ({ entry.control, S::fxPage, [] (const V& v) { return v.fxPage == 0; } }); break;
            case Page::reverb: rules.push_back ({ entry.control, S::fxPage, [] (const V& v) { return v.fxPage == 2; } }); break;
            case Page::delay:
                // On the delay page, time and division swap on dlSync like the LFO pairs; every
                // other delay control shows whenever page 1 is selected.
                if (entry.control == C::dlTimeKnob)
                    rules.push_back ({ entry.control, S::fxPage, [] (const V& v) { return v.fxPage == 1 && v.dlSync <= 0.5f; } });
                else if (entry.control == C::dlDivKnob)
                    rules.push_back ({ entry.control, S::fxPage, [] (const V& v) { return v.fxPage == 1 && v.dlSync > 0.5f; } });
                else
                    rules.push_back ({ entry.control, S::fxPage, [] (const V& v) { return v.fxPage == 1; } });
                break;
        }
    }
    return rules;
}
} // namespace

const std::vector<VisibilityRule>& visibilityRules()
{
    // Built on first use and reused by every later call; the map's page entries are read only
    // then.
    static const std::vector<VisibilityRule> rules = buildVisibilityRules();
    return rules;
}

// Keeps table order and includes only the rules for the given step, so a control with no rule for
// that step is absent from the result.
std::vector<std::pair<Control, bool>> visibleStates (VisibilityStep step, const VisibilityInputs& inputs)
{
    std::vector<std::pair<Control, bool>> result;
    for (const auto& rule : visibilityRules())
        if (rule.step == step)
            result.emplace_back (rule.control, rule.visible (inputs));
    return result;
}

void applyVisibility (VisibilityStep step, const VisibilityInputs& inputs, const ComponentOf& componentOf)
{
    // Controls with no component yet are skipped.
    for (const auto& [control, visible] : visibleStates (step, inputs))
        if (auto* component = componentOf (control))
            component->setVisible (visible);
}
} // namespace window
