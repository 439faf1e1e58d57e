// The wavetable editor's undo: up to 48 steps, newest last. A step gives back
// one frame of the user table, or the whole user table as it was before the
// editor replaced it (a copy of a factory table, a new frame count, an import)
// or changed all its frames (a morph).
//
// An entry names the table it applies to by the processor's user-table serial,
// never by address: a freed table's address comes back for the next table within
// seconds, and an entry of the old table must never be restored into it. A whole
// table comes back as a new table with a serial of its own; the entries of the
// table it was are renamed to it (renameTable), so the steps before it follow.
//
// Whole tables are large (up to 64 frames): at most 8 are kept, and the steps
// older than a dropped one go with it, since nothing can bring back the table
// they belong to.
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
    static constexpr size_t tableDepth = 8;

    // The user table as it was before a replacement or a change of all frames.
    struct TableSnapshot
    {
        uint64_t serial = 0;        // the table the frames are of
        int numFrames = 0;
        std::vector<float> frames;  // numFrames x 2048
        bool usersOwn = false, saved = false; // what the processor knew of it
        // The oscillator the replacement switched to the user table (-1: none)
        // and the table it played before.
        int oscillator = -1;
        int previousTableIndex = 0;
    };

    struct Entry
    {
        uint64_t tableSerial = 0; // the user table this step applies to
        int frame = 0;
        std::vector<float> samples;          // a frame step: the frame's 2048 samples
        std::optional<TableSnapshot> table;  // a table step: the table before it
    };

    void push (uint64_t tableSerial, int frame, const float* samples);
    // A step that gives back `before` while `tableSerial` is the user table.
    void pushTable (uint64_t tableSerial, TableSnapshot before);

    // Takes entries off the top until one applies to the table `tableSerial`: a
    // table step, or a frame step for one of its `numFrames` frames; entries of
    // other tables are dropped.
    std::optional<Entry> popFor (uint64_t tableSerial, int numFrames);

    // The table `from` came back as `to`: its steps now apply there.
    void renameTable (uint64_t from, uint64_t to);

    void clear() noexcept { entries.clear(); }
    size_t size() const noexcept { return entries.size(); }

private:
    void keepWithinDepth();

    std::vector<Entry> entries;
};
} // namespace waveedit
