// The whole engine at 48 kHz in 512-sample blocks: sixteen held full voices in
// "Hybrid" and in "Clean" with every source, the "Ladder 24" filter, vibrato and
// the full master chain; sixteen notes of the "Init" sound (every parameter at
// its default, no effect); eight "T617" voices with the chain; and idle engines:
// effects off with no note ever played, and the full patch with every effect on
// after sixteen notes have been played, released and their tails have run out.
// "realtime" is seconds of audio per second of rendering (mean block time);
// "worstRealtime" is the same for the slowest single block. The block times are
// beside them in microseconds.
#include "engine/FactoryTables.h"
#include "engine/SynthEngine.h"
#include "tests/engine/BusySound.h"
#include "tests/engine/DefaultParams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

const t617::FactoryTables& factoryTables()
{
    static const t617::FactoryTables tables;
    return tables;
}

t617::EngineParams busyParams (int engine) { return t617::test::busyParams (factoryTables(), engine); }
using t617::test::fullChain;

void run (benchmark::State& state, const t617::EngineParams& params, const t617::MasterChainSettings& chain,
          int notes, bool releaseAndRest = false)
{
    t617::SynthEngine engine;
    engine.prepare (sampleRate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    const t617::TransportInfo transport;

    juce::MidiBuffer keys;
    for (int k = 0; k < notes; ++k)
        keys.addEvent (juce::MidiMessage::noteOn (1, 36 + 3 * k, (juce::uint8) 100), k);
    engine.render (buffer, keys, params, transport, chain);

    // Past the attacks and the gain ramp, into the held sound.
    const juce::MidiBuffer none;
    for (int b = 0; b < 50; ++b)
        engine.render (buffer, none, params, transport, chain);

    if (releaseAndRest)
    {
        juce::MidiBuffer offs;
        for (int k = 0; k < notes; ++k)
            offs.addEvent (juce::MidiMessage::noteOff (1, 36 + 3 * k), k);
        engine.render (buffer, offs, params, transport, chain);
        const int maxBlocks = (int) (60.0 * sampleRate / blockSize);
        for (int b = 0; b < maxBlocks && ! engine.masterChain().isIdle(); ++b)
            engine.render (buffer, none, params, transport, chain);
        if (! engine.masterChain().isIdle())
            state.SkipWithError ("the chain never came to rest");
    }

    double total = 0.0, worst = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        engine.render (buffer, none, params, transport, chain);
        const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        total += seconds;
        worst = std::max (worst, seconds);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const double blockSeconds = blockSize / sampleRate;
    const auto iterations = (double) state.iterations();
    state.counters["realtime"] = blockSeconds * iterations / total;
    state.counters["worstRealtime"] = blockSeconds / worst;
    state.counters["meanBlockUs"] = 1.0e6 * total / iterations;
    state.counters["worstBlockUs"] = 1.0e6 * worst;
    state.counters["voices"] = engine.statusVoiceCount;
}

void sixteenHybridVoices (benchmark::State& state) { run (state, busyParams (0), fullChain(), 16); }
void sixteenCleanVoices (benchmark::State& state) { run (state, busyParams (1), fullChain(), 16); }
void sixteenInitVoices (benchmark::State& state)
{
    run (state, t617::test::makeDefaultParams (factoryTables().tables[0].get()), t617::MasterChainSettings(), 16);
}
void eightRomVoices (benchmark::State& state) { run (state, busyParams (2), fullChain(), 8); }

void idleEngine (benchmark::State& state)
{
    t617::EngineParams p = busyParams (0);
    p.bassBoost = 0.0f;
    t617::MasterChainSettings off;
    off.chorusMix = off.delayMix = off.reverbMix = 0.0f;
    off.masterGain = 0.5f;
    run (state, p, off, 0);
}

void idleFullPatch (benchmark::State& state) { run (state, busyParams (0), fullChain(), 16, true); }
} // namespace

BENCHMARK (sixteenHybridVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (sixteenCleanVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (sixteenInitVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (eightRomVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (idleEngine)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (idleFullPatch)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK_MAIN();
