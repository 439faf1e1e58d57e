#include "engine/FactoryTables.h"
#include "engine/UsableCores.h"

#include "engine/RomTables.h"
#include "engine/TableMakers.h"
#include "engine/VexLaws.h"
#include "engine/WaveGenerators.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace t617
{
namespace
{
using GeneratorFn = void (*) (int, float, float*);
using HarmonicLawFn = float (*) (int, float);
using TimeLawFn = float (*) (float, float);

enum class Kind
{
    romWaves,
    generator,
    harmonicLaw,
    timeLaw
};

struct TableRecipe
{
    const char* name;
    Kind kind;
    GeneratorFn generator = nullptr;
    HarmonicLawFn harmonicLaw = nullptr;
    int numHarmonics = 0;
    TimeLawFn timeLaw = nullptr;
};

constexpr TableRecipe rom (const char* name) { return { name, Kind::romWaves }; }
constexpr TableRecipe gen (const char* name, GeneratorFn g) { return { name, Kind::generator, g }; }
constexpr TableRecipe vex (const char* name, HarmonicLawFn law, int n)
{
    return { name, Kind::harmonicLaw, nullptr, law, n };
}
constexpr TableRecipe vexT (const char* name, TimeLawFn law)
{
    return { name, Kind::timeLaw, nullptr, nullptr, 0, law };
}

// The table index is the position in this list.
constexpr std::array<TableRecipe, FactoryTables::numTables> recipes {
    rom ("T617 ROM"),
    gen ("Analog", wavegen::analog),
    gen ("PWM", wavegen::pwm),
    gen ("Additive", wavegen::additive),
    gen ("Vox", wavegen::vox),
    gen ("Sync", wavegen::sync),
    gen ("Organ", wavegen::organ),
    gen ("FM Bell", wavegen::fmBell),
    gen ("Fold", wavegen::fold),
    gen ("Steps", wavegen::steps),
    gen ("Reso Saw", wavegen::resoSaw),
    gen ("Reso Square", wavegen::resoSquare),
    gen ("Brass", wavegen::brass),
    gen ("DX Piano", wavegen::dxPiano),
    gen ("DX Bells", wavegen::dxBells),
    gen ("Hollow", wavegen::hollow),
    gen ("Strings", wavegen::strings),
    gen ("FM Bass", wavegen::fmBass),
    vex ("Vex Resonant", vexlaws::resonant, 16),
    vex ("Vex Resonant 2", vexlaws::resonant2, 40),
    vex ("Vex MalletSyn", vexlaws::malletSyn, 40),
    vex ("Vex Sqr-Sweep", vexlaws::sqrSweep, 60),
    vex ("Vex Bellish", vexlaws::bellish, 60),
    vex ("Vex Pul-Sweep", vexlaws::pulSweep, 100),
    vex ("Vex Saw-Sweep", vexlaws::sawSweep, 100),
    vex ("Vex MellowSaw", vexlaws::mellowSaw, 100),
    vex ("Vex Feedback", vexlaws::feedback, 80),
    vex ("Vex Add Harm", vexlaws::addHarm, 40),
    vex ("Vex Reso 3 HP", vexlaws::reso3Hp, 60),
    vex ("Vex Wind Syn", vexlaws::windSyn, 60),
    vex ("Vex HighHArm", vexlaws::highHarm, 80),
    vex ("Vex Clipper", vexlaws::clipper, 40),
    vex ("Vex Organ Syn", vexlaws::organSyn, 16),
    vex ("Vex SquareSaw", vexlaws::squareSaw, 80),
    vex ("Vex Formant1", vexlaws::formant1, 80),
    vex ("Vex Polated", vexlaws::polated, 40),
    vex ("Vex Transient", vexlaws::transient, 60),
    vex ("Vex ElectricP", vexlaws::electricP, 30),
    vex ("Vex Robotic", vexlaws::robotic, 40),
    vex ("Vex StrongHrm", vexlaws::strongHarm, 70),
    vexT ("Vex PercOrgan", vexlaws::percOrgan),
    vexT ("Vex ClipSweep", vexlaws::clipSweep),
    vex ("Vex ResoHarms", vexlaws::resoHarms, 60),
    vexT ("Vex 2 Echoes", vexlaws::twoEchoes),
    vex ("Vex Formant 2", vexlaws::formant2, 90),
    vex ("Vex FmntVocal", vexlaws::fmntVocal, 40),
    vexT ("Vex Sync", vexlaws::sync),
    vexT ("Vex PWM", vexlaws::pwm),
};

constexpr float factoryPeak = 0.98f;

//==============================================================================
// Frames of the ROM table are the band-limited resampling of the ROM waves, but
// their 512-point copies are the ROM waves themselves.
std::unique_ptr<Wavetable> romTable (const char* name, TableBuildContext& context)
{
    constexpr int romWaveLength = 512;

    const auto waves = romWaveFrames();
    auto table = std::make_unique<Wavetable> (name, (int) waves.size(), context.arena);
    const auto count = std::min ((size_t) table->numFrames, waves.size());

    for (size_t i = 0; i < count; ++i)
    {
        jassert (waves[i].size() == (size_t) romWaveLength);
        resampleCycle (waves[i].data(), romWaveLength, table->frameData ((int) i));
        table->normaliseFrame ((int) i, factoryPeak);
    }

    table->rebuildAll (context.scratch);

    for (size_t i = 0; i < count; ++i)
        table->setFrame512 ((int) i, waves[i].data());

    return table;
}

std::unique_ptr<Wavetable> vexTable (const char* name, std::function<float (int, float)> law, int numHarmonics,
                                     TableBuildContext& context)
{
    return makeTable16 (
        name,
        [&law, numHarmonics] (int, float position, float* out) {
            additiveFrame (out, numHarmonics, [&law, position] (int k) {
                return HarmonicAmplitude { law (k, position), 0.0f };
            });
            quantiseVexFrame (out);
        },
        &context);
}

std::unique_ptr<Wavetable> vexTableT (const char* name, std::function<float (float, float)> law,
                                      TableBuildContext& context)
{
    return makeTable16 (
        name,
        [&law] (int, float position, float* out) {
            for (int j = 0; j < Wavetable::frameSize; ++j)
                out[j] = law ((float) j * (1.0f / (float) Wavetable::frameSize), position);
            quantiseVexFrame (out);
        },
        &context);
}

std::unique_ptr<Wavetable> buildTable (const TableRecipe& r, TableBuildContext& context)
{
    switch (r.kind)
    {
        case Kind::romWaves: return romTable (r.name, context);
        case Kind::generator: return makeTable (r.name, r.generator, &context);
        case Kind::harmonicLaw: return vexTable (r.name, r.harmonicLaw, r.numHarmonics, context);
        case Kind::timeLaw: return vexTableT (r.name, r.timeLaw, context);
    }

    jassertfalse;
    return {};
}

// Costliest first, so that the last table a worker picks up is a small one.
std::array<size_t, FactoryTables::numTables> buildOrder()
{
    auto cost = [] (size_t index) {
        const auto& r = recipes[index];
        if (r.generator == wavegen::vox || r.generator == wavegen::additive)
            return 3;
        switch (r.kind)
        {
            case Kind::generator: return 2;
            case Kind::harmonicLaw:
            case Kind::timeLaw: return 1;
            case Kind::romWaves: return 0;
        }
        return 0;
    };

    std::array<size_t, FactoryTables::numTables> order {};
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;

    std::stable_sort (order.begin(), order.end(), [&] (size_t a, size_t b) { return cost (a) > cost (b); });
    return order;
}

// The frame counts that the ROM waves, makeTable and makeTable16 give.
int frameCount (const TableRecipe& r)
{
    switch (r.kind)
    {
        case Kind::romWaves: return 8;
        case Kind::generator: return 32;
        case Kind::harmonicLaw:
        case Kind::timeLaw: return 16;
    }
    return 0;
}

// Room for the four arrays of every table, each rounded up to the arena's 64-byte blocks.
size_t tableBytes()
{
    size_t bytes = 0;
    for (const auto& r : recipes)
    {
        const auto perFrame = (size_t) ((1 + Wavetable::numLevels) * Wavetable::frameSize + Wavetable::size512 + Wavetable::size128);
        bytes += (size_t) frameCount (r) * perFrame * sizeof (float) + 4 * 64;
    }
    return bytes;
}

int numWorkers (int asked)
{
    constexpr int maxWorkers = 8;
    return std::clamp (asked > 0 ? asked : usableCoreCount(), 1, maxWorkers);
}
} // namespace

//==============================================================================
FactoryTables::FactoryTables (int workers)
    : sampleArena (std::make_unique<SampleArena> (tableBytes()))
{
    tables.resize ((size_t) numTables);

    const auto order = buildOrder();
    std::atomic<size_t> next { 0 };
    std::mutex failureLock;
    std::exception_ptr failure;

    // Each worker owns its FFT and buffers and writes only the slots it claims.
    auto work = [&] {
        try
        {
            TableBuildContext context;
            context.arena = sampleArena.get();
            for (size_t n = next++; n < order.size(); n = next++)
                tables[order[n]] = buildTable (recipes[order[n]], context);
        }
        catch (...)
        {
            const std::lock_guard<std::mutex> lock (failureLock);
            if (failure == nullptr)
                failure = std::current_exception();
            next = order.size();
        }
    };

    std::vector<std::thread> helpers;
    const int threads = numWorkers (workers);
    for (int i = 1; i < threads; ++i)
    {
        try
        {
            helpers.emplace_back (work);
        }
        catch (const std::system_error&)
        {
            break; // fewer threads only means a slower build
        }
    }

    work();

    for (auto& helper : helpers)
        helper.join();

    if (failure != nullptr)
        std::rethrow_exception (failure);
}

FactoryTables::~FactoryTables() = default;
} // namespace t617
