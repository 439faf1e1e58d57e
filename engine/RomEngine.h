// The eight-voice "T617" engine: the sound generation of the earlier T617
// instrument, rebuilt on the ROM tables.
//
// Each voice plays Wave A and optionally Wave B from 512-sample 10-bit waves
// through free-running 20-bit phase accumulators whose increments come from the
// frequency ROM in 1/16-semitone steps (each with an optional detuned unison
// copy), plus an analog-style oscillator with sub and noise, an amplitude
// envelope and a vibrato LFO. All voices share one resonant filter driven by a
// stepped filter envelope that every note-on restarts. Everything runs at a fixed
// 44.1 kHz tick and is resampled to the host rate; the mono result is added to
// both channels and never leaves -1..1.
//
// Threads: SynthEngine owns it and calls every member from the audio thread, one
// call at a time. Nothing here locks, blocks or allocates after construction.
// Voice searches run in index order and the lower index wins.
#pragma once

#include "engine/EngineParams.h"
#include "engine/RomFilter.h"
#include "engine/RomFilterSequence.h"
#include "engine/RomResampler.h"
#include "engine/RomVoice.h"

#include <cstdint>

namespace t617
{
class RomEngine
{
public:
    static constexpr int numVoices = 8;
    static constexpr double tickRate = 44100.0;

    RomEngine() = default;

    // Host rate; resets the engine.
    void setSampleRate (double sampleRate);
    // Silences every voice and the filter; keeps noteParams, the PWM LFO phase,
    // the random state and the last filter sequence (rebuilt on the next tick).
    void reset();

    // Starts a voice with the settings in noteParams; velocity 0..1. Takes the
    // first free voice, else the first released one, else voice 0, which then
    // attacks from its current level.
    void noteOn (int note, float velocity);
    // Releases every held voice of the note.
    void noteOff (int note);
    void releaseAll();
    // Voices that are held or still releasing.
    int activeVoiceCount() const noexcept;

    // Adds count samples to left and, when it is not null, the same to right.
    // Renders nothing, and the voices stand still, while params.waveA is null.
    void render (float* left, float* right, int count, const RomEngineParams& params);

    // SynthEngine copies the block's "T617" section in here before each noteOn;
    // only noteOn reads it.
    RomEngineParams noteParams;

    // Read-only views of the state, for status displays and tests.
    const RomVoice& voice (int index) const noexcept { return voices[index]; }
    uint32_t phaseA (int voiceIndex, int copy) const noexcept { return accA[voiceIndex][copy]; }
    uint32_t phaseB (int voiceIndex, int copy) const noexcept { return accB[voiceIndex][copy]; }
    const RomFilterSequence& filterSequence() const noexcept { return filterSeq; }

private:
    // What the ticks of one render call take from the record, which cannot
    // change within the call.
    struct TickSetup
    {
        const uint16_t* rom = nullptr;
        int64_t bendIdx = 0;
        double pwmIncrement = 0.0;
        float vibratoIncrement = 0.0f;
        int64_t seqLow = 0, seqTop = 1;
        bool vibratoOn = false, waveBOn = false, analogOn = false, subOn = false, pulseOn = false;
        bool steadyVibrato = false;  // sine vibrato that sets the pitch index only
        bool firstTick = true;
    };

    // The ticks over which a voice's sine vibrato provably keeps its pitch
    // index, within a render call.
    struct VibratoSpan
    {
        float depth = 0.0f;
        int64_t index = 0;
        int64_t ticksLeft = 0;
    };

    // A voice's phase increments for one vibrato index, kept within a render
    // call (where nothing else they depend on can change).
    struct PitchCache
    {
        bool valid = false;
        int64_t vibIdx = 0;
        uint32_t incA = 0, incB = 0, unisonA = 0, unisonB = 0;
        double analogBase = 0.0;
    };

    TickSetup prepareTicks (const RomEngineParams& params) const noexcept;
    double tick (const RomEngineParams& params, TickSetup& setup);
    double filterTick (double input, const RomEngineParams& params);
    float nextRandom() noexcept;

    RomVoice voices[numVoices];
    uint32_t accA[numVoices][2] = {};  // [voice][0] main, [voice][1] unison copy; 20 bits used
    uint32_t accB[numVoices][2] = {};
    double pwmLfoPhase = 0.0;          // one pulse-width LFO for all voices
    uint32_t random = 22222;           // shared by noise, drift and the vibrato S&H
    RomFilterSequence filterSeq;
    RomFilter filter;
    RomResampler resampler;
    PitchCache pitchCache[numVoices];
    VibratoSpan vibratoSpans[numVoices];
};
} // namespace t617
