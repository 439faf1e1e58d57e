// GoogleTest entry point for every test executable. With
// CANTAVEL_TEST_MESSAGE_MANAGER (processor and editor tests) JUCE's message
// manager is set up first, since processors, timers and value trees expect it;
// engine and preset tests run without it.
#include <gtest/gtest.h>

#if CANTAVEL_TEST_MESSAGE_MANAGER
 #include <juce_events/juce_events.h>
#endif

int main (int argc, char** argv)
{
#if CANTAVEL_TEST_MESSAGE_MANAGER
    juce::ScopedJuceInitialiser_GUI juce;
#endif
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
