// The whole engine at 48 kHz in 512-sample blocks: sixteen held full voices in
// "Hybrid" and in "Clean" with every source, the "Ladder 24" filter, vibrato and
// the full master chain; eight "T617" voices with the chain; and idle engines:
// effects off with no note ever played, and the full patch with every effect on
// after sixteen notes have been played, released and their tails have run out.
// "realtime" is seconds of audio per second of rendering (mean block time);
// "worstRealtime" is the same for the slowest single block. The block times are
// beside them in microseconds.
#include "engine/FactoryTables.h"
#include "engine/RomTables.h"
#include "engine/SynthEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

const t617::FactoryTables& factoryTables()
{
    static const t617::FactoryTables tables;
    return tables;
}

const int16_t* romWave (int index)
{
    static const auto waves = [] {
        std::array<std::array<int16_t, 512>, 8> w {};
        for (int i = 0; i < 8; ++i)
            t617::getRomWave (i, w[(size_t) i].data());
        return w;
    }();
    return waves[(size_t) index].data();
}

// Every parameter at its default, then every sound source on.
t617::EngineParams busyParams (int engine)
{
    t617::EngineParams p;
    const auto& tables = factoryTables().tables;
    p.tableA = tables[1].get();       // "Analog"
    p.tableB = tables[18].get();      // "Vex Resonant"
    p.waLevel = 0.8f;
    p.wbLevel = 0.6f;
    p.waPos = 0.3f;
    p.wbPos = 0.6f;
    p.waLfoPos = 0.4f;
    p.ratioB = 0.5f;
    p.anLevel = 0.5f;
    p.anWave = 4;
    p.subLevel = 0.4f;
    p.noiseLevel = 0.1f;
    p.drift = 0.2f;
    p.engine = engine;
    p.hybrid = engine == 0;
    p.fltType = 0;                    // "Ladder 24"
    p.fltAnalog = true;
    p.fltCutoff = 3000.0f;
    p.fltReso = 0.4f;
    p.fltDrive = 0.3f;
    p.fltEnv = 0.3f;
    p.fltKey = 0.5f;
    p.fltVel = 0.2f;
    p.fltLfo = 0.2f;
    p.ampAdsr[0] = 0.004f; p.ampAdsr[1] = 0.4f; p.ampAdsr[2] = 0.8f; p.ampAdsr[3] = 0.3f;
    p.filterAdsr[0] = 0.004f; p.filterAdsr[1] = 0.6f; p.filterAdsr[2] = 0.3f; p.filterAdsr[3] = 0.4f;
    p.modAdsr[0] = 0.002f; p.modAdsr[1] = 2.0f; p.modAdsr[2] = 0.0f; p.modAdsr[3] = 1.0f;
    p.l1Wave = 0;
    p.l1RateHz = 5.5f;
    p.l1Delay = 0.0f;
    p.l1Fade = 0.0f;
    p.l1Pitch = 0.3f;                 // vibrato on
    p.l1Wheel = 0.5f;
    p.l2Wave = 1;
    p.l2RateHz = 0.4f;
    p.bassBoost = 0.3f;

    t617::RomEngineParams& r = p.rom;
    r.waveA = romWave (0);
    r.waveB = romWave (3);
    r.levelA = 1.0f;
    r.levelB = 0.75f;
    r.pitchB = -192;
    r.unison = true;
    r.filterStart = 120;
    r.filterStep = 4;
    r.filterEnd = 220;
    r.filterSustain = 160;
    r.resonance = 2;
    r.analogFilter = true;
    r.anLevel = 0.5f;
    r.subLevel = 0.4f;
    r.noiseLevel = 0.1f;
    r.drift = 0.2f;
    r.l1Pitch = 0.3f;
    r.l1Delay = 0.0f;
    r.bassBoost = 0.3f;
    return p;
}

t617::MasterChainSettings fullChain()
{
    t617::MasterChainSettings s;
    s.chorusMix = 0.5f;
    s.chorusMode = 2;
    s.chorusRate = 0.7f;
    s.chorusDepth = 0.6f;
    s.delayMix = 0.4f;
    s.delaySeconds = 0.375f;
    s.delayFeedback = 0.6f;
    s.delayDamping = 0.3f;
    s.pingPong = true;
    s.reverbMix = 0.3f;
    s.reverbSize = 0.7f;
    s.reverbDamping = 0.4f;
    s.masterGain = 0.5f;
    return s;
}

void run (benchmark::State& state, const t617::EngineParams& params, const t617::MasterChainSettings& chain,
          int notes, bool releaseAndRest = false)
{
    t617::SynthEngine engine;
    engine.prepare (sampleRate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    const t617::TransportInfo transport;

    juce::MidiBuffer keys;
    for (int k = 0; k < notes; ++k)
        keys.addEvent (juce::MidiMessage::noteOn (1, 36 + 3 * k, (juce::uint8) 100), k);
    engine.render (buffer, keys, params, transport, chain);

    // Past the attacks and the gain ramp, into the held sound.
    const juce::MidiBuffer none;
    for (int b = 0; b < 50; ++b)
        engine.render (buffer, none, params, transport, chain);

    if (releaseAndRest)
    {
        juce::MidiBuffer offs;
        for (int k = 0; k < notes; ++k)
            offs.addEvent (juce::MidiMessage::noteOff (1, 36 + 3 * k), k);
        engine.render (buffer, offs, params, transport, chain);
        const int maxBlocks = (int) (60.0 * sampleRate / blockSize);
        for (int b = 0; b < maxBlocks && ! engine.masterChain().isIdle(); ++b)
            engine.render (buffer, none, params, transport, chain);
        if (! engine.masterChain().isIdle())
            state.SkipWithError ("the chain never came to rest");
    }

    double total = 0.0, worst = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        engine.render (buffer, none, params, transport, chain);
        const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        total += seconds;
        worst = std::max (worst, seconds);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const double blockSeconds = blockSize / sampleRate;
    const auto iterations = (double) state.iterations();
    state.counters["realtime"] = blockSeconds * iterations / total;
    state.counters["worstRealtime"] = blockSeconds / worst;
    state.counters["meanBlockUs"] = 1.0e6 * total / iterations;
    state.counters["worstBlockUs"] = 1.0e6 * worst;
    state.counters["voices"] = engine.statusVoiceCount;
}

void sixteenHybridVoices (benchmark::State& state) { run (state, busyParams (0), fullChain(), 16); }
void sixteenCleanVoices (benchmark::State& state) { run (state, busyParams (1), fullChain(), 16); }
void eightRomVoices (benchmark::State& state) { run (state, busyParams (2), fullChain(), 8); }

void idleEngine (benchmark::State& state)
{
    t617::EngineParams p = busyParams (0);
    p.bassBoost = 0.0f;
    t617::MasterChainSettings off;
    off.chorusMix = off.delayMix = off.reverbMix = 0.0f;
    off.masterGain = 0.5f;
    run (state, p, off, 0);
}

void idleFullPatch (benchmark::State& state) { run (state, busyParams (0), fullChain(), 16, true); }
} // namespace

BENCHMARK (sixteenHybridVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (sixteenCleanVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (eightRomVoices)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (idleEngine)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (idleFullPatch)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK_MAIN();
