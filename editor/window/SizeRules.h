// The editor window's size rules: the 1240 x 880 design space, the limits and the
// aspect ratio of the window, the size that a reopened editor takes from the
// stored one, when a resize is stored, and the one design transform that maps
// design units to window pixels. Plain functions, message thread; the window
// calls them from its constructor, resized and mouse handlers.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <optional>

namespace window
{
inline constexpr int designWidth = 1240;
inline constexpr int designHeight = 880;
inline constexpr int minWidth = 930, minHeight = 660;
inline constexpr int maxWidth = 2480, maxHeight = 1760;
inline constexpr double aspectRatio = (double) designWidth / (double) designHeight;

// A resize to exactly the design size this soon after opening is the host
// settling the window, not the user: it must not overwrite a stored size.
inline constexpr uint32_t settleTimeMs = 1500;

// The millisecond clock the editor measures the settle time with; tests inject
// their own.
using MillisecondClock = uint32_t (*)();

// The size an editor opens at, from the size stored in the processor (0 x 0 when
// never resized). A stored size below the minimum in either direction opens at
// the design size. Otherwise the width is limited to the maximum and the height
// follows from it at the fixed aspect ratio, so a stored size whose two axes
// disagree (2480 x 700) never opens a cut-off panel.
juce::Point<int> openingSize (int storedWidth, int storedHeight);

// The height that belongs to a width at the fixed aspect ratio.
int heightForWidth (int width);

// Whether resized() stores a new window size: always once the stored size was
// applied, except a resize to exactly the design size within the settle time
// while a different positive width is stored.
bool shouldStoreSize (juce::Point<int> newSize, int storedWidth, uint32_t nowMs, uint32_t openedAtMs,
                      bool sizeRestored);

// The window's side of the rule above: when it opened, by its clock, and
// whether the stored size has been applied (before that nothing is stored).
class SizeMemory
{
public:
    explicit SizeMemory (MillisecondClock clock = &juce::Time::getMillisecondCounter) : now (clock) {}

    void opened() { openedAtMs = now(); }   // when the stored size is read
    void restored() { sizeRestored = true; } // at the end of construction

    bool shouldStore (juce::Point<int> newSize, int storedWidth) const
    {
        return shouldStoreSize (newSize, storedWidth, now(), openedAtMs, sizeRestored);
    }

private:
    MillisecondClock now;
    uint32_t openedAtMs = 0;
    bool sizeRestored = false;
};

// Window width / 1240, or nothing when the width is 0 or negative (a host may
// lay out a window that has no size yet; the layout is skipped then).
std::optional<float> designScale (int windowWidth);

// The uniform scale from design units to window pixels; nothing when designScale
// gives nothing, so no component ever gets a singular transform.
std::optional<juce::AffineTransform> designTransform (int windowWidth);

// A design-space rectangle mapped to window pixels: the smallest integer
// rectangle that contains it (the region to repaint).
juce::Rectangle<int> toWindowPixels (juce::Rectangle<int> designArea, float scale);

// A window-pixel position in design units.
juce::Point<float> toDesignUnits (juce::Point<float> windowPosition, float scale);

// The header's click area: the title area itself. Right of it the preset bar's
// "<" begins, which takes its own clicks.
bool hitsHeader (juce::Point<float> designPosition, juce::Rectangle<int> headerArea);
} // namespace window
