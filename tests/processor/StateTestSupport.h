// Helpers for the state, preset, bank and program tests: snapshots of the
// parameters, blobs made from XML text, a scratch folder, a small user table, a
// listener that counts what the host is told, and a pump for the message loop.
#pragma once

#include "processor/T617Processor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace juce
{
// JUCE's own step of the message loop (juce_events); the tests pump it so that
// asynchronous updates run as they would in a host.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace state_test
{
// Plain values by parameter ID, as the parameters hold them.
inline std::map<juce::String, float> plainValues (T617Processor& p)
{
    std::map<juce::String, float> values;
    for (auto* parameter : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values[ranged->paramID] = p.parameters.getRawParameterValue (ranged->paramID)->load();
    return values;
}

inline std::map<juce::String, float> defaultValues (T617Processor& p)
{
    std::map<juce::String, float> values;
    for (auto* parameter : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values[ranged->paramID] = ranged->convertFrom0to1 (ranged->getDefaultValue());
    return values;
}

// For values that reach a parameter through its normalised form (defaults,
// presets): equal to within the float steps of that mapping.
inline void expectNear (const std::map<juce::String, float>& actual, const std::map<juce::String, float>& expected,
                        const char* label = "")
{
    ASSERT_EQ (actual.size(), expected.size()) << label;
    for (const auto& [id, value] : expected)
        EXPECT_NEAR (actual.at (id), value, 1.0e-5f * std::max (1.0f, std::abs (value))) << label << " " << id;
}

inline void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline float plain (T617Processor& p, const char* id)
{
    return p.parameters.getRawParameterValue (id)->load();
}

// Moves a handful of parameters of every kind away from their defaults.
inline void setSomeParameters (T617Processor& p)
{
    setPlain (p, "master", -3.5f);
    setPlain (p, "fltCutoff", 1234.0f);
    setPlain (p, "waTable", 17.0f);
    setPlain (p, "waOct", -2.0f);
    setPlain (p, "dlPing", 1.0f);
    setPlain (p, "engine", 2.0f);
}

inline std::unique_ptr<t617::Wavetable> rampTable (int frames, float scale = 1.0f)
{
    auto table = std::make_unique<t617::Wavetable> ("User", frames);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < t617::Wavetable::frameSize; ++i)
            table->frameData (f)[i] = scale * ((float) ((i * 7 + f * 131) % 2048) / 1023.5f - 1.0f);
    table->rebuildAll();
    return table;
}

inline juce::MemoryBlock blobOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (xml, blob);
    return blob;
}

inline juce::MemoryBlock blobOfText (const juce::String& xmlText)
{
    auto xml = juce::parseXML (xmlText);
    return xml != nullptr ? blobOf (*xml) : juce::MemoryBlock();
}

inline juce::MemoryBlock stateOf (T617Processor& p)
{
    juce::MemoryBlock blob;
    p.getStateInformation (blob);
    return blob;
}

inline std::unique_ptr<juce::XmlElement> xmlOfState (T617Processor& p)
{
    const auto blob = stateOf (p);
    return juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
}

inline void restore (T617Processor& p, const juce::MemoryBlock& blob)
{
    p.setStateInformation (blob.getData(), (int) blob.getSize());
}

// A folder under the temporary directory, removed with its content.
struct ScratchFolder
{
    ScratchFolder() : folder (juce::File::createTempFile ("cantavel-state")) { folder.createDirectory(); }
    ~ScratchFolder() { folder.deleteRecursively(); }
    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }
    juce::File folder;
};

// Counts what the processor tells its host.
struct HostListener : juce::AudioProcessorListener
{
    explicit HostListener (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostListener() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.programChanged)
            ++programChanges;
    }

    juce::AudioProcessor& processor;
    int parameterChanges = 0;
    int programChanges = 0;
};

// Runs the message loop until nothing is pending, at most `ms` milliseconds.
inline void pumpMessages (int ms = 200)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
} // namespace state_test
