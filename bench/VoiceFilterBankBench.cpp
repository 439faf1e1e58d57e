// The filter bank alone: sixteen voices' filters over one 32-sample sub-block,
// four, eight or sixteen lanes to a register (the wider ones only where the
// processor has AVX2 or AVX-512). Arguments: filter type, analog mode, lane set
// (0 SSE2, 1 AVX2, 2 AVX-512).
#include "engine/VoiceFilterBank.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
void BM_FilterBank (benchmark::State& state)
{
    const int type = (int) state.range (0);
    const bool analog = state.range (1) != 0;
    const auto set = (t617::lanes::LaneSet) state.range (2);
    if (set > t617::lanes::processorLaneSet())
    {
        state.SkipWithError ("the processor has no lanes this wide");
        return;
    }
    t617::lanes::limitLaneSet (set);

    constexpr int lanes = t617::VoiceFilterBank::maxLanes, count = t617::VoiceFilterBank::maxChunk;
    t617::VoiceFilterBank bank;
    std::mt19937 rng (5);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    for (int l = 0; l < lanes; ++l)
    {
        t617::VoiceFilter filter;
        const auto setup = filter.makeSetup (type, analog, 0.4f, 0.3f, 0.0f, 3.1415927f / 48000.0f, 48000.0f, 21600.0f);
        bank.setLane (l, {}, t617::VoiceFilter::constants (setup));
        const t617::FilterLane io = bank.lane (l);
        for (int i = 0; i < count; ++i)
        {
            io.x[i * io.stride] = unit (rng) - 0.5f;
            io.w[i * io.stride] = type == t617::FilterType::t617 ? 0.3f * unit (rng) : 0.05f + 0.2f * unit (rng);
        }
    }

    for (auto _ : state)
    {
        bank.run (type, analog, lanes, count);
        benchmark::DoNotOptimize (bank.output (0));
        benchmark::ClobberMemory();
    }
    t617::lanes::limitLaneSet (t617::lanes::LaneSet::avx512);
    state.counters["perVoiceSample"] = benchmark::Counter ((double) state.iterations() * lanes * count,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK (BM_FilterBank)
    ->ArgNames ({ "type", "analog", "set" })
    ->ArgsProduct ({ { 0 }, { 1, 0 }, { 0, 1, 2 } })
    ->ArgsProduct ({ { 1, 5 }, { 1 }, { 0, 1, 2 } });
} // namespace

BENCHMARK_MAIN();
