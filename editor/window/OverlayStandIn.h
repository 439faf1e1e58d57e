// The place of an overlay that covers the whole panel (the bank browser, the About
// overlay) until the overlay itself is built: a dimmed panel with a card in the
// middle that names it. It starts hidden; the window shows it, and a click outside
// the card hides it again. Message thread.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace window
{
class OverlayStandIn : public juce::Component
{
public:
    explicit OverlayStandIn (const juce::String& title);

    // The card in the middle, in the overlay's own coordinates.
    juce::Rectangle<int> cardArea() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    juce::String title;
};
} // namespace window
