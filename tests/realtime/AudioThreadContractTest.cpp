// The audio thread's promise, measured: processBlock allocates nothing, frees
// nothing and takes no lock but the one inside juce::MidiKeyboardState (once per
// block, to merge the on-screen keyboard). It is checked over every factory
// preset, all three engines and five voice modes with held and released notes,
// switches of engine and voice mode with notes sounding, the synced and free
// delay and LFOs, and, on another thread at the same time, a user table that the
// audio thread plays being replaced and host states being restored.
//
// The design allows the audio thread three allocations: its scratch buffers grow
// for a block longer than the host announced (no block here is), and the
// frequency and wave tables are built on first use (the processor builds them
// at construction). So the count asserted is zero.
#include "AllocationCounter.h"

#include "presets/FactoryPresets.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
using namespace realtime_test;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

// Renders blocks as a host's audio thread does, counting only inside
// processBlock. Every buffer is made before counting starts.
class AudioThread
{
public:
    explicit AudioThread (T617Processor& p) : processor (p)
    {
        midi.ensureSize (4096);
    }

    // One block; notes are switched on at its start and off before it, by a
    // pattern that holds a chord for a while, then a lone note, then silence.
    void render()
    {
        midi.clear();
        const int step = blocks % 24;
        if (step == 0)
            for (int note : { 48, 55, 60, 64 })
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        if (step == 8)
            for (int note : { 48, 55, 64 })
                midi.addEvent (juce::MidiMessage::noteOff (1, note), 3);
        if (step == 10)
            midi.addEvent (juce::MidiMessage::pitchWheel (1, 12000), 7);
        if (step == 14)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
        if (step == 15)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 90), 0);

        {
            const ScopedAllocationCount counting;
            processor.processBlock (buffer, midi);
        }

        for (int c = 0; c < buffer.getNumChannels(); ++c)
            finite = finite && std::isfinite (buffer.getMagnitude (c, 0, blockSize));
        ++blocks;
    }

    T617Processor& processor;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    long blocks = 0;
    bool finite = true;
};

void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

std::unique_ptr<t617::Wavetable> sineTable (int frames, float harmonic)
{
    auto table = std::make_unique<t617::Wavetable> ("User", frames);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < t617::Wavetable::frameSize; ++i)
            table->frameData (f)[i] = std::sin (6.2831853f * harmonic * (float) (f + 1) * (float) i
                                                / (float) t617::Wavetable::frameSize);
    table->rebuildAll();
    return table;
}

void expectTheContractKept (const AudioThread& audio, const AllocationCounts& before)
{
    const auto after = countsSoFar();
    EXPECT_TRUE (audio.finite);
    EXPECT_EQ (after.allocations - before.allocations, 0) << "allocations on the audio thread";
    EXPECT_EQ (after.frees - before.frees, 0) << "frees on the audio thread";
    EXPECT_EQ (after.locks - before.locks, audio.blocks) << "one keyboard-state lock per block, no other";
}

TEST (AudioThreadContract, theCounterSeesWhatTheThreadAllocates)
{
    const auto before = countsSoFar();
    {
        const ScopedAllocationCount counting;
        std::vector<int> grown;
        grown.push_back (1);
        juce::CriticalSection section;
        const juce::ScopedLock lock (section);
    }
    std::vector<int> uncounted (10);
    const auto after = countsSoFar();
    EXPECT_EQ (after.allocations - before.allocations, 1);
    EXPECT_EQ (after.frees - before.frees, 1);
    EXPECT_EQ (after.locks - before.locks, 1);
}

TEST (AudioThreadContract, everyPresetEngineAndVoiceModeRendersWithoutAllocating)
{
    T617Processor p;
    p.prepareToPlay (sampleRate, blockSize);
    AudioThread audio (p);
    const auto before = countsSoFar();

    const int presets = (int) t617::getFactoryPresets().size();
    for (int program = 0; program < presets; ++program)
    {
        p.setCurrentProgram (program);
        for (int b = 0; b < 12; ++b)
            audio.render();
    }

    // Engine and voice mode switched between blocks with notes sounding; the
    // delay and both LFOs alternate between synced and free.
    for (int engine = 0; engine < 3; ++engine)
    {
        for (int mode = 0; mode < 5; ++mode)
        {
            setPlain (p, "engine", (float) engine);
            setPlain (p, "voiceMode", (float) mode);
            const float synced = (engine + mode) % 2 == 0 ? 1.0f : 0.0f;
            for (const char* id : { "dlSync", "l1Sync", "l2Sync" })
                setPlain (p, id, synced);
            for (int b = 0; b < 30; ++b)
                audio.render();
        }
    }

    expectTheContractKept (audio, before);
}

TEST (AudioThreadContract, replacingTheUserTableAndRestoringStatesOnAnotherThreadAllocateNothingHere)
{
    T617Processor p;
    p.prepareToPlay (sampleRate, blockSize);
    setPlain (p, "waTable", (float) T617Processor::userTableIndex);
    setPlain (p, "wbTable", (float) T617Processor::userTableIndex);

    // States to restore: each plays the user table with a table of its own.
    std::vector<juce::MemoryBlock> states;
    for (int engine = 0; engine < 3; ++engine)
    {
        T617Processor source;
        setPlain (source, "engine", (float) engine);
        setPlain (source, "voiceMode", (float) (engine + 1));
        setPlain (source, "waTable", (float) T617Processor::userTableIndex);
        auto table = sineTable (engine + 2, 1.0f + (float) engine);
        source.installUserTable (table);
        states.emplace_back();
        source.getStateInformation (states.back());
    }

    AudioThread audio (p);
    const auto before = countsSoFar();
    std::atomic<bool> stop { false };
    std::thread audioThread ([&] {
        while (! stop.load())
            audio.render();
    });

    // This thread is the message thread: it replaces the table the audio thread
    // plays, restores states and frees what was retired.
    for (int round = 0; round < 30; ++round)
    {
        auto table = sineTable (1 + round % 4, 2.0f + (float) round);
        p.installUserTable (table);
        const auto& state = states[(size_t) round % states.size()];
        p.setStateInformation (state.getData(), (int) state.getSize());
        p.timerCallback();
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }

    while (audio.blocks < 200)
        std::this_thread::yield();
    stop = true;
    audioThread.join();

    expectTheContractKept (audio, before);
}
} // namespace
