// Golden renders: whole-engine output pinned against stored references, so that
// a refactoring that means to leave the sound alone proves it does.
//
// Nine renders (the "init", "busy" and "lead" patches in each of "Hybrid",
// "Clean" and "T617", 2.5 s at 48 kHz through the master chain) are stored as
// the level of every 1024-sample window (RMS and peak per channel) and three
// exact 32-sample excerpts; 120 short random patches, 40 per engine, as their
// RMS per channel. Tolerance: window levels within 1e-5 + 1e-3 x |reference|,
// excerpt samples within 1e-4. Every render also stores a hash of its float
// bits: a mismatch is reported, and is an error when CANTAVEL_GOLDEN_EXACT=1 is
// set (use that to prove a change is bit for bit).
//
// To regenerate the references on purpose (after a change meant to alter the
// sound), from the build directory:
//
//     CANTAVEL_WRITE_GOLDEN=1 ./tests/CantavelEngineTests --gtest_filter='GoldenRender.*'
//
// which rewrites tests/engine/golden/*.txt in the source tree; review and commit
// the difference.
#include "tests/engine/BusySound.h"
#include "tests/engine/GoldenFile.h"
#include "tests/engine/ScopedLaneSet.h"
#include "tests/engine/SynthEngineTestRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace t617::test
{
namespace
{
constexpr double goldenRate = 48000.0;
constexpr int goldenBlock = 512;
constexpr int windowLength = 1024;
constexpr int excerptLength = 32;
constexpr double levelTolerance = 1.0e-5, levelRelativeTolerance = 1.0e-3;
constexpr double sampleTolerance = 1.0e-4;

const char* const engineNames[] = { "Hybrid", "Clean", "T617" };

uint64_t hashOf (const Stereo& s)
{
    uint64_t h = hashSeed; // left, then right
    for (const auto* channel : { &s.left, &s.right })
        h = hashFloatBits (h, channel->data(), channel->size());
    return h;
}

double rmsOf (const std::vector<float>& x, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += (double) x[i] * x[i];
    return to > from ? std::sqrt (sum / (double) (to - from)) : 0.0;
}

double peakOf (const std::vector<float>& x, size_t from, size_t to)
{
    double p = 0.0;
    for (size_t i = from; i < to; ++i)
        p = std::max (p, (double) std::abs (x[i]));
    return p;
}

bool withinLevel (double actual, double expected)
{
    return std::abs (actual - expected) <= levelTolerance + levelRelativeTolerance * std::abs (expected);
}

// Opens one of this test's golden files.
GoldenFile goldenFile (const char* name)
{
    return GoldenFile (name, "# Engine golden renders; see tests/engine/GoldenRenderTest.cpp to regenerate.");
}

Stereo render (const EngineParams& params, const MasterChainSettings& chain, int length,
               const std::vector<TimedEvent>& timeline)
{
    EngineRig rig (goldenRate, goldenBlock, params);
    rig.chain = chain;
    rig.play (length, goldenBlock, timeline);
    return rig.out;
}

//==============================================================================
// Chords with releases, pedal, pressure, both wheels and a legato line on top.
std::vector<TimedEvent> goldenPhrase()
{
    std::vector<TimedEvent> events {
        noteOn (0, 48, 100),       noteOn (0, 55, 90),       noteOn (0, 64, 80),
        noteOn (6000, 67, 110),    noteOff (20000, 64),      controller (22000, 64, 127),
        noteOff (24000, 48),       noteOff (24000, 55),      noteOn (30000, 60, 70),
        { 36000, juce::MidiMessage::channelPressureChange (1, 90) },
        controller (40000, 64, 0), noteOff (42000, 67),      pitchWheel (48000, 11000),
        controller (50000, 1, 100), noteOn (54000, 72, 127), noteOn (60000, 74, 100),
        noteOff (62000, 72),       noteOn (66000, 76, 60),   noteOff (70000, 74),
        pitchWheel (80000, 8192),  noteOff (84000, 60),      noteOff (90000, 76),
    };
    return events;
}

struct Patch
{
    const char* name;
    std::function<EngineParams (int engine)> params;
    MasterChainSettings chain;
};

std::vector<Patch> goldenPatches()
{
    const auto& factory = sharedFactoryTables();
    MasterChainSettings delayOnly;
    delayOnly.delayMix = 0.3f;
    delayOnly.delaySeconds = 0.18f;
    delayOnly.masterGain = 0.7f;

    return {
        { "init",
          [&factory] (int engine) {
              EngineParams p = makeDefaultParams (factory.tables[0].get());
              p.engine = engine;
              p.hybrid = engine == 0;
              return p;
          },
          MasterChainSettings {} },
        { "busy", [&factory] (int engine) { return busyParams (factory, engine); }, fullChain() },
        { "lead",
          [&factory] (int engine) {
              EngineParams p = makeDefaultParams (factory.tables[0].get());
              p.engine = engine;
              p.hybrid = engine == 0;
              p.voiceMode = 1; // "Mono", legato, with glide
              p.glide = 0.15f;
              p.tableA = factory.tables[7].get();
              p.tableB = factory.tables[30].get();
              p.wbLevel = 0.4f;
              p.ratioB = 2.0f;
              p.wtMode = 2;
              p.waEnvPos = 0.5f;
              p.fltAnalog = false;
              p.fltType = 2;
              p.fltReso = 0.7f;
              p.fltCutoff = 1500.0f;
              p.fltEnv = 0.5f;
              p.l2Wave = LfoShape::sampleAndHold;
              p.l2RateHz = 6.0f;
              p.wbLfoPos = 0.5f;
              p.l1Pitch = 0.2f;
              p.rom.resonance = 3;
              p.rom.filterStart = 40;
              p.rom.filterStep = 2;
              p.rom.filterEnd = 200;
              p.rom.filterSustain = 90;
              p.rom.anLevel = 0.3f;
              p.rom.anWave = 1;
              p.rom.subLevel = 0.3f;
              return p;
          },
          delayOnly },
    };
}

TEST (GoldenRender, EnginesRenderTheirPatchesAsStored)
{
    const int length = 120000;
    const auto timeline = goldenPhrase();
    auto golden = goldenFile ("EngineRenders.txt");

    for (const auto& patch : goldenPatches())
        for (int engine = 0; engine < 3; ++engine)
        {
            const std::string name = std::string (engineNames[engine]) + "/" + patch.name;
            SCOPED_TRACE (name);
            const Stereo s = render (patch.params (engine), patch.chain, length, timeline);
            ASSERT_GT (rmsOf (s.left, 0, (size_t) length), 1.0e-3) << "the patch is silent";

            golden.hash (name, hashOf (s));
            for (const auto& [channelName, channel] : { std::pair { "L", &s.left }, std::pair { "R", &s.right } })
            {
                std::vector<double> rms, peak, excerpts;
                for (size_t from = 0; from + windowLength <= channel->size(); from += windowLength)
                {
                    rms.push_back (rmsOf (*channel, from, from + windowLength));
                    peak.push_back (peakOf (*channel, from, from + windowLength));
                }
                for (const size_t start : { 1000u, 45000u, 100000u })
                    for (size_t i = start; i < start + excerptLength; ++i)
                        excerpts.push_back ((*channel)[i]);

                golden.field (name, std::string ("rms") + channelName, rms, withinLevel);
                golden.field (name, std::string ("peak") + channelName, peak, withinLevel);
                golden.field (name, std::string ("excerpt") + channelName, excerpts,
                              [] (double a, double e) { return std::abs (a - e) <= sampleTolerance; });
            }
        }
}

//==============================================================================
// A random patch: every switch and choice drawn, every level and amount drawn
// over its range.
EngineParams randomPatch (std::mt19937& rng, int engine)
{
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    auto pick = [&rng] (int count) { return std::uniform_int_distribution<int> (0, count - 1) (rng); };

    const auto& tables = sharedFactoryTables().tables;
    EngineParams p = makeDefaultParams (tables[0].get());
    p.engine = engine;
    p.hybrid = engine == 0;
    p.tableA = tables[(size_t) pick (FactoryTables::numTables)].get();
    p.tableB = tables[(size_t) pick (FactoryTables::numTables)].get();
    p.waRev = pick (2) == 1;
    p.wbFlip = pick (2) == 1;
    p.wbInv = pick (2) == 1;
    p.waPos = unit (rng);
    p.wbPos = unit (rng);
    p.waLevel = unit (rng);
    p.wbLevel = unit (rng) * (float) pick (2);
    p.waEnvPos = 2.0f * unit (rng) - 1.0f;
    p.wbLfoPos = 2.0f * unit (rng) - 1.0f;
    p.ratioB = std::exp2 ((float) (pick (5) - 2) + unit (rng) * 0.1f);
    p.wtMode = pick (4);
    p.anWave = pick (5);
    p.anPW = 0.05f + 0.9f * unit (rng);
    p.anPwm = unit (rng);
    p.anLevel = unit (rng) * (float) pick (2);
    p.anRouteDirect = pick (2) == 1;
    p.anPwmFromEnv = pick (2) == 1;
    p.anHpf = pick (3);
    p.subLevel = unit (rng) * (float) pick (2);
    p.subWave = pick (3);
    p.noiseLevel = 0.3f * unit (rng) * (float) pick (2);
    p.drift = unit (rng);
    p.modPitch = 24.0f * unit (rng) - 12.0f;
    p.bassBoost = unit (rng) * (float) pick (2);
    p.fltAnalog = pick (2) == 1;
    p.fltType = pick (6);
    p.fltCutoff = 20.0f * std::pow (1000.0f, unit (rng));
    p.fltReso = unit (rng);
    p.fltDrive = unit (rng);
    p.fltEnv = 2.0f * unit (rng) - 1.0f;
    p.fltKey = unit (rng);
    p.fltVel = unit (rng);
    p.fltLfo = unit (rng);
    for (auto* adsr : { p.ampAdsr, p.filterAdsr, p.modAdsr })
    {
        adsr[0] = 0.3f * unit (rng) * unit (rng);
        adsr[1] = unit (rng);
        adsr[2] = unit (rng);
        adsr[3] = 0.5f * unit (rng);
    }
    p.l1Wave = pick (6);
    p.l1RateHz = 0.1f + 15.0f * unit (rng);
    p.l1Delay = 0.2f * unit (rng);
    p.l1Fade = 0.2f * unit (rng);
    p.l1Pitch = unit (rng);
    p.l1Cut = 2.0f * unit (rng) - 1.0f;
    p.l1Amp = unit (rng);
    p.l2Wave = pick (6);
    p.l2RateHz = 0.1f + 10.0f * unit (rng);
    p.voiceMode = pick (5);
    p.legato = pick (2) == 1;
    p.glide = 0.3f * unit (rng) * (float) pick (2);
    p.stackDetune = 50.0f * unit (rng);
    p.stackSpread = unit (rng);
    p.stackInterval = pick (4);

    RomEngineParams& r = p.rom;
    r.waveA = romWave (pick (8));
    r.waveB = pick (2) == 1 ? romWave (pick (8)) : nullptr;
    r.levelB = unit (rng);
    r.pitchB = 16 * (pick (49) - 24);
    r.unison = pick (2) == 1;
    r.filterStart = pick (256);
    r.filterStep = pick (16);
    r.filterEnd = pick (256);
    r.filterSustain = pick (256);
    r.filterFlags = pick (4);
    r.resonance = pick (4);
    r.analogFilter = pick (2) == 1;
    r.anLevel = p.anLevel;
    r.anWave = p.anWave;
    r.subLevel = p.subLevel;
    r.subWave = p.subWave;
    r.noiseLevel = p.noiseLevel;
    r.anPwm = p.anPwm;
    r.drift = p.drift;
    r.l1Wave = p.l1Wave;
    r.l1Pitch = p.l1Pitch;
    r.l1Amp = p.l1Amp;
    r.bassBoost = p.bassBoost;
    return p;
}

// The short phrase each random patch plays: overlapping notes and releases.
std::vector<TimedEvent> shortPhrase()
{
    return { noteOn (0, 50, 100),  noteOn (200, 57, 80),  noteOn (3000, 62, 120), noteOff (7000, 57),
             noteOn (8000, 69, 64), noteOff (11000, 50), noteOff (12000, 62) };
}

TEST (GoldenRender, RandomPatchesInEveryEngineRenderAsStored)
{
    const int length = 14400;
    const std::vector<TimedEvent> timeline = shortPhrase();
    auto golden = goldenFile ("RandomPatches.txt");
    std::mt19937 rng (617);

    for (int n = 0; n < 120; ++n)
    {
        const int engine = n % 3;
        const std::string name = "random" + std::to_string (n);
        SCOPED_TRACE (name);
        const EngineParams params = randomPatch (rng, engine);
        const MasterChainSettings chain = n % 2 == 0 ? fullChain() : MasterChainSettings {};
        const Stereo s = render (params, chain, length, timeline);

        golden.hash (name, hashOf (s));
        golden.field (name, "rms",
                      { rmsOf (s.left, 0, s.left.size()), rmsOf (s.right, 0, s.right.size()) }, withinLevel);
    }
}
// Long held notes, so that the envelopes, the held "Hybrid" levels and the
// cutoff settle, then a sustain level and a cutoff that move while they sound,
// a release and a new note: pins what the voice skips once nothing moves.
TEST (GoldenRender, LongHeldNotesRenderAsStored)
{
    const int length = 6 * 48000;
    const std::vector<TimedEvent> timeline { noteOn (0, 45, 100), noteOn (0, 64, 70), noteOff (200000, 64),
                                             noteOn (220000, 52, 90), noteOff (280000, 45), noteOff (280000, 52) };
    auto golden = goldenFile ("LongHeldNotes.txt");
    const auto& factory = sharedFactoryTables();

    for (const bool busy : { false, true })
        for (int engine = 0; engine < 2; ++engine)
        {
            const std::string name = std::string (engineNames[engine]) + (busy ? "/busy" : "/init");
            SCOPED_TRACE (name);
            EngineParams p = busy ? busyParams (factory, engine) : makeDefaultParams (factory.tables[0].get());
            p.engine = engine;
            p.hybrid = engine == 0;
            p.l1Pitch = 0.0f;     // no vibrato or drift, so that every chain can settle
            p.drift = 0.0f;
            p.fltLfo = 0.0f;
            EngineRig rig (goldenRate, goldenBlock, p);
            rig.play (120000, goldenBlock, timeline);
            rig.params.ampAdsr[2] = 0.5f;
            rig.params.filterAdsr[2] = 0.6f;
            rig.play (40000, goldenBlock, timeline);
            rig.params.fltCutoff *= 0.8f;
            rig.play (length - 160000, goldenBlock, timeline);

            golden.hash (name, hashOf (rig.out));
            golden.field (name, "rms",
                          { rmsOf (rig.out.left, 0, rig.out.left.size()), rmsOf (rig.out.right, 0, rig.out.right.size()) },
                          withinLevel);
        }
}

// Where the processor has AVX2 the voices and their filters run code compiled
// for it, and the array maths runs four or (with AVX-512) eight at a time; the
// baseline code, two at a time, must give the same bits.
TEST (GoldenRender, RandomPatchesRenderTheSameWithOrWithoutWideLanes)
{
    // Every set the processor has: the voices' own code runs in the baseline
    // set or AVX2, the banks and the array maths in the widest set allowed.
    const std::vector<lanes::LaneSet> ways = test::availableLaneSets();
    if (ways.size() < 2)
        GTEST_SKIP() << "no AVX2 on this processor: only the baseline code runs";

    const int length = 14400;
    const std::vector<TimedEvent> timeline = shortPhrase();
    std::mt19937 rng (2319);
    for (int n = 0; n < 40; ++n)
    {
        const int engine = n % 2;
        SCOPED_TRACE ("patch " + std::to_string (n));
        const EngineParams params = randomPatch (rng, engine);
        std::vector<uint64_t> hashes;
        for (const lanes::LaneSet way : ways)
        {
            SCOPED_TRACE ("lane set " + std::to_string ((int) way));
            const test::ScopedLaneSet limit (way);
            EngineRig rig (goldenRate, goldenBlock, params);
            rig.chain = n % 4 < 2 ? fullChain() : MasterChainSettings {};
            rig.play (length, goldenBlock, timeline);
            ASSERT_GT (rmsOf (rig.out.left, 0, rig.out.left.size()), 0.0) << "the patch is silent";
            hashes.push_back (hashOf (rig.out));
            EXPECT_EQ (hashes.back(), hashes.front());
        }
    }
}

// Patches that change while voices sound: every few host blocks (of an odd
// size, so that sub-blocks fall anywhere) the parameters jump between two random
// patches of one engine, which pins what voices keep from call to call.
TEST (GoldenRender, PatchChangesBetweenBlocksRenderAsStored)
{
    const int length = 14400, blockSize = 300;
    const std::vector<TimedEvent> timeline = shortPhrase();
    auto golden = goldenFile ("PatchChanges.txt");
    std::mt19937 rng (1719);

    for (int n = 0; n < 24; ++n)
    {
        const int engine = n % 2; // the full voices; "T617" keeps nothing of this kind
        const std::string name = "changes" + std::to_string (n);
        SCOPED_TRACE (name);
        const EngineParams patches[2] = { randomPatch (rng, engine), randomPatch (rng, engine) };
        EngineRig rig (goldenRate, goldenBlock, patches[0]);
        rig.chain = n % 4 < 2 ? fullChain() : MasterChainSettings {};
        for (int from = 0, b = 0; from < length; from += blockSize, ++b)
        {
            rig.params = patches[(b / 3) % 2];
            rig.play (std::min (blockSize, length - from), blockSize, timeline);
        }

        golden.hash (name, hashOf (rig.out));
        golden.field (name, "rms",
                      { rmsOf (rig.out.left, 0, rig.out.left.size()), rmsOf (rig.out.right, 0, rig.out.right.size()) },
                      withinLevel);
    }
}
} // namespace
} // namespace t617::test
