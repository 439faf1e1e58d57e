// Building the 48 factory wavetables is what a host waits for when it first loads
// the plug-in. Measures the wall time of the first construction in the process
// (cold statics, FFT plans, fresh pages), of later ones, and the memory the tables
// keep: their array bytes and the growth of the resident set while they live.
// Later constructions run on one builder thread ("/1"), on eight whatever the
// process may use ("/8", what a count of the machine's cores gives), and on as
// many as it may use ("/0"; "workers" shows the count). Run under taskset to see
// a smaller machine: taskset -c 0 for one core.
#include "engine/FactoryTables.h"
#include "engine/UsableCores.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace
{
double residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (double) resident * (double) sysconf (_SC_PAGESIZE);
}

double tableBytes (const t617::FactoryTables& factory)
{
    double bytes = 0;
    for (const auto& t : factory.tables)
        bytes += (double) ((t->frames.size() + t->mips.size() + t->frames512.size() + t->frames128.size()) * sizeof (float));
    return bytes;
}

void reportMemory (benchmark::State& state, const t617::FactoryTables& factory, double residentBefore)
{
    state.counters["tableMiB"] = tableBytes (factory) / (1024.0 * 1024.0);
    state.counters["residentGrowthMiB"] = (residentBytes() - residentBefore) / (1024.0 * 1024.0);
}

// Registered first and run once: the construction a host actually waits for.
void BM_FactoryTablesFirstConstruction (benchmark::State& state)
{
    for (auto _ : state)
    {
        const double before = residentBytes();
        auto factory = std::make_unique<t617::FactoryTables>();
        benchmark::DoNotOptimize (factory->tables.data());

        state.PauseTiming();
        reportMemory (state, *factory, before);
        factory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_FactoryTablesFirstConstruction)->Iterations (1)->UseRealTime()->Unit (benchmark::kMillisecond);

void BM_FactoryTablesConstruction (benchmark::State& state)
{
    const int workers = (int) state.range (0);
    state.counters["workers"] = workers > 0 ? workers : std::min (8, t617::usableCoreCount());
    for (auto _ : state)
    {
        auto factory = std::make_unique<t617::FactoryTables> (workers);
        benchmark::DoNotOptimize (factory->tables.data());

        state.PauseTiming();
        factory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (BM_FactoryTablesConstruction)->Arg (1)->Arg (8)->Arg (0)->UseRealTime()->MeasureProcessCPUTime()->Unit (benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
