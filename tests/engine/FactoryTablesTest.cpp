// The 48 factory wavetables as a whole: order, names, sizes, the finish of every
// frame, the ROM table, the Vex steps, the derived forms and independence from
// the worker threads that build them.
#include "tests/engine/GoldenFile.h"
#include "tests/engine/WavetableTestHelpers.h"

#include "engine/RomTables.h"
#include "engine/UsableCores.h"
#include "engine/TableMakers.h"
#include "engine/WaveGenerators.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <set>
#include <string>
#include <thread>

namespace t617::test
{
namespace
{
constexpr int n = Wavetable::frameSize;

// Compares one sample of the first ROM wave with a fixed value. When it differs, the ROM images
// are taken as placeholders, and the tests that need the real ROM data skip it.
bool romImagesAreReal() { return romWaveFrames()[0][1] == 211.0f / 1023.0f; }

TEST (FactoryTables, NamesOrderAndFrameCounts)
{
    const char* const names[] = {
        "T617 ROM", "Analog", "PWM", "Additive", "Vox", "Sync", "Organ", "FM Bell", "Fold", "Steps",
        "Reso Saw", "Reso Square", "Brass", "DX Piano", "DX Bells", "Hollow", "Strings", "FM Bass",
        "Vex Resonant", "Vex Resonant 2", "Vex MalletSyn", "Vex Sqr-Sweep", "Vex Bellish", "Vex Pul-Sweep",
        "Vex Saw-Sweep", "Vex MellowSaw", "Vex Feedback", "Vex Add Harm", "Vex Reso 3 HP", "Vex Wind Syn",
        "Vex HighHArm", "Vex Clipper", "Vex Organ Syn", "Vex SquareSaw", "Vex Formant1", "Vex Polated",
        "Vex Transient", "Vex ElectricP", "Vex Robotic", "Vex StrongHrm", "Vex PercOrgan", "Vex ClipSweep",
        "Vex ResoHarms", "Vex 2 Echoes", "Vex Formant 2", "Vex FmntVocal", "Vex Sync", "Vex PWM",
    };
    // Pins the list's length at compile time, so indexing names[i] stays in range once the table
    // count is asserted to be 48.
    static_assert (std::size (names) == 48);

    const auto& tables = sharedFactoryTables().tables;
    ASSERT_EQ (tables.size(), 48u);

    std::set<std::string> seen;
    int totalFrames = 0;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        SCOPED_TRACE (i);
        ASSERT_NE (tables[i], nullptr);
        const auto& t = *tables[i];
        EXPECT_EQ (t.name, names[i]);
        EXPECT_TRUE (seen.insert (t.name.toStdString()).second) << "duplicate name";
        // Frame counts by position: index 0 has 8 frames, indices 1 to 17 have 32, and 18 to 47
        // have 16. That gives 8 + 17×32 + 30×16 = 8 + 544 + 480 = 1032, the total checked after
        // the loop.
        EXPECT_EQ (t.numFrames, i == 0 ? 8 : (i <= 17 ? 32 : 16));
        EXPECT_EQ (t.version.load(), 1) << "one rebuild of the whole table";
        totalFrames += t.numFrames;
    }
    EXPECT_EQ (totalFrames, 1032);
}

TEST (FactoryTables, EveryFrameHasPeak098AndZeroMean)
{
    for (const auto& table : sharedFactoryTables().tables)
    {
        SCOPED_TRACE (table->name);
        for (int f = 0; f < table->numFrames; ++f)
        {
            const float* x = table->frameData (f);
            const float peak = peakOf (x);
            // A silent frame has no peak to normalise, so the peak and mean checks apply only to
            // frames with sound. The next test limits which frames may be silent at all.
            if (peak == 0.0f)
                continue; // silent frames stay silent

            ASSERT_NEAR (peak, 0.98f, 1e-6f) << "frame " << f;
            ASSERT_NEAR (meanOf (x), 0.0, 1e-5) << "frame " << f; // summed in single precision
        }
    }
}

TEST (FactoryTables, OnlyKnownFramesAreSilent)
{
    // No factory law or generator produces a silent frame.
    for (const auto& table : sharedFactoryTables().tables)
    {
        // The ROM table is exempt only while its images are placeholders, whose frames may be
        // silent.
        if (table->name == "T617 ROM" && ! romImagesAreReal())
            continue;
        for (int f = 0; f < table->numFrames; ++f)
            EXPECT_GT (peakOf (table->frameData (f)), 0.0f) << table->name << " frame " << f;
    }
}

TEST (FactoryTables, VexFramesAreRunsOfEightEqualSamples)
{
    int vexTables = 0;
    for (const auto& table : sharedFactoryTables().tables)
    {
        if (! table->name.startsWith ("Vex "))
            continue;

        ++vexTables;
        for (int f = 0; f < table->numFrames; ++f)
        {
            const float* x = table->frameData (f);
            for (int j = 0; j < n; ++j)
                ASSERT_EQ (x[j], x[j & ~7]) << table->name << " frame " << f << " sample " << j;
        }
    }
    // Names 18 to 47 all begin with "Vex ", so exactly 30 tables must have been checked.
    EXPECT_EQ (vexTables, 30);
}

TEST (FactoryTables, RomTableCopiesAreTheRomWavesAndFramesTheirResampling)
{
    if (! romImagesAreReal())
        GTEST_SKIP() << "ROM images are placeholders";

    const auto& rom = factoryTable (0);
    const auto waves = romWaveFrames();
    ASSERT_EQ (waves.size(), 8u);

    for (int w = 0; w < 8; ++w)
    {
        SCOPED_TRACE (w);
        const auto& wave = waves[(size_t) w];
        for (int j = 0; j < 512; ++j)
            ASSERT_EQ (rom.frame512Data (w)[j], wave[(size_t) j]);

        // The frame: the wave's harmonics 1 .. 255, normalised to 0.98.
        std::vector<float> expected (n);
        resampleCycle (wave.data(), 512, expected.data());
        // Scales the reference so that its peak is 0.98, the same normalisation required of every
        // frame. The tolerance allows for the frame being scaled in float while this reference is
        // scaled in double.
        const double gain = 0.98 / peakOf (expected.data());
        for (int j = 0; j < n; ++j)
            ASSERT_NEAR (rom.frameData (w)[j], expected[(size_t) j] * gain, 2e-6) << j;

        const auto h = harmonicsOf (rom.frameData (w));
        // Checks the band limit through the frame's own spectrum, independently of resampleCycle.
        for (int k = 256; k <= 1024; ++k)
            ASSERT_LT (std::abs (h[(size_t) k]), 1e-6) << k;
    }

    EXPECT_EQ (rom.frame512Data (0)[1], 211.0f / 1023.0f);
}

TEST (FactoryTables, DerivedFormsFollowTheFrames)
{
    for (const auto& table : sharedFactoryTables().tables)
    {
        SCOPED_TRACE (table->name);
        const bool isRom = table->name == "T617 ROM";

        // Checks three frames per table: the first, middle and last; for an 8-frame table these
        // are 0, 4 and 7.
        for (int f : { 0, table->numFrames / 2, table->numFrames - 1 })
        {
            const float* x = table->frameData (f);
            const auto source = harmonicsOf (x);

            for (int level = 0; level < Wavetable::numLevels; ++level)
            {
                const auto h = harmonicsOf (table->levelData (f, level));
                // Level L keeps harmonics 1 up to (1024 >> L) − 1. Level 0 keeps 1 to 1023 and
                // level 2 keeps 1 to 255; DC and everything from the cut upwards must be zero.
                const int firstCut = 1024 >> level;
                for (int k = 0; k <= 1024; ++k)
                {
                    const auto expected = (k >= 1 && k < firstCut) ? source[(size_t) k] : std::complex<double> {};
                    ASSERT_LT (std::abs (h[(size_t) k] - expected), 1e-5) << "frame " << f << " level " << level << " harmonic " << k;
                }
            }

            for (int j = 0; j < 128; ++j)
                ASSERT_EQ (table->frame128Data (f)[j], std::round (x[16 * j] * 127.0f) * (1.0f / 127.0f));
            // The ROM table is skipped here because its 512-sample form holds the ROM waves
            // themselves, as checked in the previous test.
            if (! isRom)
            {
                for (int j = 0; j < 512; ++j)
                    ASSERT_EQ (table->frame512Data (f)[j], std::round (x[4 * j] * 1023.0f) * (1.0f / 1023.0f));
            }
        }
    }
}

// The tables are built by several threads; each must come out exactly as a table
// built alone on one thread.
TEST (FactoryTables, ResultDoesNotDependOnTheBuilderThreads)
{
    // Each case pairs a table's index in the shared set with the generator that makes it, so that
    // a lone build can be compared with the shared one.
    const struct { int index; const char* name; void (*generator) (int, float, float*); } cases[] = {
        { 3, "Additive", wavegen::additive },
        { 4, "Vox", wavegen::vox },
        { 16, "Strings", wavegen::strings },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto alone = makeTable (c.name, c.generator);
        const auto& shared = factoryTable (c.index);
        // The frames, mips and 512-sample forms must match exactly; the 128-sample form is not
        // compared here.
        EXPECT_EQ (alone->frames, shared.frames);
        EXPECT_TRUE (std::equal (alone->mips.begin(), alone->mips.end(), shared.mips.begin(), shared.mips.end()));
        EXPECT_EQ (alone->frames512, shared.frames512);
    }
}

TEST (FactoryTables, AFurtherSetBuiltOnOneThreadIsIdentical)
{
    // Builds a second, separate set with 1 as the constructor argument. Its frames and mips must
    // match the shared set table for table.
    const FactoryTables second (1);
    const auto& first = sharedFactoryTables();
    ASSERT_EQ (second.tables.size(), first.tables.size());

    for (size_t i = 0; i < first.tables.size(); ++i)
    {
        EXPECT_EQ (second.tables[i]->frames, first.tables[i]->frames) << i;
        EXPECT_TRUE (std::equal (second.tables[i]->mips.begin(), second.tables[i]->mips.end(),
                                 first.tables[i]->mips.begin(), first.tables[i]->mips.end())) << i;
    }
}
// Every sample of every form of every table, pinned by a hash of its bits, so
// that a change to how the tables are built proves it leaves them alone. To
// record the hashes anew, from the build directory:
//     CANTAVEL_WRITE_GOLDEN=1 ./tests/CantavelEngineTests --gtest_filter='FactoryTables.*Stored*'
TEST (FactoryTables, EveryTableHoldsTheStoredBits)
{
    GoldenFile golden ("FactoryTables.txt", "# Factory table hashes; see tests/engine/FactoryTablesTest.cpp to regenerate.");
    const auto& factory = sharedFactoryTables();

    for (size_t i = 0; i < factory.tables.size(); ++i)
    {
        const auto& t = *factory.tables[i];
        uint64_t h = hashSeed;
        // The hash chains through the four forms in a fixed order, so a change to any one form, or
        // to the order, changes the value.
        for (const auto* samples : { &t.frames, &t.mips, &t.frames512, &t.frames128 })
            h = hashFloatBits (h, samples->data(), samples->size());
        // Records are keyed by table index, so reordering the tables changes which stored hash
        // each table is checked against.
        golden.hash ("table" + std::to_string (i), h);
    }
}

// The builders follow the cores the process may use, not the machine's count.
TEST (FactoryTables, BuilderCountFollowsTheAffinityMask)
{
    const int all = usableCoreCount();
    EXPECT_GE (all, 1);

    int pinned = 0;
    // The mask is changed on a fresh thread, so the test's own thread and later tests keep their
    // full affinity. Passing pid 0 to sched_setaffinity applies the mask to the calling thread.
    std::thread probe ([&pinned] {
        cpu_set_t one;
        CPU_ZERO (&one);
        CPU_SET (0, &one);
        if (sched_setaffinity (0, sizeof one, &one) == 0)
            pinned = usableCoreCount();
        else
            pinned = -1;
    });
    probe.join();
    // pinned is −1 when the system refuses the mask, for instance when core 0 is not among the
    // cores this process may use; the test then skips instead of failing.
    if (pinned < 0)
        GTEST_SKIP() << "cannot pin a thread here";
    // With only core 0 in the mask, usableCoreCount must report 1, however many cores the machine
    // has.
    EXPECT_EQ (pinned, 1);
}
} // namespace
} // namespace t617::test
