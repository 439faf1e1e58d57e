// The array versions of the exact fast functions over one sub-block of a
// voice (32 arguments, as the voice passes them), two, four or eight at a time
// (the wider ones only where the processor has them). Argument: the lane set,
// 0 SSE2 (two), 1 AVX2 (four), 2 AVX-512 (eight).
#include "engine/ExactMathBatch.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
constexpr int count = 32;

// Limits the lanes to the benchmark's argument; false (and skipped) where the
// processor lacks them.
bool limitToArgumentLanes (benchmark::State& state)
{
    const auto set = (t617::lanes::LaneSet) state.range (0);
    if (set > t617::lanes::processorLaneSet())
    {
        state.SkipWithError ("the processor has no lanes this wide");
        return false;
    }
    t617::lanes::limitLaneSet (set);
    return true;
}

template <void (*batch) (const float*, float*, int)>
void run (benchmark::State& state, float from, float to)
{
    if (! limitToArgumentLanes (state))
        return;
    std::mt19937 rng (3);
    std::uniform_real_distribution<float> arg (from, to);
    float x[count], y[count];
    for (float& v : x)
        v = arg (rng);

    for (auto _ : state)
    {
        batch (x, y, count);
        benchmark::DoNotOptimize (y);
        benchmark::ClobberMemory();
    }
    t617::lanes::limitLaneSet (t617::lanes::LaneSet::avx512);
    state.counters["perValue"] = benchmark::Counter ((double) state.iterations() * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A pitch's octaves from A4, a vibrato phase's angle, a warped cutoff, a
// saturator's drive.
void exp2Batch (benchmark::State& state) { run<t617::exactmath::exp2Batch> (state, -6.0f, 5.0f); }
void sinBatch (benchmark::State& state) { run<t617::exactmath::sinBatch> (state, 0.0f, 6.2831855f); }
void tanBatch (benchmark::State& state) { run<t617::exactmath::tanBatch> (state, 0.001f, 1.4f); }
void tanhBatch (benchmark::State& state) { run<t617::exactmath::tanhBatch> (state, -2.0f, 2.0f); }

// The vibrato's sines: each call 32 consecutive samples of a 6 Hz sine at
// 48 kHz, the calls taking sixteen voices' phases in turn, spread around the
// circle (off the quadrant edges, where the scalar way takes over), as
// sixteen voices call it.
void sinVibrato (benchmark::State& state)
{
    if (! limitToArgumentLanes (state))
        return;
    constexpr int voices = 16;
    float x[voices][count], y[count];
    for (int v = 0; v < voices; ++v)
        for (int i = 0; i < count; ++i)
            x[v][i] = 6.2831855f * (((float) v + 0.37f) / voices + (float) i * (6.0f / 48000.0f));

    int v = 0;
    for (auto _ : state)
    {
        t617::exactmath::sinBatch (x[v], y, count);
        v = (v + 1) % voices;
        benchmark::DoNotOptimize (y);
        benchmark::ClobberMemory();
    }
    t617::lanes::limitLaneSet (t617::lanes::LaneSet::avx512);
}

BENCHMARK (exp2Batch)->ArgName ("set")->DenseRange (0, 2);
BENCHMARK (sinBatch)->ArgName ("set")->DenseRange (0, 2);
BENCHMARK (tanBatch)->ArgName ("set")->DenseRange (0, 2);
BENCHMARK (tanhBatch)->ArgName ("set")->DenseRange (0, 2);
BENCHMARK (sinVibrato)->ArgName ("set")->DenseRange (0, 2);
} // namespace

BENCHMARK_MAIN();
