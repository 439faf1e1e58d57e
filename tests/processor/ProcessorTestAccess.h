// What tests, benchmarks and the fuzz harness reach inside a T617Processor
// beyond its public interface: the engine, the cached parameter pointers, the
// per-block buffers and snapshot fill, the MIDI program hand-over, the factory
// preset path and the retirement of user tables. Nothing in the plug-in uses it.
#pragma once

#include "engine/EngineParams.h"
#include "engine/FactoryTables.h"
#include "engine/MasterChain.h"
#include "engine/SynthEngine.h"
#include "processor/StateElement.h"
#include "processor/T617Processor.h"

#include <algorithm>

// Each member forwards to one member of T617Processor that is not public. Tests reach those
// members only through these static calls.
struct T617ProcessorTestAccess
{
    using MillisecondClock = T617Processor::MillisecondClock;

    // The engine pointer is dereferenced without a check, so this needs a processor whose engine
    // exists.
    static t617::SynthEngine& engine (T617Processor& p) { return *p.engine; }
    // Returns the cache itself by const reference, so callers compare the stored pointers
    // directly, as the cache order test does.
    static const auto& rawParams (const T617Processor& p) { return p.rawParams; }
    static const auto& romWaveBufferA (const T617Processor& p) { return p.romWaveBufferA; }
    static const auto& romWaveBufferB (const T617Processor& p) { return p.romWaveBufferB; }
    // Returns the shared pointer itself rather than a copy, so tests can compare targets and read
    // use_count without adding a share.
    static const std::shared_ptr<const t617::FactoryTables>& factoryTables (const T617Processor& p)
    {
        return p.factoryTables;
    }

    static void fillEngineParams (T617Processor& p, t617::EngineParams& params, t617::TransportInfo& transport)
    {
        p.fillEngineParams (params, transport);
    }

    static void fillMasterChainSettings (T617Processor& p, t617::MasterChainSettings& chain,
                                         const t617::TransportInfo& transport)
    {
        p.fillMasterChainSettings (chain, transport);
    }

    static int midiBank (const T617Processor& p) { return p.midiBank; }
    // Returns a reference to the atomic, so a test can plant a pending program and later read back
    // whether handleAsyncUpdate consumed it.
    static std::atomic<int>& pendingProgram (T617Processor& p) { return p.pendingProgram; }
    static bool stateRestored (const T617Processor& p) { return p.stateRestored; }
    static void setStateRestored (T617Processor& p, bool restored) { p.stateRestored = restored; }

    static void applyDecodedState (T617Processor& p, t617::DecodedState&& state) { p.applyDecodedState (std::move (state)); }

    static void applyFactoryPreset (T617Processor& p, const t617::FactoryPreset& preset)
    {
        p.applyFactoryPreset (preset);
    }

    // Replaces the clock the processor reads, so tests can move time by hand. FakeClock::read in
    // the rig fits this use.
    static void setMillisecondClock (T617Processor& p, MillisecondClock clock) { p.millisecondClock = clock; }
    static size_t numRetiredTables (const T617Processor& p) { return p.retiredTables.size(); }
    // Does a linear search over the retired entries, comparing each entry's table pointer with the
    // one given. The given pointer is only compared, never dereferenced.
    static bool isRetired (const T617Processor& p, const t617::Wavetable* table)
    {
        return std::any_of (p.retiredTables.begin(), p.retiredTables.end(),
                            [table] (const auto& r) { return r.table.get() == table; });
    }
    static const t617::UserTableMirrors& userTableMirrors (const T617Processor& p) { return p.userTableMirrors; }
};
