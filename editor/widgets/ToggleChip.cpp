/*
 * Draws an on/off chip whose isOn state follows its parameter through an attachment callback. A
 * click writes the opposite value as one complete gesture, and isOn itself is changed only by that
 * callback.
 */
#include "editor/widgets/ToggleChip.h"

#include "editor/theme/LookAndFeel.h"
#include "editor/widgets/ParameterBinding.h"

ToggleChip::ToggleChip (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                        const juce::String& caption, juce::Colour accentColour)
    : label (caption), accent (accentColour)
{
    // Any value above 0.5 counts as on, so values between 0 and 1 are read against that threshold.
    attachment = widgets::bindParameter (state, parameterID, [this] (float value) {
        isOn = value > 0.5f;
        repaint();
    });
    // The tooltip is set only when the ID names a parameter, using its name cut to at most 64
    // characters.
    if (auto* parameter = state.getParameter (parameterID))
        setTooltip (parameter->getName (64));
}

void ToggleChip::mouseDown (const juce::MouseEvent&)
{
    // JUCE hands clicks to disabled components too.
    if (attachment != nullptr && isEnabled())
        attachment->setValueAsCompleteGesture (isOn ? 0.0f : 1.0f);
}

void ToggleChip::paint (juce::Graphics& g)
{
    const auto r = theme::insetHalfPixel (getLocalBounds());

    g.setColour (isOn ? accent.withAlpha (0.22f) : theme::Palette::inset);
    g.fillRoundedRectangle (r, 4.0f);
    g.setColour (isOn ? accent : theme::Palette::outline);
    g.drawRoundedRectangle (r, 4.0f, 1.0f);

    // Centres the 7-unit LED vertically in the chip. The 13-unit glow at x + 4, ly - 3 shares the
    // dot's centre.
    const auto ly = r.getY() + r.getHeight() * 0.5f - 3.5f;
    g.setColour (isOn ? accent : juce::Colour (0xff3a3f46));
    g.fillEllipse (r.getX() + 7.0f, ly, 7.0f, 7.0f);
    if (isOn)
    {
        g.setColour (accent.withAlpha (0.3f));
        g.fillEllipse (r.getX() + 4.0f, ly - 3.0f, 13.0f, 13.0f);
    }

    g.setColour (isOn ? theme::Palette::text : theme::Palette::textDim);
    g.setFont (juce::Font (11.5f, isOn ? juce::Font::bold : juce::Font::plain));
    // The text starts 20 units in, past the LED, and gives up 18 + 4 units of width. A 100-unit
    // chip leaves 78; a chip narrower than 22 gets 0.
    const auto textWidth = juce::jmax (juce::jmax (juce::roundToInt (r.getWidth()) - 18, 0) - 4, 0);
    g.drawFittedText (label, juce::roundToInt (r.getX()) + 20, juce::roundToInt (r.getY()), textWidth,
                      juce::jmax (juce::roundToInt (r.getHeight()), 0), juce::Justification::centred, 1, 0.7f);
}
