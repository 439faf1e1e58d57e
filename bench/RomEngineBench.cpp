// Cost of the "T617" engine: eight held voices rendered at 48 kHz (so the
// resampler runs) in 512-sample blocks. The counter "realtime" is seconds of audio
// per second of CPU; one core should manage well over 100.
#include "engine/RomEngine.h"
#include "engine/RomTables.h"
#include "tests/engine/DefaultParams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

void renderHeldVoices (benchmark::State& state, const t617::RomEngineParams& params)
{
    t617::warmUpRomTables();
    t617::RomEngine engine;
    engine.setSampleRate (sampleRate);
    engine.noteParams = params;
    for (int note : { 48, 52, 55, 59, 60, 64, 67, 71 })
        engine.noteOn (note, 0.8f);

    std::vector<float> left (blockSize), right (blockSize);
    for (auto _ : state)
    {
        std::fill (left.begin(), left.end(), 0.0f);
        std::fill (right.begin(), right.end(), 0.0f);
        engine.render (left.data(), right.data(), blockSize, params);
        benchmark::DoNotOptimize (left.data());
        benchmark::DoNotOptimize (right.data());
        benchmark::ClobberMemory();
    }

    state.counters["realtime"] = benchmark::Counter ((double) state.iterations() * blockSize / sampleRate,
                                                     benchmark::Counter::kIsRate);
}

// The panel defaults: Wave A only, filter saturation on.
void BM_RomEngineDefaultVoices (benchmark::State& state)
{
    renderHeldVoices (state, t617::test::makeDefaultParams().rom);
}

// Everything a voice can run at once: both waves with unison copies, the analog
// oscillator with sub and noise, drift and vibrato.
void BM_RomEngineFullVoices (benchmark::State& state)
{
    auto p = t617::test::makeDefaultParams().rom;
    p.unison = true;
    p.waveB = p.waveA;
    p.levelB = 0.8f;
    p.pitchB = -192;
    p.anLevel = 0.6f;
    p.anWave = 4;
    p.anPwm = 0.5f;
    p.subLevel = 0.5f;
    p.noiseLevel = 0.2f;
    p.l1Pitch = 0.3f;
    p.l1Amp = 0.2f;
    p.resonance = 2;
    renderHeldVoices (state, p);
}
} // namespace

BENCHMARK (BM_RomEngineDefaultVoices);
BENCHMARK (BM_RomEngineFullVoices);
BENCHMARK_MAIN();
