// What the processor adds around the engine, and what a host waits for when it
// creates processors.
//
//   BM_FirstProcessorConstruction   the first processor of the process: builds the
//                                   factory tables (run first, once)
//   BM_SecondProcessorConstruction  a processor made while another exists: shares them
//                                   ("/once": a single one, on fresh memory)
//   BM_ScanThenOpen                 a processor made and destroyed, then another, with
//                                   none alive in between (the tables' grace period)
//   BM_ProcessorBlock               processBlock of a full processor: 16 held voices,
//                                   default patch with chorus, delay and reverb on
//   BM_EngineRenderOnly             the engine's own render of the same block with the
//                                   same records, without the processor around it
//   BM_SaveState                    getStateInformation: the host state of a patch
//                                   with an 8-frame user table, factory bank selected
//   BM_RestoreState                 setStateInformation of that state
//
// The processor's own per-block work is the ratio ProcessorBlock / EngineRenderOnly
// minus one (target: at most 5 %). Run from a Release build, e.g.
//   build/bench/ProcessorBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "processor/T617Processor.h"
#include "tests/processor/ProcessorTestAccess.h"

#include "JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int numHeldVoices = 16;

void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Default patch with the master chain doing work.
void setUpPatch (T617Processor& p)
{
    setPlain (p, "chMix", 0.5f);
    setPlain (p, "dlMix", 0.3f);
    setPlain (p, "rvMix", 0.3f);
    setPlain (p, "bassBoost", 0.5f);
}

juce::MidiBuffer heldNotes()
{
    juce::MidiBuffer midi;
    for (int i = 0; i < numHeldVoices; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 40 + 3 * i, (juce::uint8) 100), 0);
    return midi;
}

double secondsSince (std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

void BM_FirstProcessorConstruction (benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        auto processor = std::make_unique<T617Processor>();
        state.SetIterationTime (secondsSince (start));
        benchmark::DoNotOptimize (processor.get());
    }
}

void BM_SecondProcessorConstruction (benchmark::State& state)
{
    T617Processor first;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        auto second = std::make_unique<T617Processor>();
        state.SetIterationTime (secondsSince (start));
        benchmark::DoNotOptimize (second.get());
        second.reset();
    }
}

// A host's scan, then the real instance: the scanning processor goes and a new
// one comes while no other exists. Within the tables' grace period the new one
// takes the kept set instead of building it again.
void BM_ScanThenOpen (benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        std::make_unique<T617Processor>().reset();
        auto real = std::make_unique<T617Processor>();
        state.SetIterationTime (secondsSince (start));
        benchmark::DoNotOptimize (real.get());
    }
}

void reportRealtime (benchmark::State& state)
{
    state.counters["realtime"] = benchmark::Counter ((double) state.iterations() * blockSize / sampleRate,
                                                     benchmark::Counter::kIsRate);
}

void BM_ProcessorBlock (benchmark::State& state)
{
    T617Processor processor;
    setUpPatch (processor);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    auto notes = heldNotes();
    processor.processBlock (buffer, notes);

    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }

    state.counters["voices"] = processor.activeVoiceCount.load();
    reportRealtime (state);
}

void BM_EngineRenderOnly (benchmark::State& state)
{
    // The processor only lends its parameters and tables; its engine stays idle.
    T617Processor processor;
    setUpPatch (processor);

    t617::EngineParams params;
    t617::TransportInfo transport;
    T617ProcessorTestAccess::fillEngineParams (processor, params, transport);

    t617::SynthEngine engine;
    engine.prepare (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    const auto render = [&] (const juce::MidiBuffer& midi) {
        t617::MasterChainSettings chain;
        T617ProcessorTestAccess::fillMasterChainSettings (processor, chain, transport);
        engine.render (buffer, midi, params, transport, chain);
    };
    render (heldNotes());

    const juce::MidiBuffer none;
    for (auto _ : state)
    {
        render (none);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }

    state.counters["voices"] = engine.statusVoiceCount;
    reportRealtime (state);
}

void BM_SaveState (benchmark::State& state)
{
    T617Processor processor;
    setUpPatch (processor);

    juce::MemoryBlock blob;
    for (auto _ : state)
    {
        blob.reset();
        processor.getStateInformation (blob);
        benchmark::DoNotOptimize (blob.getData());
    }
    state.counters["bytes"] = (double) blob.getSize();
}

void BM_RestoreState (benchmark::State& state)
{
    T617Processor processor;
    setUpPatch (processor);
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);

    for (auto _ : state)
        processor.setStateInformation (blob.getData(), (int) blob.getSize());
}
} // namespace

BENCHMARK (BM_FirstProcessorConstruction)->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);
// Once with fresh memory, as a host sees it, then repeatedly (the allocator
// hands back the pages of the previous iteration).
BENCHMARK (BM_SecondProcessorConstruction)->Name ("BM_SecondProcessorConstruction/once")->Iterations (1)
    ->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SecondProcessorConstruction)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ScanThenOpen)->UseManualTime()->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ProcessorBlock)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_EngineRenderOnly)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_SaveState)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_RestoreState)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv) { return runBenchmarksWithJuce (argc, argv); }
