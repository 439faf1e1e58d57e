/*
 * Sets up the framework widgets the window uses beside its own controls, and steps the ROM program
 * parameter. stepRomProgram reads the current "hwProg" index, wraps it with steppedRomProgram and
 * writes it back as one host gesture. The setup functions take texts and tooltips from the control
 * map's entries and colours from the theme palette.
 */
#include "editor/window/FrameworkControls.h"

#include "editor/theme/Palette.h"
#include "editor/window/ControlMap.h"

namespace window
{
// The second modulo keeps negative steps in range: if romProgramChoices were 8, index 0 with step
// -1 gives (-1 % 8 + 8) % 8 = 7, and index 7 with step 1 wraps to 0.
int steppedRomProgram (int index, int step)
{
    return ((index + step) % romProgramChoices + romProgramChoices) % romProgramChoices;
}

void stepRomProgram (juce::AudioProcessorValueTreeState& parameters, int step)
{
    auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters.getParameter ("hwProg"));
    // A missing or non-ranged "hwProg" parameter makes the step do nothing.
    if (parameter == nullptr)
        return;

    // The normalised value is converted back to the parameter's own range and rounded to get the
    // program index.
    const auto index = juce::roundToInt (parameter->convertFrom0to1 (parameter->getValue()));
    const auto next = steppedRomProgram (index, step);

    // The begin and end calls around the write let the host record the step as a single discrete
    // change.
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) next));
    parameter->endChangeGesture();
}

void setUpTuneSlider (juce::Slider& slider)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setTextValueSuffix (tuneSuffix);
    slider.setTooltip (entryOf (Control::hwTuneSlider).tooltip);
    slider.setColour (juce::Slider::trackColourId, theme::Palette::accent.withAlpha (0.35f));
    slider.setColour (juce::Slider::textBoxTextColourId, theme::Palette::text);
}

void setUpKeyboard (juce::MidiKeyboardComponent& keyboard, const KeyboardSettings& settings)
{
    using K = juce::MidiKeyboardComponent;
    // The available range is set before the lowest visible key, because JUCE limits the visible
    // key to the current range.
    keyboard.setAvailableRange (settings.lowestKey, settings.highestKey);
    keyboard.setOctaveForMiddleC (settings.middleCOctave);
    keyboard.setKeyWidth (settings.keyWidth);
    keyboard.setLowestVisibleKey (settings.lowestVisibleKey);
    keyboard.setScrollButtonWidth (settings.scrollButtonWidth);

    keyboard.setColour (K::whiteNoteColourId, juce::Colour (0xffd9d4c8));
    keyboard.setColour (K::blackNoteColourId, juce::Colour (0xff1c1f23));
    keyboard.setColour (K::keySeparatorLineColourId, juce::Colour (0xff6b6f75));
    keyboard.setColour (K::keyDownOverlayColourId, theme::Palette::accent.withAlpha (0.75f));
    keyboard.setColour (K::mouseOverKeyOverlayColourId, theme::Palette::accent.withAlpha (0.25f));
    keyboard.setColour (K::shadowColourId, juce::Colours::black.withAlpha (0.35f));
    keyboard.setColour (K::upDownButtonBackgroundColourId, theme::Palette::panel);
    keyboard.setColour (K::upDownButtonArrowColourId, theme::Palette::text);
}

void setUpModLfoHint (juce::Label& label)
{
    // StringArray returns an empty string for an out-of-range index, so a map entry with no texts
    // gives an empty hint rather than a crash.
    label.setText (entryOf (Control::modLfoHint).texts[0], juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, theme::Palette::textDim);
    label.setFont (juce::Font (11.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
}
} // namespace window
