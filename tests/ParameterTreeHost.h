// The smallest processor that can own a parameter tree: every test that needs
// the instrument's parameters (or a chosen few) without an engine holds one.
#pragma once

#include "processor/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <stdexcept>
#include <string>

namespace cantavel::test
{
class ParameterTreeHost : public juce::AudioProcessor
{
public:
    explicit ParameterTreeHost (juce::AudioProcessorValueTreeState::ParameterLayout layout = t617::createParameterLayout())
        : tree (*this, nullptr, "T617", std::move (layout))
    {
    }

    const juce::String getName() const override { return "ParameterTreeHost"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    // For tests that name real IDs: a missing one is an error, not a null.
    juce::RangedAudioParameter& param (const char* id)
    {
        auto* p = tree.getParameter (id);
        if (p == nullptr)
            throw std::runtime_error (std::string ("no parameter ") + id);
        return *p;
    }

    juce::AudioProcessorValueTreeState tree;
};
} // namespace cantavel::test
