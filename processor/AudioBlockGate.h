// Tells the message thread when the audio thread can no longer be reading a
// wavetable that was just taken out of use.
//
// The audio thread raises a counter when a block starts and again when it ends,
// so the counter is odd exactly while a block runs. After unpublishing a table
// (an atomic exchange), the message thread takes a mark. Any block that could
// still have loaded the old pointer started before the exchange, so it is either
// already over (the mark is even, or a later value) or it is the block the odd
// mark names; once the counter has moved past that mark the table is unread. An
// idle audio thread (the host stopped calling, or never started) leaves the
// counter even, so nothing waits on a stalled or absent callback.
//
// All accesses are sequentially consistent: the proof above needs the block's
// start, its pointer load, the message thread's exchange and its mark in one
// order. That costs the audio thread two stores per block.
//
// Threads: enterBlock/leaveBlock on the audio thread only (one block at a time,
// as every host guarantees); mark/isClear on the message thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace t617
{
class AudioBlockGate
{
public:
    void enterBlock() noexcept { advance(); }
    void leaveBlock() noexcept { advance(); }

    // Take right after the exchange that unpublished a table.
    uint64_t mark() const noexcept { return counter.load(); }

    // No block that may have read the table unpublished before `markTaken` is
    // still running.
    bool isClear (uint64_t markTaken) const noexcept
    {
        return (markTaken & 1u) == 0 || counter.load() != markTaken;
    }

    uint64_t blocksSeen() const noexcept { return counter.load() / 2; }

private:
    // Only the audio thread writes, so a load and a store make the increment.
    void advance() noexcept { counter.store (counter.load (std::memory_order_relaxed) + 1); }

    std::atomic<uint64_t> counter { 0 };
};
} // namespace t617
