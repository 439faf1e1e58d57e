// The sound generator: turns a block's MIDI events, its EngineParams and
// TransportInfo records and the master-chain settings into stereo samples.
//
// It owns the sixteen full voices with their allocation (VoiceAllocator), the
// eight-voice "T617" engine (RomEngine), the global modulation LFO and the
// master effects chain. A block is split at the sample positions of its MIDI
// events into sub-blocks of at most 32 samples; each sub-block computes the
// modulation LFO per sample, then renders the sixteen voices (their slow control
// chains, their "Hybrid" cutoff smoothing and their filters side by side in a
// VoiceControlBank, a VoiceCutoffBank and a VoiceFilterBank), or the RomEngine
// when "engine" is "T617" (engine/README.md draws the steps). Events act
// between sub-blocks; the chain then runs once over the whole block. Pitch bend
// and the modulation amount are fixed at the start of a block, so wheel
// messages inside a block are heard from the next block on.
//
// A change of voice mode or engine, seen at the start of the first block that
// carries it, sends every held note of the old setting into its release and
// empties the note stack. A voice releasing under an engine that is no longer
// selected stands still until that engine is selected again.
//
// Threads: the processor owns one engine as a value member and calls it on the
// audio thread only, one call at a time; prepare() and reset() never overlap a
// render. render() takes no lock and uses no atomic; the processor publishes the
// status members after each block. It allocates only when a one-channel output
// needs its scratch right channel (or the bass boost its side buffers) to grow
// for a block longer than announced to prepare().
//
// Before the first prepare(), or for a buffer without channels, render() writes
// silence and still applies the block's mode changes and MIDI events.
#pragma once

#include "engine/EngineParams.h"
#include "engine/MasterChain.h"
#include "engine/ModLfo.h"
#include "engine/RomEngine.h"
#include "engine/VoiceAllocator.h"
#include "engine/VoiceFilterBank.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

namespace t617
{
class SynthEngine
{
public:
    static constexpr int numVoices = VoiceAllocator::numVoices;
    static constexpr int maxSubBlock = 32;
    static_assert (maxSubBlock <= VoiceFilterBank::maxChunk && numVoices <= VoiceFilterBank::maxLanes);
    static_assert (maxSubBlock <= VoiceControlBank::maxChunk && numVoices <= VoiceControlBank::maxLanes);
    static_assert (maxSubBlock <= VoiceCutoffBank::maxChunk && numVoices <= VoiceCutoffBank::maxLanes);

    SynthEngine();

    // The host's rate and announced maximum block size, before the first block
    // and after every change of either. Ends with reset(). A rate outside
    // 1 Hz .. 2 MHz leaves the engine unprepared (silent).
    void prepare (double sampleRate, int maxBlockSize);

    // Silences the voices, empties the note stack, lifts the pedal, clears the
    // effect lines and restarts the LFO phase.
    void reset();

    // One block into the buffer's first one or two channels (a one-channel
    // buffer receives the mean of the stereo result).
    void render (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi, const EngineParams& params,
                 const TransportInfo& transport, const MasterChainSettings& chainSettings);

    //==============================================================================
    // Status, read by the processor after every render.
    float statusWavePosA = 0.0f;    // wave positions of the newest sounding voice
    float statusWavePosB = 0.0f;
    bool statusAnyActive = false;   // some voice sounded at the end of the last sub-block
    int statusVoiceCount = 0;
    float midiBend = 0.0f;          // last MIDI pitch-wheel position, -1 .. just under +1
    float midiModWheel = 0.0f;      // last controller 1 value, 0..1

    //==============================================================================
    // Read-only views of the running state, for tests and displays.
    const Voice& voice (int index) const noexcept { return allocator.voice (index); }
    const VoiceAllocator& voiceAllocator() const noexcept { return allocator; }
    const RomEngine& romEngineState() const noexcept { return romEngine; }
    const ModLfo& modLfo() const noexcept { return lfo; }
    const MasterChain& masterChain() const noexcept { return chain; }
    float blockBendSemitones() const noexcept { return bendSemitones; }
    bool isPrepared() const noexcept { return prepared; }

private:
    void applySettingChanges (const EngineParams& params) noexcept;
    void fixBlockModulation (const EngineParams& params) noexcept;
    void renderSubBlock (float* left, float* right, int firstSample, int count, const EngineParams& params);
    void renderVoices (float* left, float* right, int count, const EngineParams& params);
    void handleMidi (const juce::MidiMessage& message, const EngineParams& params);
    bool anyVoiceActive() const noexcept;

    VoiceAllocator allocator;
    RomEngine romEngine;
    int lastEngine = -1;            // so that the first block counts as an engine change
    int lastVoiceMode = VoiceMode::poly;
    float bendSemitones = 0.0f;     // of the current block
    float modAmount = 0.0f;         // of the current block
    float pressure = 0.0f;          // last channel pressure, 0..1
    // Changes whenever the parameters, bend, wheel or pressure may have: at each
    // block and after each MIDI event. The voices keep their per-call settings
    // while it stands.
    uint64_t voiceSettingsKey = 0;
    ModLfo lfo;
    std::array<float, maxSubBlock> lfoBuffer {};
    VoiceControlBank controlBank;
    VoiceCutoffBank cutoffBank;
    VoiceFilterBank filterBank;
    std::vector<float> scratchRight;
    RomEngineParams romBlock;       // the block's "T617" section with bend and wheel vibrato filled in
    MasterChain chain;
    bool prepared = false;
};
} // namespace t617
