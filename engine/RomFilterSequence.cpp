/*
 * Fills the filter envelope's byte list from the record's four filter bytes, clamped to 0..255
 * with a step of at least 1, and remembers the record values it was built from so needsRebuild can
 * compare them.
 */
#include "engine/RomFilterSequence.h"

#include <algorithm>

namespace t617
{
RomFilterSequence::RomFilterSequence()
{
    bytes.reserve (maxLength);
}

void RomFilterSequence::build (const RomEngineParams& params) noexcept
{
    const int start = std::clamp (params.filterStart, 0, 255);
    const int end = std::clamp (params.filterEnd, 0, 255);
    const int step = std::clamp (params.filterStep, 1, 255);  // a step of 0 counts as 1
    const auto sustain = (uint8_t) std::clamp (params.filterSustain, 0, 255);

    // Stays within the reserved capacity: at most 255 distinct rising levels.
    bytes.clear();
    // The min caps each rise at 255, so the loop always ends; e.g. start 0, end 20, step 8 gives
    // levels 0, 8 and 16, each held 100 ticks.
    for (int v = start; v < end; v = std::min (v + step, 255))
        bytes.insert (bytes.end(), (std::size_t) ticksPerStep, (uint8_t) v);
    bytes.insert (bytes.end(), (std::size_t) sustainTicks, sustain);

    // The raw, unclamped values are kept because needsRebuild compares them against the raw
    // record.
    builtStart = params.filterStart;
    builtStep = params.filterStep;
    builtEnd = params.filterEnd;
    builtSustain = params.filterSustain;
    dirty = false;
}
} // namespace t617
