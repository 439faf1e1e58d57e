// The plug-in's editor window: the whole panel drawn in a 1240 x 880 design space
// and scaled uniformly to the window's width, with every control bound to its
// parameter, the section views, the preset bar, the on-screen keyboard and wheels,
// and the bank browser and the About overlay over it.
//
// The window only wires things together: what each control is, the rules that
// enable and show them, where they sit, what the panel paints and what the preset
// bar does live as tables and plain functions in editor/window/, which the tests
// reach without a window. The editor talks to the processor through its public
// members and program interface only. A 30 Hz timer polls the parameters and the
// published status (and ticks the wavetable editor) and touches a control or
// repaints a view only when what it shows changes.
//
// Message thread only. The member functions are split by job: T617Editor.cpp
// (construction, size, timer, mouse), T617EditorControls.cpp (controls from the
// map, pages, enabling rules), T617EditorLayout.cpp (layout and painting) and
// T617EditorPresetBar.cpp (the preset bar).
#pragma once

#include "editor/about/AboutOverlay.h"
#include "editor/bank/BankPanel.h"
#include "editor/theme/LookAndFeel.h"
#include "editor/views/EnvelopeView.h"
#include "editor/views/FilterView.h"
#include "editor/views/LfoView.h"
#include "editor/views/Scope.h"
#include "editor/views/WaveStrip.h"
#include "editor/wavetable/WaveDisplay.h"
#include "editor/widgets/Widgets.h"
#include "editor/window/ControlRegistry.h"
#include "editor/window/ControlRules.h"
#include "editor/window/DesignSpaceTooltips.h"
#include "editor/window/HoverTooltips.h"
#include "editor/window/PacedRedraw.h"
#include "editor/window/PanelPainting.h"
#include "editor/window/PresetFileDialogs.h"
#include "editor/window/ProcessorLinks.h"
#include "editor/window/SizeRules.h"
#include "editor/window/TimerSteps.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class T617Processor;

class T617Editor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    using AboutOverlay = about::AboutOverlay;

    // The clock measures the settle time after opening (see SizeRules.h); tests
    // pass their own.
    explicit T617Editor (T617Processor& processor, window::MillisecondClock clock = &juce::Time::getMillisecondCounter);
    ~T617Editor() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // One pass of the 30 Hz timer; public so tests and benchmarks can tick.
    void timerCallback() override;

    // Stores the editor's size when the user lets go of the corner resizer.
    struct SizeConstrainer : juce::ComponentBoundsConstrainer
    {
        std::function<void()> onResizeEnd;
        void resizeEnd() override
        {
            if (onResizeEnd)
                onResizeEnd();
        }
    };

    // The component of a control, wherever it lives (the wave-mode selector sits
    // inside the wavetable editor).
    juce::Component* componentFor (window::Control control) const { return registry.get (control); }

    // Window width / 1240; 1 before the first layout with a width.
    float getDesignScale() const { return lookAndFeel.getDesignScale(); }
    juce::AffineTransform getDesignTransform() const;

    void showEnvelopePage();
    void showFxPage();
    void updateControlStates();

    void rebuildPresetList();
    void refreshPresetName();
    void selectPreviousPreset();
    void selectNextPreset();
    void savePreset();
    void loadPreset();
    void openBankPanel();
    void openAbout();

    window::PresetFileDialogs& presetFileDialogs() { return presetFiles; }
    juce::ComboBox& getPresetBox() { return presetBox; }
    const juce::OwnedArray<Knob>& getKnobs() const { return knobs; }
    SizeConstrainer& getSizeConstrainer() { return constrainer; }
    AboutOverlay& getAbout() { return about; }
    BankPanel& getBankPanel() { return bankPanel; }

private:
    void createControls();
    juce::Component* frameworkComponent (window::Control control);
    juce::Component* nestedComponent (window::Control control);
    void wireControls();
    void applyStoredSize();
    void storeSize();
    int selectedTab (window::Control tabStrip) const;
    window::VisibilityInputs visibilityInputs() const;
    window::PanelPaintState paintState() const;
    juce::Rectangle<int> readoutAt (juce::Point<int> designPosition) const;

    T617Processor& processor;
    juce::AudioProcessorValueTreeState& parameters;
    window::RawValue rawValue;
    window::DesignSpaceTooltips<theme::LookAndFeel> lookAndFeel;
    window::HoverTooltips tooltips { *this, 600, [this] { return getDesignTransform(); } };
    std::vector<window::PanelCard> cards;
    window::PanelBackdrop backdrop;

    juce::OwnedArray<Knob> knobs;                           // every knob, in creation order
    std::vector<std::unique_ptr<juce::Component>> widgets;  // the map's other widgets
    window::ControlRegistry registry;

    juce::TextButton prevPresetButton, nextPresetButton, saveButton, loadButton, aboutButton, bankButton;
    juce::ComboBox presetBox;
    window::ProcessorPrograms programs;
    window::TimerMemory timerMemory;
    std::optional<window::VisibilityInputs> appliedVisibility; // what the every-tick and FX-page rules last applied
    std::optional<window::RuleInputs> appliedRules;            // what the enabling rules last applied

    Scope scope;
    WaveStrip waveStripA, waveStripB;
    WaveDisplay waveDisplay;
    FilterView filterView;
    EnvelopeView envelopeView;
    LfoView lfoView;

    juce::TextButton romPrevButton, romNextButton;
    window::SizeMemory sizeMemory;
    SizeConstrainer constrainer;
    juce::Slider hwTuneSlider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> hwTuneAttachment;

    juce::Label modLfoHint;

    window::PresetFileDialogs presetFiles;
    juce::MidiKeyboardComponent keyboard;
    AboutOverlay about;
    BankPanel bankPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (T617Editor)
};
