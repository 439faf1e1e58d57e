// The stepped filter envelope of the "T617" engine: one cutoff byte per 44.1 kHz
// tick. From the start byte it rises by the step every 100 ticks while below the
// end byte, then holds the sustain byte; every note-on restarts it for all voices.
//
// Audio thread only. Its storage is reserved at construction for the longest
// sequence the four bytes can describe, so rebuilding it while rendering never
// allocates. Bytes outside 0..255 and steps below 1 are taken to the nearest
// valid value, which also keeps a hostile record from looping forever.
#pragma once

#include "engine/EngineParams.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace t617
{
class RomFilterSequence
{
public:
    static constexpr int ticksPerStep = 100;
    static constexpr int sustainTicks = 44100;
    // Start 0, end 255, step 1: 255 rising levels, then the sustain.
    static constexpr std::size_t maxLength = 255 * ticksPerStep + sustainTicks;

    RomFilterSequence();

    // True when the sequence was never built since the last restart, or the
    // record's filter bytes differ from the ones it was built from.
    bool needsRebuild (const RomEngineParams& params) const noexcept
    {
        return dirty || params.filterStart != builtStart || params.filterStep != builtStep
               || params.filterEnd != builtEnd || params.filterSustain != builtSustain;
    }

    // Refills the bytes from the record; the read position stays where it is.
    void build (const RomEngineParams& params) noexcept;

    // Back to the first byte, rebuilt before the next read.
    void restart() noexcept
    {
        position = 0;
        dirty = true;
    }

    // The byte the filter reads next (the last byte once the end is passed).
    uint8_t current() const noexcept
    {
        if (bytes.empty())
            return 0;
        return position < bytes.size() ? bytes[position] : bytes.back();
    }

    // Returns the current byte and moves on; stays on the last byte at the end.
    uint8_t advance() noexcept
    {
        if (position < bytes.size())
            return bytes[position++];
        return bytes.empty() ? uint8_t (0) : bytes.back();
    }

    std::size_t size() const noexcept { return bytes.size(); }
    std::size_t capacity() const noexcept { return bytes.capacity(); }
    std::size_t readPosition() const noexcept { return position; }
    uint8_t operator[] (std::size_t index) const noexcept { return bytes[index]; }

private:
    std::vector<uint8_t> bytes;
    std::size_t position = 0;
    bool dirty = true;
    int builtStart = -1, builtStep = -1, builtEnd = -1, builtSustain = -1;
};
} // namespace t617
