// What every host-side test starts from: the built VST3 bundle or VST2 library,
// found and described through JUCE's hosting classes the way a host scans it,
// and fresh instances of it on demand.
#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace juce
{
// JUCE's own step of the message loop (juce_events). The host's loop also carries
// the plug-in's messages (a VST3 plug-in registers with the host's run loop).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace hosttest
{
constexpr int numPluginParameters = 104;
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

struct FormatCase
{
    const char* label;
    const char* path;
    bool isVst3;
};

inline void PrintTo (const FormatCase& c, std::ostream* os) { *os << c.label; }

// Both deliverables, for INSTANTIATE_TEST_SUITE_P.
inline auto bothFormats()
{
    return ::testing::Values (FormatCase { "VST3", CANTAVEL_VST3_PATH, true },
                              FormatCase { "VST2", CANTAVEL_VST2_PATH, false });
}

inline std::string formatLabel (const ::testing::TestParamInfo<FormatCase>& info) { return info.param.label; }

class HostedPlugin : public ::testing::TestWithParam<FormatCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().isVst3)
            format = std::make_unique<juce::VST3PluginFormat>();
        else
            format = std::make_unique<juce::VSTPluginFormat>();

        juce::OwnedArray<juce::PluginDescription> found;
        format->findAllTypesForFile (found, GetParam().path);
        ASSERT_EQ (found.size(), 1) << "no plug-in found in " << GetParam().path;
        description = *found[0];
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance()
    {
        juce::String error;
        auto instance = format->createInstanceFromDescription (description, sampleRate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    static juce::MemoryBlock stateOf (juce::AudioPluginInstance& instance)
    {
        juce::MemoryBlock state;
        instance.getStateInformation (state);
        return state;
    }

    // The normalised values of the plug-in's own parameters as the host reads them.
    static std::vector<float> hostView (juce::AudioPluginInstance& instance)
    {
        std::vector<float> values;
        for (int i = 0; i < numPluginParameters; ++i)
            values.push_back (instance.getParameters()[i]->getValue());
        return values;
    }

    // What a fresh instance reports after restoring `instance`'s state: each
    // parameter's normalised value as its plain value gives it, with no history.
    std::vector<float> freshViewOfStateOf (juce::AudioPluginInstance& instance)
    {
        const auto state = stateOf (instance);
        auto fresh = createInstance();
        if (fresh == nullptr)
            return {};
        fresh->setStateInformation (state.getData(), (int) state.getSize());
        return hostView (*fresh);
    }

    // Runs the message loop until `done` is true or `ms` have passed.
    template <typename Done>
    static bool pumpUntil (Done&& done, int ms = 3000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) ms;
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
        }
        return true;
    }

    // Runs the message loop for `ms`.
    static void pumpFor (int ms)
    {
        pumpUntil ([] { return false; }, ms);
    }

    static juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
    {
        for (auto* p : instance.getParameters())
            if (p->getName (100) == name)
                return p;
        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginFormat> format;
    juce::PluginDescription description;
};
} // namespace hosttest
