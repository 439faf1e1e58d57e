/*
 * Paints a ChoiceRow as a row of equal-width push-button tiles, each with an LED dot above it. The
 * items, the selected index and the accent all come from ChoiceRow; this file only draws them.
 */
#include "editor/widgets/TileChoice.h"

#include "editor/theme/Palette.h"

namespace
{
const juce::Colour ledOn { 0xffff3b2f };
const juce::Colour ledGlow { 0x66ff3b2f };
const juce::Colour ledOff { 0xff4a2522 };
const juce::Colour captionInk { 0xff2a2418 };
} // namespace

TileChoice::TileChoice (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID,
                        const juce::StringArray& captions, juce::Colour accentColour)
    : ChoiceRow (state, parameterID, captions, accentColour)
{
}

void TileChoice::paint (juce::Graphics& g)
{
    // Drawing at least one tile keeps the division finite when there are no items. For example,
    // width 120 with 3 items gives tw 40 and iw 34 (3 units of margin on each side), and tile 1
    // starts at tx 43.
    const auto n = juce::jmax (items.size(), 1);
    const auto tw = (float) getWidth() / (float) n;
    const auto iw = juce::jmax (tw - 6.0f, 0.0f);
    // The top 12 units are kept for the LED row; a component shorter than that gets tiles of
    // height 0.
    const auto th = (float) juce::jmax (juce::jmax (getHeight(), 0) - 12, 0);

    for (int i = 0; i < n; ++i)
    {
        const auto tx = (float) i * tw + 3.0f;
        // Centres the 6-unit dot over the tile: its centre is at tx + iw / 2.
        const auto lx = tx + iw * 0.5f - 3.0f;
        const auto isSelected = i == selected;

        if (isSelected)
        {
            g.setColour (ledGlow);
            // The 12-unit glow spans lx - 3 to lx + 9 and -1 to 11, which puts its centre on the
            // dot's centre (lx + 3, 5).
            g.fillEllipse (lx - 3.0f, -1.0f, 12.0f, 12.0f);
        }
        g.setColour (isSelected ? ledOn : ledOff);
        g.fillEllipse (lx, 2.0f, 6.0f, 6.0f);

        g.setColour (juce::Colours::black.withAlpha (0.45f));
        // This shadow starts at 14, below the tile's top of 12 or 13, so it shows as a dark lower
        // edge.
        g.fillRoundedRectangle (tx, 14.0f, iw, th, 3.0f);

        // The selected tile is pressed one unit down.
        const auto ty = isSelected ? 13 : 12;
        const auto top = isSelected ? accent.brighter (0.25f) : accent.darker (0.25f);
        const auto bottom = isSelected ? accent : accent.darker (0.45f);
        // The gradient runs from 12 to th + 12 whatever the tile's offset, so a pressed tile is
        // shaded from the same band.
        g.setGradientFill (juce::ColourGradient (top, 0.0f, 12.0f, bottom, 0.0f, th + 12.0f, false));
        g.fillRoundedRectangle (tx, (float) ty, iw, th, 3.0f);
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.drawRoundedRectangle (tx, (float) ty, iw, th, 3.0f, 1.0f);

        g.setColour (captionInk);
        g.setFont (juce::Font (12.0f, juce::Font::bold));
        // With no items, n is 1 and items[0] is out of range. StringArray returns an empty string
        // there, so one blank tile is drawn.
        g.drawText (items[i], juce::roundToInt (tx), ty, juce::roundToInt (iw), juce::roundToInt (th),
                    juce::Justification::centred, true);
    }
}
