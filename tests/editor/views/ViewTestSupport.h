// Test helpers for the section views: a parameter tree with the instrument's
// layout (or a partial one) hosted by a bare processor, plain-value access, and
// a check that a drag left every begun gesture ended.
#pragma once

#include "editor/EditorTestSupport.h"
#include "processor/Parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace cantavel::test
{
// The parameter tree without an engine: what the envelope, filter and LFO views
// need. Construct with a partial layout to show how a view copes with a
// parameter the tree lacks.
class ParameterTreeHost : public juce::AudioProcessor
{
public:
    explicit ParameterTreeHost (juce::AudioProcessorValueTreeState::ParameterLayout layout = t617::createParameterLayout())
        : tree (*this, nullptr, "T617", std::move (layout))
    {
    }

    // Float parameters named by `ids`, range 0..1, default 0.5.
    static juce::AudioProcessorValueTreeState::ParameterLayout partialLayout (std::initializer_list<const char*> ids)
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        for (auto* id : ids)
            layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, id,
                                                                     juce::NormalisableRange<float> (0.0f, 1.0f), 0.5f));
        return layout;
    }

    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = tree.getParameter (id);
        if (p == nullptr)
            throw std::runtime_error (std::string ("no parameter ") + id);
        return *p;
    }
    float plain (const char* id) { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }
    float normalised (const char* id) { return parameter (id).getValue(); }
    void setPlain (const char* id, float v) { parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (v)); }
    void setNormalised (const char* id, float v) { parameter (id).setValueNotifyingHost (v); }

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

    juce::AudioProcessorValueTreeState tree;
};

inline void expectGesturesClosed (const GestureCounter& counter, int expectedGestures, const char* what)
{
    EXPECT_EQ (counter.begins, expectedGestures) << what;
    EXPECT_EQ (counter.ends, expectedGestures) << what;
}
} // namespace cantavel::test
