/*
 * Computes the editor window's sizes and the mapping between design units and window pixels. All
 * scaling uses one uniform factor, window width over designWidth, so each height follows from its
 * width at the fixed aspect ratio.
 */
#include "editor/window/SizeRules.h"

namespace window
{
int heightForWidth (int width)
{
    // 1240 / (1240 / 880) gives 880; a width of 930 gives 660.
    return juce::roundToInt (width / aspectRatio);
}

juce::Point<int> openingSize (int storedWidth, int storedHeight)
{
    if (storedWidth < minWidth || storedHeight < minHeight)
        return { designWidth, designHeight };

    const auto width = juce::jmin (storedWidth, maxWidth);
    return { width, heightForWidth (width) };
}

bool shouldStoreSize (juce::Point<int> newSize, int storedWidth, uint32_t nowMs, uint32_t openedAtMs,
                      bool sizeRestored)
{
    if (! sizeRestored)
        return false;

    const bool isDesignSize = newSize == juce::Point<int> { designWidth, designHeight };
    const bool otherSizeStored = storedWidth > 0 && storedWidth != designWidth;
    // The unsigned subtraction stays right when the millisecond counter wraps between opening and
    // now: opened at 4294967000 and now 500 gives 796.
    const bool settling = (uint32_t) (nowMs - openedAtMs) < settleTimeMs;

    return ! (isDesignSize && otherSizeStored && settling);
}

std::optional<float> designScale (int windowWidth)
{
    if (windowWidth <= 0)
        return std::nullopt;

    return (float) windowWidth / (float) designWidth;
}

std::optional<juce::AffineTransform> designTransform (int windowWidth)
{
    if (const auto scale = designScale (windowWidth))
        return juce::AffineTransform::scale (*scale);

    return std::nullopt;
}

juce::Rectangle<int> toWindowPixels (juce::Rectangle<int> designArea, float scale)
{
    // Scaling in float and then taking the containing integer rectangle covers partial pixels: at
    // scale 1.5, an area from 1 to 11 becomes 1.5 to 16.5, so it spans 1 to 17.
    return designArea.toFloat().transformedBy (juce::AffineTransform::scale (scale)).getSmallestIntegerContainer();
}

juce::Point<float> toDesignUnits (juce::Point<float> windowPosition, float scale)
{
    return windowPosition / scale;
}

bool hitsHeader (juce::Point<float> designPosition, juce::Rectangle<int> headerArea)
{
    return headerArea.toFloat().contains (designPosition);
}
} // namespace window
