// A host's audio thread for the host-side tests.
//
// BlockRenderer renders blocks of a prepared instance on a thread of its own
// until stopped, each with the MIDI its caller gives for the block's number,
// counting the blocks and noting whether every sample stayed finite.
// AudioRunner prepares the instance, renders notes coming and going at about the
// pace of a real audio device, and releases the instance when done.
#pragma once

#include "HostedPlugin.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace hosttest
{
class BlockRenderer
{
public:
    // Fills the (empty) MIDI of block `block`.
    using MidiForBlock = std::function<void (juce::MidiBuffer&, int block)>;

    // `pauseAfterBlock` zero yields instead, to keep the plug-in as busy as the
    // machine allows.
    BlockRenderer (juce::AudioPluginInstance& p, MidiForBlock m, std::chrono::milliseconds pauseAfterBlock)
        : instance (p), midiFor (std::move (m)), pause (pauseAfterBlock)
    {
        thread = std::thread ([this] { run(); });
    }

    ~BlockRenderer() { stop(); }

    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }

    std::atomic<int> blocks { 0 };
    std::atomic<bool> finite { true };

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        while (running)
        {
            juce::MidiBuffer midi;
            midiFor (midi, blocks);
            buffer.clear();
            instance.processBlock (buffer, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)))
                        finite = false;
            ++blocks;
            if (pause.count() > 0)
                std::this_thread::sleep_for (pause);
            else
                std::this_thread::yield();
        }
    }

    juce::AudioPluginInstance& instance;
    MidiForBlock midiFor;
    std::chrono::milliseconds pause;
    std::atomic<bool> running { true };
    std::thread thread; // last: starts once the rest is set
};

class AudioRunner
{
public:
    explicit AudioRunner (juce::AudioPluginInstance& p) : instance (prepared (p)) {}

    ~AudioRunner()
    {
        stop();
        instance.releaseResources();
    }

    void stop() { renderer.stop(); }

    const std::atomic<int>& blocks = renderer.blocks;
    const std::atomic<bool>& finite = renderer.finite;

private:
    static juce::AudioPluginInstance& prepared (juce::AudioPluginInstance& p)
    {
        p.setPlayConfigDetails (0, 2, sampleRate, blockSize);
        p.prepareToPlay (sampleRate, blockSize);
        return p;
    }

    static void notesComingAndGoing (juce::MidiBuffer& midi, int block)
    {
        if (block % 40 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block % 24, (juce::uint8) 100), 0);
        if (block % 40 == 30)
            midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
    }

    juce::AudioPluginInstance& instance;
    BlockRenderer renderer { instance, notesComingAndGoing, std::chrono::milliseconds (2) };
};
} // namespace hosttest
