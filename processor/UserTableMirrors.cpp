/*
 * Keeps the audio thread's copy of the followed table in step with the editor's table. follow()
 * resets the per-frame edit stamps and publishes a full copy or a twin. Each publishFrames() call
 * stamps the rebuilt frames, brings a clear spare (or a new full copy) up to those stamps, and
 * swaps it in. The replaced live mirror then waits in spares until the gate clears its mark.
 */
#include "processor/UserTableMirrors.h"

#include <algorithm>

namespace t617
{
namespace
{
// Floats of all mip levels for one frame; copyFrame uses it as the stride into mips.
constexpr size_t levelFloatsPerFrame = (size_t) Wavetable::numLevels * Wavetable::frameSize;
} // namespace

UserTableMirrors::UserTableMirrors (std::atomic<const Wavetable*>& publishedTable, const AudioBlockGate& blockGate)
    : published (publishedTable), gate (blockGate)
{
}

UserTableMirrors::~UserTableMirrors()
{
    // The owner stops the audio thread before destroying us; unpublish anyway so
    // the pointer never outlives the table.
    published.store (nullptr);
}

void UserTableMirrors::follow (const Wavetable& source, std::vector<std::unique_ptr<Wavetable>>& unpublished)
{
    Mirror next;
    next.table = std::make_unique<Wavetable> (source);
    // The pointer is taken before `next` is moved into start(), which publishes it.
    auto* copy = next.table.get();
    start (source, std::move (next), copy, unpublished);
}

void UserTableMirrors::follow (const Wavetable& source, const Wavetable& readOnlyTwin,
                               std::vector<std::unique_ptr<Wavetable>>& unpublished)
{
    jassert (source.numFrames == readOnlyTwin.numFrames);
    // An empty Mirror with a null table: the first publishFrames() finds no live table to turn
    // into a spare, so takeSpareOrCopy() makes the first real copy.
    start (source, Mirror {}, &readOnlyTwin, unpublished);
}

void UserTableMirrors::start (const Wavetable& source, Mirror next, const Wavetable* toPublish,
                              std::vector<std::unique_ptr<Wavetable>>& unpublished)
{
    // One fresh stamp for every frame, shared by the new live mirror, so it counts as current
    // everywhere.
    sourceEdits.assign ((size_t) source.numFrames, ++editCounter);
    next.frameEdits = sourceEdits;
    followedFrames = source.numFrames;

    // Published before the old mirrors are handed to the caller, who retires rather than frees
    // them.
    published.store (toPublish);

    if (live.table != nullptr)
        unpublished.push_back (std::move (live.table));
    for (auto& spare : spares)
        unpublished.push_back (std::move (spare.table));
    spares.clear();

    live = std::move (next);
}

void UserTableMirrors::publishFrames (const Wavetable& source, int first, int count)
{
    // A table whose frame count differs from the followed one has no matching stamps, so the call
    // is ignored.
    if (source.numFrames != followedFrames)
        return;

    const int begin = std::max (0, first);
    // Computed in 64 bits so that first + count cannot overflow. For example, first 30 and count 5
    // on 32 frames gives frames 30 to 31; first -2 and count 3 gives frame 0 only.
    const int end = (int) std::min ((int64_t) source.numFrames, (int64_t) first + std::max (0, count));
    if (begin >= end)
        return;

    const auto stamp = ++editCounter;
    for (int f = begin; f < end; ++f)
        sourceEdits[(size_t) f] = stamp;

    auto next = takeSpareOrCopy (source);
    // Every frame is checked, not just the rebuilt range: a spare may be behind by several edits.
    // If frames 3 and 5 changed since it was last live, both are copied here.
    for (int f = 0; f < source.numFrames; ++f)
    {
        if (next.frameEdits[(size_t) f] != sourceEdits[(size_t) f])
        {
            copyFrame (source, *next.table, f);
            next.frameEdits[(size_t) f] = sourceEdits[(size_t) f];
            ++frameCopies;
        }
    }
    next.table->version.store (source.version.load());

    published.exchange (next.table.get());
    if (live.table != nullptr)
    {
        // The gate mark tells trimSpares() and takeSpareOrCopy() when no block can still be
        // reading it.
        live.unpublishedAt = gate.mark();
        spares.push_back (std::move (live));
    }
    live = std::move (next);

    trimSpares();
}

void UserTableMirrors::trimSpares()
{
    // Keep one unread spare for the next edit; spares still being read stay.
    bool keptOne = false;
    spares.erase (std::remove_if (spares.begin(), spares.end(),
                                  [&] (const Mirror& m) {
                                      // Spares the audio thread may still read are always kept.
                                      if (! gate.isClear (m.unpublishedAt))
                                          return false;
                                      if (! keptOne)
                                      {
                                          keptOne = true;
                                          return false;
                                      }
                                      return true;
                                  }),
                  spares.end());
}

UserTableMirrors::Mirror UserTableMirrors::takeSpareOrCopy (const Wavetable& source)
{
    for (auto it = spares.begin(); it != spares.end(); ++it)
    {
        if (gate.isClear (it->unpublishedAt))
        {
            Mirror m = std::move (*it);
            spares.erase (it);
            return m;
        }
    }

    // Every spare may still be read: copy the source whole. Its frames are as
    // the source's last rebuilds left them, so every stamp is current.
    Mirror m;
    // A whole copy already holds every frame at its current stamp.
    m.table = std::make_unique<Wavetable> (source);
    m.frameEdits = sourceEdits;
    return m;
}

void UserTableMirrors::copyFrame (const Wavetable& source, Wavetable& target, int frame) noexcept
{
    const auto f = (size_t) frame;
    // A frame occupies one same-sized slice in each of the four arrays, at offset frame times
    // slice size.
    std::copy_n (source.frames.data() + f * Wavetable::frameSize, Wavetable::frameSize,
                 target.frames.data() + f * Wavetable::frameSize);
    std::copy_n (source.mips.data() + f * levelFloatsPerFrame, levelFloatsPerFrame,
                 target.mips.data() + f * levelFloatsPerFrame);
    std::copy_n (source.frames512.data() + f * Wavetable::size512, Wavetable::size512,
                 target.frames512.data() + f * Wavetable::size512);
    std::copy_n (source.frames128.data() + f * Wavetable::size128, Wavetable::size128,
                 target.frames128.data() + f * Wavetable::size128);
}
} // namespace t617
