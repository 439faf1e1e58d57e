/*
 * Keeps the undo steps in one vector with the newest at the back. push and pushTable append a step
 * and then trim the vector. popFor takes steps from the back, and renameTable points the steps of
 * one serial at another.
 */
#include "editor/wavetable/FrameUndo.h"

#include "editor/wavetable/FrameOperations.h"

#include <algorithm>

namespace waveedit
{
void FrameUndo::push (uint64_t tableSerial, int frame, const float* samples)
{
    entries.push_back ({ tableSerial, frame, std::vector<float> (samples, samples + frameSize), std::nullopt });
    keepWithinDepth();
}

void FrameUndo::pushTable (uint64_t tableSerial, TableSnapshot before)
{
    entries.push_back ({ tableSerial, 0, {}, std::move (before) });
    keepWithinDepth();
}

void FrameUndo::keepWithinDepth()
{
    // Each push adds exactly one entry, so dropping the single oldest entry brings the count back
    // to 48.
    if (entries.size() > depth)
        entries.erase (entries.begin());

    const auto isTable = [] (const Entry& e) { return e.table.has_value(); };
    // Past 8 table steps, the oldest table step goes along with every entry older than it. For
    // example, a ninth table step erases everything up to and including the first table step.
    if ((size_t) std::count_if (entries.begin(), entries.end(), isTable) > tableDepth)
        entries.erase (entries.begin(), std::find_if (entries.begin(), entries.end(), isTable) + 1);
}

std::optional<FrameUndo::Entry> FrameUndo::popFor (uint64_t tableSerial, int numFrames)
{
    while (! entries.empty())
    {
        const auto& e = entries.back();
        // A frame step whose frame the table no longer has is discarded rather than returned. A
        // table that shrank from 64 to 8 frames drops a step for frame 20.
        if (e.tableSerial == tableSerial && (e.table.has_value() || (e.frame >= 0 && e.frame < numFrames)))
        {
            std::optional<Entry> found (std::move (entries.back()));
            entries.pop_back();
            return found;
        }
        entries.pop_back();
    }
    return std::nullopt;
}

void FrameUndo::renameTable (uint64_t from, uint64_t to)
{
    for (auto& e : entries)
        if (e.tableSerial == from)
            e.tableSerial = to;
}
} // namespace waveedit
