// The copies of the user wavetable that the audio thread plays.
//
// The wavetable editor rewrites the user table's frames in place and rebuilds
// their levels and reduced copies on the message thread; voices read those same
// arrays. Rather than let the audio thread see a frame half rewritten, it never
// reads the editor's table at all: it reads a mirror, a Wavetable that the message
// thread finished filling before it published it and never writes while a block
// may read it.
//
// After a rebuild of the editor's table the changed frames are copied into a
// spare mirror, and that mirror is published with one atomic exchange. The mirror
// it replaces becomes a spare again once the audio thread has finished the block
// that may have read it (AudioBlockGate). Each mirror remembers which edit of each
// frame it holds, so bringing a spare up to date copies only the frames edited
// since it was last published: drawing costs one frame copy per rebuild and, once
// a spare exists, no allocation. When no spare is free yet, a full copy is made.
//
// Threads: the message thread calls everything here; the audio thread only loads
// the published pointer (owned by the processor, handed in at construction).
//
// Invariants: the published pointer always names the live mirror (or its
// read-only twin; null before the first follow()); a mirror is written only
// while it is not published and the gate is clear of its last publication.
#pragma once

#include "engine/Wavetable.h"
#include "processor/AudioBlockGate.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace t617
{
class UserTableMirrors
{
public:
    UserTableMirrors (std::atomic<const Wavetable*>& publishedTable, const AudioBlockGate& blockGate);
    ~UserTableMirrors();

    UserTableMirrors (const UserTableMirrors&) = delete;
    UserTableMirrors& operator= (const UserTableMirrors&) = delete;

    // A new user table: a full copy of `source` is published. The mirrors of the
    // previous table (the live one may still be read by the block in progress) are
    // moved into `unpublished` for the caller to retire.
    void follow (const Wavetable& source, std::vector<std::unique_ptr<Wavetable>>& unpublished);

    // The same, when `readOnlyTwin` holds exactly the samples of `source` and is
    // never written (a factory table the user table was just copied from): the
    // twin is published instead of a fresh copy until the first edit. Saves a
    // table copy at every processor construction.
    void follow (const Wavetable& source, const Wavetable& readOnlyTwin,
                 std::vector<std::unique_ptr<Wavetable>>& unpublished);

    // Frames first .. first + count - 1 of the followed table were rebuilt:
    // publishes a mirror that holds them. Out-of-range frames are ignored.
    void publishFrames (const Wavetable& source, int first, int count);

    // Frees spares beyond the one kept for the next edit, once they are unread.
    void trimSpares();

    // For tests and the benchmark.
    size_t numSpares() const noexcept { return spares.size(); }
    size_t numFrameCopies() const noexcept { return frameCopies; }

private:
    struct Mirror
    {
        std::unique_ptr<Wavetable> table; // null while a read-only twin stands in
        std::vector<uint32_t> frameEdits; // edit stamp of each frame this mirror holds
        uint64_t unpublishedAt = 0;       // gate mark taken when it was last replaced
    };

    void start (const Wavetable& source, Mirror next, const Wavetable* toPublish,
                std::vector<std::unique_ptr<Wavetable>>& unpublished);
    Mirror takeSpareOrCopy (const Wavetable& source);
    static void copyFrame (const Wavetable& source, Wavetable& target, int frame) noexcept;

    std::atomic<const Wavetable*>& published;
    const AudioBlockGate& gate;
    Mirror live;
    std::vector<Mirror> spares;
    std::vector<uint32_t> sourceEdits; // edit stamp of each frame of the followed table
    int followedFrames = 0;
    uint32_t editCounter = 0;
    size_t frameCopies = 0;
};
} // namespace t617
