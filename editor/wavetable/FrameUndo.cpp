#include "editor/wavetable/FrameUndo.h"

#include "editor/wavetable/FrameOperations.h"

namespace waveedit
{
void FrameUndo::push (uint64_t tableSerial, int frame, const float* samples)
{
    if (entries.size() >= depth)
        entries.erase (entries.begin());
    entries.push_back ({ tableSerial, frame, std::vector<float> (samples, samples + frameSize) });
}

std::optional<FrameUndo::Entry> FrameUndo::popFor (uint64_t tableSerial, int numFrames)
{
    while (! entries.empty())
    {
        Entry e = std::move (entries.back());
        entries.pop_back();
        if (e.tableSerial == tableSerial && e.frame >= 0 && e.frame < numFrames)
            return e;
    }
    return std::nullopt;
}
} // namespace waveedit
