// The editor window's own work, ahead of the window itself:
//
//   BM_PanelPaint/<width>   the window's own picture (background, cards, header,
//                           counter, captions, hint) painted into an image at
//                           930, 1240 and 2480 wide, from nothing (the first paint
//                           at a size)
//   BM_PanelRepaintCached/<width>  a full repaint through PanelBackdrop: the static
//                           layer copied from its image, the live layer painted
//   BM_IdleTick             one 30 Hz tick's logic with nothing changed: reading
//                           the parameters, the enabling rules over every
//                           control, the every-tick and FX-page visibility, the
//                           timer's change decisions (target: well under 20 us)
//   BM_PresetListRebuild    the 289 factory programs into the preset box
//   BM_OpenPanel/<width>    what opening the editor will cost of this folder's
//                           part: every widget built from the map, laid out, the
//                           panel and widgets painted into an image (no views,
//                           no wavetable editor yet)
//   BM_RepaintPanel/<width> a full repaint of that panel
//
// Run from a Release build: build/bench/EditorWindowBench
#include "editor/theme/LookAndFeel.h"
#include "editor/window/ControlMap.h"
#include "editor/window/ControlRegistry.h"
#include "editor/window/ControlRules.h"
#include "editor/window/PanelPainting.h"
#include "editor/window/PresetBar.h"
#include "editor/window/ProcessorLinks.h"
#include "editor/window/SizeRules.h"
#include "editor/window/TimerSteps.h"
#include "editor/window/WidgetFactory.h"
#include "processor/T617Processor.h"

#include <benchmark/benchmark.h>

#include <map>

namespace
{
void BM_PanelPaint (benchmark::State& state)
{
    const auto width = (int) state.range (0);
    const auto scale = *window::designScale (width);
    juce::Image image (juce::Image::ARGB, width, window::heightForWidth (width), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        window::paintPanel (g, window::panelCards(), { 3, 0, 2 });
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_PanelPaint)->Arg (930)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

// What the window does on a full repaint: the cached static layer plus the live one.
void BM_PanelRepaintCached (benchmark::State& state)
{
    const auto width = (int) state.range (0);
    // An opaque window's backing image on Linux is RGB.
    juce::Image image (juce::Image::RGB, width, window::heightForWidth (width), true);
    window::PanelBackdrop backdrop;
    {
        juce::Graphics g (image);
        backdrop.paint (g, width, window::panelCards(), { 3, 0, 2 }); // the first paint fills the cache
    }

    for (auto _ : state)
    {
        juce::Graphics g (image);
        backdrop.paint (g, width, window::panelCards(), { 3, 0, 2 });
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_PanelRepaintCached)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

void BM_IdleTick (benchmark::State& state)
{
    using namespace window;
    T617Processor processor;
    juce::Component editor;
    std::map<Control, std::unique_ptr<juce::Component>> components;
    for (const auto& spec : controlMap())
    {
        auto& c = components[spec.control] = std::make_unique<juce::Component>();
        editor.addAndMakeVisible (*c);
    }
    const ComponentOf componentOf = [&] (Control c) { return components.at (c).get(); };
    const auto raw = rawValuesOf (processor.parameters);
    TimerMemory memory;
    ProcessorPrograms programs (processor);

    const auto tick = [&]
    {
        const auto visibility = readVisibilityInputs (raw, 0, 0);
        applyVisibility (VisibilityStep::everyTick, visibility, componentOf);
        applyVisibility (VisibilityStep::fxPage, visibility, componentOf);
        applyEnabledStates (readRuleInputs (raw, 0, 2), componentOf);
        const auto actions = decideTimerActions (memory, { processor.activeVoiceCount.load(),
                                                           juce::roundToInt (raw ("engine")),
                                                           juce::roundToInt (raw ("voiceMode")), processor.bankVersion,
                                                           programs.presetName() });
        memory.lastBankVersion = processor.bankVersion;
        memory.lastPresetName = programs.presetName();
        return actions;
    };
    tick(); // the first tick acts on everything

    for (auto _ : state)
        benchmark::DoNotOptimize (tick().any());
}
BENCHMARK (BM_IdleTick)->Unit (benchmark::kMicrosecond);

void BM_PresetListRebuild (benchmark::State& state)
{
    T617Processor processor;
    window::ProcessorPrograms programs (processor);
    juce::ComboBox box;

    for (auto _ : state)
    {
        window::fillPresetBox (box, window::presetBoxEntries (programs));
        window::showPresetName (box, programs);
        benchmark::DoNotOptimize (box.getNumItems());
    }
}
BENCHMARK (BM_PresetListRebuild)->Unit (benchmark::kMillisecond);
// The panel with the widgets of the map: a stand-in for the window until the
// views join it.
struct PanelStandIn : juce::Component
{
    PanelStandIn (T617Processor& processor, int width)
    {
        setLookAndFeel (&lookAndFeel);
        const window::WheelSources wheels { [&processor] { return processor.pitchWheelPosition.load(); },
                                            [&processor] { return processor.modWheelPosition.load(); } };
        for (const auto& spec : window::controlMap())
            if (auto widget = window::createWidget (spec, processor.parameters, wheels))
            {
                addChildComponent (*widget);
                widget->setVisible (! spec.startsHidden);
                registry.add (spec.control, *widget);
                widgets.push_back (std::move (widget));
            }
        setSize (width, window::heightForWidth (width));
    }
    ~PanelStandIn() override
    {
        widgets.clear();
        setLookAndFeel (nullptr);
    }
    void resized() override { window::layOutControls (registry, *this); }
    void paint (juce::Graphics& g) override { backdrop.paint (g, getWidth(), window::panelCards(), { 3, 0, 2 }); }

    theme::LookAndFeel lookAndFeel;
    window::ControlRegistry registry;
    window::PanelBackdrop backdrop;
    std::vector<std::unique_ptr<juce::Component>> widgets;
};

void BM_OpenPanel (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    for (auto _ : state)
    {
        PanelStandIn panel (processor, width);
        auto image = panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_OpenPanel)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

void BM_RepaintPanel (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    PanelStandIn panel (processor, width);
    juce::Image image (juce::Image::RGB, width, panel.getHeight(), true);
    {
        juce::Graphics g (image);
        panel.paintEntireComponent (g, false);
    }
    for (auto _ : state)
    {
        juce::Graphics g (image);
        panel.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_RepaintPanel)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
