/*
 * Measures each caption in the caption font and passes the widths to widgets::segmentEdges, so
 * painting and hit-testing share one set of edges. paint draws the inset background, then the
 * selected segment's accent fill, then each caption fitted inside its segment. Dividers are drawn
 * only between segments that are not selected, and the outline is drawn last.
 */
#include "editor/widgets/SegmentedChoice.h"

#include "editor/theme/LookAndFeel.h"
#include "editor/widgets/WidgetGeometry.h"

namespace
{
constexpr float captionHeight = 11.5f;
// Room between a caption and its dividers.
constexpr float captionPadding = 3.0f;

// Explicit captions take precedence. Only an empty list falls back to the choices, and a parameter
// that is missing or not a choice leaves the row with no captions.
juce::StringArray captionsOrChoices (const juce::StringArray& captions, juce::RangedAudioParameter* parameter)
{
    if (captions.isEmpty())
        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
            return choice->choices;
    return captions;
}
} // namespace

SegmentedChoice::SegmentedChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                                  const juce::StringArray& captions, juce::Colour accentColour)
    : ChoiceRow (state, parameterID, captionsOrChoices (captions, state.getParameter (parameterID)), accentColour)
{
    if (auto* parameter = state.getParameter (parameterID))
        setTooltip (parameter->getName (64));
}

std::vector<float> SegmentedChoice::segmentEdges (float width) const
{
    const juce::Font font (captionHeight);
    std::vector<float> widths;
    for (const auto& caption : items)
        widths.push_back (font.getStringWidthFloat (caption));
    return widgets::segmentEdges (widths, width, captionPadding);
}

// The painted row sits half a unit inside the bounds; clicks take the whole
// width, as in the other rows.
int SegmentedChoice::cellAt (float x) const { return widgets::segmentAt (segmentEdges ((float) getWidth()), x); }

void SegmentedChoice::paint (juce::Graphics& g)
{
    const auto n = juce::jmax (items.size(), 1);
    const auto r = theme::insetHalfPixel (getLocalBounds());

    g.setColour (theme::Palette::inset);
    g.fillRoundedRectangle (r, 4.0f);

    // Edges are offsets from the left of r, so each segment starts at r.getX() plus its edge.
    const auto edges = segmentEdges (r.getWidth());
    for (int i = 0; i < n; ++i)
    {
        const auto sx = r.getX() + edges[(size_t) i];
        const auto sw = edges[(size_t) i + 1] - edges[(size_t) i];
        const auto isSelected = i == selected;
        if (isSelected)
        {
            g.setColour (accent.withAlpha (0.85f));
            // The fill sits 2 units inside its segment; jmax keeps its size from going negative
            // for a segment narrower than 4 units.
            g.fillRoundedRectangle (sx + 2.0f, r.getY() + 2.0f, juce::jmax (sw - 4.0f, 0.0f),
                                    juce::jmax (r.getHeight() - 4.0f, 0.0f), 3.0f);
        }

        // The selected segment gets dark text on its accent fill; every other segment gets dim
        // text.
        g.setColour (isSelected ? juce::Colour (0xff15171a) : theme::Palette::textDim);
        g.setFont (juce::Font (captionHeight, isSelected ? juce::Font::bold : juce::Font::plain));
        g.drawFittedText (items[i], juce::roundToInt (sx) + 2, juce::roundToInt (r.getY()),
                          juce::jmax (juce::roundToInt (sw) - 4, 0), juce::jmax (juce::roundToInt (r.getHeight()), 0),
                          juce::Justification::centred, 1, 0.7f);

        // No divider touches the selected segment.
        if (i != 0 && i != selected && i != selected + 1)
        {
            // A divider sits on a segment's left edge, inset 5 units at top and bottom. For
            // example, with segment 2 selected, the dividers at 2 and 3 are skipped because they
            // bound it.
            g.setColour (theme::Palette::outline.withAlpha (0.6f));
            g.drawVerticalLine ((int) sx, r.getY() + 5.0f, r.getBottom() - 5.0f);
        }
    }

    g.setColour (theme::Palette::outline);
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
}
