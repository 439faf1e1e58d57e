// The array versions of the exact fast functions over one sub-block of a
// voice (32 arguments, as the voice passes them), two, four or eight at a time
// (the wider ones only where the processor has them). Arguments: lanes.
#include "engine/ExactMathBatch.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
constexpr int count = 32;

template <void (*batch) (const float*, float*, int)>
void run (benchmark::State& state, float from, float to)
{
    const int lanes = (int) state.range (0);
    if (lanes > t617::exactmath::detail::processorBatchLanes())
    {
        state.SkipWithError ("the processor has no lanes this wide");
        return;
    }
    t617::exactmath::limitBatchLanes (lanes);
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
    t617::exactmath::limitBatchLanes (8);
    state.counters["perValue"] = benchmark::Counter ((double) state.iterations() * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A pitch's octaves from A4, a vibrato phase's angle, a warped cutoff.
void exp2Batch (benchmark::State& state) { run<t617::exactmath::exp2Batch> (state, -6.0f, 5.0f); }
void sinBatch (benchmark::State& state) { run<t617::exactmath::sinBatch> (state, 0.0f, 6.2831855f); }
void tanBatch (benchmark::State& state) { run<t617::exactmath::tanBatch> (state, 0.001f, 1.4f); }

BENCHMARK (exp2Batch)->ArgName ("lanes")->Arg (2)->Arg (4)->Arg (8);
BENCHMARK (sinBatch)->ArgName ("lanes")->Arg (2)->Arg (4)->Arg (8);
BENCHMARK (tanBatch)->ArgName ("lanes")->Arg (2)->Arg (4)->Arg (8);
} // namespace

BENCHMARK_MAIN();
