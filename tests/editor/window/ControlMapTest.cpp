/*
 * Checks the window's control table against itself and against the processor's real parameter
 * layout. The first test requires each control to appear exactly once and the knobs to come out in
 * a fixed creation order. The second walks every parameter of a live processor and requires each
 * to be bound by a widget that fits its type, with exactly four bound twice. It then requires
 * every parameter ID in the table to exist in the layout. The last test spot-checks tooltip
 * sources and texts, display texts, wheel and oscillator flags, and which controls start hidden.
 */
#include "editor/window/ControlMap.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace window;

namespace
{
// Maps each control to its entry's parameter ID, keeping order and duplicates, so a reordered,
// dropped or doubled knob changes the compared list.
std::vector<juce::String> idsOf (const std::vector<Control>& controls)
{
    std::vector<juce::String> ids;
    for (auto c : controls)
        ids.push_back (entryOf (c).parameterId);
    return ids;
}
} // namespace

// `std::set::insert` reports false for a control already seen, so a repeated entry fails here. A
// set size equal to `controlCount` then means every control value occurs in the table.
TEST (ControlMap, EveryControlOnceAndKnobsInCreationOrder)
{
    std::set<Control> seen;
    for (const auto& entry : controlMap())
        EXPECT_TRUE (seen.insert (entry.control).second) << "twice: " << (int) entry.control;
    EXPECT_EQ ((int) seen.size(), controlCount);

    // Four IDs appear twice here (fltEnv, fltVel, waEnvPos, wbEnvPos), so the 77 knobs outnumber
    // their distinct parameters.
    const std::vector<juce::String> expected {
        "master", "bassBoost",
        "waPos", "waEnvPos", "waLfoPos", "waLevel", "waOct", "waSemi", "waFine",
        "wbPos", "wbEnvPos", "wbLfoPos", "wbLevel", "wbOct", "wbSemi", "wbFine",
        "anLevel", "anPW", "anPwm", "anOct", "anSemi", "anFine", "subLevel", "noiseLevel", "drift",
        "fltCutoff", "fltReso", "fltDrive", "fltEnv", "fltKey", "fltVel", "fltLfo", "mwCut",
        "glide", "stackDetune", "stackSpread", "stackInterval", "bendRange",
        "ampA", "ampD", "ampS", "ampR", "ampVel",
        "fltA", "fltD", "fltS", "fltR", "fltEnv", "fltVel",
        "modA", "modD", "modS", "modR", "waEnvPos", "wbEnvPos", "modPitch",
        "l1Rate", "l1Div", "l1Delay", "l1Fade", "l1Pitch", "l1Wheel", "l1Cut", "l1Amp",
        "l2Rate", "l2Div",
        "chMix", "chRate", "chDepth", "dlMix", "dlTime", "dlDiv", "dlFb", "dlDamp", "rvMix", "rvSize", "rvDamp",
    };
    EXPECT_EQ (idsOf (knobsInCreationOrder()), expected);
    EXPECT_EQ (knobsInCreationOrder().size(), 77u);
}

// Every parameter of the real layout is bound, by a widget that fits its type,
// once, or twice for the four parameters that have a knob on a page as well.
TEST (ControlMap, BindsEveryParameterOfTheLayoutAsTheMapSays)
{
    // The processor is built for real, so its parameter tree, not a copy, is what the table must
    // match.
    T617Processor processor;
    // The only IDs allowed two bound controls; every other parameter must have exactly one.
    const std::set<juce::String> pairs { "fltEnv", "fltVel", "waEnvPos", "wbEnvPos" };
    int parameters = 0;

    for (auto* p : processor.getParameters())
    {
        // An ID is needed to look the parameter up, so any parameter without one stops the test at
        // once.
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p);
        ASSERT_NE (withId, nullptr);
        const auto id = withId->paramID;
        ++parameters;

        const auto bound = controlsBoundTo (id);
        ASSERT_EQ (bound.size(), pairs.count (id) ? 2u : 1u) << id;

        for (auto c : bound)
        {
            const auto& entry = entryOf (c);
            // Choices are tested first. A parameter that matches none of the choice or bool casts
            // falls through to the continuous widgets.
            if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (p))
            {
                // The tempo divisions turn on a knob; other choices show their texts.
                const bool division = id.endsWith ("Div");
                EXPECT_EQ (entry.widget == Widget::knob, division) << id;
                EXPECT_TRUE (division || entry.widget == Widget::segmentedChoice || entry.widget == Widget::tileChoice
                             || entry.widget == Widget::choiceBox) << id;
                // An empty text list passes. A non-empty one must hold exactly one display text
                // per choice, so a shorter list fails even if it is a prefix.
                if (! division && ! entry.texts.isEmpty()) // display texts, one per choice
                {
                    EXPECT_EQ (entry.texts.size(), choice->choices.size()) << id;
                }
            }
            else if (dynamic_cast<juce::AudioParameterBool*> (p) != nullptr)
            {
                EXPECT_EQ (entry.widget, Widget::toggleChip) << id;
            }
            else
            {
                EXPECT_TRUE (entry.widget == Widget::knob || entry.widget == Widget::wheel || entry.widget == Widget::slider) << id;
            }
        }

        // For the four paired IDs, the first bound control must be a knob and the two must sit on
        // different pages.
        if (bound.size() == 2)
        {
            EXPECT_EQ (entryOf (bound[0]).widget, Widget::knob);
            EXPECT_NE (entryOf (bound[0]).page, entryOf (bound[1]).page) << id << ": the second knob sits on a page";
        }
    }
    // Pins the layout's size, so adding or removing a parameter needs a matching change to the
    // table and to this count.
    EXPECT_EQ (parameters, 104);

    // And nothing in the map names a parameter the layout lacks.
    for (const auto& entry : controlMap())
    {
        // Entries with a null parameter ID are controls not tied to any parameter and are skipped.
        if (entry.parameterId != nullptr)
        {
            EXPECT_NE (processor.parameters.getParameter (entry.parameterId), nullptr) << entry.parameterId;
        }
    }
}

TEST (ControlMap, TooltipsAndTexts)
{
    // Each row names a control, the tooltip source its entry must use, and a fragment the entry's
    // tooltip must contain.
    struct Case { Control control; TooltipSource source; const char* contains; };
    const Case cases[] {
        { Control::bassBoostKnob, TooltipSource::text, "Bass Boost: fatter" },
        { Control::masterKnob, TooltipSource::parameterName, "" },
        { Control::waRevChip, TooltipSource::text, "Reverse: sweep" },
        { Control::wbInvChip, TooltipSource::text, "Invert: mirror" },
        { Control::legatoChip, TooltipSource::parameterName, "" },
        { Control::engineChoice, TooltipSource::text, "Clean: band-limited modern engine" },
        { Control::hwTuneSlider, TooltipSource::text, "+187 gives concert pitch" },
        { Control::romNextButton, TooltipSource::text, "Next T617 program" },
        { Control::chModeTiles, TooltipSource::text, "Chorus mode" },
        { Control::pitchWheelControl, TooltipSource::text, "Range: Bend" },
        { Control::saveButton, TooltipSource::text, "includes the User wavetable" },
        { Control::envelopeView, TooltipSource::none, "" },
        { Control::keyboard, TooltipSource::none, "" },
    };
    for (const auto& c : cases)
    {
        const auto& entry = entryOf (c.control);
        EXPECT_EQ (entry.tooltipSource, c.source) << (int) c.control;
        EXPECT_TRUE (entry.tooltip.contains (c.contains)) << entry.tooltip;
    }

    EXPECT_FALSE (entryOf (Control::hwTuneSlider).tooltip.contains ("107"));
    EXPECT_EQ (entryOf (Control::modLfoHint).texts[0],
               juce::String::fromUTF8 ("\xe2\x86\x92 Pos A / Pos B\n\xe2\x86\x92 Cutoff \xc2\xb7 PWM"));
    // Only the pitch wheel's entry is marked bipolar, and wave strip B's entry carries oscillator
    // index 1.
    EXPECT_TRUE (entryOf (Control::pitchWheelControl).bipolar);
    EXPECT_FALSE (entryOf (Control::modWheelControl).bipolar);
    EXPECT_EQ (entryOf (Control::waveStripB).oscillator, 1);
    // The envelope tabs must have one colour per tab text.
    EXPECT_EQ (tabColours (Control::envelopeTabs).size(), (size_t) entryOf (Control::envelopeTabs).texts.size());

    // Each of these six controls must start hidden, while the engine choice must start shown.
    for (auto c : { Control::hwProgBox, Control::romPrevButton, Control::romNextButton, Control::hwTuneSlider,
                    Control::about, Control::bankPanel })
        EXPECT_TRUE (entryOf (c).startsHidden);
    EXPECT_FALSE (entryOf (Control::engineChoice).startsHidden);
}
