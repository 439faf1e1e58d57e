// What the section views cost the editor's 30 Hz timer: painting each view into
// an image with the software renderer at window scale 1 and 2 (sizes as laid out
// on the panel), all six views of one panel together, and a refresh pass that
// finds nothing changed.
//
//   BM_Paint<View>/<scale>   one view's paint; scale 1 or 2
//   BM_PaintPanel/<scale>    the envelope, filter and LFO views, both wave strips
//                            and the scope, one after the other (target: under
//                            4 ms at scale 2)
//   BM_RefreshUnchanged      refresh of the envelope, filter and LFO views and both
//                            strips when nothing changed (target: under 5 us; the
//                            tests check that it repaints nothing)
//
// Run from a Release build: build/bench/ViewPaintBench
#include "editor/theme/LookAndFeel.h"
#include "editor/theme/Palette.h"
#include "editor/views/EnvelopeView.h"
#include "editor/views/FilterView.h"
#include "editor/views/LfoView.h"
#include "editor/views/Scope.h"
#include "editor/views/WaveStrip.h"
#include "processor/T617Processor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The views of one panel at their design sizes, on a processor with a busy patch
// and a sounding signal in the scope ring.
struct Panel
{
    Panel()
    {
        theme::useEditorFont();
        setPlain (processor, "waTable", 1.0f);
        setPlain (processor, "wbTable", 20.0f);
        setPlain (processor, "fltType", 0.0f);
        setPlain (processor, "fltReso", 0.8f);
        setPlain (processor, "l1Wave", 5.0f);
        setPlain (processor, "l1Rate", 6.0f);
        processor.voiceSounding.store (true);
        processor.liveWavePosA.store (0.4f);
        for (int i = 0; i < t617::scopeRingSize; ++i)
            processor.scopeBuffer[(size_t) i].store (0.7f * std::sin ((float) i * 0.05f) + 0.2f * std::sin ((float) i * 0.31f));

        envelope.setBounds (0, 0, 400, 100);
        filter.setBounds (0, 0, 164, 128);
        lfo.setBounds (0, 0, 352, 92);
        stripA.setBounds (0, 0, 280, 46);
        stripB.setBounds (0, 0, 280, 46);
        scope.setBounds (0, 0, 146, 42);
        refreshAll();
    }

    void refreshAll()
    {
        envelope.refresh();
        filter.refresh();
        lfo.refresh();
        stripA.refresh();
        stripB.refresh();
    }

    juce::Component* views[6] { &envelope, &filter, &lfo, &stripA, &stripB, &scope };

    T617Processor processor;
    EnvelopeView envelope { processor.parameters };
    FilterView filter { processor.parameters };
    LfoView lfo { processor.parameters };
    WaveStrip stripA { processor, 0, theme::Palette::waveA };
    WaveStrip stripB { processor, 1, theme::Palette::waveB };
    Scope scope { processor };
};

Panel& panel()
{
    static juce::ScopedJuceInitialiser_GUI gui;
    static Panel shared;
    return shared;
}

// Paints into an image kept across iterations, as the editor's window buffer is.
void paintInto (juce::Image& image, juce::Component& view, float scale)
{
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    view.paintEntireComponent (g, false);
}

void paintView (benchmark::State& state, int viewIndex)
{
    auto& view = *panel().views[viewIndex];
    const float scale = (float) state.range (0);
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) view.getWidth() * scale),
                       juce::roundToInt ((float) view.getHeight() * scale), true, juce::SoftwareImageType());
    for (auto _ : state)
        paintInto (image, view, scale);
}

void BM_PaintEnvelopeView (benchmark::State& state) { paintView (state, 0); }
void BM_PaintFilterView (benchmark::State& state) { paintView (state, 1); }
void BM_PaintLfoView (benchmark::State& state) { paintView (state, 2); }
void BM_PaintWaveStrip (benchmark::State& state) { paintView (state, 3); }
void BM_PaintScope (benchmark::State& state) { paintView (state, 5); }

void BM_PaintPanel (benchmark::State& state)
{
    auto& p = panel();
    const float scale = (float) state.range (0);
    std::vector<juce::Image> images;
    for (auto* view : p.views)
        images.emplace_back (juce::Image::ARGB, juce::roundToInt ((float) view->getWidth() * scale),
                             juce::roundToInt ((float) view->getHeight() * scale), true, juce::SoftwareImageType());
    for (auto _ : state)
        for (size_t i = 0; i < images.size(); ++i)
            paintInto (images[i], *p.views[i], scale);
}

void BM_RefreshUnchanged (benchmark::State& state)
{
    auto& p = panel();
    for (auto _ : state)
        p.refreshAll();
}
} // namespace

BENCHMARK (BM_PaintEnvelopeView)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PaintFilterView)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PaintLfoView)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PaintWaveStrip)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PaintScope)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PaintPanel)->Arg (1)->Arg (2)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_RefreshUnchanged)->Unit (benchmark::kNanosecond);

BENCHMARK_MAIN();
