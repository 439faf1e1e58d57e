/*
 * Computes the About overlay's geometry from the window size and the numbers of rows and cells,
 * and maps a point back to the part it hits. The box is centred in the window, and each part is
 * placed in box-relative units offset by the box's origin. The rows, hint, heading and cells are
 * cut in turn from the top of one region, so extra rows shrink the parts after them. hitAt checks
 * the rows, then the cells, then the site link, and the first match wins.
 */
#include "editor/about/AboutLayout.h"

namespace about
{
namespace
{
constexpr float rowHeight = 24.0f, rowGap = 4.0f, hintHeight = 18.0f, headingGap = 12.0f, headingHeight = 20.0f;
constexpr float cellWidth = 110.0f, maxCellHeight = 58.0f;

// x >= left, y >= top, x < right, y < bottom: an empty rectangle holds nothing.
bool holds (juce::Rectangle<float> r, juce::Point<float> p)
{
    return p.x >= r.getX() && p.y >= r.getY() && p.x < r.getRight() && p.y < r.getBottom();
}
} // namespace

juce::Rectangle<float> boxArea (int width, int height)
{
    // Integer division centres the box and rounds toward zero; a window smaller than the box gives
    // a negative origin.
    return { (float) ((width - boxWidth) / 2), (float) ((height - boxHeight) / 2), (float) boxWidth, (float) boxHeight };
}

AboutLayout layoutAbout (int width, int height, int rowCount, int cellCount)
{
    AboutLayout l;
    l.box = boxArea (width, height);
    const auto at = [origin = l.box.getPosition()] (float x, float y, float w, float h)
    { return juce::Rectangle<float> (x, y, w, h) + origin; };

    l.header = { { at (30, 22, 540, 48), 40.0f, true },  { at (30, 70, 540, 24), 16.0f, false },
                 { at (30, 94, 540, 22), 13.0f, false }, { at (30, 128, 540, 22), 14.0f, false },
                 { at (30, 150, 540, 22), 14.0f, false }, { at (30, 186, 540, 20), 13.0f, true } };

    // removeFromTop never takes more than is left, so late parts shrink to nothing.
    auto region = at (50, 206, 500, 272);
    // Each row takes 24 units plus a 4-unit gap, so four rows use 112 of the region's 272.
    for (int i = 0; i < rowCount; ++i)
    {
        const auto slice = region.removeFromTop (rowHeight);
        // Trims 1 unit from top and bottom, or half the height when less than 2 units are left, so
        // the height never goes negative.
        l.rows.push_back (slice.reduced (0.0f, juce::jmin (1.0f, slice.getHeight() * 0.5f)));
        region.removeFromTop (rowGap);
    }

    l.hint = region.removeFromTop (hintHeight).withX (l.box.getX() + 30.0f).withWidth (540.0f);
    region.removeFromTop (headingGap);
    l.linksHeading = region.removeFromTop (headingHeight).withX (l.box.getX() + 30.0f).withWidth (540.0f);

    // Caps the height at 58 units; after four rows, 272 - 112 - 18 - 12 - 20 leaves 110, so the
    // cells are 58 high.
    const auto cellHeight = juce::jmin (maxCellHeight, region.getHeight());
    // The cells are centred on the box: three cells span 330 units and start 165 units left of its
    // centre.
    const auto firstX = l.box.getCentreX() - 0.5f * cellWidth * (float) cellCount;
    for (int i = 0; i < cellCount; ++i)
        l.cells.push_back ({ firstX + cellWidth * (float) i, region.getY(), cellWidth, cellHeight });

    l.siteLink = at (150, 472, 300, 22);
    return l;
}

juce::Rectangle<float> iconSquare (juce::Rectangle<float> cell) { return { cell.getX() + 38.0f, cell.getY() + 1.0f, 34.0f, 34.0f }; }
juce::Rectangle<float> captionArea (juce::Rectangle<float> cell) { return { cell.getX(), cell.getY() + 38.0f, cellWidth, 16.0f }; }

juce::Rectangle<float> rowLabelArea (juce::Rectangle<float> pill) { return { pill.getX() + 10.0f, pill.getY(), 70.0f, pill.getHeight() }; }
juce::Rectangle<float> rowTextArea (juce::Rectangle<float> pill)
{
    // jmax keeps a pill narrower than 84 units from yielding a negative width.
    return { pill.getX() + 84.0f, pill.getY(), juce::jmax (0.0f, pill.getWidth() - 84.0f), pill.getHeight() };
}

Hit hitAt (juce::Point<float> position, const std::vector<juce::Rectangle<float>>& rows,
           const std::vector<juce::Rectangle<float>>& cells, juce::Rectangle<float> siteLink)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (holds (rows[i], position))
            return { Hit::Kind::row, (int) i };
    for (size_t i = 0; i < cells.size(); ++i)
        if (holds (cells[i], position))
            return { Hit::Kind::cell, (int) i };
    if (holds (siteLink, position))
        return { Hit::Kind::site, 0 };
    return {};
}
} // namespace about
