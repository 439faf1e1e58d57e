// The sixteen hand-made presets that open the factory list.
#include "tests/presets/ParameterLayoutProbe.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
TEST (HandMadePresets, AreSixteenInTheirOrder)
{
    // Called fresh here, without the corrections the factory list applies later.
    const auto presets = t617::makeHandMadePresets();

    struct Expected
    {
        const char* name;
        int pairs;
    };

    // Init has no pairs of its own; its master level is added only in the assembled list. The
    // counts sum to 301.
    const Expected expected[] = {
        { "Init", 0 },           { "Vex Sweep Pad", 29 },     { "Fat Mono Bass", 26 },    { "Vox Choir", 26 },
        { "Sync Lead", 25 },     { "Cantavel Strings", 20 },  { "Quad Brass", 22 },       { "Pluck Delay", 19 },
        { "Glass Bells", 19 },   { "Wobble Bass", 17 },       { "Unison Hyper Lead", 17 }, { "Vintage Organ", 12 },
        { "Flute Vibrato", 18 }, { "PWM Pad", 18 },           { "Steps Arp", 18 },        { "Dual Octave Keys", 15 },
    };

    // ASSERT keeps expected[i] below from reading past the sixteen entries.
    ASSERT_EQ (presets.size(), std::size (expected));
    int total = 0;
    for (size_t i = 0; i < presets.size(); ++i)
    {
        EXPECT_EQ (presets[i].name, juce::String (expected[i].name));
        EXPECT_EQ ((int) presets[i].values.size(), expected[i].pairs) << expected[i].name;
        // Only Init carries a category at this stage; the others are left with an empty string.
        EXPECT_EQ (presets[i].category, i == 0 ? juce::String ("Init") : juce::String()) << expected[i].name;
        total += (int) presets[i].values.size();
    }
    EXPECT_EQ (total, 301);
}

TEST (HandMadePresets, ListValidParametersOnce)
{
    presettest::ParameterLayoutProbe layout;

    for (const auto& preset : t617::makeHandMadePresets())
    {
        SCOPED_TRACE (preset.name.toStdString());
        std::set<juce::String> ids;
        for (const auto& [id, value] : preset.values)
        {
            EXPECT_TRUE (ids.insert (id).second) << "listed twice: " << id;
            auto* parameter = layout.find (id);
            ASSERT_NE (parameter, nullptr) << id;
            EXPECT_TRUE (presettest::ParameterLayoutProbe::inRange (*parameter, value)) << id << " " << value;
            // Parameters that are not float (choice, int, bool) must get whole numbers, e.g. 2.0
            // and not 2.5.
            if (! presettest::ParameterLayoutProbe::isFloat (*parameter))
            {
                EXPECT_TRUE (presettest::ParameterLayoutProbe::isWhole (value)) << id;
            }
        }

        // Only Unison Hyper Lead lists a master pair, and its -9 is later replaced by the level
        // table's -5.7.
        EXPECT_EQ (ids.count ("engine"), 0u);
        EXPECT_EQ (ids.count ("master"), preset.name == "Unison Hyper Lead" ? 1u : 0u);
    }
}

TEST (HandMadePresets, KeepTheirExactValues)
{
    const auto presets = t617::makeHandMadePresets();
    // The nearest floats to 2/7 and 4/7.
    EXPECT_EQ (presettest::listedValue (presets[5], "waPos"), 0.2857143f);
    EXPECT_EQ (presettest::listedValue (presets[15], "waPos"), 0.5714286f);
    EXPECT_EQ (presettest::listedValue (presets[10], "master"), -9.0f);
    EXPECT_EQ (presettest::listedValue (presets[2], "waFine"), -8.0f);
}

TEST (HandMadePresets, InitLeavesEveryParameterAtItsDefault)
{
    presettest::ParameterLayoutProbe layout;
    // Moving every parameter off its default first means a parameter that apply fails to reset
    // stays at 0.77 and fails the check.
    for (auto* p : layout.getParameters())
        p->setValueNotifyingHost (0.77f);

    layout.apply (t617::makeHandMadePresets().front());

    for (auto* p : layout.getParameters())
        EXPECT_NEAR (p->getValue(), p->getDefaultValue(), 1.0e-6f) << p->getName (32);
}
} // namespace
