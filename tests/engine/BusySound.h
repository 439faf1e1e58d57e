// The busy sound: every parameter at its default, then every sound source on
// ("Analog" and "Vex Resonant" tables, analog, sub and noise), the "Ladder 24"
// filter driven and modulated, vibrato, bass boost, and in the "T617" section
// both waves in unison with a filter sweep; and the master chain with every
// effect on. The heaviest load a voice and the engine see in normal use, shared
// by the benchmarks and the engine tests, so that they measure and pin the same
// thing.
#pragma once

#include "engine/FactoryTables.h"
#include "engine/MasterChain.h"
#include "tests/engine/DefaultParams.h"

#include <array>

namespace t617::test
{
inline const int16_t* romWave (int index)
{
    static const auto waves = [] {
        std::array<std::array<int16_t, 512>, 8> w {};
        for (int i = 0; i < 8; ++i)
            getRomWave (i, w[(size_t) i].data());
        return w;
    }();
    return waves[(size_t) index].data();
}

// `engine`: 0 "Hybrid", 1 "Clean", 2 "T617".
inline EngineParams busyParams (const FactoryTables& factory, int engine)
{
    const auto& tables = factory.tables;
    EngineParams p = makeDefaultParams (tables[0].get());
    p.engine = engine;
    p.hybrid = engine == 0;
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
    p.fltType = 0;                    // "Ladder 24"
    p.fltAnalog = true;
    p.fltCutoff = 3000.0f;
    p.fltReso = 0.4f;
    p.fltDrive = 0.3f;
    p.fltEnv = 0.3f;
    p.fltKey = 0.5f;
    p.fltVel = 0.2f;
    p.fltLfo = 0.2f;
    p.l1Pitch = 0.3f;                 // vibrato from the start
    p.l1Delay = 0.0f;
    p.l1Fade = 0.0f;
    p.bassBoost = 0.3f;

    RomEngineParams& r = p.rom;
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
    r.anWave = 4;
    r.subLevel = 0.4f;
    r.noiseLevel = 0.1f;
    r.drift = 0.2f;
    r.l1Pitch = 0.3f;
    r.l1Delay = 0.0f;
    r.l1Fade = 0.0f;
    r.bassBoost = 0.3f;
    return p;
}

// Every effect on, as a busy preset would have it.
inline MasterChainSettings fullChain()
{
    MasterChainSettings s;
    s.chorusMix = 0.5f;
    s.chorusMode = 2;
    s.chorusRate = 0.7f;
    s.chorusDepth = 0.6f;
    s.delayMix = 0.4f;
    s.delaySeconds = 0.25f;
    s.delayFeedback = 0.6f;
    s.delayDamping = 0.3f;
    s.pingPong = true;
    s.reverbMix = 0.3f;
    s.reverbSize = 0.7f;
    s.reverbDamping = 0.4f;
    s.masterGain = 0.5f;
    return s;
}
} // namespace t617::test
