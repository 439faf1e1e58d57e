// The process-wide share of the 48 factory wavetables.
//
// Every processor holds a share. The first processor of the process builds the
// tables; processors made while one exists take the same set; processors made at
// the same moment on other threads wait until the first build is done. After the
// last share goes the tables are kept for factoryTablesGraceSeconds, so that a host
// which scans with a temporary instance and then opens the real one builds them
// once; a processor made within that time takes the kept set. Afterwards a reaper
// thread frees them (ShareWithGracePeriod); a processor made later builds them
// again. The tables never change once built, so the audio thread reads them
// without a lock.
//
// Threads: any thread may call acquireFactoryTables (the constructor of a
// processor, on whatever thread the host creates it). The build runs on the
// calling thread, with helpers for as many cores as the process may use.
#pragma once

#include "engine/FactoryTables.h"

#include <memory>

namespace t617
{
inline constexpr double factoryTablesGraceSeconds = 10.0;

std::shared_ptr<const FactoryTables> acquireFactoryTables();
} // namespace t617
