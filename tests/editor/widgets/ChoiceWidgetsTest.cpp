// Segmented choices, tiles, chips, choice boxes and tab strips: a click writes
// the clamped index as one gesture, outside changes show at once, and the
// dividers beside the selected segment stay undrawn.
#include "WidgetTestRig.h"

#include "editor/widgets/ChoiceBox.h"
#include "editor/widgets/SegmentedChoice.h"
#include "editor/widgets/TabStrip.h"
#include "editor/widgets/TileChoice.h"
#include "editor/widgets/ToggleChip.h"
#include "editor/widgets/WidgetGeometry.h"

using namespace cantavel::test;

namespace
{
// The five captions in the order of voiceMode's choices; a SegmentedChoice given no captions must
// come out with exactly this list.
const juce::StringArray modes { "Poly", "Mono", "Dual", "Quad", "Unison" };
} // namespace

TEST_F (WidgetTest, RowClickWritesTheClampedIndexAsOneGesture)
{
    // 5 cells over 200 units.
    struct Case
    {
        float x;
        int index;
    };
    // Each of the five cells is 40 wide, so x = 130 gives 130 / 40 = 3.25 and cell 3, and x = 40.0
    // already falls in cell 1. A point at or past the right edge (200, 5000) clamps to 4, and a
    // negative one clamps to 0.
    const Case cases[] { { 0.0f, 0 }, { 39.9f, 0 }, { 40.0f, 1 }, { 130.0f, 3 }, { 199.9f, 4 },
                         { 200.0f, 4 }, { 5000.0f, 4 }, { -20.0f, 0 } };

    // Both row kinds run the same cases at the 200-unit width those cases assume.
    auto checkRow = [&] (juce::Component& row) {
        row.setBounds (0, 0, 200, 30);
        MouseDriver mouse (row);
        for (const auto& c : cases)
        {
            // Start from a different index so every click changes the value.
            setPlain ("voiceMode", c.index == 2 ? 1.0f : 2.0f);
            // The counter is created after the reset, so it sees only the click's begin and end.
            GestureCounter gestures (param ("voiceMode"));
            mouse.click ({ c.x, 15.0f });
            EXPECT_EQ (juce::roundToInt (plain ("voiceMode")), c.index) << c.x;
            EXPECT_EQ (gestures.begins, 1);
            EXPECT_EQ (gestures.ends, 1);
        }
    };
    // This one has empty captions and takes them from the parameter's choices; the TileChoice
    // below is given the list directly.
    SegmentedChoice segments (state, "voiceMode", {}, theme::Palette::voice);
    checkRow (segments);
    TileChoice tiles (state, "voiceMode", modes, theme::Palette::voice);
    checkRow (tiles);
}

TEST_F (WidgetTest, RowsFollowOutsideChangesAtOnce)
{
    // Set before the widgets exist, so the values checked below can only have come from
    // construction.
    setPlain ("voiceMode", 3.0f);
    SegmentedChoice segments (state, "voiceMode", {}, theme::Palette::voice);
    TileChoice tiles (state, "voiceMode", modes, theme::Palette::voice);
    ToggleChip chip (state, "legato", "LEGATO", theme::Palette::voice);
    ChoiceBox box (state, "voiceMode");
    EXPECT_EQ (segments.selected, 3); // the first update arrives at construction
    EXPECT_EQ (tiles.selected, 3);
    EXPECT_TRUE (chip.isOn);
    // The box's item ids are the index plus one, so index 3 shows as id 4.
    EXPECT_EQ (box.getSelectedId(), 4);

    // The counters attach after construction, so only the repaints caused by the two outside
    // changes are counted.
    RepaintCounter segmentRepaints (segments), tileRepaints (tiles), chipRepaints (chip);
    setPlain ("voiceMode", 1.0f);
    setPlain ("legato", 0.0f);
    // These are checked straight after the writes, with no message loop run in between, so the
    // widgets must update at once.
    EXPECT_EQ (segments.selected, 1);
    EXPECT_EQ (tiles.selected, 1);
    EXPECT_FALSE (chip.isOn);
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_GE (segmentRepaints.count(), 1);
    EXPECT_GE (tileRepaints.count(), 1);
    EXPECT_GE (chipRepaints.count(), 1);
}

TEST_F (WidgetTest, SegmentedChoiceCaptionsComeFromTheChoicesOnlyWhenNoneAreGiven)
{
    EXPECT_EQ (SegmentedChoice (state, "voiceMode", {}, theme::Palette::voice).items, modes);
    EXPECT_EQ (SegmentedChoice (state, "voiceMode", { "A", "B" }, theme::Palette::voice).items,
               juce::StringArray ({ "A", "B" }));
    // chMode with no captions gives an empty list and no tooltip, while voiceMode's segmented row
    // takes "Voice Mode" as its tooltip.
    EXPECT_TRUE (TileChoice (state, "chMode", {}, theme::Palette::fx).items.isEmpty());
    EXPECT_EQ (SegmentedChoice (state, "voiceMode", {}, theme::Palette::voice).getTooltip(), "Voice Mode");
    EXPECT_TRUE (TileChoice (state, "chMode", {}, theme::Palette::fx).getTooltip().isEmpty());
}

TEST_F (WidgetTest, RowWithoutCaptionsIsOneCellThatWritesZero)
{
    // Starting from 2 makes a write of zero a real change.
    setPlain ("chMode", 2.0f);
    TileChoice tiles (state, "chMode", {}, theme::Palette::fx);
    tiles.setBounds (0, 0, 90, 40);
    // A click at x = 80 would land in a later cell if there were several; with one cell it writes
    // index 0.
    MouseDriver (tiles).click ({ 80.0f, 20.0f });
    EXPECT_EQ (plain ("chMode"), 0.0f);
    EXPECT_TRUE (paintToImage (tiles).isValid());
}

TEST_F (WidgetTest, NoDividerTouchesTheSelectedSegment)
{
    // 201 wide: segments 40 units each, dividers at x = 40, 80, 120, 160.
    struct Case
    {
        int selected;
        std::array<bool, 4> drawn;
    };
    // A selected segment hides the divider on each side of it: segment 2 spans 80 to 120, so
    // dividers 2 and 3 stay undrawn. An end segment has only one neighbouring divider.
    const Case cases[] {
        { 0, { false, true, true, true } },
        { 2, { true, false, false, true } },
        { 4, { true, true, true, false } },
    };
    for (const auto& c : cases)
    {
        setPlain ("voiceMode", (float) c.selected);
        SegmentedChoice segments (state, "voiceMode", {}, theme::Palette::voice);
        segments.setBounds (0, 0, 201, 30);
        const auto image = paintToImage (segments);
        for (int i = 0; i < 4; ++i)
        {
            // The sample is taken on each divider's x at half height; it counts as drawn when it
            // differs from the inset colour by more than 2.
            const auto pixel = image.getPixelAt (40 * (i + 1), 15);
            EXPECT_EQ (! closeTo (pixel, theme::Palette::inset, 2), c.drawn[(size_t) i])
                << "selected " << c.selected << ", divider " << i + 1 << ": " << pixel.toDisplayString (true);
        }
    }
}

TEST_F (WidgetTest, ChipClickToggles)
{
    ToggleChip chip (state, "dlPing", "PING", theme::Palette::fx);
    chip.setBounds (0, 0, 80, 22);
    MouseDriver mouse (chip);
    // The first expected value is 0, so the chip starts on; each click flips it in one gesture.
    for (const float expected : { 0.0f, 1.0f, 0.0f })
    {
        GestureCounter gestures (param ("dlPing"));
        mouse.click ({ 40.0f, 11.0f });
        EXPECT_EQ (plain ("dlPing"), expected);
        EXPECT_EQ (chip.isOn, expected > 0.5f);
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
    }
}

TEST_F (WidgetTest, ChipShowsItsStateInItsColours)
{
    ToggleChip chip (state, "dlPing", "PING", theme::Palette::fx);
    chip.setBounds (0, 0, 80, 22);
    struct Case
    {
        float value;
        juce::Colour border, led;
    };
    // On, both the border and the LED take the widget's colour; off, the border is the outline
    // colour and the LED a fixed dark grey.
    for (const auto& c : { Case { 1.0f, theme::Palette::fx, theme::Palette::fx },
                           Case { 0.0f, theme::Palette::outline, juce::Colour (0xff3a3f46) } })
    {
        setPlain ("dlPing", c.value);
        const auto image = paintToImage (chip);
        // The middle of the top edge, where only the border is painted.
        EXPECT_TRUE (closeTo (image.getPixelAt (40, 0), c.border)) << c.value;
        // The LED's middle; the glow drawn over it when on lightens it a little.
        EXPECT_TRUE (closeTo (image.getPixelAt (11, 10), c.value > 0.5f ? c.led.overlaidWith (c.led.withAlpha (0.3f)) : c.led))
            << image.getPixelAt (11, 10).toDisplayString (true);
    }
}

TEST_F (WidgetTest, ChoiceBoxListsTheChoicesAndWritesASelection)
{
    ChoiceBox box (state, "subWave");
    ASSERT_EQ (box.getNumItems(), 3);
    // Item texts follow the parameter's choices, and item index 2 carries id 3.
    EXPECT_EQ (box.getItemText (2), "Sine -1");
    EXPECT_EQ (box.getItemId (2), 3);
    EXPECT_EQ (box.getTooltip(), "Sub Wave");

    GestureCounter gestures (param ("subWave"));
    // Selecting id 3 writes plain value 2, the id minus one, in one gesture.
    box.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (plain ("subWave"), 2.0f);
    EXPECT_EQ (gestures.begins, 1);
    EXPECT_EQ (gestures.ends, 1);

    // An unknown parameter id leaves the box with no items.
    ChoiceBox missing (state, "noSuchParameter");
    EXPECT_EQ (missing.getNumItems(), 0);
}

TEST_F (WidgetTest, WidgetsWithoutAParameterWriteNothing)
{
    SegmentedChoice segments (state, "noSuchParameter", { "A", "B" }, theme::Palette::voice);
    TileChoice tiles (state, "noSuchParameter", { "A", "B" }, theme::Palette::voice);
    ToggleChip chip (state, "noSuchParameter", "X", theme::Palette::voice);
    // Each widget must still take a click and paint when its id matches no parameter.
    for (auto* c : std::initializer_list<juce::Component*> { &segments, &tiles, &chip })
    {
        c->setBounds (0, 0, 100, 30);
        MouseDriver (*c).click ({ 90.0f, 15.0f });
        EXPECT_TRUE (paintToImage (*c).isValid());
    }
    EXPECT_EQ (segments.selected, 0);
    EXPECT_FALSE (chip.isOn);
}

TEST_F (WidgetTest, TabStripSelection)
{
    TabStrip tabs ({ "AMP", "FILTER", "MOD" }, { theme::Palette::envelopes });
    tabs.setBounds (0, 0, 300, 20);
    std::vector<int> heard;
    tabs.onChange = [&] (int index) { heard.push_back (index); };

    // Three tabs, so 7 is clamped to 2 and reported. Setting 2 again and clicking at 250, inside
    // the third 100-wide tab, report nothing; the click at 150 reports 1, and -3 clamps to 0.
    tabs.setSelected (7); // clamped to the last tab
    tabs.setSelected (2); // unchanged: nothing
    MouseDriver mouse (tabs);
    mouse.click ({ 250.0f, 10.0f }); // the selected tab: nothing
    mouse.click ({ 150.0f, 10.0f });
    tabs.setSelected (-3);
    EXPECT_EQ (heard, (std::vector<int> { 2, 1, 0 }));
    EXPECT_EQ (tabs.selected, 0);

    // A strip with no tabs stays at 0 whatever is asked.
    TabStrip empty ({}, {});
    empty.setSelected (4);
    EXPECT_EQ (empty.selected, 0);
}

TEST_F (WidgetTest, TabsWithoutAColourTakeTheAccent)
{
    const std::vector<juce::Colour> colours { theme::Palette::envelopes, theme::Palette::vcf };
    // Index 1 has its own colour; index 2 is past the list and -1 is before it, so both fall back
    // to the accent.
    EXPECT_EQ (widgets::tabColour (colours, 1), theme::Palette::vcf);
    EXPECT_EQ (widgets::tabColour (colours, 2), theme::Palette::accent);
    EXPECT_EQ (widgets::tabColour (colours, -1), theme::Palette::accent);

    TabStrip tabs ({ "A", "B", "C" }, std::vector<juce::Colour> (colours));
    tabs.setBounds (0, 0, 300, 20);
    tabs.setSelected (2);
    const auto image = paintToImage (tabs);
    // Tab 2 has no colour, so its bottom bar, sampled on the last row, takes the accent.
    EXPECT_TRUE (closeTo (image.getPixelAt (250, 19), theme::Palette::accent)); // the selected tab's bottom bar
}

TEST_F (WidgetTest, CellIndexHandlesDegenerateRows)
{
    struct Case
    {
        float x;
        int width, count, index;
    };
    // A zero or negative width, no cells, or a NaN position all give cell 0. An x of 1e30 over
    // three cells clamps to the last one, 2.
    const Case cases[] { { 10.0f, 0, 3, 0 },   { 10.0f, -5, 3, 0 },    { 50.0f, 100, 0, 0 },
                         { std::nanf (""), 100, 3, 0 }, { 1e30f, 100, 3, 2 }, { -1e30f, 100, 3, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (widgets::cellIndexAt (c.x, c.width, c.count), c.index) << c.x << " " << c.width << " " << c.count;
}

TEST_F (WidgetTest, SegmentsShareTheRowEquallyUnlessACaptionDoesNotFit)
{
    struct Case
    {
        const char* what;
        std::vector<float> captions;
        float width;
        std::vector<float> edges;
    };
    // Equal shares are 30 each. In the second case the middle segment gets 50 and the other two
    // split the remaining 40. In the third, the captions need 120 units but only 60 exist, so the
    // row goes back to two equal halves.
    const Case cases[] = {
        { "all fit: equal", { 10.0f, 20.0f, 10.0f }, 90.0f, { 0.0f, 30.0f, 60.0f, 90.0f } },
        { "one too wide: by caption, the rest shared", { 10.0f, 40.0f, 10.0f }, 90.0f, { 0.0f, 20.0f, 70.0f, 90.0f } },
        { "too narrow even by caption: equal", { 40.0f, 80.0f }, 60.0f, { 0.0f, 30.0f, 60.0f } },
        { "no captions: one segment", {}, 50.0f, { 0.0f, 50.0f } },
    };
    for (const auto& c : cases)
    {
        const auto edges = widgets::segmentEdges (c.captions, c.width, 2.0f);
        ASSERT_EQ (edges.size(), c.edges.size()) << c.what;
        for (size_t i = 0; i < edges.size(); ++i)
            EXPECT_NEAR (edges[i], c.edges[i], 1e-4f) << c.what << ", edge " << i;
    }
    const std::vector<float> edges { 0.0f, 18.0f, 66.0f, 90.0f };
    // A point exactly on an edge belongs to the segment on its right: 18.0 gives 1. Past the end
    // gives the last segment, and a negative point or NaN gives 0.
    EXPECT_EQ (widgets::segmentAt (edges, 17.9f), 0);
    EXPECT_EQ (widgets::segmentAt (edges, 18.0f), 1);
    EXPECT_EQ (widgets::segmentAt (edges, 500.0f), 2);
    EXPECT_EQ (widgets::segmentAt (edges, -5.0f), 0);
    EXPECT_EQ (widgets::segmentAt (edges, std::nanf ("")), 0);
}

// The vibrato's six shapes in their 164 units: equal segments squeezed "Saw+"
// and "Saw-" against their dividers. Each caption, even bold as when selected,
// now fits its segment with room on both sides, and a click hits what it shows.
TEST_F (WidgetTest, TheVibratoShapesFitTheirSegments)
{
    const juce::StringArray shapes { "Sin", "Tri", "Saw+", "Saw-", "Sqr", "S&H" };
    SegmentedChoice row (state, "l1Wave", shapes, theme::Palette::vibrato);
    row.setBounds (0, 0, 164, 20);
    const auto edges = row.segmentEdges (163.0f); // the painted row, half a unit inside
    const juce::Font bold (11.5f, juce::Font::bold);
    for (int i = 0; i < shapes.size(); ++i)
    {
        const auto room = edges[(size_t) i + 1] - edges[(size_t) i] - 4.0f; // the caption's box in the segment
        EXPECT_LE (bold.getStringWidthFloat (shapes[i]), room) << shapes[i];
    }

    MouseDriver mouse (row);
    for (int i = shapes.size(); --i >= 0;)
    {
        // The middle of segment i in the painted row, moved back by the half-unit inset into the
        // row's own coordinates.
        const auto middle = 0.5f + (edges[(size_t) i] + edges[(size_t) i + 1]) * 0.5f;
        mouse.click ({ middle, 10.0f });
        EXPECT_EQ (juce::roundToInt (plain ("l1Wave")), i) << shapes[i];
    }
}
