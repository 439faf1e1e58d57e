// Where everything of the editor window sits in the 1240 x 880 design space: the
// ten panel cards and the bounds of every control, as tables. The window's
// resized() copies the cards and walks the placements, giving each component its
// design bounds and the design transform. Rows of knobs are written as rows and
// expanded by layoutRow's rule, so a short last slot comes out as the window sees
// it. Message thread.
#pragma once

#include "editor/window/Control.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <optional>
#include <vector>

namespace window
{
// One panel card: design bounds, title (empty for the untitled centre card) and
// the accent of its title mark.
struct PanelCard
{
    juce::Rectangle<int> bounds;
    juce::String title;
    juce::Colour accent;
};

// The ten cards in painting order.
const std::vector<PanelCard>& panelCards();

// Areas the window paints and hit-tests itself.
inline const juce::Rectangle<int> headerArea { 16, 6, 280, 46 };
inline const juce::Rectangle<int> voiceCountArea { 790, 10, 90, 38 };
inline const juce::Rectangle<int> analogCaptionArea { 81, 478, 34, 74 };

// The slots of a row: left to right from the area's x, each as wide as the slot
// width or the width still left, whichever is smaller; an area that runs out
// leaves the remaining slots empty (zero width).
std::vector<juce::Rectangle<int>> rowSlots (juce::Rectangle<int> area, int count, int slotWidth);

// Places the components left to right in rowSlots; a null entry leaves its gap.
void layoutRow (juce::Rectangle<int> area, const std::vector<juce::Component*>& components, int slotWidth);

// The knobs of the three envelope pages, seven slots each; empty slots are gaps.
using EnvelopePage = std::array<std::optional<Control>, 7>;
const std::array<EnvelopePage, 3>& envelopePages();

struct Placement
{
    Control control;
    juce::Rectangle<int> bounds;
};

// The design bounds of every placed control (all but the wavetable editor's own
// wave-mode selector, which it places itself).
const std::vector<Placement>& placements();

// The bounds of one control; empty when it is not placed by the window.
juce::Rectangle<int> boundsOf (Control control);
} // namespace window
