#include "editor/widgets/SegmentedChoice.h"

#include "editor/theme/LookAndFeel.h"
#include "editor/widgets/ParameterBinding.h"
#include "editor/widgets/WidgetGeometry.h"

SegmentedChoice::SegmentedChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                                  const juce::StringArray& captions, juce::Colour accentColour)
    : items (captions), accent (accentColour)
{
    auto* parameter = state.getParameter (parameterID);
    if (items.isEmpty())
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
            items = choice->choices;

    attachment = widgets::bindParameter (state, parameterID, [this] (float value) {
        selected = juce::roundToInt (value);
        repaint();
    });
    if (parameter != nullptr)
        setTooltip (parameter->getName (64));
}

SegmentedChoice::~SegmentedChoice() { attachment.reset(); }

void SegmentedChoice::mouseDown (const juce::MouseEvent& e)
{
    if (attachment != nullptr)
        attachment->setValueAsCompleteGesture ((float) widgets::cellIndexAt (e.position.x, getWidth(), items.size()));
}

void SegmentedChoice::paint (juce::Graphics& g)
{
    const auto n = juce::jmax (items.size(), 1);
    const auto r = theme::insetHalfPixel (getLocalBounds());

    g.setColour (theme::Palette::inset);
    g.fillRoundedRectangle (r, 4.0f);

    const auto sw = r.getWidth() / (float) n;
    for (int i = 0; i < n; ++i)
    {
        const auto sx = r.getX() + (float) i * sw;
        const auto isSelected = i == selected;
        if (isSelected)
        {
            g.setColour (accent.withAlpha (0.85f));
            g.fillRoundedRectangle (sx + 2.0f, r.getY() + 2.0f, juce::jmax (sw - 4.0f, 0.0f),
                                    juce::jmax (r.getHeight() - 4.0f, 0.0f), 3.0f);
        }

        g.setColour (isSelected ? juce::Colour (0xff15171a) : theme::Palette::textDim);
        g.setFont (juce::Font (11.5f, isSelected ? juce::Font::bold : juce::Font::plain));
        g.drawFittedText (items[i], juce::roundToInt (sx) + 2, juce::roundToInt (r.getY()),
                          juce::jmax (juce::roundToInt (sw) - 4, 0), juce::jmax (juce::roundToInt (r.getHeight()), 0),
                          juce::Justification::centred, 1, 0.7f);

        // No divider touches the selected segment.
        if (i != 0 && i != selected && i != selected + 1)
        {
            g.setColour (theme::Palette::outline.withAlpha (0.6f));
            g.drawVerticalLine ((int) sx, r.getY() + 5.0f, r.getBottom() - 5.0f);
        }
    }

    g.setColour (theme::Palette::outline);
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
}
