#include "editor/theme/LookAndFeel.h"
#include "editor/window/DesignSpaceTooltips.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/SizeRules.h"

#include <gtest/gtest.h>

using namespace window;

TEST (SizeRules, OpeningSizeFromTheStoredSize)
{
    struct Case { int w, h, expectedW, expectedH; };
    const Case cases[] {
        { 0, 0, 1240, 880 },        // never resized
        { 1860, 1320, 1860, 1320 },
        { 3000, 2130, 2480, 1760 },
        { 929, 700, 1240, 880 },    // below the minimum width
        { 1000, 659, 1240, 880 },   // below the minimum height
        { 930, 660, 930, 660 },
        { 2480, 700, 2480, 1760 },  // axes disagree: the height follows the width
        { 1240, 1760, 1240, 880 },
        { 5000, 661, 2480, 1760 },
        { -5, 900, 1240, 880 },
    };

    for (const auto& c : cases)
    {
        const auto size = openingSize (c.w, c.h);
        EXPECT_EQ (size, juce::Point<int> (c.expectedW, c.expectedH)) << c.w << " x " << c.h;
        EXPECT_NEAR ((double) size.x / size.y, aspectRatio, 0.002);
    }
}

TEST (SizeRules, StoringASizeWaitsOutTheHostsSettlingResize)
{
    struct Case { int w, h, storedW; uint32_t now, opened; bool restored, stores; };
    const Case cases[] {
        { 1240, 880, 1550, 1000, 0, true, false },          // host settles the design size: keep 1550
        { 1240, 880, 1550, 1499 + 10, 10, true, false },
        { 1240, 880, 1550, 1500 + 10, 10, true, true },     // 1.5 s later it is the user's
        { 1240, 880, 1550, 5, 0xfffffff0u, true, false },   // the counter wrapped
        { 1241, 881, 1550, 100, 0, true, true },            // any other size at once
        { 1240, 880, 0, 100, 0, true, true },               // nothing stored
        { 1240, 880, 1240, 100, 0, true, true },
        { 1240, 880, -1, 100, 0, true, true },
        { 1550, 1100, 1240, 100, 0, false, false },         // during construction
    };

    for (const auto& c : cases)
        EXPECT_EQ (shouldStoreSize ({ c.w, c.h }, c.storedW, c.now, c.opened, c.restored), c.stores)
            << c.w << " x " << c.h << " stored " << c.storedW << " after " << (c.now - c.opened) << " ms";
}

namespace
{
uint32_t fakeNow = 0;
uint32_t fakeClock() { return fakeNow; }
} // namespace

// With 1550 x 1100 stored, a host's 1240 x 880 within 1.5 s of opening leaves it;
// the same call later stores it. Nothing is stored while the editor is built.
TEST (SizeRules, SizeMemoryUsesTheInjectedClock)
{
    fakeNow = 5000;
    SizeMemory memory (&fakeClock);
    memory.opened();
    EXPECT_FALSE (memory.shouldStore ({ 1550, 1100 }, 1550));
    memory.restored();

    fakeNow = 6000;
    EXPECT_FALSE (memory.shouldStore ({ 1240, 880 }, 1550));
    EXPECT_TRUE (memory.shouldStore ({ 1300, 923 }, 1550));
    fakeNow = 6500;
    EXPECT_TRUE (memory.shouldStore ({ 1240, 880 }, 1550));
}

TEST (SizeRules, DesignTransformScalesByWidthAndSkipsAnEmptyWindow)
{
    EXPECT_FALSE (designTransform (0).has_value());
    EXPECT_FALSE (designTransform (-3).has_value());
    EXPECT_FALSE (designScale (0).has_value());

    for (const auto& [width, scale] : { std::pair { 930, 0.75f }, { 1240, 1.0f }, { 2480, 2.0f } })
    {
        const auto t = designTransform (width);
        ASSERT_TRUE (t.has_value());
        EXPECT_FALSE (t->isSingularity());
        EXPECT_FLOAT_EQ (*designScale (width), scale);
        const auto corner = juce::Point<float> (1240.0f, 880.0f).transformedBy (*t);
        EXPECT_FLOAT_EQ (corner.x, (float) width);
        EXPECT_NEAR (corner.y, (float) heightForWidth (width), 0.5f);
        EXPECT_EQ (toDesignUnits (corner, scale), juce::Point<float> (1240.0f, 880.0f));
    }
}

TEST (SizeRules, VoiceCounterRepaintAreaCoversTheBoxInPixels)
{
    EXPECT_EQ (toWindowPixels (voiceCountArea, 1.0f), voiceCountArea);
    EXPECT_EQ (toWindowPixels (voiceCountArea, 2.0f), juce::Rectangle<int> (1580, 20, 180, 76));
    // 0.75: 592.5 .. 660 x 7.5 .. 36 -> the integer rectangle around it
    EXPECT_EQ (toWindowPixels (voiceCountArea, 0.75f), juce::Rectangle<int> (592, 7, 68, 29));
}

TEST (SizeRules, HeaderClickAreaIsTheTitleAreaAndStopsShortOfThePresetBar)
{
    struct Case { float x, y; bool hits; };
    const Case cases[] {
        { 16, 6, true }, { 295.9f, 51.9f, true }, { 200, 40, true },
        { 296, 20, false }, { 310, 20, false }, { 305, 48, false }, // the gap and the "<" button
        { 15.9f, 20, false }, { 100, 52, false }, { 100, 5.9f, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (hitsHeader ({ c.x, c.y }, headerArea), c.hits) << c.x << ", " << c.y;
}

// A tooltip shown in a scaled editor sits next to the pointer, not at the pointer
// scaled a second time.
TEST (DesignSpaceTooltips, TipStaysAtThePointerAtEveryScale)
{
    for (const auto width : { 930, 1240, 2480 })
    {
        const auto scale = *designScale (width);
        DesignSpaceTooltips<theme::LookAndFeel> lookAndFeel; // the editor's own, with the layer on top
        lookAndFeel.setDesignScale (scale);

        juce::Component editor;
        editor.setLookAndFeel (&lookAndFeel);
        editor.setSize (width, heightForWidth (width));
        juce::TooltipWindow tips (&editor, 600);
        tips.setTransform (*designTransform (width));

        for (const auto pointer : { juce::Point<int> (100, 100), { width - 50, heightForWidth (width) - 40 },
                                    { width / 2 + 10, 30 } })
        {
            tips.displayTip (editor.localPointToGlobal (pointer), "Position");
            const auto shown = tips.getBoundsInParent(); // window pixels, after the transform
            EXPECT_TRUE (editor.getLocalBounds().contains (shown)) << width << ": " << shown.toString();
            // JUCE puts the tip 24 x 6 units beside the pointer (or 12 x 6 before it).
            EXPECT_TRUE (shown.expanded (juce::roundToInt (30 * scale)).contains (pointer))
                << width << ": " << shown.toString() << " pointer " << pointer.toString();
        }
        tips.hideTip();
        editor.setLookAndFeel (nullptr);
    }
}
