/*
 * Tests the preset bar's helpers. They build combo-box entries with category headings from a
 * ProgramSource, fill a ComboBox, and show the current name. They also turn a box selection back
 * into a program and step through programs with wrap-around. FakePrograms is a ProgramSource over
 * plain vectors that records each selection. ProcessorPrograms adapts a real T617Processor, and
 * the last tests check it against the processor's own program index and state restore.
 */
#include "editor/window/PresetBar.h"
#include "editor/window/ProcessorLinks.h"
#include "processor/T617Processor.h"

#include <gtest/gtest.h>

using namespace window;

namespace
{
// Out-of-range indices give empty names and categories.
struct FakePrograms : ProgramSource
{
    std::vector<std::pair<juce::String, juce::String>> programs; // name, category
    int current = 0;
    juce::String preset;
    std::vector<int> selections;

    int numPrograms() override { return (int) programs.size(); }
    int currentProgram() override { return current; }
    juce::String programName (int i) override { return juce::isPositiveAndBelow (i, (int) programs.size()) ? programs[(size_t) i].first : juce::String(); }
    juce::String programCategory (int i) override { return juce::isPositiveAndBelow (i, (int) programs.size()) ? programs[(size_t) i].second : juce::String(); }
    juce::String presetName() override { return preset; }
    // Besides recording the index, selecting makes the program current and takes its name as the
    // preset name.
    void selectProgram (int i) override { selections.push_back (i); current = i; preset = programName (i); }
};

int headings (const std::vector<PresetBoxEntry>& entries)
{
    return (int) std::count_if (entries.begin(), entries.end(), [] (auto& e) { return e.heading; });
}
} // namespace

TEST (PresetBar, FactoryListHas289ItemsUnderCategoryHeadings)
{
    T617Processor processor;
    ProcessorPrograms programs (processor);
    const auto entries = presetBoxEntries (programs);

    // 289 selectable programs once headings are taken out.
    ASSERT_EQ ((int) entries.size() - headings (entries), 289);
    // Init comes first without a heading, so eight categories give eight headings.
    EXPECT_EQ (headings (entries), 8); // every category but "Init"
    EXPECT_FALSE (entries[0].heading);
    EXPECT_EQ (entries[0].text, "Init");
    // Item IDs are the program index plus one: Init is 1, the last of 289 is 289, and later
    // program 1 is selected as ID 2. The ComboBox keeps 0 for no selection.
    EXPECT_EQ (entries[0].itemId, 1);
    EXPECT_TRUE (entries[1].heading);
    EXPECT_EQ (entries[1].text, "Bass");

    // The 32 ROM programs come last, under their own heading.
    const auto romHeading = std::find_if (entries.begin(), entries.end(), [] (auto& e) { return e.heading && e.text == "T617 ROM"; });
    ASSERT_NE (romHeading, entries.end());
    // 33 entries from the ROM heading to the end: the heading itself plus the 32 ROM programs.
    EXPECT_EQ (std::distance (romHeading, entries.end()), 33);
    EXPECT_EQ (entries.back().itemId, 289);

    juce::ComboBox box;
    fillPresetBox (box, entries);
    // getNumItems counts only items, so the headings do not add to the 289.
    EXPECT_EQ (box.getNumItems(), 289);
    EXPECT_EQ (showPresetName (box, programs), "Init");
    EXPECT_EQ (box.getSelectedId(), 1);
}

TEST (PresetBar, UserBanksEmptyBanksAndUnnamedPrograms)
{
    FakePrograms bank;
    bank.programs = { { "Sub", "Bass" }, { "", "Bass" }, { "Air", "Pad" }, { "Odd", "Mine" }, { "Other", "Bass" } };
    const auto entries = presetBoxEntries (bank);
    std::vector<juce::String> texts;
    for (auto& e : entries)
        texts.push_back ((e.heading ? "# " : "") + e.text);
    // A heading comes whenever the category differs from the previous program's, so the second
    // Bass run gets a heading again rather than joining the first. An empty name is shown as
    // "(unnamed)".
    EXPECT_EQ (texts, (std::vector<juce::String> { "# Bass", "Sub", "(unnamed)", "# Pad", "Air", "# Mine", "Odd", "# Bass", "Other" }));

    // The unnamed program can be shown and picked.
    juce::ComboBox box;
    fillPresetBox (box, entries);
    EXPECT_EQ (box.getNumItems(), 5);
    bank.current = 1;
    bank.preset = "";
    showPresetName (box, bank);
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_EQ (box.getText(), "(unnamed)");

    // A bank whose only program has an empty category gets no heading at all.
    FakePrograms empty;
    empty.programs = { { "(empty bank)", "" } };
    const auto one = presetBoxEntries (empty);
    ASSERT_EQ (one.size(), 1u);
    EXPECT_EQ (one[0].text, "(empty bank)");
    EXPECT_EQ (one[0].itemId, 1);
}

TEST (PresetBar, ShownNameAndTheBoxsChangeRule)
{
    FakePrograms p;
    p.programs = { { "Init", "Init" }, { "Warm", "Pad" }, { "Cold", "Pad" } };
    p.current = 1;
    p.preset = "Warm Pad"; // a preset file was loaded over program 1

    juce::ComboBox box;
    fillPresetBox (box, presetBoxEntries (p));
    EXPECT_EQ (showPresetName (box, p), "Warm Pad");
    EXPECT_EQ (box.getText(), "Warm Pad");
    // The preset name matches no item, so the box shows it as text with no item selected (ID 0).
    EXPECT_EQ (box.getSelectedId(), 0);

    // ID 0 means nothing was picked.
    EXPECT_EQ (programForBoxSelection (0, p), std::nullopt);
    // ID 2 is program 1. Picking it while a loaded file's name is shown reloads the program.
    EXPECT_EQ (programForBoxSelection (2, p), 1) << "the program the file came from reloads";
    p.preset = "Warm";
    // With the program's own name shown, picking the same item needs nothing done.
    EXPECT_EQ (programForBoxSelection (2, p), std::nullopt) << "its own name shown: nothing to do";
    EXPECT_EQ (programForBoxSelection (3, p), 2);
}

TEST (PresetBar, StepsWrapAround)
{
    struct Case { int count, current; std::optional<int> previous, next; };
    // Stepping wraps at both ends, a single program steps to itself, and an empty list gives no
    // step.
    const Case cases[] { { 289, 0, 288, 1 }, { 289, 288, 287, 0 }, { 400, 350, 349, 351 }, { 1, 0, 0, 0 },
                         { 0, 0, std::nullopt, std::nullopt } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (previousProgram (c.count, c.current), c.previous);
        EXPECT_EQ (nextProgram (c.count, c.current), c.next);
    }
}

// A user bank longer than the factory list: the bar steps from the real current
// program, not from what a VST3 host is told.
TEST (PresetBar, StepsFromTheRealProgramOfALongUserBank)
{
    // The VST3 wrapper type is set only while this processor is built, then reset so later
    // processors are not affected.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST3);
    T617Processor processor;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    processor.newUserBank ("Long", true);
    for (int i = 0; i < 20; ++i)
        processor.addCurrentPreset ("Extra " + juce::String (i), "Lead");
    ProcessorPrograms programs (processor);
    const auto count = programs.numPrograms();
    // 20 presets added to the new bank push the count past the factory list's 289.
    ASSERT_GT (count, 289);

    programs.selectProgram (count - 2);
    // Selecting the second-to-last program, the processor still reports 288. ProgramSource reports
    // the real index, and that is what stepping uses.
    EXPECT_EQ (processor.getCurrentProgram(), 288) << "what the wrapper reports";
    EXPECT_EQ (programs.currentProgram(), count - 2);
    EXPECT_EQ (*nextProgram (count, programs.currentProgram()), count - 1);
    // Stepping from the last program wraps to 0.
    EXPECT_EQ (*nextProgram (count, count - 1), 0);
}

// After a host restore the processor skips the host's repeated selection of the
// restored program; a selection in the editor is never skipped.
TEST (PresetBar, SelectionAfterARestoreIsApplied)
{
    T617Processor source;
    source.setCurrentProgram (5);
    source.parameters.getParameter ("waPos")->setValueNotifyingHost (0.77f);
    juce::MemoryBlock state;
    source.getStateInformation (state);

    T617Processor reference;
    reference.setCurrentProgram (5);
    const auto programValue = reference.parameters.getParameter ("waPos")->getValue();
    // The saved value must differ from program 5's own value, or the final check could not tell
    // which one was applied.
    ASSERT_GT (std::abs (programValue - 0.77f), 0.01f);

    T617Processor processor;
    processor.setStateInformation (state.getData(), (int) state.getSize());
    ASSERT_EQ (processor.currentProgram, 5);
    ProcessorPrograms programs (processor);
    // After a restore of program 5, a selection of program 5 through the editor must still load
    // the program, replacing the restored 0.77.
    programs.selectProgram (5);
    EXPECT_NEAR (processor.parameters.getParameter ("waPos")->getValue(), programValue, 1e-6)
        << "the program was applied over the restored sound";
}
