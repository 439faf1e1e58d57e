// The wavetable editor's frame undo: up to 48 saved frames, newest last.
//
// An entry names its table by the processor's user-table serial, never by
// address: a freed table's address comes back for the next table within
// seconds, and an entry of the old table must never be restored into it.
//
// Message thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace waveedit
{
class FrameUndo
{
public:
    static constexpr size_t depth = 48;

    struct Entry
    {
        uint64_t tableSerial = 0;
        int frame = 0;
        std::vector<float> samples;
    };

    void push (uint64_t tableSerial, int frame, const float* samples);

    // Takes entries off the top until one belongs to the table `tableSerial` and
    // to one of its `numFrames` frames; entries of other tables are dropped.
    std::optional<Entry> popFor (uint64_t tableSerial, int numFrames);

    void clear() noexcept { entries.clear(); }
    size_t size() const noexcept { return entries.size(); }

private:
    std::vector<Entry> entries;
};
} // namespace waveedit
