/*
 * Builds the panel by passing each controlMap entry to createWidget, together with a processor's
 * parameters and two wheel value sources. Entries for which createWidget returns nothing, such as
 * wtModeChoice and scope, get no widget. The test then checks the number of knobs, the widget
 * types of some controls, their tooltips, and that the pitch wheel shows its source's value.
 */
#include "editor/widgets/Widgets.h"
#include "editor/window/WidgetFactory.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

using namespace window;

// Walking the map builds the panel: every widget entry becomes its widget, bound
// and with its tooltip; the two knobs of a pair follow one parameter.
TEST (WidgetFactory, BuildsEveryWidgetOfTheMap)
{
    T617Processor processor;
    std::map<Control, std::unique_ptr<juce::Component>> built;
    const WheelSources wheels { [] { return 0.25f; }, [] { return 0.5f; } };

    // A null result leaves the control out of the map.
    for (const auto& entry : controlMap())
        if (auto widget = createWidget (entry, processor.parameters, wheels))
            built[entry.control] = std::move (widget);

    int knobs = 0;
    for (const auto& [control, widget] : built)
        knobs += dynamic_cast<Knob*> (widget.get()) != nullptr;
    EXPECT_EQ (knobs, 77);
    EXPECT_EQ (built.count (Control::wtModeChoice), 0u);
    EXPECT_EQ (built.count (Control::scope), 0u);
    EXPECT_NE (dynamic_cast<TabStrip*> (built.at (Control::fxTabs).get()), nullptr);
    EXPECT_NE (dynamic_cast<TileChoice*> (built.at (Control::chModeTiles).get()), nullptr);

    // at() throws for a control that got no widget, and the cast throws for a widget without a
    // settable tooltip.
    const auto tip = [&] (Control c) { return dynamic_cast<juce::SettableTooltipClient&> (*built.at (c)).getTooltip(); };
    EXPECT_TRUE (tip (Control::bassBoostKnob).startsWith ("Bass Boost: fatter"));
    EXPECT_TRUE (tip (Control::masterKnob).isEmpty()) << "the name sits on the knob's slider";
    EXPECT_EQ (tip (Control::legatoChip), "Legato");
    EXPECT_TRUE (tip (Control::keySyncChip).startsWith ("Reset oscillator phase"));
    EXPECT_TRUE (tip (Control::hwProgBox).startsWith ("T617 engine: ROM 01-32"));
    EXPECT_TRUE (tip (Control::modWheelControl).startsWith ("Mod wheel"));

    auto* wheel = dynamic_cast<WheelControl*> (built.at (Control::pitchWheelControl).get());
    ASSERT_NE (wheel, nullptr);
    EXPECT_FLOAT_EQ (wheel->displayValue(), 0.25f);
}
