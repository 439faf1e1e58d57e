// Paint time of the control widgets into an image with the software renderer,
// the way the editor repaints them, at scale 1 and 2 (the Arg).
//
//   BM_KnobRow         eight knobs in a row, 56 x 72 each
//   BM_SegmentedChoice five segments, 300 x 24
//   BM_TileChoice      three tiles, 180 x 40
//   BM_ToggleChip      one chip, on, 100 x 22
//   BM_ChoiceBox       a combo box with its text, 120 x 24
//   BM_WheelControl    the pitch wheel, 32 x 124
//   BM_TabStrip        three tabs, 320 x 22
//
// Run from a Release build: build/bench/WidgetPaintBench
#include "editor/theme/LookAndFeel.h"
#include "editor/widgets/Widgets.h"
#include "processor/T617Processor.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
using theme::Palette;

struct Rig
{
    Rig() { theme::useEditorFont(); }
    theme::LookAndFeel lookAndFeel;
    T617Processor processor;
    juce::AudioProcessorValueTreeState& state = processor.parameters;
};

// Made in main and gone before JUCE shuts down.
std::unique_ptr<Rig> theRig;

Rig& rig() { return *theRig; }

// Holds the widgets under test with the editor's look and feel installed.
struct Holder : juce::Component
{
    Holder() { setLookAndFeel (&rig().lookAndFeel); }
    ~Holder() override
    {
        setLookAndFeel (nullptr);
        deleteAllChildren();
    }
};

void paintLoop (benchmark::State& bench, Holder& holder)
{
    const auto scale = (float) bench.range (0);
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) holder.getWidth() * scale),
                       juce::roundToInt ((float) holder.getHeight() * scale), true, juce::SoftwareImageType());
    for (auto _ : bench)
    {
        image.clear (image.getBounds());
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        holder.paintEntireComponent (g, true);
    }
    benchmark::DoNotOptimize (image.getPixelAt (0, 0));
}

void paintOne (benchmark::State& bench, juce::Component* widget, int width, int height)
{
    Holder holder;
    holder.setSize (width, height);
    holder.addAndMakeVisible (widget);
    widget->setBounds (holder.getLocalBounds());
    paintLoop (bench, holder);
}

void BM_KnobRow (benchmark::State& bench)
{
    const char* ids[] { "fltCutoff", "fltReso", "fltDrive", "fltEnv", "fltKey", "fltVel", "fltLfo", "master" };
    Holder holder;
    holder.setSize (8 * 56, 72);
    int x = 0;
    for (const auto* id : ids)
    {
        auto* knob = new Knob (rig().state, id, id, Palette::vcf);
        holder.addAndMakeVisible (knob);
        knob->setBounds (x, 0, 56, 72);
        x += 56;
    }
    paintLoop (bench, holder);
}

void BM_SegmentedChoice (benchmark::State& bench)
{
    paintOne (bench, new SegmentedChoice (rig().state, "voiceMode", {}, Palette::voice), 300, 24);
}

void BM_TileChoice (benchmark::State& bench)
{
    paintOne (bench, new TileChoice (rig().state, "chMode", { "I", "II", "III" }, Palette::fx), 180, 40);
}

void BM_ToggleChip (benchmark::State& bench)
{
    paintOne (bench, new ToggleChip (rig().state, "dlPing", "PING-PONG", Palette::fx), 100, 22);
}

void BM_ChoiceBox (benchmark::State& bench) { paintOne (bench, new ChoiceBox (rig().state, "fltType"), 120, 24); }

void BM_WheelControl (benchmark::State& bench)
{
    paintOne (bench, new WheelControl (rig().state, "pitchWheel", true, [] { return 0.3f; }, "PITCH"), 32, 124);
}

void BM_TabStrip (benchmark::State& bench)
{
    paintOne (bench, new TabStrip ({ "AMP (VCA)", "FILTER", "MOD ENV" }, { Palette::envelopes, Palette::vcf }), 320,
              22);
}
} // namespace

BENCHMARK (BM_KnobRow)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_SegmentedChoice)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_TileChoice)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_ToggleChip)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_ChoiceBox)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_WheelControl)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_TabStrip)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    // Components, fonts and the processor expect JUCE's message manager.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    theRig = std::make_unique<Rig>();
    benchmark::RunSpecifiedBenchmarks();
    theRig.reset();
    benchmark::Shutdown();
    return 0;
}
