// The wavetable editor's costs on the message thread.
//
//   BM_DrawnStrokeToPublished   one stroke across a whole frame, then the frame's
//                               rebuild and hand-over to the audio thread (what a
//                               timer tick does after drawing)
//   BM_ResizeTable              re-interpolating 64 frames to a new count, with
//                               and without rebuilding the new table
//   BM_StackViewPaint           the 3D view at scale 2: from its cached picture,
//                               and after a change of the table (picture redrawn)
//   BM_ImportWavetableFile      reading a 64-frame WAV file into a table, with and
//                               without the rebuild that precedes installing it
//
// Targets: a drawn point is heard within one 30 Hz tick plus one audio block, so
// the stroke-to-published time must stay well below 33 ms; the 3D view repaints
// from cache in under 2 ms. Run from a Release build:
//   xvfb-run -a build/bench/WavetableEditorBench
#include "editor/wavetable/FrameDrawing.h"
#include "editor/wavetable/FrameOperations.h"
#include "editor/wavetable/WaveDisplay.h"
#include "editor/wavetable/WavetableFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include "JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

namespace
{
std::unique_ptr<t617::Wavetable> noiseTable (int frames)
{
    auto t = std::make_unique<t617::Wavetable> ("User", frames);
    juce::Random random (3);
    for (int f = 0; f < frames; ++f)
        waveedit::writeShape (waveedit::Shape::noise, t->frameData (f), random);
    t->normalise (0.98f);
    t->rebuildAll();
    return t;
}

void BM_DrawnStrokeToPublished (benchmark::State& state)
{
    T617Processor processor;
    auto* table = processor.getTable (T617Processor::userTableIndex);
    const waveedit::PlotInner inner ({ 0, 0, 900, 320 });
    float level = 0.5f;
    for (auto _ : state)
    {
        level = -level;
        waveedit::drawStroke (table->frameData (0), inner, { 0.0f, 160.0f - level * 100.0f },
                              { 900.0f, 160.0f + level * 100.0f }, true, false, false);
        processor.rebuildUserTableFrame (0);
        benchmark::DoNotOptimize (processor.getPublishedUserTable());
    }
}
BENCHMARK (BM_DrawnStrokeToPublished)->Unit (benchmark::kMicrosecond);

void BM_ResizeTable (benchmark::State& state)
{
    const auto source = noiseTable (64);
    const int count = (int) state.range (0);
    const bool rebuild = state.range (1) != 0;
    for (auto _ : state)
    {
        auto t = waveedit::resizeTable (*source, count, 0);
        if (rebuild)
            t->rebuildAll();
        benchmark::DoNotOptimize (t->frameData (0));
    }
    state.SetLabel (rebuild ? "with rebuild" : "frames only");
}
BENCHMARK (BM_ResizeTable)->Args ({ 32, 0 })->Args ({ 32, 1 })->Args ({ 16, 1 })->Unit (benchmark::kMillisecond);

void BM_StackViewPaint (benchmark::State& state)
{
    const bool changeEachTime = state.range (0) != 0;
    {
        T617Processor processor;
        auto table = noiseTable (64);
        processor.installUserTable (table);
        auto* parameter = processor.parameters.getParameter ("waTable");
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (48.0f));

        WaveDisplay display (processor);
        display.setBounds (0, 0, 900, 400);
        juce::Image image (juce::Image::ARGB, 1800, 800, true);
        for (auto _ : state)
        {
            if (changeEachTime)
                ++processor.getTable (T617Processor::userTableIndex)->version;
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale (2.0f));
            display.paint (g);
        }
    }
    state.SetLabel (changeEachTime ? "after a change" : "from cache");
}
BENCHMARK (BM_StackViewPaint)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);

void BM_ImportWavetableFile (benchmark::State& state)
{
    const bool rebuild = state.range (0) != 0;
    juce::TemporaryFile file (".wav");
    {
        const auto table = noiseTable (64);
        waveedit::exportWavetable (*table, file.getFile());
    }
    for (auto _ : state)
    {
        auto t = waveedit::importWavetable (file.getFile()).table;
        if (rebuild)
            t->rebuildAll();
        benchmark::DoNotOptimize (t->frameData (0));
    }
    state.SetLabel (rebuild ? "with rebuild" : "read only");
}
BENCHMARK (BM_ImportWavetableFile)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv) { return runBenchmarksWithJuce (argc, argv); }
