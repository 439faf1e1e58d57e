/*
 * Chooses and starts voices for each note, and routes key-ups, the sustain pedal and all-notes-off
 * to them. noteOn and noteOff split on the voice mode. Free modes take a stack of voices through
 * chooseVoice and start each voice with its detune, interval, pan and gain. Note-stack modes
 * always use voices 0 to n-1, either moving their target pitch (legato) or restarting them as
 * retriggers. lastNote carries the glide's starting note from one start to the next, and
 * ageCounter stamps each started voice so that age-based stealing takes the oldest.
 */
#include "engine/VoiceAllocator.h"

#include "engine/FloatMath.h"

namespace t617
{
// Voices per note for each mode; Poly, Mono and any unknown mode get one.
int VoiceAllocator::stackSize (int voiceMode) noexcept
{
    switch (voiceMode)
    {
        case VoiceMode::dual:   return 2;
        case VoiceMode::quad:   return 4;
        case VoiceMode::unison: return 8;
        default:                return 1;
    }
}

int VoiceAllocator::chooseVoice (const bool* taken) const noexcept
{
    // First choice: the lowest-index voice that is neither taken for this note nor sounding.
    for (int v = 0; v < numVoices; ++v)
        if (! taken[v] && ! voices[v].active)
            return v;

    int chosen = -1;
    float quietest = 1.0e9f;
    for (int v = 0; v < numVoices; ++v)
    {
        // Second choice: among voices whose key is up, the lowest amplifier level; the strict
        // comparison keeps the lower index on a tie.
        if (taken[v] || voices[v].gate)
            continue;
        const float level = voices[v].level();
        if (level < quietest)
        {
            quietest = level;
            chosen = v;
        }
    }
    if (chosen >= 0)
        return chosen;

    // At most eight voices per note are taken, so one is always left here.
    for (int v = 0; v < numVoices; ++v)
        if (! taken[v] && (chosen < 0 || voices[v].age < voices[chosen].age))
            chosen = v;
    return chosen;
}

void VoiceAllocator::allocateVoices (int note, float velocity, const EngineParams& params, bool fixedVoices) noexcept
{
    const int n = stackSize (params.voiceMode);
    // Equal-power stack gain: n = 4 gives 1 / sqrt (4) = 0.5 per voice.
    const float gain = 1.0f / fmath::sqrt ((float) n);
    bool taken[numVoices] = {};

    for (int i = 0; i < n; ++i)
    {
        const int v = fixedVoices ? i : chooseVoice (taken);
        taken[v] = true;

        VoiceStart s;
        s.note = note;
        s.velocity = velocity;
        s.glideFrom = lastNote;
        s.gain = gain;
        s.stacked = n > 1;
        s.inPhase = n > 1 && params.bassBoost > 0.0f;
        // Only the fixed voices of Mono and Unison can retrigger, and only while still active, so
        // they keep their running state.
        s.retrigger = fixedVoices && voices[v].active;
        if (n > 1)
        {
            // The outermost voices sit at half the detune either side; the pan
            // order interleaves them so neighbours in pitch land apart.
            const float spanDenominator = (float) (n - 1);
            // Example: with n = 4 and stackDetune 100 the offsets are -0.5, -1/6, +1/6 and +0.5
            // semitones; voices 1 and 3 then add the interval.
            s.pitchOffset = (2.0f * (float) i / spanDenominator - 1.0f) * params.stackDetune * 0.005f;
            if ((i & 1) != 0)
                s.pitchOffset += (float) params.stackInterval;
            // Because 3 shares no factor with 2, 4 or 8, (3i + 1) % n gives each voice its own
            // slot; for n = 4, voices 0..3 take slots 1, 0, 3, 2, which is -1/3, -1, +1 and +1/3
            // of the spread.
            s.pan = (2.0f * (float) ((3 * i + 1) % n) / spanDenominator - 1.0f) * params.stackSpread;
        }

        voices[v].start (s, params, ageCounter);
        // Each voice of a stack gets its own stamp, so even voices of one note order by age.
        ++ageCounter;
    }

    lastNote = (float) note;
}

void VoiceAllocator::legatoChange (int note, int count) noexcept
{
    for (int v = 0; v < count; ++v)
    {
        voices[v].note = note;
        voices[v].targetPitch = (float) note;
    }
    lastNote = (float) note;
}

void VoiceAllocator::releaseOrSustain (Voice& v) noexcept
{
    if (sustainPedal)
        v.sustained = true;
    else
        v.release();
}

void VoiceAllocator::noteOn (int note, float velocity, const EngineParams& params) noexcept
{
    if (! usesNoteStack (params.voiceMode))
    {
        allocateVoices (note, velocity, params, false);
        return;
    }

    noteStack.push (note, velocity);

    const int n = stackSize (params.voiceMode);
    bool anyGate = false;
    for (int v = 0; v < n; ++v)
        anyGate = anyGate || voices[v].gate;

    // With legato and a key still down on any fixed voice, only their target pitch moves;
    // otherwise the fixed voices restart.
    if (anyGate && params.legato)
        legatoChange (note, n);
    else
        allocateVoices (note, velocity, params, true);
}

void VoiceAllocator::noteOff (int note, const EngineParams& params) noexcept
{
    if (! usesNoteStack (params.voiceMode))
    {
        // Every voice started for this key carries its note, so a whole stack releases together.
        for (auto& v : voices)
            if (v.gate && v.note == note)
                releaseOrSustain (v);
        return;
    }

    noteStack.remove (note);
    const int n = stackSize (params.voiceMode);

    if (noteStack.empty())
    {
        // The last key up releases those fixed voices whose gate is still set.
        for (int v = 0; v < n; ++v)
            if (voices[v].gate)
                releaseOrSustain (voices[v]);
        return;
    }

    // Only the sounding key hands over to the newest key still held.
    if (note != voices[0].note)
        return;

    const NoteStackEntry top = noteStack.top();
    if (params.legato)
        legatoChange (top.note, n);
    else
        allocateVoices (top.note, top.velocity, params, true);
    lastNote = (float) top.note;
}

void VoiceAllocator::allNotesOff() noexcept
{
    for (auto& v : voices)
        if (v.active)
            v.release();
    noteStack.clear();
}

void VoiceAllocator::setSustainPedal (bool down) noexcept
{
    // On pedal lift, voices held by the pedal whose gate is still set go into their release.
    if (sustainPedal && ! down)
    {
        sustainPedal = false;
        for (auto& v : voices)
            if (v.sustained && v.gate)
                v.release();
    }
    sustainPedal = down;
}

void VoiceAllocator::silenceAll() noexcept
{
    for (auto& v : voices)
        v.reset();
    noteStack.clear();
}
} // namespace t617
