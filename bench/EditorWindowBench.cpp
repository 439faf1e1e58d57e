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
//   BM_OpenEditor/<width>   opening the editor window: construction (every
//                           control, the first layout and timer pass, the preset
//                           list) plus the first paint into an image
//                           (target: under 100 ms at 1240)
//   BM_RepaintEditor/<width> a full repaint of the window with all its children
//                           (target: under 16 ms at 2480)
//   BM_RepaintEditorAfterAutomation/<width>  a frame after host automation moved
//                           all 104 parameters: the controls following them, a
//                           timer pass and a full repaint
//   BM_EditorIdleTick       the window's 30 Hz pass (with the wavetable editor's
//                           tick) with nothing changed (target: under 20 us, no
//                           repaint)
//   BM_IdleEditorSecond/<width> one second of an open editor on a silent
//                           instrument, as a host pays for it: 30 passes of the
//                           window's timer (it ticks the wavetable editor), each after
//                           1/30 s of silence reached the scope's ring, and the
//                           painting of the areas they asked to repaint; the
//                           counter "areas" says how many (target: none, so well
//                           under 1 ms, 0.1 % of a core)
//
// Run from a Release build: build/bench/EditorWindowBench
#include "editor/T617Editor.h"
#include "editor/window/ControlMap.h"
#include "editor/window/ControlRules.h"
#include "editor/window/PanelPainting.h"
#include "editor/window/PresetBar.h"
#include "editor/window/ProcessorLinks.h"
#include "editor/window/SizeRules.h"
#include "editor/window/TimerSteps.h"
#include "processor/ScopeRing.h"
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
    for (const auto& entry : controlMap())
    {
        auto& c = components[entry.control] = std::make_unique<juce::Component>();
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
// The real editor window, opened at a stored width.
std::unique_ptr<T617Editor> openEditor (T617Processor& processor, int width)
{
    processor.editorW = width;
    processor.editorH = window::heightForWidth (width);
    return std::make_unique<T617Editor> (processor);
}

void BM_OpenEditor (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    for (auto _ : state)
    {
        auto editor = openEditor (processor, width);
        auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_OpenEditor)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

void BM_RepaintEditor (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    auto editor = openEditor (processor, width);
    juce::Image image (juce::Image::RGB, width, editor->getHeight(), true);
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, false);
    }
    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_RepaintEditor)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

// A frame of the editor after host automation moved every parameter at once:
// the controls following their parameters, a timer pass and the full repaint
// (what a host's call to let the plug-in's window run costs, under VST2 with the
// host's lock held).
void BM_RepaintEditorAfterAutomation (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    auto editor = openEditor (processor, width);
    juce::Image image (juce::Image::RGB, width, editor->getHeight(), true);
    juce::Random random (1);
    const auto& parameters = processor.getParameters();

    for (auto _ : state)
    {
        for (auto* parameter : parameters)
            parameter->setValueNotifyingHost (random.nextFloat());
        editor->timerCallback();
        juce::Graphics g (image);
        editor->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_RepaintEditorAfterAutomation)->Arg (1240)->Unit (benchmark::kMillisecond);

// The editor's own timer pass with nothing changed (the scope stand-in's repaint
// request is all it asks for).
void BM_EditorIdleTick (benchmark::State& state)
{
    T617Processor processor;
    auto editor = openEditor (processor, 1240);
    editor->timerCallback();
    for (auto _ : state)
        editor->timerCallback();
}
BENCHMARK (BM_EditorIdleTick)->Unit (benchmark::kMicrosecond);

// Collects the areas the window asks to repaint, as its peer would.
struct DirtyAreas : juce::CachedComponentImage
{
    explicit DirtyAreas (juce::Component& c) : owner (c) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { areas.add (owner.getLocalBounds()); return true; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return true; }
    void releaseResources() override {}
    juce::Component& owner;
    juce::RectangleList<int> areas;
};

void BM_IdleEditorSecond (benchmark::State& state)
{
    T617Processor processor;
    const auto width = (int) state.range (0);
    auto editor = openEditor (processor, width);
    editor->setVisible (true); // as in a window: hidden components ask for no repaint
    auto* dirty = new DirtyAreas (*editor);
    editor->setCachedComponentImage (dirty); // the editor owns it from here
    juce::Image window (juce::Image::RGB, width, editor->getHeight(), true);
    const std::vector<float> silence (1600, 0.0f);
    int64_t areas = 0;

    const auto tick = [&]
    {
        t617::writeScopeRing (processor.scopeBuffer, processor.scopeWritePos, silence.data(), silence.data(),
                              (int) silence.size());
        editor->timerCallback();
        for (const auto& area : dirty->areas)
        {
            juce::Graphics g (window);
            g.reduceClipRegion (area);
            editor->paintEntireComponent (g, false);
        }
        areas += dirty->areas.getNumRectangles();
        dirty->areas.clear();
    };

    // The window as it first appears, with every cache filled.
    {
        juce::Graphics g (window);
        editor->paintEntireComponent (g, false);
    }
    for (int i = 0; i < 3; ++i)
        tick();
    areas = 0;

    for (auto _ : state)
    {
        for (int i = 0; i < 30; ++i)
            tick();
        benchmark::DoNotOptimize (window.getPixelAt (10, 10));
    }
    state.counters["areas"] = benchmark::Counter ((double) areas, benchmark::Counter::kAvgIterations);
}
BENCHMARK (BM_IdleEditorSecond)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
