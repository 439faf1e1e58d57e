// The process-wide share of the 48 factory wavetables.
//
// Every processor holds a share. The first processor of the process builds the
// tables; processors made while one exists take the same set; processors made at
// the same moment on other threads wait on the spin lock until the first build is
// done; the last share to go frees the tables, and a processor made after that
// builds them again. The tables never change once built, so the audio thread reads
// them without a lock.
//
// Threads: any thread may call acquireFactoryTables (the constructor of a
// processor, on whatever thread the host creates it). The lock is held for the
// whole build, which runs on the calling thread.
#pragma once

#include "engine/FactoryTables.h"

#include <memory>

namespace t617
{
std::shared_ptr<const FactoryTables> acquireFactoryTables();
} // namespace t617
