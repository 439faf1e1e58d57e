// Lowers the widest lane set that lane code may use (lanes::limitLaneSet) for
// the life of the object, so that a test compares the ways the engine can run;
// the limit is lifted again however the test ends.
#pragma once

#include "engine/FloatLanes.h"

#include <vector>

namespace t617::test
{
struct ScopedLaneSet
{
    explicit ScopedLaneSet (lanes::LaneSet widest) noexcept { lanes::limitLaneSet (widest); }
    ~ScopedLaneSet() { lanes::limitLaneSet (lanes::LaneSet::avx512); }
    ScopedLaneSet (const ScopedLaneSet&) = delete;
    ScopedLaneSet& operator= (const ScopedLaneSet&) = delete;
};

// Every set the processor has, narrowest first.
inline std::vector<lanes::LaneSet> availableLaneSets()
{
    std::vector<lanes::LaneSet> sets;
    for (const auto set : { lanes::LaneSet::sse2, lanes::LaneSet::avx2, lanes::LaneSet::avx512 })
        if (set <= lanes::processorLaneSet())
            sets.push_back (set);
    return sets;
}
} // namespace t617::test
