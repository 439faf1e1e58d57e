// The wavetable editor's operations while an audio thread renders blocks that
// play the user table: drawing, harmonic drags, every edit button, undo, frame
// counts, and a state-like table replacement in the middle of a drag.
//
// In an ordinary build this checks that the output stays finite. Its real
// purpose is the ThreadSanitizer run (tools/tsan.sh), which reports any read of
// data the editor writes and any use of a freed table.
#include "editor/EditorTestSupport.h"
#include "editor/wavetable/WaveDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
using namespace cantavel::test;

void setPlain (T617Processor& p, const char* id, float value)
{
    auto* parameter = p.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

TEST (WaveEditConcurrency, editorOperationsWhileBlocksRender)
{
    T617Processor processor;
    processor.prepareToPlay (48000.0, 128);
    setPlain (processor, "wbTable", 48.0f);
    setPlain (processor, "wbLevel", 0.5f);
    setPlain (processor, "waEnvPos", 0.8f);

    WaveDisplay display (processor);
    display.setBounds (0, 0, 700, 360);
    MouseDriver mouse (display);
    const auto plot = display.getPlotArea().toFloat();
    const auto at = [&] (float fx, float fy) {
        return juce::Point<float> (plot.getX() + fx * plot.getWidth(), plot.getY() + fy * plot.getHeight());
    };

    std::atomic<bool> stop { false }, nonFinite { false };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 128);
        for (int n = 0; ! stop.load(); ++n)
        {
            juce::MidiBuffer midi;
            if (n % 40 == 0)
                for (int note : { 48, 55, 60 })
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
            if (n % 40 == 30)
                for (int note : { 48, 55, 60 })
                    midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
            processor.processBlock (buffer, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    if (! std::isfinite (buffer.getSample (ch, i)))
                        nonFinite = true;
            blocks = n + 1;
        }
    });

    for (int round = 0; round < 4; ++round)
    {
        setPlain (processor, "waTable", (float) (round * 7 % 48)); // each round starts on a factory table
        for (int view : { WaveDisplay::drawView, WaveDisplay::harmonicsView })
        {
            display.setViewMode (view);
            mouse.down (at (0.1f, 0.3f));
            for (int k = 1; k <= 8; ++k)
            {
                mouse.drag (at (0.1f * (float) k, k % 2 == 0 ? 0.2f : 0.7f));
                if (k % 3 == 0)
                    display.tick();
            }
            mouse.up (at (0.9f, 0.5f));
        }

        for (int button = 0; button <= 12; ++button)
            display.runEditButton (button);

        // A restored state replaces the table in the middle of a drag.
        display.setViewMode (WaveDisplay::drawView);
        mouse.down (at (0.5f, 0.5f));
        auto replacement = std::make_unique<t617::Wavetable> (*processor.getTable (3));
        processor.installUserTable (replacement);
        mouse.drag (at (0.6f, 0.2f));
        display.tick();
        mouse.up (at (0.6f, 0.2f));

        display.makeUserTable (round % 2 == 0 ? 8 : 64);
        display.runEditButton (11);
        processor.timerCallback();
    }

    const int target = blocks.load() + 2;
    while (blocks.load() < target)
        std::this_thread::yield();
    stop = true;
    audio.join();

    EXPECT_FALSE (nonFinite.load());
}
} // namespace
