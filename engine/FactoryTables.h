// The 48 factory wavetables, in table-index order (the value of "waTable" and
// "wbTable"; 48 selects the user table, which is not held here):
//   0        "T617 ROM": the eight ROM waves, 8 frames;
//   1 - 17   "Analog" ... "FM Bass": frame generators, 32 frames each;
//   18 - 47  "Vex Resonant" ... "Vex PWM": harmonic or time-domain laws reduced to
//            256 steps of 8 bits, 16 frames each.
// No wave data is stored for any table but "T617 ROM"; all are computed here.
//
// Built once per process by the first processor (off the audio thread), then
// shared read-only by every processor; nothing changes a table afterwards, so any
// thread, the audio thread included, may read them without a lock. Construction is
// what a host waits for when it first loads the plug-in, so the frames, which are
// independent, are built on worker threads, as many as the process may run on; the
// result does not depend on how many.
#pragma once

#include "engine/SampleArena.h"
#include "engine/Wavetable.h"

#include <functional>
#include <memory>
#include <vector>

namespace t617
{
class FactoryTables
{
public:
    static constexpr int numTables = 48;

    // workers: threads to build on, the calling one included (at most 8); 0 takes
    // as many as the process may run on at once.
    //
    // alongside: other work the caller needs soon after, run once by one of the
    // builders while the others start on the tables (with one builder, first).
    // The first transforms must be planned before most of the table work can
    // start, which leaves helpers free for a few milliseconds.
    explicit FactoryTables (int workers = 0, const std::function<void()>& alongside = {});
    ~FactoryTables();

    FactoryTables (const FactoryTables&) = delete;
    FactoryTables& operator= (const FactoryTables&) = delete;

private:
    // Declared first so that it outlives the tables whose samples it holds.
    std::unique_ptr<SampleArena> sampleArena;

public:
    std::vector<std::unique_ptr<Wavetable>> tables;
};
} // namespace t617
