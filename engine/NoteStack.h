// The keys held in the "Mono" and "Unison" voice modes, oldest first, newest
// last, each note at most once. The newest entry is the note that sounds; when it
// is released the voices fall back to the next newest.
//
// Threads: owned by the voice allocator and used on the audio thread only.
// Storage is a fixed array sized for every MIDI note, so pushing never
// allocates. Should a stream of malformed notes (above 127) ever fill it, the
// oldest entry makes room for the new one.
#pragma once

namespace t617
{
struct NoteStackEntry
{
    int note = 0;
    float velocity = 0.0f;   // 0..1
};

class NoteStack
{
public:
    static constexpr int capacity = 128;

    bool empty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }
    const NoteStackEntry& top() const noexcept { return entries[count - 1]; }
    const NoteStackEntry& operator[] (int index) const noexcept { return entries[index]; }

    void clear() noexcept { count = 0; }

    void remove (int note) noexcept
    {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (entries[i].note != note)
                entries[kept++] = entries[i];
        count = kept;
    }

    // Moves the note to the top: it is removed first, so it never appears twice.
    void push (int note, float velocity) noexcept
    {
        remove (note);
        if (count == capacity)
        {
            for (int i = 1; i < count; ++i)
                entries[i - 1] = entries[i];
            --count;
        }
        entries[count++] = { note, velocity };
    }

private:
    NoteStackEntry entries[capacity] {};
    int count = 0;
};
} // namespace t617
