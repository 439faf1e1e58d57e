// Loads the built VST3 bundle and VST2 library through JUCE's hosting classes,
// the way a host scans and plays a plug-in, and checks what a host relies on:
// identity, buses, MIDI, parameters, rendering and state.
#include "HostedPlugin.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
using namespace hosttest;
using HostLoading = HostedPlugin;

// Compares the description a host gets from scanning the plug-in, without creating an instance.
TEST_P (HostLoading, describesItselfAsTheCantavelSynth)
{
    // JUCE's VST2 host names a plug-in after its file and asks the plug-in for
    // its own name as the descriptive name; it prints VST2 versions with four parts.
    EXPECT_EQ (GetParam().isVst3 ? description.name : description.descriptiveName, "Cantavel");
    EXPECT_EQ (description.manufacturerName, "Tundra19");
    EXPECT_TRUE (description.version == "1.0.0" || description.version == "1.0.0.0") << description.version;
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 2);

    // VST2 identifies a plug-in by a 32-bit id; the four characters are packed big-endian, so the
    // first character is the high byte.
    if (! GetParam().isVst3)
        EXPECT_EQ (description.uniqueId, (int) juce::ByteOrder::bigEndianInt ("Cntv"));
}

TEST_P (HostLoading, hasOneStereoOutputNoInputAndTakesMidi)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);

    EXPECT_EQ (instance->getName(), "Cantavel");
    EXPECT_EQ (instance->getTotalNumInputChannels(), 0);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    // An instrument has no input bus at all, not an empty one.
    EXPECT_EQ (instance->getBusCount (true), 0);
    // VST2 has pins, not buses: a host builds its buses from the pins' flags.
    ASSERT_EQ (instance->getBusCount (false), 1);
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (instance->getMainBusNumOutputChannels(), 2);
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
}

TEST_P (HostLoading, exposesTheParametersWithTheirNamesAndTexts)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);

    const auto& params = instance->getParameters();
    if (GetParam().isVst3)
        EXPECT_GE (params.size(), numPluginParameters); // plus the wrapper's own
    else
        EXPECT_EQ (params.size(), numPluginParameters);

    // Guards the indexing below, so the last plug-in parameter is at numPluginParameters - 1 in
    // both formats.
    ASSERT_GE (params.size(), numPluginParameters);
    EXPECT_EQ (params[0]->getName (100), "Wave A Table");
    EXPECT_EQ (params[numPluginParameters - 1]->getName (100), "Master Volume");

    // VST2 can only print a parameter's current value, so set it first.
    auto* master = findParameter (*instance, "Master Volume");
    ASSERT_NE (master, nullptr);
    // Master is not set first, so this is the text of its default value; trim drops any padding
    // the wrapper adds around the text.
    EXPECT_EQ (master->getCurrentValueAsText().trim(), "-6.0 dB");

    auto* cutoff = findParameter (*instance, "Cutoff");
    ASSERT_NE (cutoff, nullptr);
    // A normalised 0.5 must read as 1000 Hz, which only holds if the host sees the cutoff's skewed
    // range.
    cutoff->setValue (0.5f);
    EXPECT_EQ (cutoff->getCurrentValueAsText().trim(), "1000 Hz");
}

TEST_P (HostLoading, rendersFiniteStereoWithAMidiNote)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);

    // Zero inputs and two outputs must be set before prepareToPlay, which sizes the processing for
    // this layout.
    instance->setPlayConfigDetails (0, 2, sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    for (int block = 0; block < 40; ++block)
    {
        juce::MidiBuffer midi;
        // The note starts at sample 10 of the first block and is released in block 30, so the 40
        // blocks cover the attack, the held note and the release.
        if (block == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
        if (block == 30)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);

        buffer.clear();
        instance->processBlock (buffer, midi);

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << "block " << block << " sample " << i;
    }

    instance->releaseResources();
}

// Renders a held note for `blocks` blocks; returns the peak of each channel and
// whether every sample was finite.
struct RenderResult
{
    // The largest absolute sample seen on each channel over all the blocks.
    float peak[2] = { 0.0f, 0.0f };
    bool finite = true;
};

// There is no note-off, so the note is still sounding at the last block; the instance is prepared
// and released here, so each call is a complete play session.
RenderResult renderHeldNote (juce::AudioPluginInstance& instance, int blocks)
{
    instance.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    instance.prepareToPlay (sampleRate, blockSize);

    RenderResult result;
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (int block = 0; block < blocks; ++block)
    {
        juce::MidiBuffer midi;
        if (block == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 110), 0);

        buffer.clear();
        instance.processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
        {
            // getMagnitude gives the block's peak, and the running maximum keeps the loudest
            // block.
            result.peak[ch] = std::max (result.peak[ch], buffer.getMagnitude (ch, 0, blockSize));
            for (int i = 0; i < blockSize; ++i)
                result.finite = result.finite && std::isfinite (buffer.getSample (ch, i));
        }
    }

    instance.releaseResources();
    return result;
}

TEST_P (HostLoading, aNoteSoundsInEachEngine)
{
    // Normalised 0, 0.5 and 1 select the first, middle and last of the three choices.
    const struct
    {
        const char* name;
        float normalised;
    } engines[] = { { "Hybrid", 0.0f }, { "Clean", 0.5f }, { "T617", 1.0f } };

    for (const auto& engine : engines)
    {
        // A fresh instance for each engine, so one engine's state does not carry into the next.
        auto instance = createInstance();
        ASSERT_NE (instance, nullptr);
        auto* choice = findParameter (*instance, "Engine");
        ASSERT_NE (choice, nullptr);
        choice->setValue (engine.normalised);
        EXPECT_EQ (choice->getCurrentValueAsText().trim(), engine.name);

        const auto result = renderHeldNote (*instance, 20);
        EXPECT_TRUE (result.finite) << engine.name;
        EXPECT_GT (result.peak[0], 0.01f) << engine.name << " left";
        EXPECT_GT (result.peak[1], 0.01f) << engine.name << " right";
        // Below 4.0 catches runaway gain; the floor of 0.01 catches silence.
        EXPECT_LT (std::max (result.peak[0], result.peak[1]), 4.0f) << engine.name;
    }
}

TEST_P (HostLoading, masterAtItsFloorIsSilent)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);
    auto* master = findParameter (*instance, "Master Volume");
    ASSERT_NE (master, nullptr);

    // The host's value for -47.9 dB: the same range as the plug-in's "master",
    // nudged down until it reads back at or below -47.9.
    juce::NormalisableRange<float> range (-48.0f, 6.0f);
    range.setSkewForCentre (-12.0f);
    float normalised = range.convertTo0to1 (-47.9f);
    while (range.convertFrom0to1 (normalised) > -47.9f)
        normalised = std::nextafter (normalised, 0.0f);
    master->setValue (normalised);
    // At the floor the text shows silence rather than a number of decibels.
    EXPECT_EQ (master->getCurrentValueAsText().trim(), "-inf") << "the text of silence";

    const auto result = renderHeldNote (*instance, 20);
    EXPECT_TRUE (result.finite);
    // Exactly zero: the floor mutes the output rather than only attenuating it.
    EXPECT_EQ (result.peak[0], 0.0f);
    EXPECT_EQ (result.peak[1], 0.0f);
}

TEST_P (HostLoading, stateSavedFromOneInstanceRestoresIntoAnother)
{
    auto first = createInstance();
    ASSERT_NE (first, nullptr);

    auto* master = findParameter (*first, "Master Volume");
    auto* cutoff = findParameter (*first, "Cutoff");
    ASSERT_NE (master, nullptr);
    ASSERT_NE (cutoff, nullptr);
    // Non-default values, so the restore can be told apart from an instance left at its defaults.
    master->setValueNotifyingHost (0.25f);
    cutoff->setValueNotifyingHost (0.75f);

    juce::MemoryBlock state;
    first->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    auto second = createInstance();
    ASSERT_NE (second, nullptr);
    second->setStateInformation (state.getData(), (int) state.getSize());

    const auto& a = first->getParameters();
    const auto& b = second->getParameters();
    ASSERT_EQ (a.size(), b.size());
    // Only the plug-in's own parameters are compared; the VST3 wrapper's extra ones are left out.
    for (int i = 0; i < numPluginParameters; ++i)
        EXPECT_NEAR (a[i]->getValue(), b[i]->getValue(), 1.0e-6f) << a[i]->getName (100);

    // Checks the two values directly, because matching values alone would also pass if neither
    // instance had taken them.
    EXPECT_NEAR (findParameter (*second, "Master Volume")->getValue(), 0.25f, 1.0e-6f);
    EXPECT_NEAR (findParameter (*second, "Cutoff")->getValue(), 0.75f, 1.0e-6f);
}

// Runs every test once per built format, each named by formatLabel.
INSTANTIATE_TEST_SUITE_P (Deliverables, HostLoading, bothFormats(), formatLabel);
} // namespace
