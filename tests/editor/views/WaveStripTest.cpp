// The wave strip on a processor: clicks and drags on the position, refresh
// against the processor's tables and published status, the markers it paints.
#include "editor/views/WaveStrip.h"

#include "processor/T617Processor.h"
#include "tests/processor/ProcessorTestAccess.h"
#include "ViewTestSupport.h"

#include <memory>

using cantavel::test::GestureCounter;
using cantavel::test::MouseDriver;
using cantavel::test::RepaintCounter;

namespace
{
struct WaveStripFixture : testing::Test
{
    // One processor lives through the suite so the factory tables are built once.
    static void SetUpTestSuite() { keeper = std::make_unique<T617Processor>(); }
    static void TearDownTestSuite() { keeper.reset(); }

    WaveStripFixture() { strip.setSize (280, 46); }

    void setPlain (const char* id, float v)
    {
        auto* p = processor.parameters.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (v));
    }
    float position() { return processor.parameters.getRawParameterValue ("waPos")->load(); }

    static inline std::unique_ptr<T617Processor> keeper;
    T617Processor processor;
    WaveStrip strip { processor, 0, juce::Colour (0xffffb347) };
    MouseDriver mouse { strip };
};

constexpr juce::uint32 liveMarker = 0xffffe2b0;
} // namespace

TEST_F (WaveStripFixture, ClickAndDragSetThePositionInOneGesture)
{
    setPlain ("waTable", 1.0f); // a 32-frame table: 16 cells of 17 units
    GestureCounter gesture (*processor.getPositionParameter (0));

    mouse.down ({ 4.0f + 8.5f, 20.0f });
    EXPECT_FLOAT_EQ (position(), 0.0f) << "the centre of the first cell";
    mouse.drag ({ 276.0f - 8.5f, 20.0f });
    EXPECT_FLOAT_EQ (position(), 1.0f) << "the centre of the last cell";
    mouse.drag ({ 140.0f, 20.0f });
    EXPECT_NEAR (position(), 0.5f, 1e-6f);
    mouse.drag ({ -40.0f, 20.0f });
    EXPECT_FLOAT_EQ (position(), 0.0f) << "left of the first centre";
    mouse.up ({ -40.0f, 20.0f });

    cantavel::test::expectGesturesClosed (gesture, 1, "waPos");
}

TEST_F (WaveStripFixture, RefreshRepaintsOnlyWhenSomethingShownChanged)
{
    cantavel::test::expectRefreshRepaints (strip, [this] { strip.refresh(); }, {
        { "nothing", [] {}, 0 },
        { "position", [this] { setPlain ("waPos", 0.3f); }, 1 },
        { "invert", [this] { setPlain ("waInv", 1.0f); }, 1 },
        { "the other oscillator's position", [this] { setPlain ("wbPos", 0.7f); }, 0 },
        { "live position while silent", [this] { processor.liveWavePosA.store (0.8f); }, 0 },
        { "a voice starts: the marker where it appears", [this] { processor.voiceSounding.store (true); }, 1 },
        { "live position while sounding: where it was and is", [this] { processor.liveWavePosA.store (0.6f); }, 2 },
        { "nothing, sounding", [] {}, 0 },
        { "the voices stop: where it was", [this] { processor.voiceSounding.store (false); }, 1 },
        { "another table", [this] { setPlain ("waTable", 5.0f); }, 1 },
        { "a copy into the user table", [this] { processor.copyTableToUser (0); }, 1 },
        { "the user table rebuilt", [this] { processor.rebuildUserTableFrame (0); }, 1 },
        { "nothing, at the end", [] {}, 0 },
    });
}

// The strip used to keep the last table's pointer to notice a change. Once that
// table is retired and freed, the next table may take its address (and hold the
// same version), and the change went unseen. It now compares the table's serial,
// which no other table shares.
TEST_F (WaveStripFixture, TableAtAFreedTablesAddressIsNoticed)
{
    static uint32_t now = 1000;
    T617ProcessorTestAccess::setMillisecondClock (processor, [] { return now; });

    processor.copyTableToUser (0);
    const auto* shown = processor.getTable (T617Processor::userTableIndex);
    const int shownVersion = shown->version.load();
    strip.refresh();

    // Retire the shown table and let the timer free it.
    auto interim = std::make_unique<t617::Wavetable> ("User", 1);
    processor.installUserTable (interim);
    now += 2 * T617Processor::retirementDelayMs;
    processor.timerCallback();
    ASSERT_EQ (T617ProcessorTestAccess::numRetiredTables (processor), 0u);

    // Copies of the same factory table (the same version once installed) until
    // one takes the freed table's address, as the allocator soon offers it.
    std::vector<std::unique_ptr<t617::Wavetable>> others;
    std::unique_ptr<t617::Wavetable> replacement;
    for (int i = 0; i < 32 && replacement == nullptr; ++i)
    {
        auto copy = std::make_unique<t617::Wavetable> (*processor.getTable (0));
        (copy.get() == shown ? replacement : others.emplace_back()) = std::move (copy);
    }
    const bool sameAddress = replacement != nullptr;
    if (! sameAddress)
        replacement = std::move (others.back());
    processor.installUserTable (replacement);
    ASSERT_EQ (processor.getTable (T617Processor::userTableIndex)->version.load(), shownVersion);

    RepaintCounter repaints (strip);
    strip.refresh();
    EXPECT_EQ (repaints.count(), 1) << (sameAddress ? "at the freed table's address" : "at a new address");
}

TEST_F (WaveStripFixture, LiveMarkerShowsWhileSoundingAndMirrorsWithReverse)
{
    setPlain ("waTable", 1.0f);
    setPlain ("waPos", 0.0f);
    const auto markerAt = [this] (float live) {
        const views::StripGeometry g (strip.getLocalBounds().toFloat(), 32);
        return juce::roundToInt (g.positionToX (live) * 2.0f);
    };
    auto liveMarkerShown = [&] (float live) {
        const auto image = cantavel::test::paintToImage (strip, 2.0f);
        return image.getPixelAt (markerAt (live), 6) == juce::Colour (liveMarker);
    };

    processor.liveWavePosA.store (0.75f);
    strip.refresh();
    EXPECT_FALSE (liveMarkerShown (0.75f)) << "no voice sounds";

    processor.voiceSounding.store (true);
    strip.refresh();
    EXPECT_TRUE (liveMarkerShown (0.75f));

    setPlain ("waRev", 1.0f);
    strip.refresh();
    EXPECT_TRUE (liveMarkerShown (0.25f)) << "reverse mirrors the live marker";
    EXPECT_FALSE (liveMarkerShown (0.75f));
}

// A sweeping modulation used to repaint the whole strip on every tick; only the
// live marker moves, so only its column where it was and where it is repaints,
// and painting just those over the old picture gives the new one.
TEST_F (WaveStripFixture, AMovingLiveMarkerRepaintsOnlyItsColumns)
{
    setPlain ("waTable", 1.0f);
    setPlain ("waPos", 0.4f);
    processor.voiceSounding.store (true);
    processor.liveWavePosA.store (0.2f);
    strip.refresh();
    auto picture = cantavel::test::paintToImage (strip);

    std::vector<juce::Rectangle<int>> areas;
    {
        RepaintCounter repaints (strip);
        processor.liveWavePosA.store (0.7f);
        strip.refresh();
        areas = repaints.areas();
    }
    ASSERT_EQ (areas.size(), 2u);
    for (const auto& area : areas)
        EXPECT_LE (area.getWidth(), 5) << area.toString();

    {
        juce::Graphics g (picture);
        for (const auto& area : areas)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (area);
            strip.paintEntireComponent (g, false);
        }
    }
    // The renderer may round an edge pixel at a clip's border by a level or two.
    const auto expected = cantavel::test::paintToImage (strip);
    const auto near = [] (juce::Colour a, juce::Colour b) {
        return std::abs (a.getRed() - b.getRed()) <= 3 && std::abs (a.getGreen() - b.getGreen()) <= 3
               && std::abs (a.getBlue() - b.getBlue()) <= 3;
    };
    int differing = 0;
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            differing += near (picture.getPixelAt (x, y), expected.getPixelAt (x, y)) ? 0 : 1;
    EXPECT_EQ (differing, 0);
}

// A strip destroyed mid-drag used to leave the host's gesture open.
TEST_F (WaveStripFixture, DestroyedMidDragEndsItsGesture)
{
    GestureCounter gesture (*processor.getPositionParameter (1));
    {
        WaveStrip other (processor, 1, juce::Colour (0xfff0876a));
        other.setSize (280, 46);
        MouseDriver m (other);
        m.down ({ 100.0f, 20.0f });
        m.drag ({ 150.0f, 20.0f });
    }
    cantavel::test::expectGesturesClosed (gesture, 1, "wbPos");
    EXPECT_GT (processor.parameters.getRawParameterValue ("wbPos")->load(), 0.0f);
}
