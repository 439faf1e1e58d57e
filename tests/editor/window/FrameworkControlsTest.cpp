/*
 * Checks the setup helpers for the window's framework controls: the ROM program step buttons, the
 * tune bar, the on-screen keyboard and the mod LFO hint. Each is checked against a real
 * T617Processor's parameters or keyboard state.
 */
#include "editor/theme/Palette.h"
#include "editor/window/FrameworkControls.h"
#include "processor/T617Processor.h"
#include "../EditorTestSupport.h"

#include <gtest/gtest.h>

using namespace window;

// Programs run from 0 to 32, and a step past either end wraps: 32 + 1 gives 0 and 0 - 1 gives 32.
// stepRomProgram must change the parameter inside exactly one begin and one end gesture.
TEST (RomProgramButtons, StepWithWrapAroundInOneGesture)
{
    struct Case { int from, step, to; };
    const Case cases[] { { 32, 1, 0 }, { 0, -1, 32 }, { 5, 1, 6 }, { 5, -1, 4 }, { 0, 1, 1 }, { 32, -1, 31 } };

    T617Processor processor;
    auto* hwProg = processor.parameters.getParameter ("hwProg");
    ASSERT_NE (hwProg, nullptr);

    for (const auto& c : cases)
    {
        EXPECT_EQ (steppedRomProgram (c.from, c.step), c.to);

        // The start program is set before the gesture counter exists, so this setup change is not
        // counted.
        hwProg->setValueNotifyingHost (hwProg->convertTo0to1 ((float) c.from));
        cantavel::test::GestureCounter gestures (*hwProg);
        stepRomProgram (processor.parameters, c.step);
        EXPECT_EQ (juce::roundToInt (processor.parameters.getRawParameterValue ("hwProg")->load()), c.to);
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
    }
}

TEST (FrameworkControls, TuneBarShowsItsSuffixAndTheKeyboardItsRange)
{
    T617Processor processor;
    juce::Slider tune;
    setUpTuneSlider (tune);
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (processor.parameters, "hwTune", tune);
    // The attached slider shows the parameter's initial value, -5, followed by the "tune" suffix.
    EXPECT_EQ (tune.getTextFromValue (tune.getValue()), "-5  tune");
    EXPECT_EQ (tune.getSliderStyle(), juce::Slider::LinearBar);
    EXPECT_TRUE (tune.getTooltip().contains ("+187"));
    EXPECT_EQ (tune.findColour (juce::Slider::trackColourId), theme::Palette::accent.withAlpha (0.35f));

    juce::MidiKeyboardComponent keyboard (processor.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard);
    setUpKeyboard (keyboard);
    // The keyboard covers notes 12 to 108 with middle C in octave 4 and 24-pixel keys, scrolled so
    // the lowest visible key is 24.
    EXPECT_EQ (keyboard.getRangeStart(), 12);
    EXPECT_EQ (keyboard.getRangeEnd(), 108);
    EXPECT_EQ (keyboard.getOctaveForMiddleC(), 4);
    EXPECT_FLOAT_EQ (keyboard.getKeyWidth(), 24.0f);
    EXPECT_EQ (keyboard.getLowestVisibleKey(), 24);
    EXPECT_EQ (keyboard.findColour (juce::MidiKeyboardComponent::whiteNoteColourId), juce::Colour (0xffd9d4c8));

    juce::Label hint;
    setUpModLfoHint (hint);
    EXPECT_TRUE (hint.getText().contains (juce::String::fromUTF8 ("\xe2\x86\x92 Cutoff")));
    EXPECT_EQ (hint.findColour (juce::Label::textColourId), theme::Palette::textDim);
}
