// What the open editor paints again over time: nothing while the instrument is
// idle, and only the boxes of the live views while a note plays. The window's
// 30 Hz timer (which ticks the wavetable editor too) is ticked by hand after
// each 1/30 s of audio, and the message queue is emptied after each tick (JUCE's
// own timers, such as the keyboard's, fire there as they come due), so ten
// seconds take a fraction of one.
#include "editor/window/EditorWindowRig.h"
#include "editor/window/PanelLayout.h"
#include "editor/window/SizeRules.h"

#include <functional>
#include <map>
#include <tuple>
#include <typeinfo>

using namespace cantavel::test;
using window::Control;

namespace
{
constexpr double rate = 48000.0;
constexpr int samplesPerTick = 1600; // 1/30 s

class EditorRepaintTest : public EditorWindowTest
{
protected:
    EditorRepaintTest() { processor.prepareToPlay (rate, samplesPerTick); }

    // 1/30 s of audio, then one pass of the window's timer (it ticks the
    // wavetable editor too), then what it posted.
    void tick (juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> buffer (2, samplesPerTick);
        processor.processBlock (buffer, midi);
        editor->timerCallback();
        pumpMessages();
    }

    // The window's area of a component, in window pixels.
    juce::Rectangle<int> boxOf (juce::Component& c) const { return editor->getLocalArea (&c, c.getLocalBounds()); }

    // Each area once, with the component at its centre and how often it came.
    juce::String describe (const std::vector<juce::Rectangle<int>>& areas) const
    {
        std::map<std::tuple<int, int, int, int>, int> counts;
        for (const auto& a : areas)
            ++counts[{ a.getX(), a.getY(), a.getWidth(), a.getHeight() }];
        juce::String text;
        for (const auto& [a, n] : counts)
        {
            const juce::Rectangle<int> area (std::get<0> (a), std::get<1> (a), std::get<2> (a), std::get<3> (a));
            const auto* c = editor->getComponentAt (area.getCentre());
            text << area.toString() << " (" << (c != nullptr ? typeid (*c).name() : "nothing") << ") x " << n << "\n";
        }
        return text;
    }
};

TEST_F (EditorRepaintTest, AnIdleEditorPaintsNothingForTenSeconds)
{
    auto& e = open();
    for (int i = 0; i < 3; ++i)
        tick();
    RepaintCounter counter (e);
    for (int i = 0; i < 300; ++i)
        tick();
    EXPECT_EQ (counter.count(), 0) << describe (counter.areas());
}

TEST_F (EditorRepaintTest, WhileANotePlaysOnlyTheLiveViewsPaintAndTheScopeOnlyItsBox)
{
    auto& e = open();
    for (int i = 0; i < 3; ++i)
        tick();

    // A sweep through the table, so that the live position moves too.
    setPlain ("waEnvPos", 1.0f);
    setPlain ("modA", 1.0f);
    tick();

    RepaintCounter counter (e);
    juce::MidiBuffer noteOn;
    noteOn.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 0);
    tick (noteOn);
    int scopeRepaints = 0;
    const auto scopeBox = boxOf (component (Control::scope));
    for (int i = 0; i < 30; ++i)
    {
        const auto before = counter.areas().size();
        tick();
        for (auto k = before; k < counter.areas().size(); ++k)
            scopeRepaints += counter.areas()[k] == scopeBox ? 1 : 0;
    }
    EXPECT_GE (scopeRepaints, 20) << "the scope follows the sound";

    auto& display = dynamic_cast<WaveDisplay&> (component (Control::waveDisplay));
    const std::vector<juce::Rectangle<int>> liveBoxes {
        scopeBox,
        window::toWindowPixels (window::voiceCountArea, e.getDesignScale()),
        boxOf (component (Control::waveStripA)),
        boxOf (component (Control::waveStripB)),
        editor->getLocalArea (&display, display.getPlotArea()),
        boxOf (component (Control::keyboard)),
    };
    std::vector<juce::Rectangle<int>> outside;
    for (const auto& area : counter.areas())
        if (std::none_of (liveBoxes.begin(), liveBoxes.end(), [&] (auto box) { return box.contains (area); }))
            outside.push_back (area);
    EXPECT_TRUE (outside.empty()) << describe (outside);
}

// JUCE's tooltip window and every JUCE text editor keep the desktop asking the
// display server where the pointer is, several times a second, for as long as
// they live: an editor nobody points at, with its overlays closed, holds none.
TEST_F (EditorRepaintTest, AnIdleEditorHoldsNothingThatPollsThePointer)
{
    auto& e = open();
    e.setVisible (true); // as in its window
    tick();
    std::vector<const juce::Component*> polling;
    std::function<void (const juce::Component&)> walk = [&] (const juce::Component& c)
    {
        if (dynamic_cast<const juce::TextEditor*> (&c) != nullptr || dynamic_cast<const juce::TooltipWindow*> (&c) != nullptr)
            polling.push_back (&c);
        for (auto* child : c.getChildren())
            walk (*child);
    };
    walk (e);
    EXPECT_TRUE (polling.empty()) << polling.size() << " found, the first a " << typeid (*polling.front()).name();

    // Opened, the bank browser has its name field.
    e.openBankPanel();
    polling.clear();
    walk (e);
    EXPECT_EQ (polling.size(), 1u);
}

// Quiet is not stale: a moved parameter still reaches the view that shows it
// within one tick.
TEST_F (EditorRepaintTest, AMovedParameterRepaintsItsViewWithinOneTick)
{
    auto& e = open();
    tick();
    auto& display = dynamic_cast<WaveDisplay&> (component (Control::waveDisplay));
    const auto plot = editor->getLocalArea (&display, display.getPlotArea());
    const auto hint = window::toWindowPixels (window::voiceModeHintBox (window::panelCards()), e.getDesignScale());

    struct Case
    {
        const char* id;
        float value;
        std::vector<juce::Rectangle<int>> boxes; // each must be repainted
    };
    const Case cases[] = {
        { "fltCutoff", 400.0f, { boxOf (component (Control::filterView)) } },
        { "fltType", 3.0f, { boxOf (component (Control::filterView)) } },
        { "ampD", 1.5f, { boxOf (component (Control::envelopeView)) } },
        { "l1Fade", 2.0f, { boxOf (component (Control::lfoView)) } },
        { "l1Wave", 4.0f, { boxOf (component (Control::lfoView)) } },
        { "waPos", 0.6f, { boxOf (component (Control::waveStripA)), plot } },
        { "wbInv", 1.0f, { boxOf (component (Control::waveStripB)) } },
        { "waTable", 12.0f, { boxOf (component (Control::waveStripA)), plot } },
        { "modWheel", 0.7f, { boxOf (component (Control::modWheelControl)) } },
        { "voiceMode", 4.0f, { hint } },
        { "engine", 2.0f, { hint } },
    };
    for (const auto& c : cases)
    {
        RepaintCounter counter (e);
        setPlain (c.id, c.value);
        tick();
        for (const auto& box : c.boxes)
            EXPECT_TRUE (std::any_of (counter.areas().begin(), counter.areas().end(),
                                      [&] (auto area) { return area.contains (box); }))
                << c.id << ": " << box.toString() << " not repainted; got\n" << describe (counter.areas());
        e.setCachedComponentImage (nullptr);
    }
}
} // namespace
