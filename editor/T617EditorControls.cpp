// The editor's controls: built by one walk over the control map, then wired to
// their actions; the pages of the two tab strips and the enabling rules.
#include "editor/T617Editor.h"

#include "editor/window/ControlMap.h"
#include "editor/window/ControlRules.h"
#include "editor/window/FrameworkControls.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/WidgetFactory.h"
#include "processor/T617Processor.h"

using window::Control;

// The table is rebuilt on each call and searched in order; nullptr means the window does not own
// the control.
juce::Component* T617Editor::frameworkComponent (Control control)
{
    // The controls the window builds itself; every other one comes from the widget factory.
    const std::pair<Control, juce::Component*> own[] {
        { Control::prevPresetButton, &prevPresetButton },
        { Control::nextPresetButton, &nextPresetButton },
        { Control::saveButton, &saveButton },
        { Control::loadButton, &loadButton },
        { Control::aboutButton, &aboutButton },
        { Control::bankButton, &bankButton },
        { Control::presetBox, &presetBox },
        { Control::scope, &scope },
        { Control::waveStripA, &waveStripA },
        { Control::waveStripB, &waveStripB },
        { Control::waveDisplay, &waveDisplay },
        { Control::filterView, &filterView },
        { Control::envelopeView, &envelopeView },
        { Control::lfoView, &lfoView },
        { Control::romPrevButton, &romPrevButton },
        { Control::romNextButton, &romNextButton },
        { Control::hwTuneSlider, &hwTuneSlider },
        { Control::modLfoHint, &modLfoHint },
        { Control::keyboard, &keyboard },
        { Control::about, &about },
        { Control::bankPanel, &bankPanel },
    };
    for (const auto& [c, component] : own)
        if (c == control)
            return component;
    return nullptr;
}

// Only wtModeChoice is nested; it is registered but never added as a child of the editor.
juce::Component* T617Editor::nestedComponent (Control control)
{
    // Controls that live inside another component; the rules reach them there.
    return control == Control::wtModeChoice ? &waveDisplay.getWaveModeChoice() : nullptr;
}

void T617Editor::createControls()
{
    // Each source loads the processor's wheel position at every call.
    const window::WheelSources wheels { [this] { return processor.pitchWheelPosition.load(); },
                                        [this] { return processor.modWheelPosition.load(); } };

    for (const auto& entry : window::controlMap())
    {
        // Nested controls are checked first, so the factory and the framework table are never
        // asked for them.
        if (auto* nested = nestedComponent (entry.control))
        {
            registry.add (entry.control, *nested);
            continue;
        }

        juce::Component* component = nullptr;

        // The factory is asked first; the framework table is used only when it returns nothing.
        if (auto widget = window::createWidget (entry, parameters, wheels))
        {
            component = widget.get();
            // After release the OwnedArray owns the knob, while other widgets stay owned by the
            // widgets vector; both live as long as the editor.
            if (dynamic_cast<Knob*> (widget.get()) != nullptr)
                knobs.add (static_cast<Knob*> (widget.release()));
            else
                widgets.push_back (std::move (widget));
        }
        else if ((component = frameworkComponent (entry.control)) != nullptr)
        {
            // Only text buttons take their label, texts[0], and tooltip from the entry.
            if (auto* button = dynamic_cast<juce::TextButton*> (component))
            {
                button->setButtonText (entry.texts[0]);
                button->setTooltip (entry.tooltip);
            }
        }

        // An entry with neither a widget nor a framework component is skipped and never
        // registered.
        if (component == nullptr)
            continue;

        // addChildComponent adds it hidden; the entry's startsHidden then sets its first
        // visibility.
        addChildComponent (*component);
        component->setVisible (! entry.startsHidden);
        registry.add (entry.control, *component);
    }

    window::setUpTuneSlider (hwTuneSlider);
    // Attached after the slider is set up, so it opens showing the hwTune parameter's value.
    hwTuneAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, "hwTune",
                                                                                                hwTuneSlider);
    window::setUpKeyboard (keyboard);
    window::setUpModLfoHint (modLfoHint);
}

void T617Editor::wireControls()
{
    prevPresetButton.onClick = [this] { selectPreviousPreset(); };
    nextPresetButton.onClick = [this] { selectNextPreset(); };
    saveButton.onClick = [this] { savePreset(); };
    loadButton.onClick = [this] { loadPreset(); };
    aboutButton.onClick = [this] { openAbout(); };
    bankButton.onClick = [this] { openBankPanel(); };
    bankPanel.onBankChanged = [this] { rebuildPresetList(); };
    presetBox.onChange = [this]
    {
        // A box id that maps to no program yields nothing, so that selection changes nothing.
        if (const auto program = window::programForBoxSelection (presetBox.getSelectedId(), programs))
            programs.selectProgram (*program);
    };
    presetFiles.onPresetChanged = [this] { refreshPresetName(); };

    // Each button steps the ROM program by one in its direction.
    romPrevButton.onClick = [this] { window::stepRomProgram (parameters, -1); };
    romNextButton.onClick = [this] { window::stepRomProgram (parameters, 1); };

    // If the registry holds no TabStrip for a tab control, no handler is attached and the page
    // never changes.
    if (auto* tabs = dynamic_cast<TabStrip*> (registry.get (Control::envelopeTabs)))
        tabs->onChange = [this] (int) { showEnvelopePage(); };
    if (auto* tabs = dynamic_cast<TabStrip*> (registry.get (Control::fxTabs)))
        tabs->onChange = [this] (int) { showFxPage(); };
}

int T617Editor::selectedTab (Control tabStrip) const
{
    auto* tabs = dynamic_cast<TabStrip*> (registry.get (tabStrip));
    // Falls back to 0 when no TabStrip is registered.
    return tabs != nullptr ? tabs->selected : 0;
}

window::VisibilityInputs T617Editor::visibilityInputs() const
{
    return window::readVisibilityInputs (rawValue, selectedTab (Control::fxTabs), selectedTab (Control::envelopeTabs));
}

void T617Editor::showEnvelopePage()
{
    const auto inputs = visibilityInputs();
    // The envelope view is switched before the page's visibility rule runs.
    envelopeView.selectEnvelope (inputs.envelopePage);
    window::applyVisibility (window::VisibilityStep::envelopePage, inputs, registry.resolver());
}

void T617Editor::showFxPage()
{
    const auto inputs = visibilityInputs();
    window::applyVisibility (window::VisibilityStep::fxPage, inputs, registry.resolver());
}

void T617Editor::updateControlStates()
{
    // Falls back to 2 as the selection when no TileChoice is registered.
    const auto* tiles = dynamic_cast<TileChoice*> (registry.get (Control::chModeTiles));
    const auto inputs = window::readRuleInputs (rawValue, selectedTab (Control::envelopeTabs),
                                                tiles != nullptr ? tiles->selected : 2);
    // appliedRules starts empty, so the first call always applies the enabling rules.
    if (inputs == appliedRules)
        return; // every ruled control already is as these inputs want it
    appliedRules = inputs;
    window::applyEnabledStates (inputs, registry.resolver());
}
