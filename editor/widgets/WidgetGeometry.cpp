/*
 * Plain functions for the widgets' layout, hit tests and wheel value rules, with no component
 * state. They clamp their inputs, so a zero or negative size, or an x that is not finite, gives a
 * valid index or value.
 */
#include "editor/widgets/WidgetGeometry.h"

#include "editor/theme/Palette.h"

#include <cmath>

namespace widgets
{
int knobCaptionHeight (int height) { return juce::jmin (16, height); }

juce::Rectangle<int> knobSliderBounds (juce::Rectangle<int> area)
{
    const auto c = knobCaptionHeight (area.getHeight());
    // For example, a 60×80 area gives c 16 and side min(64, 60) = 60, centred with a top offset of
    // (80 - 16 - 60) / 2 = 2.
    const auto side = juce::jmax (0, juce::jmin (area.getHeight() - c, area.getWidth()));
    return { area.getX() + (area.getWidth() - side) / 2, area.getY() + (area.getHeight() - c - side) / 2, side,
             side };
}

int cellIndexAt (float x, int width, int count)
{
    const auto n = juce::jmax (count, 1);
    if (width <= 0 || ! std::isfinite (x))
        return 0;
    // Clamp before truncating: a far-off x must not overflow the int.
    const auto cell = juce::jlimit (0.0f, (float) n, x / (float) width * (float) n);
    return juce::jlimit (0, n - 1, (int) cell);
}

std::vector<float> segmentEdges (const std::vector<float>& captionWidths, float width, float padding)
{
    const auto count = juce::jmax ((int) captionWidths.size(), 1);
    width = juce::jmax (width, 0.0f);
    const auto share = width / (float) count;

    float needed = 0.0f, widest = 0.0f;
    for (const auto w : captionWidths)
    {
        needed += w + 2.0f * padding;
        widest = juce::jmax (widest, w);
    }

    std::vector<float> edges ((size_t) count + 1, 0.0f);
    // Equal segments are used when there are no captions, when the widest padded caption fits one
    // share, or when the padded captions together are wider than the row.
    if (captionWidths.empty() || widest + 2.0f * padding <= share || needed > width)
    {
        for (int i = 1; i <= count; ++i)
            edges[(size_t) i] = share * (float) i;
        return edges;
    }

    // The spare width is shared equally. For example, captions 20 and 40 with padding 5 in width
    // 90 give a share of 45; 50 > 45 and the total 80 ≤ 90, so extra is 5 and the edges are 0, 35,
    // 90.
    const auto extra = (width - needed) / (float) count;
    for (int i = 0; i < count; ++i)
        edges[(size_t) i + 1] = edges[(size_t) i] + captionWidths[(size_t) i] + 2.0f * padding + extra;
    // Pinning the last edge to width keeps float rounding from leaving a gap at the right.
    edges.back() = width;
    return edges;
}

int segmentAt (const std::vector<float>& edges, float x)
{
    if (edges.size() < 2 || ! std::isfinite (x))
        return 0;
    // Any x at or past the last inner edge, even beyond width, falls in the last segment; an x
    // below 0 falls in segment 0.
    const auto last = (int) edges.size() - 2;
    for (int i = 0; i < last; ++i)
        if (x < edges[(size_t) i + 1])
            return i;
    return last;
}

float wheelDragValue (float startValue, int dy, int height, bool bipolar)
{
    // A wheel of 16 units or less has no travel; one unit keeps the value finite.
    const auto travel = (float) juce::jmax (1, height - 16);
    // Upward drags have a negative dy, which raises the value. The bipolar range is 2 units wide,
    // so the same drag moves it twice as far.
    const auto v = startValue - (float) dy / travel * (bipolar ? 2.0f : 1.0f);
    return juce::jlimit (bipolar ? -1.0f : 0.0f, 1.0f, v);
}

float wheelDisplayValue (float v, float live, bool bipolar)
{
    return bipolar ? juce::jlimit (-1.0f, 1.0f, v + live) : juce::jmax (v, live);
}

float wheelPosition (float v, float live, bool bipolar)
{
    if (! bipolar)
        return juce::jmax (v, live);
    const auto s = v + live;
    // Maps the sum -1..1 onto 0..1. For example, s = -0.5 gives 0.25; sums outside the range pin
    // to an end.
    return s < -1.0f ? 0.0f : s > 1.0f ? 1.0f : 0.5f + 0.5f * s;
}

juce::Colour tabColour (const std::vector<juce::Colour>& colours, int index)
{
    // A negative index, or one past the list, including any index for an empty list, gets the
    // general accent.
    return index >= 0 && index < (int) colours.size() ? colours[(size_t) index] : theme::Palette::accent;
}
} // namespace widgets
