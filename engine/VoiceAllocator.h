// Note handling of the "Hybrid" and "Clean" engines: the pool of sixteen voices,
// the five voice modes, the choice of voices for a new note with its stealing
// order, stacks of two, four or eight voices per note (detune, interval, stereo
// spread, gain), the note stack and legato of "Mono" and "Unison", the sustain
// pedal and all notes off.
//
//   mode       voices per note   note stack   voices used
//   0 Poly     1                 no           any of the 16
//   1 Mono     1                 yes          voice 0
//   2 Dual     2                 no           any of the 16
//   3 Quad     4                 no           any of the 16
//   4 Unison   8                 yes          voices 0..7
//
// A new note takes, per stacked voice, a silent voice first, else the quietest
// voice whose key is up, else the oldest voice; each voice at most once per
// note, and the lower index wins every tie. Keys that are down or held by the
// pedal are therefore stolen only when nothing else is left.
//
// Threads: owned by SynthEngine and called on the audio thread between
// sub-blocks. Nothing here allocates: the note stack has room for every note.
#pragma once

#include "engine/EngineParams.h"
#include "engine/NoteStack.h"
#include "engine/Voice.h"

#include <cstdint>

namespace t617
{
class VoiceAllocator
{
public:
    static constexpr int numVoices = 16;

    static int stackSize (int voiceMode) noexcept;
    static bool usesNoteStack (int voiceMode) noexcept { return voiceMode == VoiceMode::mono || voiceMode == VoiceMode::unison; }

    void noteOn (int note, float velocity, const EngineParams& params) noexcept;
    void noteOff (int note, const EngineParams& params) noexcept;
    // Every sounding voice goes into its release and the note stack empties; the
    // pedal keeps its state, so later note-offs are still held while it is down.
    void allNotesOff() noexcept;
    void setSustainPedal (bool down) noexcept;

    // Immediate silence of all voices; the note stack empties.
    void silenceAll() noexcept;

    Voice& voice (int index) noexcept { return voices[index]; }
    const Voice& voice (int index) const noexcept { return voices[index]; }

    NoteStack noteStack;
    uint64_t ageCounter = 1;     // stamp of the next voice start; never reset
    bool sustainPedal = false;
    float lastNote = 60.0f;      // the most recent start or legato change: where the next glide starts

private:
    void allocateVoices (int note, float velocity, const EngineParams& params, bool fixedVoices) noexcept;
    int chooseVoice (const bool* taken) const noexcept;
    void legatoChange (int note, int count) noexcept;
    void releaseOrSustain (Voice& v) noexcept;

    Voice voices[numVoices];
};
} // namespace t617
