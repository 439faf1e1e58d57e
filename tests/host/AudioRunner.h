// A host's audio thread for the host-side tests: renders blocks with notes
// coming and going on a thread of its own until stopped, counting the blocks and
// noting whether every sample stayed finite.
#pragma once

#include "HostedPlugin.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace hosttest
{
class AudioRunner
{
public:
    explicit AudioRunner (juce::AudioPluginInstance& p) : instance (p)
    {
        instance.setPlayConfigDetails (0, 2, sampleRate, blockSize);
        instance.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~AudioRunner()
    {
        stop();
        instance.releaseResources();
    }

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
            if (blocks % 40 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 48 + blocks % 24, (juce::uint8) 100), 0);
            if (blocks % 40 == 30)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
            buffer.clear();
            instance.processBlock (buffer, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)))
                        finite = false;
            ++blocks;
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    }

    juce::AudioPluginInstance& instance;
    std::atomic<bool> running { true };
    std::thread thread;
};
} // namespace hosttest
