// The wave strip's cells, position mapping and change test without a component.
#include "editor/views/StripGeometry.h"

#include <gtest/gtest.h>

#include <vector>

using views::StripGeometry;

namespace
{
// Every geometry below is built on these bounds, so the worked numbers follow from them: with 8
// frames each cell is 272 / 8 = 34 units wide, and its centre lies 17 units in from its left edge.
const juce::Rectangle<float> stripBounds (0.0f, 0.0f, 280.0f, 46.0f); // strip 272 wide from x 4
} // namespace

TEST (StripGeometry, CellsShowEvenlySpreadFrames)
{
    struct Case
    {
        int frames;
        bool reverse;
        std::vector<int> shown;
    };
    // Up to 16 frames, each frame gets its own cell. Above that, 16 cells show frames spread from
    // the first to the last, rounded to the nearest frame. For 256 frames the step is 255 / 15 =
    // 17. For 32 frames the step is 31 / 15 ≈ 2.07, so cell 8 gives 16.5, which rounds to 17.
    // Reverse lists the same frames from the last cell back.
    const Case cases[] = {
        { 1, false, { 0 } },
        { 8, false, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { 8, true, { 7, 6, 5, 4, 3, 2, 1, 0 } },
        { 16, false, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { 32, false, { 0, 2, 4, 6, 8, 10, 12, 14, 17, 19, 21, 23, 25, 27, 29, 31 } },
        { 256, false, { 0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255 } },
    };
    for (const auto& c : cases)
    {
        const StripGeometry g (stripBounds, c.frames);
        std::vector<int> shown;
        for (int i = 0; i < g.cells; ++i)
            shown.push_back (g.cellFrame (i, c.reverse));
        // The message names the frame count and direction of a failing case.
        EXPECT_EQ (shown, c.shown) << c.frames << (c.reverse ? " reversed" : "");
    }
}

TEST (StripGeometry, HighlightCoversTheCellsWithinHalfAPitch)
{
    const StripGeometry g (stripBounds, 8); // cells at 0, 1/7, ... 1
    struct Case
    {
        float position;
        std::vector<int> lit;
    };
    // A cell lights when the position lies within half a pitch (here 0.5 / 7) of its centre. The
    // bound is inclusive: exactly half way lights both neighbours, while 3.4 / 7 lights only cell
    // 3.
    const Case cases[] = {
        { 0.0f, { 0 } },
        { 1.0f, { 7 } },
        { 3.0f / 7.0f, { 3 } },
        { 3.5f / 7.0f, { 3, 4 } },  // half way between two centres
        { 3.4f / 7.0f, { 3 } },
    };
    for (const auto& c : cases)
    {
        std::vector<int> lit;
        for (int i = 0; i < g.cells; ++i)
            if (g.isHighlighted (i, c.position))
                lit.push_back (i);
        EXPECT_EQ (lit, c.lit) << c.position;
    }
    // A single cell has no pitch to measure, yet it still lights for a position in the middle.
    const StripGeometry single (stripBounds, 1);
    EXPECT_TRUE (single.isHighlighted (0, 0.5f));
}

TEST (StripGeometry, PositionsMapBetweenTheFirstAndLastCellCentres)
{
    const StripGeometry g (stripBounds, 8); // cells 34 wide
    ASSERT_FLOAT_EQ (g.cw, 34.0f);
    // The first centre, 4 + 17 = 21, maps to 0 and the last, 276 - 17 = 259, maps to 1. Points
    // beyond them clamp. 140 gives (140 - 21) / (259 - 21) = 119 / 238 = 0.5.
    const std::pair<float, float> cases[] = {
        { 4.0f + 17.0f, 0.0f }, { 276.0f - 17.0f, 1.0f }, { 0.0f, 0.0f }, { 300.0f, 1.0f }, { 140.0f, 0.5f },
    };
    for (const auto& [x, position] : cases)
        EXPECT_NEAR (g.xToPosition (x), position, 1e-6f) << x;
    // The inverse mapping takes 0.5 back to the same middle x.
    EXPECT_NEAR (g.positionToX (0.5f), 140.0f, 1e-4f);

    // Without a table the mouse maps onto 16 cells.
    const StripGeometry none (stripBounds, 0);
    // Zero frames still gives 16 cells, each 272 / 16 = 17 wide, so the first centre is at 4 +
    // 8.5.
    EXPECT_EQ (none.cells, 16);
    EXPECT_NEAR (none.xToPosition (4.0f + 8.5f), 0.0f, 1e-6f);

    // Too narrow to spread: the offset in units, clamped.
    const StripGeometry narrow ({ 0.0f, 0.0f, 9.0f, 46.0f }, 1);
    // With one cell the first and last centres coincide, so there is no span to divide by; a point
    // 0.25 units right of 4.5 reads as 0.25.
    EXPECT_FLOAT_EQ (narrow.xToPosition (4.5f + 0.25f), 0.25f);
}

TEST (StripGeometry, RepaintWhatChanged)
{
    // Each field is set away from its default, so every case below changes exactly one thing, or
    // two in the last case.
    views::StripState base;
    base.tableSerial = 7;
    base.tableVersion = 3;
    base.position = 0.5f;
    base.live = 0.2f;
    base.sounding = true;
    base.flags = 0;

    using R = views::StripRepaint;
    struct Case
    {
        const char* what;
        std::function<void (views::StripState&)> change;
        R repaint;
    };
    // Table identity, version, position or flags repaint the whole strip. A live move of 0.00005
    // is ignored and one of 0.001 repaints only the marker. When live and position both move, the
    // whole repaint wins.
    const Case cases[] = {
        { "nothing", [] (auto&) {}, R::none },
        { "another table with the same version", [] (auto& s) { s.tableSerial = 8; }, R::whole },
        { "the table rebuilt", [] (auto& s) { s.tableVersion = 4; }, R::whole },
        { "position", [] (auto& s) { s.position = 0.50001f; }, R::whole },
        { "a flag", [] (auto& s) { s.flags = 4; }, R::whole },
        { "live moved 0.00005", [] (auto& s) { s.live = 0.20005f; }, R::none },
        { "live moved 0.001", [] (auto& s) { s.live = 0.201f; }, R::liveMarker },
        { "voices stopped", [] (auto& s) { s.sounding = false; }, R::liveMarker },
        { "live and position moved", [] (auto& s) { s.live = 0.3f; s.position = 0.6f; }, R::whole },
    };
    for (const auto& c : cases)
    {
        auto now = base;
        c.change (now);
        EXPECT_EQ (views::stripRepaint (base, now), c.repaint) << c.what;
    }

    // While no voice sounds, live moves repaint nothing. Starting to sound shows the marker, and a
    // default-constructed earlier state forces a whole repaint.
    auto silent = base;
    silent.sounding = false;
    auto liveMoved = silent;
    liveMoved.live = 0.9f;
    EXPECT_EQ (views::stripRepaint (silent, liveMoved), R::none) << "the live position is hidden while silent";
    auto started = silent;
    started.sounding = true;
    EXPECT_EQ (views::stripRepaint (silent, started), R::liveMarker);
    EXPECT_EQ (views::stripRepaint (views::StripState {}, base), R::whole) << "the first refresh repaints";
}
