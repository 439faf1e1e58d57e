// Where the About overlay draws and what a click hits, as plain functions: a
// 600 x 500 box centred in the component, the fixed lines at offsets from its
// top-left corner, the rows cut from the top of a region below the credits, the
// hint and the "Follow" heading after them, the link cells side by side under
// the heading and the web address at the bottom. Positions are in the
// component's own units.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace about
{
inline constexpr int boxWidth = 600;
inline constexpr int boxHeight = 500;

// The box, centred with integer division (so a negative margin rounds toward 0).
juce::Rectangle<float> boxArea (int width, int height);

struct TextLine
{
    juce::Rectangle<float> area;
    float fontHeight;
    bool bold;
};

// The fixed lines above the rows.
struct HeaderLines
{
    TextLine title, description, version, credit, license, rowsHeading;
};

struct AboutLayout
{
    juce::Rectangle<float> box;
    HeaderLines header;
    std::vector<juce::Rectangle<float>> rows;   // each row's pill
    juce::Rectangle<float> hint;
    juce::Rectangle<float> linksHeading;
    std::vector<juce::Rectangle<float>> cells;  // each link cell
    juce::Rectangle<float> siteLink;
};

AboutLayout layoutAbout (int width, int height, int rowCount, int cellCount);

// Inside the cell: the icon's square and the caption's band.
juce::Rectangle<float> iconSquare (juce::Rectangle<float> cell);
juce::Rectangle<float> captionArea (juce::Rectangle<float> cell);

// In a row's pill: the label at the left and the text after it.
juce::Rectangle<float> rowLabelArea (juce::Rectangle<float> pill);
juce::Rectangle<float> rowTextArea (juce::Rectangle<float> pill);

// What a position hits, first match wins: a row, then a cell, then the web
// address; `none` means the click hides the overlay.
struct Hit
{
    enum class Kind { none, row, cell, site };
    Kind kind = Kind::none;
    int index = -1;

    bool operator== (const Hit& o) const { return kind == o.kind && index == o.index; }
};

Hit hitAt (juce::Point<float> position, const std::vector<juce::Rectangle<float>>& rows,
           const std::vector<juce::Rectangle<float>>& cells, juce::Rectangle<float> siteLink);
} // namespace about
