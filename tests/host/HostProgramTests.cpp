// Program changes as a host makes them, and what the host sees afterwards: every
// parameter as the new program set it, in both formats. A VST3 host selects a
// program through the program parameter; JUCE's wrapper drops the notifications
// the plug-in sends during that call, so the plug-in repeats them afterwards.
#include "HostedPlugin.h"

#include <cmath>

namespace
{
using namespace hosttest;

using HostProgram = HostedPlugin;

TEST_P (HostProgram, afterAProgramChangeTheHostSeesEveryParameterOfTheNewSound)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);
    ASSERT_GT (instance->getNumPrograms(), 260);

    for (int program : { 5, 40, 121, 260 })
    {
        instance->setCurrentProgram (program);
        const auto expected = freshViewOfStateOf (*instance); // the program is applied at once
        ASSERT_EQ (expected.size(), (size_t) numPluginParameters);
        // A restore reaches some skewed values a float step away from where a
        // program put them; a stale value is off by far more.
        const auto matches = [&] {
            const auto seen = hostView (*instance);
            for (size_t i = 0; i < seen.size(); ++i)
                if (std::abs (seen[i] - expected[i]) > 1.0e-6f)
                    return false;
            return true;
        };
        const bool current = pumpUntil (matches);
        EXPECT_TRUE (current) << "program " << program;

        const auto seen = hostView (*instance);
        for (int i = 0; i < numPluginParameters && ! current; ++i)
            EXPECT_NEAR (seen[(size_t) i], expected[(size_t) i], 1.0e-6f)
                << "program " << program << ": " << instance->getParameters()[i]->getName (100);
    }
}

INSTANTIATE_TEST_SUITE_P (Deliverables, HostProgram, bothFormats(), formatLabel);
} // namespace
