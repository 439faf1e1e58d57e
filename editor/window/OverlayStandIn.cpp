/*
 * Covers the panel with a dimmed layer and a titled card in its middle; painting and hit-testing
 * both use cardArea, so a press outside the drawn card hides the cover.
 */
#include "editor/window/OverlayStandIn.h"

#include "editor/theme/Palette.h"

namespace window
{
OverlayStandIn::OverlayStandIn (const juce::String& titleText) : title (titleText)
{
    // Presses on the cover and its children go to the cover.
    setInterceptsMouseClicks (true, true);
}

juce::Rectangle<int> OverlayStandIn::cardArea() const
{
    // At most 480 by 200, smaller when the overlay itself is smaller, and centred.
    return getLocalBounds().withSizeKeepingCentre (juce::jmin (480, getWidth()), juce::jmin (200, getHeight()));
}

void OverlayStandIn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.6f));
    const auto card = cardArea().toFloat();
    g.setColour (theme::Palette::panel);
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (theme::Palette::accent);
    g.drawRoundedRectangle (card.reduced (0.5f), 8.0f, 1.0f);
    g.setColour (theme::Palette::text);
    g.setFont (juce::Font (18.0f, juce::Font::bold));
    g.drawText (title, card.toNearestInt(), juce::Justification::centred);
}

void OverlayStandIn::mouseDown (const juce::MouseEvent& e)
{
    if (! cardArea().contains (e.getPosition()))
        setVisible (false);
}
} // namespace window
