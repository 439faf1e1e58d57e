// Opens the plug-in's own editor the way a host does, in a real window on the
// display, while another thread renders audio, and closes it again: the editor
// must come up at its design size, tick, paint and go away without disturbing
// the audio. Needs a display with a window manager (CTest provides both).
#include "HostedPlugin.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace juce
{
// JUCE's own message pump step (juce_events); the build allows no modal loops.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
using namespace hosttest;
using HostEditor = HostedPlugin;

void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (2);
}

// Renders held notes on its own thread until stopped; counts blocks and notes
// whether every sample stayed finite.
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
        pumpMessages (700); // some 20 timer ticks and paints

        EXPECT_EQ (editor->getWidth(), 1240);
        EXPECT_EQ (editor->getHeight(), 880);
        EXPECT_TRUE (window.isOnDesktop());

        window.clearContentComponent();
        instance->editorBeingDeleted (editor.get());
        editor.reset();
        pumpMessages (100);
    }

    const auto blocksBefore = audio.blocks.load();
    pumpMessages (100);
    EXPECT_GT (audio.blocks.load(), blocksBefore) << "audio stopped";
    audio.stop();
    EXPECT_TRUE (audio.finite);
}

INSTANTIATE_TEST_SUITE_P (Deliverables, HostEditor, bothFormats(), formatLabel);
} // namespace
