#include "engine/FactoryTables.h"
#include "engine/UsableCores.h"

#include "engine/RomTables.h"
#include "engine/SharedFft.h"
#include "engine/TableMakers.h"
#include "engine/VexLaws.h"
#include "engine/WaveGenerators.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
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

// The ROM waves hold 512 samples, the size of the transform that resamples them.
constexpr int romWaveLength = Wavetable::size512;
constexpr int romWaveOrder = 9;
static_assert (1 << romWaveOrder == romWaveLength);

//==============================================================================
// How frame `frame` of a recipe's table is made before its derived forms are
// built. Frames of the ROM table are the band-limited resampling of the ROM
// waves; their 512-point copies (set after the rebuild) are the ROM waves
// themselves.
void makeRecipeFrame (const TableRecipe& r, Wavetable& table, int frame, const std::vector<std::vector<float>>& romWaves)
{
    switch (r.kind)
    {
        case Kind::romWaves:
            jassert (romWaves[(size_t) frame].size() == (size_t) romWaveLength);
            resampleCycle (romWaves[(size_t) frame].data(), romWaveLength, table.frameData (frame));
            table.normaliseFrame (frame, factoryPeak);
            return;
        case Kind::generator:
            makeFrame (table, frame, r.generator);
            return;
        case Kind::harmonicLaw:
            makeFrame (table, frame, [&r] (int, float position, float* out) {
                additiveFrame (out, r.numHarmonics, [&r, position] (int k) {
                    return HarmonicAmplitude { r.harmonicLaw (k, position), 0.0f };
                });
                quantiseVexFrame (out);
            });
            return;
        case Kind::timeLaw:
            makeFrame (table, frame, [&r] (int, float position, float* out) {
                for (int j = 0; j < Wavetable::frameSize; ++j)
                    out[j] = r.timeLaw ((float) j * (1.0f / (float) Wavetable::frameSize), position);
                quantiseVexFrame (out);
            });
            return;
    }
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

// The frame counts of the ROM waves, makeTable and makeTable16.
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
// The work is split into frames, so that eight threads stay busy to the end:
// first every frame is made (generated and normalised), then its derived forms
// are built. A thread that takes a frame whose making another thread has not
// finished yet waits for it; making comes first in the list, so that is rare.
FactoryTables::FactoryTables (int workers, const std::function<void()>& alongside)
    : sampleArena (std::make_unique<SampleArena> (tableBytes()))
{
    const auto romWaves = romWaveFrames();
    for (const auto& r : recipes)
    {
        const int frames = r.kind == Kind::romWaves ? (int) romWaves.size() : frameCount (r);
        tables.push_back (std::make_unique<Wavetable> (r.name, frames, sampleArena.get()));
    }

    struct FrameJob
    {
        size_t table;
        int frame;
    };

    std::vector<FrameJob> jobs;
    for (const size_t t : buildOrder())
        for (int f = 0; f < tables[t]->numFrames; ++f)
            jobs.push_back ({ t, f });

    const size_t numFrames = jobs.size();
    std::vector<std::atomic<bool>> made (numFrames); // by job
    std::atomic<size_t> next { 0 };
    std::atomic<bool> failed { false };
    std::mutex failureLock;
    std::exception_ptr failure;

    auto makeJob = [&] (size_t n) {
        const auto& job = jobs[n];
        makeRecipeFrame (recipes[job.table], *tables[job.table], job.frame, romWaves);
        made[n].store (true, std::memory_order_release);
    };

    auto deriveJob = [&] (size_t n, std::optional<Wavetable::RebuildScratch>& scratch) {
        const auto& job = jobs[n];
        while (! made[n].load (std::memory_order_acquire))
        {
            if (failed.load())
                return;
            std::this_thread::yield();
        }

        if (! scratch)
            scratch.emplace();

        auto& table = *tables[job.table];
        table.buildMipLevels (job.frame, scratch->fft, scratch->work, scratch->spectrum);
        if (recipes[job.table].kind == Kind::romWaves)
            table.setFrame512 (job.frame, romWaves[(size_t) job.frame].data());
    };

    // Each worker owns its buffers (made when it first needs them) and writes only
    // the frames it claims. Planning a transform size takes milliseconds, one size
    // at a time: the calling thread plans the frame size at once, while the
    // helpers make frames, then the size of the ROM waves, so that no builder
    // waits for it when it comes to the ROM table.
    std::atomic<bool> alongsideTaken { ! alongside };
    auto work = [&] (bool planFirst) {
        try
        {
            if (planFirst)
            {
                sharedFft (Wavetable::fftOrder);
                sharedFft (romWaveOrder);
            }

            if (! alongsideTaken.exchange (true))
                alongside();

            std::optional<Wavetable::RebuildScratch> scratch;
            for (size_t n = next++; n < 2 * numFrames && ! failed.load(); n = next++)
            {
                if (n < numFrames)
                    makeJob (n);
                else
                    deriveJob (n - numFrames, scratch);
            }
        }
        catch (...)
        {
            const std::lock_guard<std::mutex> lock (failureLock);
            if (failure == nullptr)
                failure = std::current_exception();
            failed = true;
        }
    };

    std::vector<std::thread> helpers;
    const int threads = numWorkers (workers);
    for (int i = 1; i < threads; ++i)
    {
        try
        {
            helpers.emplace_back (work, false);
        }
        catch (const std::system_error&)
        {
            break; // fewer threads only means a slower build
        }
    }

    work (true);

    for (auto& helper : helpers)
        helper.join();

    if (failure != nullptr)
        std::rethrow_exception (failure);

    for (auto& table : tables)
        ++table->version; // as a rebuild of the whole table leaves it
}

FactoryTables::~FactoryTables() = default;
} // namespace t617
