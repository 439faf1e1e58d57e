/*
 * Paints the recessed frame the section views draw behind their displays.
 */
#include "editor/views/ViewDrawing.h"

#include "editor/theme/Palette.h"

namespace views
{
void drawFrame (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    g.setColour (theme::Palette::inset);
    g.fillRoundedRectangle (bounds, 5.0f);
    // The outline sits half a unit inside, so a 1-unit stroke stays within the bounds. The clamps
    // keep a tiny area from giving a negative size.
    const juce::Rectangle<float> edge (bounds.getX() + 0.5f, bounds.getY() + 0.5f,
                                       juce::jmax (bounds.getWidth() - 1.0f, 0.0f),
                                       juce::jmax (bounds.getHeight() - 1.0f, 0.0f));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (edge, 5.0f, 1.0f);
}
} // namespace views
