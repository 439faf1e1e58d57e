// Opens the plug-in's own editor the way a host does, in a real window on the
// display, while another thread renders audio, and closes it again: the editor
// must come up at its design size, tick, paint and go away without disturbing
// the audio. Needs a display with a window manager (CTest provides both).
#include "AudioRunner.h"

namespace
{
using namespace hosttest;
using HostEditor = HostedPlugin;

TEST_P (HostEditor, opensItsOwnEditorInAWindowAndClosesItWhileAudioRenders)
{
    auto instance = createInstance();
    ASSERT_NE (instance, nullptr);
    ASSERT_TRUE (instance->hasEditor());

    AudioRunner audio (*instance);

    for (int round = 0; round < 2; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (dynamic_cast<juce::GenericAudioProcessorEditor*> (editor.get()), nullptr);

        juce::DocumentWindow window ("Cantavel", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (true);
        window.setContentNonOwned (editor.get(), true);
        window.setVisible (true);
        pumpFor (700); // some 20 timer ticks and paints

        EXPECT_EQ (editor->getWidth(), 1240);
        EXPECT_EQ (editor->getHeight(), 880);
        EXPECT_TRUE (window.isOnDesktop());

        window.clearContentComponent();
        instance->editorBeingDeleted (editor.get());
        editor.reset();
        pumpFor (100);
    }

    const auto blocksBefore = audio.blocks.load();
    pumpFor (100);
    EXPECT_GT (audio.blocks.load(), blocksBefore) << "audio stopped";
    audio.stop();
    EXPECT_TRUE (audio.finite);
}

INSTANTIATE_TEST_SUITE_P (Deliverables, HostEditor, bothFormats(), formatLabel);
} // namespace
