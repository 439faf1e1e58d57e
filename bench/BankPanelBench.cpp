// The bank browser's work on a bank of 289 entries (a copy of the factory bank):
//
//   BM_BankRepaint/<width>  a full repaint of the editor with the browser open
//                           (the window under it, then backdrop, box, list rows,
//                           buttons) at 930, 1240 and 2480 wide; compare
//                           EditorWindowBench's BM_RepaintEditor for the window
//                           alone
//   BM_BankRefresh          refreshBankPanel: captions, enabled states, the
//                           list's content and the selection following its entry
//   BM_BankFollowIdle       the check the editor's timer makes while the browser
//                           is open and the bank did not change (target: well
//                           under 1 us)
//   BM_BankAddAndRefresh    "Add Current Sound" through the panel: the processor
//                           stores the sound and sorts, the list refreshes
//
// Run from a Release build: build/bench/BankPanelBench
#include "JuceBenchmarkMain.h"

#include "editor/T617Editor.h"
#include "editor/bank/BankPanel.h"
#include "editor/window/SizeRules.h"
#include "processor/T617Processor.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_BankRepaint (benchmark::State& state)
{
    T617Processor processor;
    processor.newUserBank ("Bench", true);
    const auto width = (int) state.range (0);
    processor.editorW = width;
    processor.editorH = window::heightForWidth (width);
    T617Editor editor (processor);
    editor.openBankPanel();
    editor.getBankPanel().getList().selectRow (3);
    juce::Image image (juce::Image::RGB, width, editor.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_BankRepaint)->Arg (930)->Arg (1240)->Arg (2480)->Unit (benchmark::kMillisecond);

// A browser at design size on a copy of the factory bank.
struct BankOfFactoryCopies
{
    T617Processor processor;
    BankPanel panel { processor };

    BankOfFactoryCopies()
    {
        processor.newUserBank ("Bench", true);
        panel.setSize (1240, 880);
    }
};

void BM_BankRefresh (benchmark::State& state)
{
    BankOfFactoryCopies bench;
    auto& processor = bench.processor;
    auto& panel = bench.panel;
    panel.getList().selectRow (100);

    for (auto _ : state)
    {
        ++processor.bankVersion; // as after an edit: the selection is looked up again
        panel.refreshBankPanel();
        benchmark::DoNotOptimize (panel.getList().getSelectedRow());
    }
}
BENCHMARK (BM_BankRefresh)->Unit (benchmark::kMicrosecond);

void BM_BankFollowIdle (benchmark::State& state)
{
    BankOfFactoryCopies bench;
    bench.panel.refreshBankPanel();

    for (auto _ : state)
        bench.panel.followBank();
}
BENCHMARK (BM_BankFollowIdle)->Unit (benchmark::kNanosecond);

void BM_BankAddAndRefresh (benchmark::State& state)
{
    BankOfFactoryCopies bench;
    auto& processor = bench.processor;
    auto& panel = bench.panel;
    panel.getNameEditor().setText ("Added");

    for (auto _ : state)
    {
        state.PauseTiming();
        if (processor.userBank.size() > 400)
            processor.newUserBank ("Bench", true);
        state.ResumeTiming();
        panel.run (bank::BankButton::addCurrentSound);
    }
}
BENCHMARK (BM_BankAddAndRefresh)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    return runBenchmarksWithJuce (argc, argv);
}
