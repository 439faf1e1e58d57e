/*
 * Checks layoutAbout, which places a fixed 600 x 500 box centred in the component and lays rows,
 * hint, links heading, cells and site link out at fixed offsets inside it, and hitAt, which maps a
 * point to the first row, cell or site area holding it.
 */
#include "editor/about/AboutLayout.h"

#include <gtest/gtest.h>

using namespace about;
using R = juce::Rectangle<float>;

TEST (AboutLayout, TheBoxStaysCentredAndItsPartsFollowIt)
{
    struct Case { int width, height; float x, y; };
    // Centring drops the odd pixel: (1240 - 600) / 2 = 320 and 1241 gives 320 too; 2480 gives 940;
    // a 500 x 400 component gives -50, so the box overflows rather than shrinks.
    for (const auto& c : { Case { 1240, 880, 320, 190 }, Case { 1241, 881, 320, 190 }, Case { 2480, 1760, 940, 630 },
                           Case { 500, 400, -50, -50 } })
    {
        const auto l = layoutAbout (c.width, c.height, 4, 3);
        EXPECT_EQ (l.box, R (c.x, c.y, 600, 500)) << c.width;

        // Converts an area to box coordinates, so the same expected rectangles hold at every
        // component size.
        const auto in = [&] (R r) { return r - l.box.getPosition(); };
        ASSERT_EQ (l.rows.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ (in (l.rows[i]), R (50, 207.0f + 28.0f * (float) i, 500, 22)) << c.width << " row " << i;
        EXPECT_EQ (in (l.hint), R (30, 318, 540, 18));
        EXPECT_EQ (in (l.linksHeading), R (30, 348, 540, 20));
        ASSERT_EQ (l.cells.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ (in (l.cells[i]), R (135.0f + 110.0f * (float) i, 368, 110, 58)) << c.width << " cell " << i;
        EXPECT_EQ (in (l.siteLink), R (150, 472, 300, 22));
        EXPECT_EQ (in (l.header.title.area), R (30, 22, 540, 48));
    }
}

TEST (AboutLayout, RowsBeyondTheRegionShrinkToNothing)
{
    // 272 units hold nine full rows and gaps (252) and 20 of a tenth.
    const auto l = layoutAbout (1240, 880, 11, 2);
    EXPECT_EQ (l.rows[8].getHeight(), 22.0f);
    // The tenth row keeps only what the region has left; everything after it, hint and cells
    // included, gets zero height.
    EXPECT_EQ (l.rows[9].getHeight(), 18.0f);
    EXPECT_EQ (l.rows[10].getHeight(), 0.0f);
    EXPECT_EQ (l.hint.getHeight(), 0.0f);
    EXPECT_EQ (l.cells[0].getHeight(), 0.0f);
    // With two cells the row is 220 wide: (600 - 220) / 2 = 190.
    EXPECT_EQ (l.cells[0].getX() - l.box.getX(), 190.0f); // two cells centred
}

TEST (AboutLayout, AClickHitsTheFirstAreaHoldingItAndEdgesFollowTheRule)
{
    const std::vector<R> rows { { 0, 0, 10, 10 }, { 0, 5, 10, 10 } };
    const std::vector<R> cells { { 20, 0, 10, 10 } };
    const R site { 40, 0, 10, 10 };
    struct Case { float x, y; Hit expected; };
    // Areas exclude their right and bottom edges: x 10 misses the first row, y 15 misses the
    // second, x 50 misses the site; (5, 7) lies in both rows and goes to row 0, the first listed.
    for (const auto& c : { Case { 0, 0, { Hit::Kind::row, 0 } }, Case { 5, 7, { Hit::Kind::row, 0 } },
                           Case { 5, 12, { Hit::Kind::row, 1 } }, Case { 10, 3, {} }, Case { 9.9f, 14.9f, { Hit::Kind::row, 1 } },
                           Case { 20, 9, { Hit::Kind::cell, 0 } }, Case { 45, 5, { Hit::Kind::site, 0 } },
                           Case { 50, 5, {} }, Case { 5, 15, {} } })
        EXPECT_EQ (hitAt ({ c.x, c.y }, rows, cells, site), c.expected) << c.x << ", " << c.y;

    EXPECT_EQ (hitAt ({ 0, 0 }, {}, {}, {}), Hit {}); // before the first paint nothing is clickable
}
