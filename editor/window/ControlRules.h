// The rules that enable, dim and show the editor's controls as the sound's
// settings change, as tables. The window's timer reads the parameters into
// RuleInputs / VisibilityInputs and applies the tables to its components; a
// control is touched only when its state has to change, so a steady state causes
// no repaint. Message thread.
#pragma once

#include "editor/window/Control.h"
#include "engine/ParameterChoices.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>
#include <vector>

namespace window
{
// The alpha of a control the rules switch off (it is disabled too).
inline constexpr float dimmedAlpha = 0.32f;

// A parameter's raw value by ID (the tree's raw value).
using RawValue = std::function<float (const char* parameterId)>;

// Raw values read from a parameter tree; an unknown ID reads 0.
RawValue rawValuesOf (juce::AudioProcessorValueTreeState& parameters);

// Resolves a control to the window's component; null when it has none (yet).
using ComponentOf = std::function<juce::Component* (Control)>;

struct RuleInputs
{
    int engine = 0;
    int hwProg = 0;
    int voiceMode = 0;
    int anWave = 0;
    int anPwmSrc = 0;
    float subLevel = 0.0f;   // raw
    int envelopeTab = 0;     // selected tab of the envelope strip
    int chorusMode = t617::ChorusMode::modeIII; // the index the chorus tiles show

    bool operator== (const RuleInputs& o) const
    {
        return engine == o.engine && hwProg == o.hwProg && voiceMode == o.voiceMode && anWave == o.anWave
               && anPwmSrc == o.anPwmSrc && subLevel == o.subLevel && envelopeTab == o.envelopeTab
               && chorusMode == o.chorusMode;
    }
    bool operator!= (const RuleInputs& o) const { return ! (*this == o); }

    bool t617() const { return engine == t617::EngineChoice::t617; }
    bool panel() const { return ! t617() || hwProg == t617::T617Program::panel; }
    bool stacked() const { return t617::VoiceMode::stacks (voiceMode); }
    bool pulse() const { return t617::AnalogWave::hasPulse (anWave); }
};

// Choice values are rounded to the nearest integer, as every rule compares them.
RuleInputs readRuleInputs (const RawValue& raw, int envelopeTab, int chorusTilesShown);

struct EnableRule
{
    std::vector<Control> controls;
    bool (*on) (const RuleInputs&);
};

// The enabling rules in the order they are applied.
const std::vector<EnableRule>& enablingRules();

// Every ruled control with its wanted enabled state, in rule order.
std::vector<std::pair<Control, bool>> wantedEnabledStates (const RuleInputs& inputs);

// Sets enabled state and alpha (1 or dimmedAlpha) together, on the controls whose
// enabled state differs from the wanted one; returns how many it touched.
int applyEnabledStates (const RuleInputs& inputs, const ComponentOf& componentOf);

//==============================================================================
// When each visibility rule runs.
enum class VisibilityStep
{
    engineChanged, // the rounded "engine" changed: the T617 program controls
    everyTick,     // the synced and free rate knobs of the two LFOs
    fxPage,        // showFxPage: on a tab change and every tick
    envelopePage   // showEnvelopePage: on a tab change
};

struct VisibilityInputs
{
    int engine = 0;
    float l1Sync = 0.0f, l2Sync = 0.0f, dlSync = 0.0f; // raw
    int fxPage = 0;
    int envelopePage = 0;

    bool operator== (const VisibilityInputs& o) const
    {
        return engine == o.engine && l1Sync == o.l1Sync && l2Sync == o.l2Sync && dlSync == o.dlSync
               && fxPage == o.fxPage && envelopePage == o.envelopePage;
    }
    bool operator!= (const VisibilityInputs& o) const { return ! (*this == o); }
};

VisibilityInputs readVisibilityInputs (const RawValue& raw, int fxPage, int envelopePage);

struct VisibilityRule
{
    Control control;
    VisibilityStep step;
    bool (*visible) (const VisibilityInputs&);
};

const std::vector<VisibilityRule>& visibilityRules();

// The wanted visibility of every control the step governs.
std::vector<std::pair<Control, bool>> visibleStates (VisibilityStep step, const VisibilityInputs& inputs);

// Applies one step; setVisible changes nothing when the state already matches.
void applyVisibility (VisibilityStep step, const VisibilityInputs& inputs, const ComponentOf& componentOf);
} // namespace window
