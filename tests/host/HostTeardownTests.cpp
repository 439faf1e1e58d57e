// Instances that a host destroys while the plug-in still has work queued on its
// own threads: program changes from MIDI waiting for the plug-in's message
// thread (and the announcements of every value they make there), the
// retirement timer and the factory tables kept after the last share. With the
// last VST2 instance the library shuts its message thread and its JUCE down; the
// next instance starts them again and must play as the first one did.
#include "AudioRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace hosttest;
using HostTeardown = HostedPlugin;

// MIDI for blocks that each carry a bank select and a program change, so that
// the plug-in always has a program waiting for its message thread.
BlockRenderer::MidiForBlock programChanges (int seed)
{
    return [program = seed] (juce::MidiBuffer& midi, int) mutable {
        program = (program * 37 + 11) % 256;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 0, program / 128), 0);
        midi.addEvent (juce::MidiMessage::programChange (1, program % 128), 1);
        midi.addEvent (juce::MidiMessage::noteOn (1, 48 + program % 24, (juce::uint8) 100), 2);
    };
}

TEST_P (HostTeardown, instancesGoWhileTheirQueuedWorkIsPendingAndTheNextOnesPlay)
{
    juce::Random random (26);

    for (int round = 0; round < 10; ++round)
    {
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
        for (int i = 0; i < 3; ++i)
        {
            instances.push_back (createInstance());
            ASSERT_NE (instances.back(), nullptr);
            instances.back()->setPlayConfigDetails (0, 2, sampleRate, blockSize);
            instances.back()->prepareToPlay (sampleRate, blockSize);
        }

        {
            std::vector<std::unique_ptr<BlockRenderer>> audio;
            for (size_t i = 0; i < instances.size(); ++i)
                audio.push_back (std::make_unique<BlockRenderer> (*instances[i], programChanges (round * 3 + (int) i),
                                                                  std::chrono::milliseconds (0)));

            // What a host does meanwhile on its own thread: programs, automation
            // and a state save and restore.
            for (int step = 0; step < 6; ++step)
            {
                for (auto& instance : instances)
                {
                    instance->setCurrentProgram (random.nextInt (200));
                    auto* parameter = instance->getParameters()[random.nextInt (numPluginParameters)];
                    parameter->setValueNotifyingHost (random.nextFloat());
                    if (step == 3)
                    {
                        const auto state = stateOf (*instance);
                        instance->setStateInformation (state.getData(), (int) state.getSize());
                    }
                }
                if (random.nextBool())
                    pumpFor (random.nextInt (5));
            }

            // Every instance has program changes of its own queued by now.
            const auto allPlayed = [&] {
                for (auto& a : audio)
                    if (a->blocks < 4)
                        return false;
                return true;
            };
            EXPECT_TRUE (pumpUntil (allPlayed, 10000));

            for (auto& a : audio)
            {
                a->stop();
                EXPECT_TRUE (a->finite);
            }
        }

        // In a different order each round, with or without the host's message
        // loop running in between.
        while (! instances.empty())
        {
            const auto index = (size_t) random.nextInt ((int) instances.size());
            instances[index]->releaseResources();
            instances.erase (instances.begin() + (std::ptrdiff_t) index);
            if (random.nextBool())
                pumpFor (random.nextInt (3));
        }
    }

    auto next = createInstance();
    ASSERT_NE (next, nullptr);
    next->setPlayConfigDetails (0, 2, sampleRate, blockSize);
    next->prepareToPlay (sampleRate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    float peak = 0.0f;
    for (int block = 0; block < 20; ++block)
    {
        juce::MidiBuffer midi;
        if (block == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 110), 0);
        buffer.clear();
        next->processBlock (buffer, midi);
        peak = std::max (peak, buffer.getMagnitude (0, blockSize));
    }
    EXPECT_GT (peak, 0.01f);
    EXPECT_TRUE (std::isfinite (peak));
}

INSTANTIATE_TEST_SUITE_P (Deliverables, HostTeardown, bothFormats(), formatLabel);
} // namespace
