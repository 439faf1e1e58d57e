// Cost of one full voice: a held note rendered at 48 kHz in the engine's
// sub-blocks of 32 samples, with the factory tables. "Default" (full 0) is the
// init sound (Wave A alone); "Full" (1) adds Wave B, the analog and sub
// oscillators, noise, the pre-filter stage, vibrato and filter modulation;
// "Busy" (2) is the sound of each of SynthEngineBench's sixteen voices; "Sines"
// (3) is "Full" with the analog oscillator and its sub on their sine waves. The
// counter "perSample" (CPU time per sample) is what sixteen voices multiply;
// "realtime" is seconds of audio per CPU second.
#include "engine/FactoryTables.h"
#include "engine/RomTables.h"
#include "engine/Voice.h"
#include "tests/engine/BusySound.h"
#include "tests/engine/DefaultParams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int subBlock = 32;
constexpr int blockSize = 512;

const t617::FactoryTables& factoryTables()
{
    static const auto tables = std::make_unique<t617::FactoryTables>();
    return *tables;
}

// Arguments: engine (0 "Hybrid", 1 "Clean"), full sound (0/1), filter type,
// wave mode.
void BM_VoiceRender (benchmark::State& state)
{
    t617::warmUpRomTables();
    const auto& tables = factoryTables().tables;
    t617::EngineParams p = t617::test::makeDefaultParams (tables[0].get());
    p.engine = (int) state.range (0);
    p.hybrid = p.engine == 0;
    p.fltType = (int) state.range (2);
    p.wtMode = (int) state.range (3);
    p.tableA = tables[1].get();   // "Analog", 32 frames
    p.waPos = 0.37f;
    if (state.range (1) == 2)
    {
        p = t617::test::busyParams (factoryTables(), p.engine);
        p.fltType = (int) state.range (2);
        p.wtMode = (int) state.range (3);
    }
    else if (state.range (1) != 0)
    {
        const bool sines = state.range (1) == 3;
        p.tableB = tables[20].get();
        p.wbLevel = 0.5f;
        p.wbPos = 0.6f;
        p.waEnvPos = 0.3f;
        p.anLevel = 0.5f;
        p.anWave = sines ? 3 : 4;
        p.subWave = sines ? 2 : 0;
        p.anPwm = 0.3f;
        p.subLevel = 0.4f;
        p.noiseLevel = 0.05f;
        p.anHpf = 2;
        p.fltEnv = 0.4f;
        p.fltLfo = 0.2f;
        p.l1Pitch = 0.3f;
        p.l1Delay = 0.0f;
        p.modPitch = 0.5f;
    }

    t617::Voice voice;
    voice.prepare (sampleRate);
    t617::VoiceStart start;
    start.note = 57;
    start.velocity = 0.8f;
    start.glideFrom = 57.0f;
    voice.start (start, p, 1);

    std::vector<float> left (blockSize), right (blockSize), lfo (subBlock);
    for (int i = 0; i < subBlock; ++i)
        lfo[(size_t) i] = (float) i / subBlock - 0.5f;

    for (auto _ : state)
    {
        std::fill (left.begin(), left.end(), 0.0f);
        std::fill (right.begin(), right.end(), 0.0f);
        for (int i = 0; i < blockSize; i += subBlock)
            voice.render (left.data() + i, right.data() + i, subBlock, p, lfo.data(), 0.0f, 0.0f, 0.0f);
        benchmark::DoNotOptimize (left.data());
        benchmark::DoNotOptimize (right.data());
        benchmark::ClobberMemory();
    }
    if (! voice.active)
        state.SkipWithError ("the voice ended");

    const double samples = (double) state.iterations() * blockSize;
    state.counters["perSample"] = benchmark::Counter (samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate);
}

// {engine, full, filter type, wave mode}
BENCHMARK (BM_VoiceRender)
    ->ArgNames ({ "engine", "full", "filter", "mode" })
    ->Args ({ 0, 0, 0, 0 })
    ->Args ({ 1, 0, 0, 0 })
    ->Args ({ 0, 1, 0, 0 })
    ->Args ({ 1, 1, 0, 0 })
    ->Args ({ 1, 1, 1, 0 })
    ->Args ({ 1, 1, 5, 0 })
    ->Args ({ 1, 1, 0, 2 })
    ->Args ({ 0, 1, 0, 3 })
    ->Args ({ 0, 3, 0, 0 })
    ->Args ({ 0, 2, 0, 0 })
    ->Args ({ 1, 2, 0, 0 });
} // namespace

BENCHMARK_MAIN();
